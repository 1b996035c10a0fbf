#include "printing/pages/GazettePage.h"

#include "core/texts/NameTexts.h"
#include "displays/MoonPhaseInstants.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"
#include "printing/pages/YearViewPages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orbisal::printing {
namespace {

// The page's values: y from the top margin, x from the left margin or, for
// the side columns' texts, from the column.
struct GazetteLayout {
  int titleSize, titleWidth, titleYLow, titleY;
  int sideSize, sideHeaderY, sideWidth, nextX, sideFirstY, sideStep;
  int sideWeekdayXPrevious, sideWeekdayXNext, sideDayX, bandDepth;
  int daySize;
  std::array<int, 2> dayX, dayY;
  int mainStep;
  std::array<int, 2> nameSize, nameX, nameY;
  int eventSize;
  std::array<int, 2> eventDrop;
  std::array<int, 2> iconX;
  int iconDrop;
  int gridTop, gridBottom;
  std::array<std::array<int, 2>, 2> columnEdges;
  Rect previousBox, titleBox, nextBox;
  bool largeIcons;
};

constexpr GazetteLayout k300{28, 2050, -4, 0, 13, -82, 200, 1740, -198, 75, 7, 7, 122, 67, 36, {247, 997}, {-187, -187},
                             150, {14, 13}, {457, 1207}, {-205, -205}, 6, {95, 95}, {885, 1635}, 120, -190, -2590,
                             {{{230, 955}, {985, 1710}}}, {0, -75, 200, -150}, {230, 18, 1710, -150},
                             {1740, -75, 1940, -150}, false};
constexpr GazetteLayout k360Shift{28, 2050, 0, 6, 13, -82, 200, 1740, -198, 85, 7, 7, 122, 78, 36, {247, 997},
                                  {-170, -170}, 170, {14, 14}, {457, 1207}, {-192, -196}, 6, {118, 113}, {885, 1635},
                                  150, -190, -2910, {{{230, 955}, {985, 1710}}}, {0, -75, 200, -160},
                                  {230, 8, 1710, -160}, {1740, -75, 1940, -160}, false};
constexpr GazetteLayout k360X{28, 2050, 10, 20, 13, -88, 200, 1740, -198, 85, 7, 7, 122, 78, 36, {247, 997},
                              {-170, -170}, 170, {14, 14}, {457, 1207}, {-192, -196}, 6, {118, 113}, {885, 1635},
                              150, -190, -2910, {{{230, 955}, {985, 1710}}}, {0, -82, 200, -167},
                              {230, -167, 1710, 33}, {1740, -167, 1940, -82}, false};
constexpr GazetteLayout k360XLarge{56, 3800, -70, -70, 26, -288, 400, 3280, -498, 160, 12, 14, 240, 152, 68,
                                   {490, 1917}, {-458, -450}, 320, {28, 28}, {927, 2367}, {-500, -496}, 12,
                                   {226, 216}, {1670, 3080}, 260, -490, -5610, {{{460, 1810}, {1870, 3220}}},
                                   {0, -282, 400, -427}, {460, -427, 3220, -27}, {3270, -427, 3670, -282}, true};

struct MonthFacts {
  int month, year, length, firstWeekday;  // 0 = Monday
};

MonthFacts FactsOf(int month, int year) {
  if (month < 1) {
    month = 12;
    --year;
  } else if (month > 12) {
    month = 1;
    ++year;
  }
  return {month, year, DaysInMonth(year, month), WeekdayFromMonday(EncodeDate(year, month, 1))};
}

bool Weekend(const MonthFacts& m, int day) { return (m.firstWeekday + day - 1) % 7 >= 5; }

std::string Upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

std::string ShortMonthUpper(const ReportControls& controls, int month) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    ShortMonthName(month, text);
  else
    LocalMonth3(month, PrinterLanguageOf(controls), text);
  return Upper(text);
}

std::string LongWeekday(const ReportControls& controls, int mondayIndex) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    WeekdayNameMonday(mondayIndex, text);
  else
    LocalLongWeekdayName(mondayIndex, PrinterLanguageOf(controls), text);
  return text;
}

void WeekendColours(TCanvas& c, bool weekend) { c.SetFontColour(weekend ? kRed : kBlack); }

void Box(TCanvas& c, const Rect& r) {
  c.MoveTo(r.left, r.top);
  c.LineTo(r.right, r.top);
  c.LineTo(r.right, r.bottom);
  c.LineTo(r.left, r.bottom);
  c.LineTo(r.left, r.top);
}

Rect Shifted(const Rect& r, int x0, int y0) { return {x0 + r.left, y0 + r.top, x0 + r.right, y0 + r.bottom}; }

// The side columns' texts: the two-letter weekday and the day, in a size
// that fits their rows and their places across, each kept clear of its
// row's rules.
void FitSideFont(TCanvas& c, const ReportControls& controls, const GazetteLayout& L) {
  std::vector<std::string> names, texts = {"00"};
  for (int day = 0; day < 7; ++day) names.push_back(PrinterWeekday2Monday(controls, day));
  texts.insert(texts.end(), names.begin(), names.end());
  const std::vector<std::string> widestName = WidestTexts(c, {names});
  const int weekdayX = std::max(L.sideWeekdayXNext, L.sideWeekdayXPrevious);
  FitFont(c, [&](const TCanvas& t) {
    return FitsDown(t, texts, L.sideStep - 2) && FitsColumns(t, widestName, {weekdayX}, L.sideDayX) &&
           FitsColumns(t, {"00"}, {L.sideDayX}, L.sideWidth);
  });
}

void SideColumn(TCanvas& c, const ReportControls& controls, const GazetteLayout& L, const MonthFacts& m, int x, int y0,
                bool next) {
  const int weekdayX = x + (next ? L.sideWeekdayXNext : L.sideWeekdayXPrevious);
  std::vector<std::string> texts = {"00"};
  for (int day = 0; day < 7; ++day) texts.push_back(PrinterWeekday2Monday(controls, day));
  const InkBand row = InkOf(c, texts);
  auto cell = [&](int day) {
    const int top = y0 + L.gridTop - (day - 1) * L.sideStep;
    return Rect{x, top, x + L.sideWidth, top - L.sideStep};
  };
  for (int day = 1; day <= m.length; ++day) {
    const int y = y0 + L.sideFirstY - (day - 1) * L.sideStep;
    if (Weekend(m, day)) {
      c.SetBrushColour(kSilver);
      c.SetFontColour(kRed);
      c.FillRect({x, y + 8, x + L.sideWidth, y - L.bandDepth});
    } else {
      c.SetBrushColour(kWhite);
      c.SetFontColour(kBlack);
    }
    const std::string name = PrinterWeekday2Monday(controls, (m.firstWeekday + day - 1) % 7);
    const TextPlace at = KeepInCell(c, {weekdayX, y}, name, row, cell(day), kRuleGap);
    c.TextOut(at.x, at.y, name);
  }
  for (int day = 1; day <= m.length; ++day) {
    const int y = y0 + L.sideFirstY - (day - 1) * L.sideStep;
    c.SetBrushColour(Weekend(m, day) ? kSilver : kWhite);
    c.SetFontColour(Weekend(m, day) ? kRed : kBlack);
    const std::string text = std::to_string(day);
    const TextPlace at = KeepInCell(c, {x + L.sideDayX, y}, text, row, cell(day), kRuleGap);
    c.TextOut(at.x, at.y, text);
  }
}

void SideRules(TCanvas& c, const GazetteLayout& L, int x, int y0) {
  for (int i = 0; i <= 32; ++i) c.Line(x, y0 + L.gridTop - i * L.sideStep, x + L.sideWidth, y0 + L.gridTop - i * L.sideStep);
}

// Where a day's events may go: below the glyphs of its weekday name, above
// its cell's bottom rule, left of its cell's right rule and of the phase
// icon where a line comes level with it.
struct EventRoom {
  int nameBottom;  // page y of the weekday name's lowest glyph
  int cellBottom, cellRight;
  std::optional<Rect> icon;
};

// The day's events, the first on the lowest line, each further one a line
// higher while lines stay below the weekday name; the rest join the top line.
// Lines are an em apart, or as far as keeps their glyphs apart in a font
// that reaches higher and lower; the lowest stays clear of the cell's rule.
// A line too long for its room is set smaller.
void DrawEvents(TCanvas& c, const std::vector<std::string>& names, int x, int nameY, int nameHeight, int firstDrop,
                const EventRoom& room) {
  if (names.empty()) return;
  const int em = c.CurrentFont().EmHeight();
  const InkBand line = c.Ink(kLineSample);
  const int gap = static_cast<int>(std::ceil(kGapDown * em));
  const int lineHeight = std::max(em, line.Height() + gap);
  const int rule = static_cast<int>(std::ceil(kRuleGap * em)) + 1;
  // The lowest line's cell: where the layout puts it, lifted off the rule.
  const int lowest = std::max(nameY - firstDrop, room.cellBottom + rule + line.bottom);
  const int drop = nameY - lowest;
  // A line fits while its glyphs stay the gap below the name's.
  auto fits = [&](int k) { return lowest + k * lineHeight - line.top <= room.nameBottom - gap; };
  int lines = 1;
  while (drop - lines * lineHeight >= nameHeight && fits(lines) && lines < static_cast<int>(names.size())) ++lines;
  for (int k = 0; k < lines; ++k) {
    std::string text = names[static_cast<std::size_t>(k)];
    if (k == lines - 1)
      for (std::size_t more = static_cast<std::size_t>(lines); more < names.size(); ++more) text += ", " + names[more];
    const int y = lowest + k * lineHeight;
    int right = room.cellRight - rule;
    if (room.icon && y - line.bottom < room.icon->top + gap && y - line.top > room.icon->bottom - gap)
      right = room.icon->left - gap;
    TextOutWithin(c, x, y, text, right);
  }
}

void DayColumn(TCanvas& c, const ReportControls& controls, const GazetteLayout& L, const GazetteInput& in,
               const MonthFacts& m, int x0, int y0, int half) {
  const auto h = static_cast<std::size_t>(half);
  const int firstDay = half == 0 ? 1 : 17;
  const int lastDay = half == 0 ? (m.length < 16 ? m.length : 16) : m.length;
  const int left = x0 + L.columnEdges[h][0], right = x0 + L.columnEdges[h][1];
  auto cell = [&](int day) {
    const int top = y0 + L.gridTop - (day - firstDay) * L.mainStep;
    return Rect{left, top, right, top - L.mainStep};
  };
  // The day numbers fit their cells' height, clear of the rules, and end
  // before the weekday names; the names end before the phase icons.
  c.SetBrushColour(kWhite);
  c.SetFontSize(L.daySize);
  const std::vector<std::string> digits = {"0123456789"};
  FitFont(c, [&](const TCanvas& t) {
    return InkOf(t, digits).Height() + 2 * (Ems(t, kCellPad) + 1) <= L.mainStep &&
           FitsAcross(t, "00", L.nameX[h] - L.dayX[h]);
  });
  const InkBand dayInk = InkOf(c, digits);
  for (int day = firstDay; day <= lastDay; ++day) {
    WeekendColours(c, Weekend(m, day));
    const std::string text = std::to_string(day);
    const TextPlace at =
        KeepInCell(c, {x0 + L.dayX[h], y0 + L.dayY[h] - (day - firstDay) * L.mainStep}, text, dayInk, cell(day), kRuleGap);
    c.TextOut(at.x, at.y, text);
  }
  std::vector<std::string> weekdays;
  for (int d = 0; d < 7; ++d) weekdays.push_back(LongWeekday(controls, d));
  c.SetFontSize(L.nameSize[h]);
  const std::vector<std::string> widestWeekday = WidestTexts(c, {weekdays});
  FitFont(c, [&](const TCanvas& t) { return FitsColumns(t, widestWeekday, {L.nameX[h]}, L.iconX[h]); });
  const double nameSize = c.CurrentFont().size;
  const InkBand nameInk = InkOf(c, weekdays);
  const std::array<PictureRef, 4>& icons = L.largeIcons ? in.largePhaseIcons : in.phaseIcons;
  for (int day = firstDay; day <= lastDay; ++day) {
    const int nameY = y0 + L.nameY[h] - (day - firstDay) * L.mainStep;
    c.SetFontSize(nameSize);
    c.SetFontColour(kBlack);
    WeekendColours(c, Weekend(m, day));
    const std::string weekday = LongWeekday(controls, (m.firstWeekday + day - 1) % 7);
    const TextPlace name = KeepInCell(c, {x0 + L.nameX[h], nameY}, weekday, nameInk, cell(day), kRuleGap);
    c.TextOut(name.x, name.y, weekday);
    const int nameHeight = c.CurrentFont().EmHeight();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < in.events.size() && i < 50; ++i) {
      const EventLine& e = in.events[i];
      if (e.month == m.month && e.day == day && !e.name.empty()) names.push_back(e.name);
    }
    EventRoom room{name.y - nameInk.bottom, cell(day).bottom, right, std::nullopt};
    const PictureRef* icon = nullptr;
    for (std::size_t n = 0; n < in.phases.size() && n < 5; ++n) {
      const PhaseMark& p = in.phases[n];
      if (p.day != day) continue;
      if (p.icon >= 0 && p.icon <= 3) icon = &icons[static_cast<std::size_t>(p.icon)];
      break;
    }
    const int iconX = x0 + L.iconX[h], iconY = nameY - L.iconDrop;
    if (icon && *icon) room.icon = Rect{iconX, iconY + (*icon)->height, iconX + (*icon)->width, iconY};
    c.SetFontSize(L.eventSize);
    c.SetFontColour(kNavy);
    DrawEvents(c, names, x0 + L.nameX[h], nameY, nameHeight, L.eventDrop[h], room);
    if (icon) c.Draw(iconX, iconY, *icon);
  }
}

PageResult RunGazette(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                      const GazetteInput& in, const GazetteLayout& normal, const GazetteLayout* large) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    const bool big = IsLargePage(printer.PageSheet());
    if (big) result.margins = PageMargins(c, controls, {1, 1}, {3, 2});
    const GazetteLayout& L = big && large ? *large : normal;
    const int x0 = result.margins.x0 + (&L == large ? 155 : 0);
    const int y0 = result.margins.y0;
    const MonthFacts month = FactsOf(controls.selectedMonth, controls.selectedYear);
    const MonthFacts previous = FactsOf(controls.selectedMonth - 1, controls.selectedYear);
    const MonthFacts next = FactsOf(controls.selectedMonth + 1, controls.selectedYear);

    SetReportFont(c, controls, L.titleSize);
    c.SetFontStyle(true, false);
    c.SetBrushColour(kWhite);
    c.SetPenColour(kBlack);
    c.SetFontColour(kBlack);
    const std::string title = PrinterMonthName(controls, month.month) + " " + std::to_string(month.year);
    const bool low = month.month == 3 || month.month == 6 || month.month >= 10;
    TitleInBand(c, title, Shifted(L.titleBox, x0, y0), [&](const TCanvas& t) {
      return TextPlace{x0 + CentreOffset(L.titleWidth, t.TextWidth(title)) - 65, y0 + (low ? L.titleYLow : L.titleY)};
    });

    c.SetFontSize(L.sideSize);
    const std::string before = ShortMonthUpper(controls, previous.month);
    const std::string after = ShortMonthUpper(controls, next.month);
    c.TextOut(x0 + CentreOffset(L.sideWidth, c.TextWidth(before)) - 2, y0 + L.sideHeaderY, before);
    c.TextOut(x0 + L.nextX + CentreOffset(L.sideWidth, c.TextWidth(after)), y0 + L.sideHeaderY, after);

    FitSideFont(c, controls, L);
    const double sideSize = c.CurrentFont().size;
    SideColumn(c, controls, L, previous, x0, y0, false);
    DayColumn(c, controls, L, in, month, x0, y0, 0);
    DayColumn(c, controls, L, in, month, x0, y0, 1);

    c.SetPenColour(kBlack);
    c.Line(x0, y0 + L.gridTop, x0, y0 + L.gridBottom);
    c.Line(x0 + L.sideWidth, y0 + L.gridTop, x0 + L.sideWidth, y0 + L.gridBottom);
    SideRules(c, L, x0, y0);
    for (const auto& edges : L.columnEdges) {
      c.Line(x0 + edges[0], y0 + L.gridTop, x0 + edges[0], y0 + L.gridBottom);
      c.Line(x0 + edges[1], y0 + L.gridTop, x0 + edges[1], y0 + L.gridBottom);
      for (int i = 0; i <= 16; ++i)
        c.Line(x0 + edges[0], y0 + L.gridTop - i * L.mainStep, x0 + edges[1], y0 + L.gridTop - i * L.mainStep);
    }

    const int nx = x0 + L.nextX;
    c.SetFontSize(sideSize);
    SideColumn(c, controls, L, next, nx, y0, true);
    c.SetBrushColour(kWhite);
    SideRules(c, L, nx, y0);
    c.Line(nx, y0 + L.gridTop, nx, y0 + L.gridBottom);
    c.Line(nx + L.sideWidth, y0 + L.gridTop, nx + L.sideWidth, y0 + L.gridBottom);

    Box(c, Shifted(L.previousBox, x0, y0));
    Box(c, Shifted(L.titleBox, x0, y0));
    Box(c, Shifted(L.nextBox, x0, y0));
  });
  return result;
}

}  // namespace

std::vector<PhaseMark> GazettePhases(int month, int year, const RiseSetSettings& home) {
  CheckPhaseYear(year);
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, month, year, home.timeZone, kAllPhases, kMonthRange, home, count, list);
  std::vector<PhaseMark> marks;
  for (int i = 1; i <= count && i < PhaseTimeList::kCapacity; ++i) {
    const auto k = static_cast<std::size_t>(i);
    marks.push_back({DecodeDate(list.instants[k]).day, list.codes[k] / 2, ""});
  }
  return marks;
}

PageResult ViewGazette(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                       const GazetteInput& input) {
  return RunGazette(printer, controls, services, input, k300, nullptr);
}

PageResult ViewGazette360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const GazetteInput& input) {
  return RunGazette(printer, controls, services, input, k360Shift, nullptr);
}

PageResult ViewGazette360X(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                           const GazetteInput& input) {
  return RunGazette(printer, controls, services, input, k360X, &k360XLarge);
}

}  // namespace orbisal::printing
