#include "printing/pages/YearViewPages.h"

#include "core/texts/DateTexts.h"
#include "core/texts/NameTexts.h"
#include "displays/MoonPhaseInstants.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

#include <cctype>
#include <string>

namespace orbisal::printing {
namespace {

constexpr Colour kTeal = 0x808000;

// Bold or bold italic in the report's font, Arial when it names none.
void SetBandFont(TCanvas& c, const ReportControls& controls, int size) {
  c.SetFontStyle(true, controls.italic);
  c.SetFontName("Arial");
  c.SetFontName(controls.fontListName);
  c.SetFontName(controls.fontBoxName);
  c.SetFontSize(size);
}

// Reads the margins before the document starts, so a bad one makes no page.
template <typename Draw>
PageResult RunBandPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                       MarginFactor fx, MarginFactor fy, bool (*large)(const Sheet&), const Draw& draw) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& canvas) {
    const bool big = large(printer.PageSheet());
    if (big) result.margins = PageMargins(canvas, controls, fx, fy);
    draw(canvas, big, result.margins);
  });
  return result;
}

bool IsAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

bool HasDate(const EventLine& e, int year) { return IsValidDate(year, e.month, e.day); }

// One event row's texts. With the system's names the stored texts print as
// they are; otherwise the names come from the slot's own date, so they
// print in the printer language whatever the system language was when the
// table was filled.
struct EventRow {
  std::string weekday, day, month, name;
  bool undated = false;
};
EventRow EventRowOf(const ReportControls& controls, const EventLine& e, int year) {
  const bool system = PrinterLanguageFlag(controls);
  const int language = PrinterLanguageOf(controls);
  EventRow row;
  row.undated = e.dayText == ">>";
  row.name = e.name;
  if (system) {
    row.weekday = e.weekdayText;
    row.month = e.monthText;
  } else if (!row.undated && !e.dayText.empty() && HasDate(e, year)) {
    LocalWeekday3(DayOfWeek(EncodeDate(year, e.month, e.day)) - 1, language, row.weekday);
    LocalMonth3(e.month, language, row.month);
  }
  if (!row.undated) {
    row.day = e.dayText;
  } else if (system || IsAllDigits(e.monthText)) {
    // The year an undated event falls in is a number in any language.
    row.day = ">" + e.monthText;
  }
  if (row.undated) row.month.clear();
  return row;
}

void CentredOnPage(TCanvas& c, int width, int y, const std::string& text) {
  c.TextOut(CentreOffset(width, c.TextWidth(text)), y, text);
}

}  // namespace

int DrawEventColumns(TCanvas& c, const ReportControls& controls, const std::vector<EventLine>& events, int year,
                     int x0, int y, int r, int pitch, int secondColumn, int end) {
  int x = x0;
  const std::size_t count = events.size() < 50 ? events.size() : 50;
  std::vector<EventRow> rows;
  std::vector<std::vector<std::string>> fields(3);
  std::vector<std::string> undated;
  for (std::size_t i = 0; i < count; ++i) {
    rows.push_back(EventRowOf(controls, events[i], year));
    fields[0].push_back(rows.back().weekday);
    (rows.back().undated ? undated : fields[1]).push_back(rows.back().day);
    fields[2].push_back(rows.back().month);
  }
  // The list's font fits its rows and date fields; a name too long for its
  // column is set smaller.
  const std::vector<std::string> widest = WidestTexts(c, fields);
  const std::vector<std::string> widestUndated = WidestTexts(c, {undated});
  FitFont(c, [&](const TCanvas& t) {
    return FitsDown(t, {kLineSample}, pitch) && FitsColumns(t, widest, {0, 113 * r, 175 * r}, 285 * r) &&
           FitsColumns(t, widestUndated, {113 * r}, 285 * r);
  });
  for (std::size_t i = 0; i < count; ++i) {
    const EventRow& row = rows[i];
    c.TextOut(x, y, row.weekday);
    if (!row.day.empty()) c.TextOut(x + 113 * r, y, row.day);
    if (!row.undated) c.TextOut(x + 175 * r, y, row.month);
    TextOutWithin(c, x + 285 * r, y, row.name, i < 25 ? secondColumn : end);
    y -= pitch;
    if (i == 24) {
      x = secondColumn;
      y += 25 * pitch;
    }
  }
  // The list always takes its 25 rows, however many slots are filled.
  if (count <= 25) y -= static_cast<int>(25 - count) * pitch;
  else y -= static_cast<int>(50 - count) * pitch;
  return y;
}

int DrawMonthBlock(TCanvas& c, const ReportControls& controls, const PrintedMonthGrid& grid, int month, int year,
                   int x, int y, int rowStep, int columnStep) {
  FitGridFont(c, controls, rowStep, rowStep, columnStep);
  c.SetFontColour(kBlack);
  c.TextOut(x, y, PrinterMonthName(controls, month) + " " + std::to_string(year));
  DrawWeekdayHeader(c, controls, x, y - rowStep, columnStep, 0);
  return DrawMonthGrid(c, grid, x, y - 2 * rowStep, columnStep, rowStep);
}

PageResult TwoYearCalendarBClick4(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const PictureRef& StarSignImage) {
  PageResult result;
  result.margins = ReadMargins(controls);
  const Margins& m = result.margins;
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    const bool large = IsWidePage(printer.PageSheet());
    const bool at360 = controls.printerDpi == 360;
    const int q = large ? 78 : at360 ? 42 : 36;
    const int d = large ? 140 : 75;
    const int xL = large ? m.x0 + 23 : m.x0 - 60;
    const int bandColumn = large ? 1350 : 673;
    const int year = controls.selectedYear;

    SetBandFont(c, controls, large ? 48 : 28);
    c.SetFontColour(kBlack);
    const std::string title = std::to_string(year);
    const int titleY = large ? m.y0 : m.y0 + 17;
    const int titleX = controls.centred ? xL + CentreOffset(large ? 4050 : 2100, c.TextWidth(title)) - 65 : xL;
    c.TextOut(titleX, titleY, title);

    c.SetFontSize(large ? 18 : 9);
    const Rect frame = large ? Rect{xL, m.y0 - 360, xL + 3825, m.y0 - 2850}
                             : Rect{xL, m.y0 - 175, xL + 1950, m.y0 - (at360 ? 1400 : 1200)};
    c.StretchDraw(frame, StarSignImage);

    int x = xL;
    int y = titleY - 4 - (large ? 2950 : at360 ? 1475 : 1275);
    for (int month = 1; month <= 12; ++month) {
      const PrintedMonthGrid grid = PlainMonthGrid(month, year, controls.weekStartsSunday, controls.changeover1752);
      y = DrawMonthBlock(c, controls, grid, month, year, x, y, q, d);
      if (month % 3 != 0) {
        x = xL + (month % 3) * bandColumn;
        y += 8 * q;
      } else {
        x = xL;
        y -= large ? q - 10 : q + 10;
      }
    }
  });
  return result;
}

void CheckPhaseYear(int year) {
  if (year < 1 || year > 9999)
    throw ReportInputError("Moon phases can be listed for the years 1 to 9999: " + std::to_string(year));
}

std::vector<EventLine> EventLinesOf(const MonthEventLines& slots) {
  std::vector<EventLine> lines;
  for (std::size_t i = 1; i < slots.size(); ++i) {
    const ActiveEventSlot& s = slots[i];
    lines.push_back({s.name, s.weekdayText, s.dayText, s.monthText, s.day, s.month});
  }
  return lines;
}

std::vector<YearPhase> YearMoonPhases(int year, const RiseSetSettings& home) {
  CheckPhaseYear(year);
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, year, home.timeZone, kAllPhases, kYearRange, home, count, list);
  std::vector<YearPhase> phases;
  for (int i = 1; i <= count && i < PhaseTimeList::kCapacity; ++i)
    phases.push_back({list.codes[static_cast<std::size_t>(i)], list.instants[static_cast<std::size_t>(i)]});
  return phases;
}

namespace {

// The twelve blocks from (x0, top) in bands of three; returns the y below
// the last band's gap.
int DrawYearBands(TCanvas& c, const ReportControls& controls, int year, int x0, int top, int rowStep, int r,
                  int gap) {
  int x = x0, y = top;
  for (int month = 1; month <= 12; ++month) {
    const PrintedMonthGrid grid = PlainMonthGrid(month, year, controls.weekStartsSunday, controls.changeover1752);
    y = DrawMonthBlock(c, controls, grid, month, year, x, y, rowStep, 75 * r);
    if (month % 3 != 0) {
      x = x0 + (month % 3) * 673 * r;
      y += 8 * rowStep;
    } else {
      x = x0;
      y -= gap;
    }
  }
  return y;
}

Colour EventListColour(const ReportControls& controls) {
  return controls.ReportPreviewFlag == 1 ? kNavy : ReportColour(controls.reportColourIndex);
}

}  // namespace

PageResult TwoYearCalendarBClick3X(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, const YearEventsInput& in) {
  return RunBandPage(printer, controls, services, {2, 1}, {2, 1}, IsLargePage,
                     [&](TCanvas& c, bool large, const Margins& m) {
    const int r = large ? 2 : 1;
    const int q = (controls.printerDpi == 360 ? 36 : 30) - (large ? 2 : 0);
    const int step = q * r;
    const int year = controls.selectedYear;

    SetBandFont(c, controls, large ? 50 : 28);
    c.SetFontColour(kBlack);
    const std::string title = std::to_string(year);
    const int titleY = m.y0 + 20 * r;
    c.TextOut(m.x0 + CentreOffset(2050 * r, c.TextWidth(title)) - 65, titleY, title);

    c.SetFontSize(large ? 15 : 8);
    int y = DrawYearBands(c, controls, year, m.x0, titleY - (large ? 300 : 155), step, r, large ? 50 : 15);

    y -= step - (large ? 40 : 12);
    c.SetFontSize(large ? 20 : 11);
    c.SetFontColour(kBlack);
    CentredOnPage(c, 2060 * r, y, "Events: " + in.schemeName.value_or(""));

    c.SetFontColour(EventListColour(controls));
    c.SetFontSize(large ? 15 : 8);
    y -= large ? 83 * r - 16 : 83 * r;
    y = DrawEventColumns(c, controls, in.events, year, m.x0, y, r, step + 1, m.x0 + 1090 * r, m.x0 + 2020 * r);

    y -= step - (large ? 28 : 12);
    c.SetFontSize(large ? 20 : 11);
    c.SetFontColour(kBlack);
    CentredOnPage(c, 2060 * r, y, "Moon Phases, " + in.homeZoneText + in.homeDaylightText);

    y -= step + step / 2;
    c.SetFontSize(large ? 15 : 8);
    c.SetFontColour(kTeal);
    const int x = m.x0;
    y -= step - (large ? 20 : 10);
    const int s = controls.hour24Clock ? 60 : 0;
    const int language = PrinterLanguageOf(controls);
    struct PhaseRow {
      int column;
      std::string date, time;
    };
    std::vector<PhaseRow> phaseRows;
    std::vector<std::vector<std::string>> fields(2);
    for (const YearPhase& phase : in.phases) {
      static const char* const kLabels[] = {"NM: ", "FQ: ", "FM: ", "LQ: "};
      const int column = (phase.kind / 2) & 3;
      const CivilDate date = DecodeDate(phase.instant);
      std::string month;
      LocalMonth3(date.month, language, month);
      const std::string day = (date.day < 10 ? "0" : "") + std::to_string(date.day);
      phaseRows.push_back({column, kLabels[column] + day + "  " + month,
                           FormatTimeOfDayPadded(controls.hour24Clock ? 1 : 0, phase.instant)});
      fields[0].push_back(phaseRows.back().date);
      fields[1].push_back(phaseRows.back().time);
    }
    // Four columns 500 apart (the later ones 60 further with the 24-hour
    // clock), each a date and a time 250 after it.
    FitFieldRows(c, fields, {0, 250 * r}, 500 * r, step - 1);
    for (const PhaseRow& row : phaseRows) {
      const int textX = x + row.column * 500 * r + (row.column > 0 ? s : 0);
      c.TextOut(textX, y, row.date);
      c.TextOut(textX + 250 * r, y, row.time);
      if (row.column == 3) y -= step - 1;
    }
  });
}

PageResult TwoYearCalendarBClick3(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const YearEventsInput& in) {
  return RunBandPage(printer, controls, services, {2, 1}, {3, 2}, IsLargePage,
                     [&](TCanvas& c, bool large, const Margins& m) {
    const int r = large ? 2 : 1;
    const int pitch = ((controls.printerDpi == 360 ? 45 : 36) - (large ? 4 : 0)) * r;
    const int year = controls.selectedYear;

    SetBandFont(c, controls, 28 * r);
    c.SetFontColour(kBlack);
    const std::string title = std::to_string(year);
    const int titleY = m.y0 - 50 * r;
    c.TextOut(m.x0 + CentreOffset(2050 * r, c.TextWidth(title)) - 65, titleY, title);

    c.SetFontSize(9 * r);
    int y = DrawYearBands(c, controls, year, m.x0, titleY - 185 * r, 42 * r, r, 10 * r);

    y -= 50 * r;
    c.SetFontSize(11 * r);
    c.SetFontColour(kBlack);
    CentredOnPage(c, 2060 * r, y, "Scheme: " + in.schemeName.value_or(""));

    c.SetFontColour(EventListColour(controls));
    c.SetFontSize(9 * r);
    y -= 80 * r;
    DrawEventColumns(c, controls, in.events, year, m.x0, y, r, pitch, m.x0 + 1000 * r, m.x0 + 2020 * r);
  });
}

}  // namespace orbisal::printing
