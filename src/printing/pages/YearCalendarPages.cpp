#include "printing/pages/YearCalendarPages.h"

#include <array>
#include <string>

namespace orbisal::printing {
namespace {

// What the two resolutions of the twelve-month page differ in.
struct YearLayout {
  int rowPitch;
  int titleSize, titleWidth;
  int monthSize;
  int titleStep;
  int afterMonthName;   // added to the row pitch
  int columnStep;
  int beforeFirstRow;
  int rightColumn;      // from the left margin
  int pairGap;
  bool julian = false;  // "Year " in the title, and the Julian tab's reckoning
};

// Large paper doubles the margins across and takes half again down.
constexpr MarginFactor kLargeX{2, 1};
constexpr MarginFactor kLargeY{3, 2};

Margins YearPageMargins(TCanvas& canvas, const ReportControls& controls, bool large) {
  return large ? PageMargins(canvas, controls, kLargeX, kLargeY) : ReadMargins(controls);
}

void DrawTwelveMonths(TCanvas& c, const ReportControls& controls, const Margins& m, const YearLayout& L, int year) {
  SetReportFont(c, controls, L.titleSize);
  // The title keeps the canvas's default colour: nothing has set one yet.
  const std::string title = (L.julian ? "Year " : "") + std::to_string(year);
  if (controls.centred)
    c.TextOut(CentreOffset(L.titleWidth, c.TextWidth(title)), m.y0, title);
  else
    c.TextOut(m.x0, m.y0, title);

  c.SetFontSize(L.monthSize);
  FitGridFont(c, controls, L.rowPitch, L.rowPitch + L.afterMonthName, L.columnStep);
  int y = m.y0 - L.titleStep;
  int columnStart = m.x0;
  c.SetFontColour(kBlack);
  for (int month = 1; month <= 12; ++month) {
    c.SetFontColour(kBlack);
    c.TextOut(columnStart, y, PrinterMonthName(controls, month) + " " + std::to_string(year));
    y -= L.rowPitch + L.afterMonthName;
    y = DrawWeekdayHeader(c, controls, columnStart, y, L.columnStep, L.rowPitch);
    PrintedMonthGrid grid = L.julian ? ReformedMonthGrid(month, year, controls.weekStartsSunday, controls.changeover1752)
                                     : GenerateCalendar(month, year, controls.weekStartsSunday, controls.changeover1752);
    y -= L.beforeFirstRow;
    y = DrawMonthGrid(c, grid, columnStart, y, L.columnStep, L.rowPitch);
    if (month % 2 == 0) {
      columnStart = m.x0;
      y -= L.pairGap;
    } else {
      // Back up to the left month's name line, less the extra steps, so the
      // right-hand month stands those few units lower.
      columnStart = m.x0 + L.rightColumn;
      y += 8 * L.rowPitch;
    }
  }
}

template <typename Layout>
PageResult RunYearPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                       bool largeMargins, const Layout& draw, bool previewOnly = false) {
  PageResult result;
  ReadMargins(controls);  // a bad margin makes no page
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& canvas) {
    const Sheet page = printer.PageSheet();
    result.margins = YearPageMargins(canvas, controls, largeMargins && IsLargePage(page));
    draw(canvas, page, result.margins);
  }, previewOnly);
  return result;
}

}  // namespace

PageResult OneYearCalendarClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                int year) {
  return RunYearPage(printer, controls, services, true, [&](TCanvas& c, const Sheet& page, const Margins& m) {
    YearLayout L{48, 26, 2100, 12, 130, 3, 105, 3, 1010, 20};
    if (IsShortPage(page)) L.rowPitch -= 3;
    DrawTwelveMonths(c, controls, m, L, year);
  });
}

PageResult OneYearCalendar360Click(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, int year) {
  return RunYearPage(printer, controls, services, true, [&](TCanvas& c, const Sheet& page, const Margins& m) {
    YearLayout L = IsLargePage(page) ? YearLayout{100, 52, 4100, 24, 350, 6, 210, 6, 2020, 50}
                                     : YearLayout{50, 26, 2100, 12, 175, 6, 105, 6, 1010, 30};
    if (IsShortPage(page)) L.rowPitch -= 3;
    DrawTwelveMonths(c, controls, m, L, year);
  });
}

PageResult OneYearJulianCalendar360Click(TPreviewPrinter& printer, const ReportControls& controls,
                                         ReportServices& services, int julianYear) {
  // The Julian tab's page: always bold and centred, in the system's names.
  ReportControls julian = controls;
  julian.italic = false;
  julian.centred = true;
  julian.printerLanguage = -1;
  return RunYearPage(
      printer, julian, services, false,
      [&](TCanvas& c, const Sheet&, const Margins& m) {
        const int pitch = controls.printerDpi == 300 ? 48 : 50;
        DrawTwelveMonths(c, julian, m, YearLayout{pitch, 24, 2100, 12, 175, 0, 105, 0, 1010, 30, true}, julianYear);
      },
      true);
}

namespace {

struct ThreeYearLayout {
  int fontSize;
  int rowPitch;
  int columnStep;
  int originShift;  // the block origin from the left margin
  std::array<int, 3> columns;
};

void SetThreeYearFont(TCanvas& c, const ReportControls& controls, int size, bool arialFirst) {
  c.SetFontStyle(true, controls.italic);
  if (arialFirst) c.SetFontName("Arial");
  c.SetFontName(controls.fontListName);
  c.SetFontName(controls.fontBoxName);
  c.SetFontSize(size);
}

// One small month: its name line at `y`, the header and six rows below.
// Returns the y after the last row.
int DrawSmallMonth(TCanvas& c, const ReportControls& controls, int x, int y, int month, int year, int headerDrop,
                   int headerStep, int rowStep, int columnStep) {
  FitGridFont(c, controls, rowStep, headerDrop, columnStep);
  c.SetFontColour(kBlack);
  c.TextOut(x, y, PrinterMonthName(controls, month) + " " + std::to_string(year));
  DrawWeekdayHeader(c, controls, x, y - headerDrop, columnStep, 0);
  y -= headerStep;
  PrintedMonthGrid grid = GenerateCalendar(month, year, controls.weekStartsSunday, controls.changeover1752);
  return DrawMonthGrid(c, grid, x, y, columnStep, rowStep);
}

}  // namespace

PageResult ThreeYearHorizontalClick(TPreviewPrinter& printer, const ReportControls& controls,
                                    ReportServices& services, int yearBox) {
  return RunYearPage(printer, controls, services, false, [&](TCanvas& c, const Sheet& page, const Margins& m) {
    const bool at360 = controls.printerDpi == 360;
    const bool wide = IsWidePage(page);
    const ThreeYearLayout L = wide ? ThreeYearLayout{14, 56, 140, 0, {0, 1400, 2800}}
                                   : ThreeYearLayout{6, at360 ? 28 : 25, 75, -50, {0, 673, 1346}};
    // The rules between the year bands: the 300-dpi narrow page sits its
    // rows closer, so its rules move up with them.
    const int a = at360 ? 0 : 68, b = at360 ? 0 : 200;
    const std::array<int, 2> ruleY = wide ? std::array<int, 2>{m.y0 - 1880, m.y0 - 3780}
                                          : std::array<int, 2>{m.y0 - 950 + a + (at360 ? 0 : 30), m.y0 - 1925 + b};
    const int ruleLength = wide ? 3900 : 1923;
    SetThreeYearFont(c, controls, L.fontSize, true);
    const int origin = m.x0 + L.originShift;
    const int p = L.rowPitch;
    int columnStart = origin, y = m.y0, year = yearBox - 1, month = 1;
    c.SetFontColour(kBlack);
    for (int count = 1; count <= 36; ++count) {
      y = DrawSmallMonth(c, controls, columnStart, y, month, year, p, 2 * p, p, L.columnStep);
      ++month;
      if (count % 12 == 0 && count < 36) {
        columnStart = origin;
        y -= (wide ? 75 : 35) + 10;
        ++year;
        month = 1;
        c.SetPenColour(kBlack);
        const int ry = ruleY[static_cast<std::size_t>(count / 12 - 1)];
        c.Line(origin, ry, origin + ruleLength, ry);
      } else if (count % 3 == 0) {
        columnStart = origin;
        y -= 10;
      } else {
        columnStart = origin + L.columns[static_cast<std::size_t>(count % 3)];
        y += 8 * p;
      }
    }
  });
}

PageResult ThreeYearVerticalClick(TPreviewPrinter& printer, const ReportControls& controls,
                                  ReportServices& services, int yearBox) {
  return RunYearPage(printer, controls, services, true, [&](TCanvas& c, const Sheet& page, const Margins& m) {
    const bool at360 = controls.printerDpi == 360;
    const bool wide = IsWidePage(page);
    const ThreeYearLayout L = wide ? ThreeYearLayout{12, 110, 140, -20, {0, 1400, 2800}}
                                   : ThreeYearLayout{6, at360 ? 54 : 48, 75, 0, {0, 673, 1346}};
    const int a = at360 ? 0 : 295;
    const int ruleBottom = wide ? m.y0 - 5484 : m.y0 - 2796 + a;
    const std::array<int, 2> ruleX = wide ? std::array<int, 2>{1250, 2630} : std::array<int, 2>{625, 1305};
    SetThreeYearFont(c, controls, L.fontSize, false);
    const int origin = m.x0 + L.originShift;
    const int p = L.rowPitch;
    int y = m.y0, year = yearBox - 1, month = 1;
    c.SetFontColour(kBlack);
    for (int count = 1; count <= 36; ++count) {
      const int columnStart = origin + L.columns[static_cast<std::size_t>((count - 1) / 12)];
      y = DrawSmallMonth(c, controls, columnStart, y, month, year, p / 2, p, p / 2, L.columnStep);
      ++month;
      y -= 18;
      if (count % 12 == 0 && count < 36) {
        ++year;
        month = 1;
        y = m.y0;
        c.SetPenColour(kBlack);
        const int rx = origin + ruleX[static_cast<std::size_t>(count / 12 - 1)];
        c.Line(rx, m.y0 - 6, rx, ruleBottom);
      }
    }
  });
}

PageResult TwoYearCalendarBClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 int yearBox) {
  return RunYearPage(printer, controls, services, false, [&](TCanvas& c, const Sheet& page, const Margins& m) {
    const bool at360 = controls.printerDpi == 360;
    const bool wide = IsWidePage(page);
    const int q = wide ? 84 : at360 ? 42 : 36;
    const int d = wide ? 140 : 75;
    const int left = wide ? m.x0 : m.x0 - 50;
    const std::array<int, 3> columns =
        wide ? std::array<int, 3>{m.x0, m.x0 + 1400, m.x0 + 2800} : std::array<int, 3>{left, m.x0 + 605, m.x0 + 1280};
    SetThreeYearFont(c, controls, wide ? 18 : 9, true);
    c.SetFontColour(kBlack);
    int x = left, y = m.y0;
    for (int n = 1; n <= 24; ++n) {
      const int year = n <= 12 ? yearBox : yearBox + 1;
      y = DrawSmallMonth(c, controls, x, y, (n - 1) % 12 + 1, year, q, 2 * q, q, d);
      if (n % 3 != 0) {
        x = columns[static_cast<std::size_t>(n % 3)];
        y += 8 * q;
      } else if (n == 12) {
        x = columns[0];
        y -= wide ? 120 : 95;
        // The rule between the years, in the gap before the second year.
        c.SetPenColour(kBlack);
        if (wide)
          c.Line(m.x0, m.y0 - 2840, m.x0 + 3925, m.y0 - 2840);
        else
          c.Line(m.x0 - 50, m.y0 - 1450 + (at360 ? 0 : 172), m.x0 + 1898, m.y0 - 1450 + (at360 ? 0 : 172));
      } else {
        x = columns[0];
        y -= 20;
      }
    }
  });
}

}  // namespace orbisal::printing
