#include "printing/pages/MonthPicturePages.h"

#include <array>
#include <string>

namespace orbisal::printing {
namespace {

std::string MonthTitle(const ReportControls& controls, int month, int year) {
  return PrinterMonthName(controls, month) + " " + std::to_string(year);
}

// Reads the margins before the document starts, so a bad one makes no page.
template <typename Draw>
PageResult RunMonthPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                        const Draw& draw) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& canvas) { draw(canvas, result); });
  return result;
}

}  // namespace

std::pair<std::pair<int, int>, std::pair<int, int>> SmallGridMonths(int month, int year, int mode) {
  int left = mode == 1 ? month - 1 : month + 1;
  int leftYear = year;
  if (left == 0) {
    left = 12;
    --leftYear;
  } else if (left == 13) {
    left = 1;
    ++leftYear;
  }
  int right = mode == 1 ? month + 1 : month + 2;
  int rightYear = year;
  if (right > 12) {
    right -= 12;
    ++rightYear;
  }
  return {{left, leftYear}, {right, rightYear}};
}

PageResult ThreeMonthNoViewClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 const ThreeMonthInput& in) {
  return RunMonthPage(printer, controls, services, [&](TCanvas& c, PageResult& result) {
    // The page is laid out at 300 pixels per inch whatever the setting.
    c.SetFontResolution(300);
    const bool large = IsLargePage(printer.PageSheet());
    const bool at300 = controls.printerDpi != 360;
    const int k = large ? 2 : 1;
    if (large) result.margins = PageMargins(c, controls, {2, 1}, {3, 2});
    const int X0 = result.margins.x0;
    const int Y0 = result.margins.y0 - 70 * k;
    const int r = at300 ? 260 * k : large ? 550 : 295;
    const int p = at300 ? 74 : 90;
    const int GT = Y0 - 270 * k;
    const int month = controls.selectedMonth, year = controls.selectedYear;

    if (in.withView) {
      const int e = at300 ? 200 : large ? 240 : 0;
      c.StretchDraw({X0, GT, X0 + 1904 * k, Y0 - 2040 * k + e}, in.StarSignImage);
    }

    SetReportFont(c, controls, 36 * k);
    const std::string title = MonthTitle(controls, month, year);
    const int line = Y0 + 80;
    const int titleX = controls.centred ? X0 + CentreOffset(2050 * k, c.TextWidth(title)) - 65 : X0;
    c.TextOut(titleX, line - (LowTitleMonth(month) ? 18 : 12), title);

    c.SetPenColour(kBlack);
    c.Line(X0, line, X0 + 1904 * k, line);
    c.Line(X0, line - 200 * k, X0 + 1904 * k, line - 200 * k);
    for (int i = 0; i <= 6; ++i) c.Line(X0, GT - i * r, X0 + 1904 * k, GT - i * r);
    for (int j = 0; j <= 7; ++j) c.Line(X0 + 272 * k * j, GT, X0 + 272 * k * j, GT - 6 * r);

    c.SetFontSize(18 * k);
    DrawWeekdayHeader(c, controls, X0 + 60 * k, GT + 100 * k, 272 * k, 0);

    c.SetFontSize(16 * k);
    if (in.cells) {
      DayCells& cells = *in.cells;
      int x = X0 + 15 * k, y = large ? GT - 10 : GT;
      for (int j = 1; j <= 42; ++j) {
        Colour& stored = cells.colour[static_cast<std::size_t>(j - 1)];
        if (WeekendCell(j, controls.weekStartsSunday) && stored != kSilver) stored = kRed;
        const bool plainDay = stored == kBlack || stored == kWhite || stored == kNavy;
        c.SetFontColour(plainDay ? (in.withView ? kWhite : kBlack) : stored);
        c.TextOut(x, y, cells.text[static_cast<std::size_t>(j - 1)]);
        if (j % 7 == 0) {
          y -= r;
          x = X0 + 15 * k;
        } else {
          x += 272 * k;
        }
      }
    }

    // The small grids.
    const auto [leftMonth, rightMonth] = SmallGridMonths(month, year, in.miniCalendarMode);
    const int B = at300 ? k * (Y0 - 2062) : large ? 2 * (Y0 - 1970) : Y0 - 2220;
    const int D = B - p * k + (large ? 20 : 0);
    const int pk = p * k;
    struct Small {
      std::pair<int, int> month;
      int cellsX, cellStep, headerX, titleX;
    };
    const std::array<Small, 2> grids = {{
        {leftMonth, X0 + 25 * k, 131 * k, X0 + 10 + (large ? 10 : 0), X0 + 10 * k},
        {rightMonth, X0 + 1020 * k, 130 * k, X0 + 1000 * k + (large ? 10 : 0), X0 + 1000 * k},
    }};
    static constexpr std::array<int, 7> kMondayNudge = {14, 12, 0, 12, 20, 14, 14};
    static constexpr std::array<int, 7> kSundayNudge = {10, 12, 10, 2, 10, 18, 16};
    for (const Small& g : grids) {
      const PrintedMonthGrid grid =
          GenerateCalendar(g.month.first, g.month.second, controls.weekStartsSunday, controls.changeover1752);
      int x = g.cellsX, y = D;
      for (std::size_t j = 0; j < grid.cells.size(); ++j) {
        c.SetFontColour(grid.cells[j].colour);
        c.TextOut(x, y, grid.cells[j].text);
        if ((j + 1) % 7 == 0) {
          y -= pk;
          x = g.cellsX;
        } else {
          x += g.cellStep;
        }
      }
      c.SetFontColour(kNavy);
      for (int column = 0; column < 7; ++column) {
        const int sundayIndex = controls.weekStartsSunday ? column : (column + 1) % 7;
        const int nudge = (controls.weekStartsSunday ? kSundayNudge : kMondayNudge)[static_cast<std::size_t>(column)];
        c.TextOut(g.headerX + 130 * k * column + nudge, D + pk, PrinterWeekday2(controls, sundayIndex));
      }
      c.SetFontColour(kBlack);
      const std::string smallTitle = MonthTitle(controls, g.month.first, g.month.second);
      const int tx = controls.centred ? g.titleX + CentreOffset(922 * k, c.TextWidth(smallTitle)) : g.titleX + 5;
      c.TextOut(tx, D + 2 * pk, smallTitle);
    }

    c.SetPenColour(kNavy);
    const int T = D + 2 * pk + (large ? 15 : 5);
    for (int x0 : {X0 + 5, X0 + 5 + 992 * k}) {
      for (int i = 0; i <= 8; ++i) c.Line(x0, T - i * pk, x0 + 910 * k + 2, T - i * pk);
      c.Line(x0, T, x0, T - 8 * pk);
      for (int j = 0; j <= 5; ++j) c.Line(x0 + 120 * k + 132 * k * j, T - pk, x0 + 120 * k + 132 * k * j, T - 8 * pk);
      c.Line(x0 + 912 * k, T, x0 + 912 * k, T - 8 * pk);
    }
  });
}

PageResult OneMonthWithViewClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 DayCells& cells, const PictureRef& StarSignImage) {
  return RunMonthPage(printer, controls, services, [&](TCanvas& c, PageResult& result) {
    const bool at300 = controls.printerDpi != 360;
    const int X0 = result.margins.x0, Y0 = result.margins.y0;
    const int R = at300 ? 110 : 140;
    const int month = controls.selectedMonth, year = controls.selectedYear;

    SetReportFont(c, controls, 36);
    const std::string title = MonthTitle(controls, month, year);
    const int titleY = Y0 + (LowTitleMonth(month) ? 98 : 108) - (at300 ? 15 : 0);
    c.TextOut(controls.centred ? X0 + CentreOffset(2050, c.TextWidth(title)) - 95 : X0, titleY, title);

    c.SetPenColour(kBlack);
    c.Line(X0, Y0 + 120, X0 + 1850, Y0 + 120);
    c.Line(X0, Y0 - 100, X0 + 1850, Y0 - 100);
    c.StretchDraw(at300 ? Rect{X0, Y0 - 165, X0 + 1850, Y0 - 1560} : Rect{X0, Y0 - 191, X0 + 1850, Y0 - 1716},
                  StarSignImage);

    const int G = at300 ? Y0 - 1600 : Y0 - 1780;
    c.SetFontSize(34);
    c.SetFontColour(kNavy);
    for (int i = 0; i <= 7; ++i) c.Line(X0, G - 24 - i * R, X0 + 1850, G - 24 - i * R);
    for (int j = 0; j <= 7; ++j) c.Line(X0 + 264 * j, G - 24, X0 + 264 * j, G - 24 - 7 * R);

    // Each name sits in its column by its own width, so the offsets differ
    // by the week's order and by where the names come from.
    static constexpr std::array<int, 7> kMondayFirst = {8, 282, 528, 810, 1094, 1346, 1606};
    static constexpr std::array<int, 7> kMondayFirstLocal = {8, 262, 528, 810, 1094, 1346, 1606};
    static constexpr std::array<int, 7> kSundayFirst = {14, 272, 542, 792, 1076, 1360, 1608};  // 0 = Sunday
    for (int column = 0; column < 7; ++column) {
      const int sundayIndex = controls.weekStartsSunday ? column : (column + 1) % 7;
      const int offset = controls.weekStartsSunday ? kSundayFirst[static_cast<std::size_t>(sundayIndex)]
                         : PrinterLanguageFlag(controls) ? kMondayFirst[static_cast<std::size_t>(column)]
                                                         : kMondayFirstLocal[static_cast<std::size_t>(column)];
      c.TextOut(X0 + offset, G, PrinterWeekday2(controls, sundayIndex));
    }

    int x = X0 + 30, y = G - R;
    for (int j = 1; j <= 42; ++j) {
      Colour& stored = cells.colour[static_cast<std::size_t>(j - 1)];
      if (stored == kWhite || stored == kNavy) stored = kBlack;
      if (WeekendCell(j, controls.weekStartsSunday) && stored != kSilver) stored = kRed;
      c.SetFontColour(stored);
      c.TextOut(x, y, cells.text[static_cast<std::size_t>(j - 1)]);
      if (j % 7 == 0) {
        y -= R;
        x = X0 + 30;
      } else {
        x += 264;
      }
    }
  });
}

}  // namespace orbisal::printing
