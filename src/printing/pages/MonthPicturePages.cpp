#include "printing/pages/MonthPicturePages.h"

#include "printing/frame/TextFit.h"

#include <array>
#include <string>
#include <vector>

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
    TitleInBand(c, title, {X0, line, X0 + 1904 * k, line - 200 * k}, [&](const TCanvas& t) {
      return TextPlace{controls.centred ? X0 + CentreOffset(2050 * k, t.TextWidth(title)) - 65 : X0,
                       line - (LowTitleMonth(month) ? 18 : 12)};
    });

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
    // Each small grid is ruled from its title's row at T down (step 15
    // below): the title, the weekday names, six weeks; the first column 120
    // wide, the others 132, 912 in all. Names and days take one size that
    // fits their cells clear of the rules, the title that size or less; the
    // days and the title stand where the layout puts them as far as their
    // cells allow, the names centred in their columns.
    const int T = D + 2 * pk + (large ? 15 : 5);
    struct Small {
      std::pair<int, int> month;
      int frameX, cellsX, cellStep, titleX;
    };
    const std::array<Small, 2> grids = {{
        {leftMonth, X0 + 5, X0 + 25 * k, 131 * k, X0 + 10 * k},
        {rightMonth, X0 + 5 + 992 * k, X0 + 1020 * k, 130 * k, X0 + 1000 * k},
    }};
    auto columnLeft = [&](int frameX, int column) {
      return frameX + (column == 0 ? 0 : 120 * k + 132 * k * (column - 1));
    };
    std::array<PrintedMonthGrid, 2> smallGrids;
    std::vector<std::string> names, texts;
    for (int column = 0; column < 7; ++column)
      names.push_back(PrinterWeekday2(controls, controls.weekStartsSunday ? column : (column + 1) % 7));
    texts = names;
    for (std::size_t g = 0; g < 2; ++g) {
      smallGrids[g] = GenerateCalendar(grids[g].month.first, grids[g].month.second, controls.weekStartsSunday,
                                       controls.changeover1752);
      for (const PrintedGridCell& cell : smallGrids[g].cells) texts.push_back(cell.text);
    }
    FitCells(c, texts, 120 * k, pk, kCellPad);
    const double cellSize = c.CurrentFont().size;
    for (std::size_t g = 0; g < 2; ++g) {
      const Small& s = grids[g];
      c.SetFontSize(cellSize);
      const InkBand rowInk = InkOf(c, texts);
      auto cell = [&](int column, int row) {
        return Rect{columnLeft(s.frameX, column), T - row * pk, columnLeft(s.frameX, column + 1), T - (row + 1) * pk};
      };
      for (std::size_t j = 0; j < smallGrids[g].cells.size(); ++j) {
        const int column = static_cast<int>(j % 7), row = static_cast<int>(j / 7);
        const std::string& day = smallGrids[g].cells[j].text;
        const TextPlace at =
            KeepInCell(c, {s.cellsX + s.cellStep * column, D - pk * row}, day, rowInk, cell(column, row + 2), kRuleGap);
        c.SetFontColour(smallGrids[g].cells[j].colour);
        c.TextOut(at.x, at.y, day);
      }
      c.SetFontColour(kNavy);
      const int namesY = KeepInCell(c, {0, D + pk}, "", rowInk, cell(0, 1), kRuleGap).y;
      for (int column = 0; column < 7; ++column) {
        const std::string& name = names[static_cast<std::size_t>(column)];
        c.TextOut(CellTextCentred(c, name, columnLeft(s.frameX, column), columnLeft(s.frameX, column + 1)), namesY, name);
      }
      c.SetFontColour(kBlack);
      const std::string smallTitle = MonthTitle(controls, s.month.first, s.month.second);
      FitCells(c, {smallTitle}, 912 * k, pk, kCellPad);
      const int tx = controls.centred ? s.titleX + CentreOffset(922 * k, c.TextWidth(smallTitle)) : s.titleX + 5;
      const TextPlace at = KeepInCell(c, {tx, D + 2 * pk}, smallTitle, c.Ink(smallTitle),
                                      {s.frameX, T, s.frameX + 912 * k, T - pk}, kRuleGap);
      c.TextOut(at.x, at.y, smallTitle);
    }

    c.SetPenColour(kNavy);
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
    TitleInBand(c, title, {X0, Y0 + 120, X0 + 1850, Y0 - 100}, [&](const TCanvas& t) {
      return TextPlace{controls.centred ? X0 + CentreOffset(2050, t.TextWidth(title)) - 95 : X0, titleY};
    });

    c.SetPenColour(kBlack);
    c.Line(X0, Y0 + 120, X0 + 1850, Y0 + 120);
    c.Line(X0, Y0 - 100, X0 + 1850, Y0 - 100);
    c.StretchDraw(at300 ? Rect{X0, Y0 - 165, X0 + 1850, Y0 - 1560} : Rect{X0, Y0 - 191, X0 + 1850, Y0 - 1716},
                  StarSignImage);

    const int G = at300 ? Y0 - 1600 : Y0 - 1780;
    const int C = 264;  // the cells' width
    const int gridTop = G - 24;
    c.SetFontColour(kNavy);
    for (int i = 0; i <= 7; ++i) c.Line(X0, gridTop - i * R, X0 + 1850, gridTop - i * R);
    for (int j = 0; j <= 7; ++j) c.Line(X0 + C * j, gridTop, X0 + C * j, gridTop - 7 * R);

    // The weekday names in the top row and the days below fill their cells
    // in one size, clear of the rules: each name centred in its column, each
    // day at its cell's left.
    std::vector<std::string> names, texts(cells.text.begin(), cells.text.end());
    for (int column = 0; column < 7; ++column)
      names.push_back(PrinterWeekday2(controls, controls.weekStartsSunday ? column : (column + 1) % 7));
    texts.insert(texts.end(), names.begin(), names.end());
    c.SetFontSize(34);
    FitCells(c, texts, C, R, kCellPad);
    const int rowY = CellTextY(c, texts, gridTop, kCellPad);
    for (int column = 0; column < 7; ++column) {
      const std::string& name = names[static_cast<std::size_t>(column)];
      c.TextOut(CellTextCentred(c, name, X0 + C * column, X0 + C * (column + 1)), rowY, name);
    }

    for (int j = 1; j <= 42; ++j) {
      Colour& stored = cells.colour[static_cast<std::size_t>(j - 1)];
      if (stored == kWhite || stored == kNavy) stored = kBlack;
      if (WeekendCell(j, controls.weekStartsSunday) && stored != kSilver) stored = kRed;
      c.SetFontColour(stored);
      const int column = (j - 1) % 7, row = (j - 1) / 7 + 1;
      c.TextOut(CellTextLeft(c, X0 + C * column, kCellPad), rowY - row * R, cells.text[static_cast<std::size_t>(j - 1)]);
    }
  });
}

}  // namespace orbisal::printing
