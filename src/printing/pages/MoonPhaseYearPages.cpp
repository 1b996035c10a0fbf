#include "printing/pages/MoonPhaseYearPages.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "astronomy/library/LunarLibrary.h"
#include "core/texts/DateTexts.h"
#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

namespace orbisal::printing {
namespace {

constexpr Colour kTeal = 0x808000;

// One line of the list, or a separator: a new month, or July (the second
// column).
struct ListLine {
  enum Kind { kEntry, kNextMonth, kSecondColumn } kind = kEntry;
  int code = 0;  // 0 new moon .. 3 last quarter
  std::string weekday, date, time, phase;
  bool blank = false;  // a day the changeover removed
};

ListLine Separator(ListLine::Kind kind) {
  ListLine line;
  line.kind = kind;
  return line;
}

// The page's list in drawing order.
using MoonPhaseList = std::vector<ListLine>;

const char* const kPhaseNames[] = {"- New Moon", "- First Quarter", "- Full Moon", "- Last Quarter"};

std::string TwoDigitText(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

bool RemovedByChangeover(const CivilDate& d, int changeover1752) {
  if (changeover1752 == 1) return d.year == 1752 && d.month == 9 && d.day >= 3 && d.day <= 13;
  return d.year == 1582 && d.month == 10 && d.day >= 5 && d.day <= 14;
}

MoonPhaseList ProgramPhaseLines(const ReportControls& controls, const std::vector<YearPhase>& phases) {
  MoonPhaseList lines;
  const int language = PrinterLanguageOf(controls);
  int current = 1;
  for (const YearPhase& p : phases) {
    const CivilDate date = DecodeDate(p.instant);
    while (current < date.month) {
      ++current;
      lines.push_back(Separator(current == 7 ? ListLine::kSecondColumn : ListLine::kNextMonth));
    }
    ListLine line;
    line.code = (p.kind / 2) & 3;
    line.phase = kPhaseNames[line.code];
    LocalWeekday3(DayOfWeek(p.instant) - 1, language, line.weekday);
    std::string month;
    LocalMonth3(date.month, language, month);
    line.date = TwoDigitText(date.day) + " " + month;
    line.time = " at " + FormatTimeOfDayPadded(controls.hour24Clock ? 1 : 0, p.instant);
    if (RemovedByChangeover(date, controls.changeover1752)) {
      line.blank = true;
      line.weekday = line.date = line.time = line.phase = "";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

MoonPhaseList LibraryPhaseLines(const ReportControls& controls,
                                        const std::array<std::vector<ClockPhase>, 12>& months) {
  MoonPhaseList lines;
  const bool system = PrinterLanguageFlag(controls);
  const int language = PrinterLanguageOf(controls);
  for (int m = 1; m <= 12; ++m) {
    for (const ClockPhase& p : months[static_cast<std::size_t>(m - 1)]) {
      ListLine line;
      line.code = p.kind >= 0 && p.kind <= 2 ? p.kind : 3;
      line.phase = kPhaseNames[line.code];
      const int sundayIndex = IsValidDate(p.year, p.month, p.day) ? DayOfWeek(EncodeDate(p.year, p.month, p.day)) - 1 : 0;
      std::string monthName;
      if (system) {
        ShortWeekdayName(sundayIndex, line.weekday);
        ShortMonthName(p.month, monthName);
      } else {
        LocalWeekday3(sundayIndex, language, line.weekday);
        LocalMonth3(p.month, language, monthName);
      }
      line.date = TwoDigitText(p.day) + " " + monthName;
      int hour = p.hour;
      std::string suffix;
      if (!controls.hour24Clock) {
        suffix = hour > 11 ? " pm" : " am";
        if (hour > 12) hour -= 12;
        if (hour == 0) hour = 12;
      }
      line.time = " at " + TwoDigitText(hour) + ":" + TwoDigitText(p.minute) + suffix;
      lines.push_back(std::move(line));
    }
    if (m < 12) lines.push_back(Separator(m == 6 ? ListLine::kSecondColumn : ListLine::kNextMonth));
  }
  return lines;
}

struct ListLayout {
  int F;
  int listTop;
  int entryStep, separatorStep;
  bool colourByKind;  // else navy and black by month
};

void DrawList(TCanvas& c, const ReportControls& controls, const MoonPhaseList& lines, int x0,
              const ListLayout& L) {
  const int F = L.F;
  const int phaseColumn = (controls.hour24Clock ? 445 : 520) * F;
  const int secondColumn = (controls.hour24Clock ? 1130 : 1075) * F;
  std::vector<std::vector<std::string>> fields(4);
  for (const ListLine& line : lines) {
    if (line.kind != ListLine::kEntry) continue;
    fields[0].push_back(line.weekday);
    fields[1].push_back(line.date);
    fields[2].push_back(line.time);
    fields[3].push_back(line.phase);
  }
  const std::vector<std::string> widest = WidestTexts(c, fields);
  FitFont(c, [&](const TCanvas& t) {
    return FitsDown(t, {kLineSample}, L.entryStep) && FitsColumns(t, widest, {0, 105 * F, 250 * F, phaseColumn}, secondColumn);
  });
  int x = x0, y = L.listTop;
  static constexpr Colour kCycle[] = {kBlack, kRed, kNavy, kTeal};
  std::size_t colour = 0;
  bool first = true;
  for (const ListLine& line : lines) {
    switch (line.kind) {
      case ListLine::kEntry:
        if (L.colourByKind) {
          if (first) colour = static_cast<std::size_t>(line.code);
          c.SetFontColour(kCycle[colour]);
          colour = (colour + 1) % 4;
        }
        first = false;
        c.TextOut(x, y, line.weekday);
        c.TextOut(x + 105 * F, y, line.date);
        c.TextOut(x + 250 * F, y, line.time);
        c.TextOut(x + phaseColumn, y, line.phase);
        y -= L.entryStep;
        break;
      case ListLine::kNextMonth:
        y -= L.separatorStep;
        if (!L.colourByKind) c.SetFontColour(c.CurrentFont().colour == kBlack ? kNavy : kBlack);
        break;
      case ListLine::kSecondColumn:
        x = x0 + secondColumn;
        y = L.listTop;
        break;
    }
  }
}

void DrawHead(TCanvas& c, const ReportControls& controls, const Margins& m, int F, int year, const PictureRef& picture,
              int pictureBottom, const std::string& zoneText, int zoneY) {
  SetReportFont(c, controls, 30 * F);
  const std::string title = "Moon Phases " + std::to_string(year);
  c.TextOut(controls.centred ? m.x0 + CentreOffset(2050 * F, c.TextWidth(title)) - 65 : m.x0, m.y0, title);
  c.StretchDraw({m.x0, m.y0 - 200 * F, m.x0 + 1900 * F, pictureBottom}, picture);
  c.SetPenColour(kBlack);
  c.SetFontColour(kBlack);
  c.SetFontSize(10 * F);
  c.TextOut(CentreOffset(2060 * F, c.TextWidth(zoneText)), zoneY, zoneText);
}

}  // namespace

PageResult MoonPhaseCalendarClick3(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, const MoonPhaseYearInput& in) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    const bool large = IsLargePage(printer.PageSheet());
    if (large) result.margins = PageMargins(c, controls, {2, 1}, {2, 1});
    const Margins& m = result.margins;
    const int F = large ? 2 : 1;
    const bool at300 = controls.printerDpi != 360;
    const int pitch = at300 ? 32 : 38;
    const int lift = large ? 145 : 0;
    const int B = at300 ? 1350 : large ? 1460 : 1545;
    DrawHead(c, controls, m, F, controls.reportYear, in.MoonPhaseImage, m.y0 - F * B, in.homeTimeZoneText,
             m.y0 - F * (at300 ? 1400 : 1585) + lift);
    c.SetFontSize(large ? 18 : 9);
    const ListLayout L{F, m.y0 - F * (at300 ? 1500 : 1675) + lift, (pitch + 3) * F, pitch + (large ? 6 : 3), true};
    DrawList(c, controls, ProgramPhaseLines(controls, in.phases), m.x0, L);
  });
  return result;
}

std::array<std::vector<ClockPhase>, 12> LibraryYearPhases(const RiseSetSettings& s, int year) {
  CheckPhaseYear(year);
  std::array<std::vector<ClockPhase>, 12> months;
  const int jan1 = WeekdayOfJanuaryFirst(year, {0, 0});
  for (int month = 1; month <= 12; ++month) {
    std::array<int, 6> days{}, kinds{}, hours{}, minutes{};
    std::array<std::string, 6> texts;
    int count = 0, o1 = 0, o2 = 0, o3 = 0;
    lunar::CalcNextMoonPhases(0, month, year, jan1, s.timeZone, 0, s.daylightRule, s.hour24Clock, days, kinds, hours,
                              minutes, count, o1, o2, o3, texts);
    for (int k = 0; k < count && k < 6; ++k) {
      const auto i = static_cast<std::size_t>(k);
      ClockPhase p{days[i], month, year, kinds[i], hours[i], minutes[i]};
      bool rolled = false;
      ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour, s.dstEndHour, p.hour,
                   p.minute, p.day, p.month, p.year, rolled);
      months[static_cast<std::size_t>(month - 1)].push_back(p);
    }
  }
  return months;
}

PageResult MoonPhaseCalendarClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const LibraryMoonPhaseInput& in) {
  return RunPageWithMargins(printer, controls, services, [&](TCanvas& c, const Margins& m) {
    const int pitch = controls.printerDpi != 360 ? 32 : 38;
    DrawHead(c, controls, m, 1, controls.reportYear, in.MoonPhaseImage, m.y0 - 1545, in.homeTimeZoneText, m.y0 - 1585);
    c.SetFontSize(9);
    c.SetFontColour(kNavy);
    DrawList(c, controls, LibraryPhaseLines(controls, in.months), m.x0, ListLayout{1, m.y0 - 1675, pitch + 2, pitch + 2, false});
  });
}

}  // namespace orbisal::printing
