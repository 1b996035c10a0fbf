#include "printing/pages/MonthPhaseGridPages.h"

#include "core/texts/NameTexts.h"
#include "printing/frame/TextFit.h"
#include "printing/pages/YearViewPages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

// Plain mode: the selection mark comes off, the weekend columns are red.
Colour PlainCellColour(DayCells& cells, int j, bool weekStartsSunday) {
  Colour& colour = cells.colour[static_cast<std::size_t>(j - 1)];
  if (colour == kNavy || colour == kWhite) colour = kBlack;
  if (WeekendCell(j, weekStartsSunday) && colour != kSilver) colour = kRed;
  return colour;
}

// The first of the month's phases on the cell's day; none on other months' days.
const PhaseMark* PhaseOfCell(const std::vector<PhaseMark>& phases, const std::string& text, Colour colour) {
  if (colour == kSilver) return nullptr;
  const int day = DayNumberOfText(text);
  if (day == 0) return nullptr;
  for (std::size_t n = 0; n < phases.size() && n < 5; ++n)
    if (phases[n].day == day) return &phases[n];
  return nullptr;
}

void DrawMark(TCanvas& c, const PhaseMark& p, const std::array<PictureRef, 4>& icons, int size, int textX, int textY,
              int iconX, int iconY) {
  c.SetFontSize(size);
  c.SetFontColour(kNavy);
  c.TextOut(textX, textY, p.time);
  if (p.icon >= 0 && p.icon <= 3) c.Draw(iconX, iconY, icons[static_cast<std::size_t>(p.icon)]);
}

// Lines three units thick, as the picture and landscape grids rule them.
void ThickHorizontal(TCanvas& c, int x1, int x2, int y) {
  for (int d : {0, -1, 1}) c.Line(x1, y + d, x2, y + d);
}
void ThickVertical(TCanvas& c, int x, int y1, int y2) {
  for (int d : {0, 1, -1}) c.Line(x + d, y1, x + d, y2);
}

}  // namespace

PageResult OneMonthWithEvents(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                              const MonthEventsInput& in) {
  return RunPageWithMargins(printer, controls, services, [&](TCanvas& c, const Margins& m) {
    const int X0 = m.x0, Y0 = m.y0;
    const int GT = Y0 - 270;
    const int P = controls.printerDpi == 300 ? 38 : 45;

    SetReportFont(c, controls, 36);
    const std::string title = PrinterMonthTitle(controls);
    TitleInBand(c, title, {X0, Y0 + 100, X0 + 1905, Y0 - 100}, [&](const TCanvas& t) {
      return TextPlace{controls.centred ? X0 + CentreOffset(2050, t.TextWidth(title)) - 65 : X0,
                       Y0 + (LowTitleMonth(controls.selectedMonth) ? 100 : 108)};
    });
    c.SetPenColour(kBlack);
    c.Line(X0, Y0 + 100, X0 + 1905, Y0 + 100);
    c.Line(X0, Y0 - 100, X0 + 1905, Y0 - 100);
    for (int i = 0; i <= 6; ++i) c.Line(X0, GT - 215 * i, X0 + 1905, GT - 215 * i);
    for (int j = 0; j <= 7; ++j) c.Line(X0 + 272 * j, GT, X0 + 272 * j, GT - 1290);

    c.SetFontSize(18);
    c.SetFontColour(kNavy);
    for (int col = 0; col < 7; ++col) {
      const int monday = controls.weekStartsSunday ? (col + 6) % 7 : col;
      c.TextOut(X0 + 50 + 275 * col, GT + 100, PrinterWeekday2Monday(controls, monday));
    }

    DayCells empty;
    DayCells& cells = in.cells ? *in.cells : empty;
    int x = X0 + 15, y = GT;
    for (int j = 1; j <= 42; ++j) {
      const Colour colour = PlainCellColour(cells, j, controls.weekStartsSunday);
      const std::string& text = cells.text[static_cast<std::size_t>(j - 1)];
      c.SetFontColour(colour);
      c.SetFontSize(14);
      c.TextOut(x, y, text);
      if (const PhaseMark* p = PhaseOfCell(in.phases, text, colour))
        DrawMark(c, *p, in.phaseIcons, 8, x + 65, y - 162, x, y - 205);
      if (j % 7 != 0) {
        x += 272;
      } else {
        y -= 215;
        x = X0 + 15;
      }
    }

    y = GT - 1290 - 40;
    c.SetFontSize(11);
    c.SetFontColour(kBlack);
    const std::string heading = "Scheme: " + in.schemeName.value_or("");
    c.TextOut(CentreOffset(2060, c.TextWidth(heading)), y, heading);
    // Navy whatever the Shift that brought the page here says.
    c.SetFontColour(kNavy);
    c.SetFontSize(9);
    DrawEventColumns(c, controls, in.events, controls.selectedYear, X0, y - 80, 1, P, X0 + 1000, X0 + 1905);
  });
}

PageResult OneMonthWithEventsAndView2X(TPreviewPrinter& printer, const ReportControls& controls,
                                       ReportServices& services, const MonthGridInput& in) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    const bool large = IsLargePage(printer.PageSheet());
    if (large) result.margins = PageMargins(c, controls, {2, 1}, {3, 2});
    const int w = large ? 2 : 1;
    const bool at360 = controls.printerDpi == 360;
    const int X0 = result.margins.x0, Y0 = result.margins.y0;

    c.StretchDraw({X0, Y0 + 40, X0 + 1905 * w, at360 ? (large ? Y0 - 2400 : Y0 - 1300) : Y0 - 1150 * w},
                  in.StarSignImage);
    SetReportFont(c, controls, 32 * w);
    const int GT = large ? (at360 ? Y0 - 3050 : Y0 - 3120) : (at360 ? Y0 - 1650 : Y0 - 1560);
    const std::string title = PrinterMonthTitle(controls);
    c.TextOut(controls.centred ? X0 + CentreOffset(2050 * w, c.TextWidth(title)) - 65 : X0, GT + 300 * w, title);

    const int R = at360 ? 215 * w : 180 * w;
    c.SetPenColour(kBlack);
    for (int i = 0; i <= 6; ++i) ThickHorizontal(c, X0, X0 + 1905 * w, GT - R * i);
    for (int j = 0; j <= 7; ++j) ThickVertical(c, X0 + 272 * w * j, GT, GT - 6 * R);

    c.SetFontSize(18 * w);
    c.SetFontColour(kNavy);
    const int u = large ? 80 : 0;
    for (int col = 0; col < 7; ++col) {
      const int monday = controls.weekStartsSunday ? (col + 6) % 7 : col;
      c.TextOut(X0 + 80 + u + 272 * w * col, GT + 106 * w, PrinterWeekday2Monday(controls, monday));
    }

    DayCells empty;
    DayCells& cells = in.cells ? *in.cells : empty;
    const int K = at360 ? 205 * w : 170 * w;
    const int T = at360 ? 162 * w : 127 * w;
    const auto& icons = large ? in.largePhaseIcons : in.phaseIcons;
    // The day numbers keep 15 from the rule on every paper.
    int x = X0 + 15, y = GT;
    for (int j = 1; j <= 42; ++j) {
      const Colour colour = PlainCellColour(cells, j, controls.weekStartsSunday);
      const std::string& text = cells.text[static_cast<std::size_t>(j - 1)];
      c.SetFontColour(colour);
      c.SetFontSize(14 * w);
      c.TextOut(x, y, text);
      if (const PhaseMark* p = PhaseOfCell(in.phases, text, colour))
        DrawMark(c, *p, icons, 8 * w, x + 65 * w, y - T, x, y - K);
      if (j % 7 != 0) {
        x += 272 * w;
      } else {
        y -= R;
        x = X0 + 15;
      }
    }
  });
  return result;
}

PageResult Landscape1Month(TPreviewPrinter& landscape, const ReportControls& controls, ReportServices& services,
                           int mode, const MonthGridInput& in) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(landscape, controls, services, [&](TCanvas& c) {
    const bool large = IsLargeLandscapePage(landscape.PageSheet());
    if (large) result.margins = PageMargins(c, controls, {1, 1}, {9, 5});
    const int w = large ? 2 : 1;
    const bool at360 = controls.printerDpi == 360;
    const bool big = mode != 0;
    const int X0 = result.margins.x0, Y0 = result.margins.y0;
    const int gridWidth = (at360 ? 2800 : 2520) * w;
    const int C = (controls.printerDpi == 300 ? 360 : 400) * w;

    SetReportFont(c, controls, 32 * w);
    const int B = at360 ? Y0 - 310 * w : Y0 - 270 * w;
    const std::string title = PrinterMonthTitle(controls);
    const int D = at360 ? 200 * w : 170 * w;
    TitleInBand(c, title, {X0, B + 320 * w, X0 + gridWidth, B + 320 * w - D}, [&](const TCanvas& t) {
      return TextPlace{controls.centred ? X0 + CentreOffset((at360 ? 3000 : 2585) * w, t.TextWidth(title)) : X0,
                       B + 312 * w};
    });
    c.SetPenColour(kBlack);
    c.Line(X0, B + 320 * w, X0 + gridWidth, B + 320 * w);
    c.Line(X0, B + 320 * w - D, X0 + gridWidth, B + 320 * w - D);

    const int GT = B - 50 * w;
    for (int i = 0; i <= 6; ++i) ThickHorizontal(c, X0, X0 + gridWidth, GT - 250 * w * i);
    for (int j = 0; j <= 7; ++j) ThickVertical(c, X0 + C * j, GT, GT - 1500 * w);

    // The program's full names in the printer language, English for the
    // system's names too.
    c.SetFontSize(12 * w);
    c.SetFontColour(kNavy);
    const int S = at360 ? 400 * w : 358 * w;
    const int H = at360 ? 365 * w : 340 * w;
    const int language = PrinterLanguageOf(controls);
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i) {
      const int index = controls.weekStartsSunday ? (i + 6) % 7 : i;
      names.emplace_back();
      LocalLongWeekdayName(index, language, names.back());
    }
    // The names fit the header's cells, clear of their rules (4 wide: 2
    // of each reach into the cell).
    FitCells(c, names, C - 4, 92 * w - 4, kCellPad);
    const InkBand nameInk = InkOf(c, names);
    for (int i = 0; i < 7; ++i) {
      const std::string& name = names[static_cast<std::size_t>(i)];
      const TextPlace at = KeepInCell(c, {X0 + 24 + S * i + CentreOffset(H, c.TextWidth(name)), GT + 80 * w}, name,
                                      nameInk, {X0 + C * i + 2, GT + 92 * w - 2, X0 + C * (i + 1) - 2, GT + 2},
                                      kRuleGap);
      c.TextOut(at.x, at.y, name);
    }

    c.SetPenWidth(4);
    c.Line(X0, GT + 92 * w, X0 + gridWidth, GT + 92 * w);
    for (int j = 0; j <= 7; ++j) c.Line(X0 + C * j, GT + 92 * w, X0 + C * j, GT);

    DayCells empty;
    DayCells& cells = in.cells ? *in.cells : empty;
    const bool shifted = controls.printerDpi == 300 && big;
    const int a = shifted ? X0 - 20 * w : X0 + 15 * w;
    const int N = at360 ? 240 * w : 235 * w;
    const auto& icons = large ? in.largePhaseIcons : in.phaseIcons;
    // A phase's icon and time stand at the foot of its day's cell, N below
    // the day's y: the days' numbers end the gap above both.
    int iconHeight = 0;
    for (const PictureRef& icon : icons)
      if (icon) iconHeight = std::max(iconHeight, icon->height);
    c.SetFontSize(8 * w);
    // How far below the day's y the time's glyphs begin.
    const int timeTop = N - 44 * w + c.Ink("0123456789:").top;
    c.SetFontSize(big ? 40 * w : 14 * w);
    FitFont(c, [&](const TCanvas& t) {
      return t.Ink("0123456789").bottom + Ems(t, kGapDown) <= std::min(N - iconHeight, timeTop);
    });
    const double daySize = c.CurrentFont().size;
    c.SetFontColour(kBlack);
    int x = a, y = at360 ? GT : GT - 10 * w;
    for (int j = 1; j <= 42; ++j) {
      const Colour colour = PlainCellColour(cells, j, controls.weekStartsSunday);
      const std::string& text = cells.text[static_cast<std::size_t>(j - 1)];
      c.SetFontColour(colour);
      c.SetFontSize(daySize);
      const int o = big ? CentreOffset((at360 ? 380 : 410) * w, c.TextWidth(text)) : 0;
      c.TextOut(x + o, y, text);
      if (const PhaseMark* p = PhaseOfCell(in.phases, text, colour))
        DrawMark(c, *p, icons, 8 * w, x + (shifted ? 90 : 65) * w, y + 44 * w - N, x + (shifted ? 30 * w : 0), y - N);
      if (j % 7 != 0) {
        x += C;
      } else {
        y -= 250 * w;
        x = a;
      }
    }
  });
  return result;
}

}  // namespace orbisal::printing
