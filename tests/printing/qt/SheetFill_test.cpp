// Every page the Reports tab can make, recorded with the real fonts on
// Letter, A4 and A3, fills its own sheet: what it draws lies inside the
// printable area and reaches across the dimension that binds.

#include "printing/qt/QtPageRender.h"
#include "printing/qt/ReportPageCalls.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace orbisal::printing {
namespace {
using namespace reportpages;

// The PDF printer's border: 10 points all round.
constexpr SheetBorder kPdfBorder{3.53, 3.53, 3.53, 3.53};

struct Recorded {
  RecordedPage page;
  Sheet sheet;
};

Recorded Record(const BuilderCall& call, int report, int dpi, PaperSize paper, const char* margins = "0") {
  QtTextMeasurer measurer;
  FakeHost host;
  host.paper = paper;
  host.border = kPdfBorder;
  FakeServices services;
  TPreviewPrinter printer(call.orientation, measurer, &host);
  ReportControls c;
  c.printerDpi = dpi;
  c.xOffsetText = c.yOffsetText = margins;
  c.selectedYear = c.reportYear = c.pageYear = 2026;
  c.selectedMonth = 12;  // a 31-day month starting on a Tuesday
  call.run(printer, c, services, report);
  EXPECT_EQ(printer.Pages().size(), 1u);
  return {printer.Pages().empty() ? RecordedPage{} : printer.Pages().front(), printer.PageSheet()};
}

// The pages with a larger layout that A3 gets: on A3 they are drawn at
// about twice their A4 size (and then fitted to the sheet).
const std::set<std::string> kLargerLayoutOnA3 = {
    "OneYearCalendar360Click", "ThreeYearHorizontalClick", "ThreeYearVerticalClick", "TwoYearCalendarBClick",
    "TwoYearCalendarBClick4",  "TwoYearCalendarBClick3X",  "TwoYearCalendarBClick3",  "MoonPhaseCalendarClick3",
    "ViewGazette360X",         "OneMonthWithEventsX",      "OneMonthWithEventsAndView2X", "Landscape1Month(0)",
    "Landscape1Month(1)",      "ThreeMonthNoViewClick",    "ViewPlanner360",          "ViewPlanner360X",
};

TEST(SheetFill, EveryReportFillsItsOwnSheet) {
  const auto builders = Builders();
  struct Paper {
    const char* name;
    PaperSize paper;
  } papers[] = {{"Letter", kPaperLetter}, {"A4", kPaperA4}, {"A3", kPaperA3}};
  for (const ReachedPage& reached : EveryReachedPage()) {
    const auto call = builders.find(reached.builder);
    ASSERT_NE(call, builders.end()) << reached.builder;
    const int report = *reached.reports.begin();
    std::map<std::string, Rect> layouts;
    for (const Paper& paper : papers) {
      SCOPED_TRACE(testing::Message() << reached.builder << " at " << reached.dpi << " on " << paper.name
                                      << (call->second.orientation == Orientation::kLandscape ? " landscape" : ""));
      const Recorded r = Record(call->second, report, reached.dpi, paper.paper);
      layouts[paper.name] = PageExtent(r.page);
      const SheetArea printable = PrintableArea(r.page);
      const SheetArea placed = PlacedExtent(r.page);
      EXPECT_GE(placed.left, printable.left - 0.01);
      EXPECT_GE(placed.top, printable.top - 0.01);
      EXPECT_LE(placed.right(), printable.right() + 0.01);
      EXPECT_LE(placed.bottom(), printable.bottom() + 0.01);
      const double fill = std::max(placed.width / printable.width, placed.height / printable.height);
      const bool onItsOwnA3 = reached.madeForA3 && paper.paper == kPaperA3;
      EXPECT_GE(fill, onItsOwnA3 ? 0.85 : 0.80);
      // With the shipped margins of 0 the drawing meets the printable
      // area's edges where it binds, and stands centred in the other.
      EXPECT_NEAR(std::min(placed.left - printable.left, placed.top - printable.top), 0, 0.01);
      EXPECT_NEAR(placed.left - printable.left, printable.right() - placed.right(), 0.01);
      EXPECT_NEAR(placed.top - printable.top, printable.bottom() - placed.bottom(), 0.01);
    }
    SCOPED_TRACE(testing::Message() << reached.builder << " at " << reached.dpi);
    const double grown = static_cast<double>(layouts["A3"].right - layouts["A3"].left) /
                         (layouts["A4"].right - layouts["A4"].left);
    // "12 Month Calendar (A3)" at 300 dpi has only the large-page margins.
    const bool larger = kLargerLayoutOnA3.count(reached.builder) > 0 &&
                        !(reached.builder == "OneYearCalendarClick" && reached.dpi == 300);
    if (larger)
      EXPECT_GT(grown, 1.5);
    else
      EXPECT_NEAR(grown, 1.0, 0.05);
  }
}

TEST(SheetFill, TheJulianYearPageFillsItsSheetToo) {
  const BuilderCall julian{[](TPreviewPrinter& p, const ReportControls& c, ReportServices& s, int) {
    OneYearJulianCalendar360Click(p, c, s, 1700);
  }};
  for (PaperSize paper : {kPaperLetter, kPaperA4, kPaperA3}) {
    const Recorded r = Record(julian, 0, 360, paper);
    const SheetArea printable = PrintableArea(r.page), placed = PlacedExtent(r.page);
    EXPECT_GE(std::max(placed.width / printable.width, placed.height / printable.height), 0.8);
    EXPECT_LE(placed.right(), printable.right() + 0.01);
    EXPECT_LE(placed.bottom(), printable.bottom() + 0.01);
  }
}

TEST(SheetFill, MarginsOfTheSettingsKeepTheDrawingFromThePrintableEdges) {
  const auto builders = Builders();
  struct Case {
    const char* builder;
    int dpi;
    PaperSize paper;
    const char* margins;
    double x, y;  // the margins kept, units: the large pages' factors applied
  } cases[] = {
      {"ViewDiary", 300, kPaperA4, "1.5", 150, 150},
      {"OneMonthWithAstroPDSX", 300, kPaperA4, "0.8", 80, 80},
      {"OneYearCalendar360Click", 360, kPaperA4, "1", 100, 100},
      {"OneYearCalendar360Click", 360, kPaperA3, "1", 200, 150},  // large: 2 across, 1.5 down
      {"OneYearCalendarClick", 300, kPaperA3, "1", 200, 150},
      {"ViewPlanner360X", 360, kPaperA3, "1", 170, 100},          // large landscape: 1.7 across
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.builder << " at " << k.dpi << ", " << k.paper.heightMm << " mm, margins "
                                    << k.margins);
    const Recorded r = Record(builders.at(k.builder), 0, k.dpi, k.paper, k.margins);
    const SheetArea printable = PrintableArea(r.page), placed = PlacedExtent(r.page);
    const double left = placed.left - printable.left, right = printable.right() - placed.right();
    const double top = placed.top - printable.top, bottom = printable.bottom() - placed.bottom();
    EXPECT_NEAR(left, right, 0.01);
    EXPECT_NEAR(top, bottom, 0.01);
    EXPECT_GE(left, k.x - 0.01);
    EXPECT_GE(top, k.y - 0.01);
    // The binding side keeps exactly the margin.
    EXPECT_TRUE(std::abs(left - k.x) < 0.01 || std::abs(top - k.y) < 0.01) << left << ", " << top;
  }
}

TEST(SheetFill, TheReplayDrawsThePageWhereItIsPlaced) {
  FixedAdvanceMeasurer measurer;
  RecordedPage page{1000, 600, {}};
  page.border = {20, 20, 20, 20};
  page.marginX = 30;
  TCanvas c(page, measurer, 300);
  c.SetBrushColour(kBlack);
  c.FillRect({-50, 50, 50, -50});  // partly off the sheet as drawn
  // Fitted into 900 x 560 from (50, 20): height binds, 560 x 560, centred.
  EXPECT_EQ(PlacedExtent(page), (SheetArea{220, 20, 560, 560}));
  QImage image = RenderPageImage(page, 254);  // one pixel per unit
  EXPECT_EQ(image.pixelColor(222, 22), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(777, 577), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(217, 300), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(783, 300), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(500, 17), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(500, 583), QColor(Qt::white));
}

TEST(SheetFill, ExtentOfASmallPage) {
  FixedAdvanceMeasurer measurer;
  RecordedPage page{1000, 1000, {}};
  TCanvas c(page, measurer, 300);
  EXPECT_EQ(PageExtent(page), (Rect{}));
  c.TextOut(100, -100, "    ");  // shows nothing
  EXPECT_EQ(PageExtent(page), (Rect{}));
  c.SetBrushColour(kWhite);
  c.FillRect({0, 0, 1000, -1000});  // white on white paper shows nothing
  c.TextOut(0, 0, "  ");
  EXPECT_EQ(PageExtent(page), (Rect{}));
  c.SetBrushClear();
  c.TextOut(100, -100, "WW");  // 2 x 21 wide, 42 high at size 10
  c.Line(50, -300, 400, -300);
  c.Draw(500, -900, SmallPicture(20, 30));
  c.SetPenWidth(5);
  c.Line(60, -400, 300, -400);  // a thick rule's ink reaches 2 units past its end
  EXPECT_EQ(PageExtent(page), (Rect{50, -100, 520, -900}));
  c.Line(40, -400, 300, -400);
  EXPECT_EQ(PageExtent(page), (Rect{38, -100, 520, -900}));
}

}  // namespace
}  // namespace orbisal::printing
