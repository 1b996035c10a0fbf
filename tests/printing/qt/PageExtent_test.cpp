// Every page, recorded with the real fonts on the smallest paper of each
// layout class it has, stays on the sheet: short (Letter), normal (A4),
// wide (A3) and large (A2).

#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/MonthEventsPage.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/pages/PerigeeApogeePage.h"
#include "printing/pages/SeasonApsisSource.h"
#include "printing/pages/YearCalendarPages.h"
#include "printing/qt/QtPageRender.h"

#include "printing/pure/FakeReportServices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <map>
#include <string>

namespace orbisal::printing {
namespace {

struct LongNotes : DiaryNotes {
  // The longest note the diary keeps (255 characters), of ordinary words.
  std::string Note(int, int) const override {
    std::string note;
    while (note.size() < 255) note += "Dentist at nine, then the market and lunch with Margaret. ";
    return note.substr(0, 255);
  }
};

RiseSetSettings Paris() {
  RiseSetSettings place;
  place.latitude = 48.8567;
  place.longitude = -2.3508;
  place.timeZone = 1;
  return place;
}

using PageCall = std::function<void(TPreviewPrinter&, const ReportControls&, ReportServices&)>;

struct RegisteredPage {
  const char* name;
  int dpi;
  PageCall run;
  // Layouts drawn for more paper than the smallest sheet of a class: the
  // replay shrinks them onto it, by at most this much. Every other page and
  // class fits as drawn.
  std::map<std::string, double> shrunk = {};
  const char* margins = "1";  // left and top, centimetres
};

std::vector<RegisteredPage> Pages() {
  auto year = [](auto page) {
    return [page](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) { page(p, c, s, c.reportYear); };
  };
  auto diary = [](bool at360) {
    return [at360](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      LongNotes notes;
      if (at360)
        ViewDiary360(p, c, s, notes);
      else
        ViewDiary(p, c, s, notes);
    };
  };
  auto riseSet = [](bool member) {
    return [member](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      AstronomyRiseSetSources sources(Paris(), false, {SmallPicture(16, 16), SmallPicture(16, 16),
                                                       SmallPicture(16, 16), SmallPicture(16, 16)});
      DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
      RiseSetPageInput in;
      in.libraryMember = member;
      in.phases = LibraryPhaseMarks(Paris(), c.selectedMonth, c.selectedYear, true);
      in.cells = &cells;
      in.sources = &sources;
      in.homeTimeZoneText = "Paris, France: UTC+01:00 Daylight Saving: last Sunday in March";
      OneMonthWithAstroPDSX(p, c, s, in);
    };
  };
  auto events = [](int mode) {
    return [mode](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
      MonthEventsInput in;
      in.pictureMode = mode == 1;
      in.cells = &cells;
      in.phases = LibraryPhaseMarks(Paris(), c.selectedMonth, c.selectedYear, true);
      for (auto& icon : in.phaseIcons) icon = SmallPicture(16, 16);
      for (auto& icon : in.largePhaseIcons) icon = SmallPicture(32, 32);
      in.monthPicture = SmallPicture(640, 480);
      in.schemeName = "Holidays and Observances";
      for (int i = 0; i < 50; ++i)
        in.events.push_back({"Remembrance of the Armistice " + std::to_string(i), "Wed", "11", "Nov", 11, 11});
      if (mode == 2)
        OneMonthWithEventsAndView(p, c, s, in);
      else
        OneMonthWithEventsX(p, c, s, in);
    };
  };
  auto perigee = [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
    SeasonApsisSource apsides(SeasonTextSettings{});
    PerigeePageInput in;
    in.year = c.reportYear;
    in.homeTimeZoneText = "Paris, France: UTC+01:00";
    in.apsides = &apsides;
    OneMonthWithAstroPDSZ(p, c, s, in);
  };
  return {
      {"OneYearCalendarClick", 300, year(OneYearCalendarClick)},
      {"OneYearCalendar360Click", 360, year(OneYearCalendar360Click), {{"short", 0.98}, {"normal", 0.99}}},
      {"OneYearJulianCalendar360Click", 360, year(OneYearJulianCalendar360Click), {{"short", 0.98}}},
      {"ThreeYearHorizontalClick 300", 300, year(ThreeYearHorizontalClick), {{"wide", 0.73}}},
      {"ThreeYearHorizontalClick 360", 360, year(ThreeYearHorizontalClick), {{"short", 0.93}, {"normal", 0.99}, {"wide", 0.72}}},
      {"ThreeYearVerticalClick 300", 300, year(ThreeYearVerticalClick), {{"wide", 0.75}}},
      {"ThreeYearVerticalClick 360", 360, year(ThreeYearVerticalClick), {{"short", 0.96}, {"wide", 0.74}}},
      {"TwoYearCalendarBClick", 300, year(TwoYearCalendarBClick), {{"wide", 0.73}}},
      {"ViewDiary", 300, diary(false)},
      // The grid is 1975 wide: from a 1.5 cm margin it runs 2.5 mm past A4.
      {"ViewDiary at 1.5 cm", 300, diary(false), {{"normal", 0.988}}, "1.5"},
      {"ViewDiary360", 360, diary(true), {{"short", 0.94}}},
      {"OneMonthWithAstroPDSX", 300, riseSet(false)},
      {"OneMonthWithAstroPDS", 300, riseSet(true)},
      {"OneMonthWithAstroPDSZ", 300, perigee},
      {"OneMonthWithEventsX plain", 300, events(0)},
      {"OneMonthWithEventsX picture", 300, events(1)},
      {"OneMonthWithEventsAndView", 300, events(2)},
  };
}

struct PaperClass {
  const char* name;
  PaperSize paper;
};
constexpr PaperClass kClasses[] = {
    {"short", kPaperLetter},
    {"normal", kPaperA4},
    {"wide", kPaperA3},
    {"large", kPaperA2},
};

TEST(PageExtent, EveryPageStaysOnTheSmallestPaperOfEachClass) {
  QtTextMeasurer measurer;
  for (const RegisteredPage& page : Pages()) {
    for (const PaperClass& k : kClasses) {
      SCOPED_TRACE(testing::Message() << page.name << " on " << k.name);
      FakeHost host;
      host.paper = k.paper;
      FakeServices services;
      TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
      ReportControls c;
      c.printerDpi = page.dpi;
      c.xOffsetText = c.yOffsetText = page.margins;
      c.selectedYear = c.reportYear = c.pageYear = 2026;
      c.selectedMonth = 12;  // a 31-day month starting on a Tuesday
      page.run(printer, c, services);
      ASSERT_EQ(printer.Pages().size(), 1u);
      const RecordedPage& recorded = printer.Pages().front();
      const Rect e = PageExtent(recorded);
      // Nothing starts off the sheet's top or left edge (but for half a
      // thick rule drawn along it).
      EXPECT_GE(e.left, -2);
      EXPECT_LE(e.top, 2);
      const double shrink = ShrinkToFit(e, recorded.widthUnits, recorded.heightUnits);
      auto allowed = page.shrunk.find(k.name);
      EXPECT_GE(shrink, allowed == page.shrunk.end() ? 1.0 : allowed->second)
          << "drawing reaches x " << e.right << ", y " << e.bottom << " on " << recorded.widthUnits << " x "
          << recorded.heightUnits;
    }
  }
}

TEST(PageExtent, ExtentAndShrinkOfASmallPage) {
  FixedAdvanceMeasurer measurer;
  RecordedPage page{1000, 1000, {}};
  TCanvas c(page, measurer, 300);
  EXPECT_EQ(PageExtent(page), (Rect{}));
  c.TextOut(100, -100, "    ");  // shows nothing
  EXPECT_EQ(PageExtent(page), (Rect{}));
  c.TextOut(100, -100, "WW");  // 2 x 21 wide, 42 high at size 10
  c.Line(50, -300, 400, -300);
  c.Draw(500, -900, SmallPicture(20, 30));
  c.SetPenWidth(5);
  c.Line(60, -400, 300, -400);  // a thick rule's ink reaches 2 units past its end
  EXPECT_EQ(PageExtent(page), (Rect{50, -100, 520, -900}));
  c.Line(40, -400, 300, -400);
  EXPECT_EQ(PageExtent(page), (Rect{38, -100, 520, -900}));
  struct Case {
    Rect extent;
    double width, height, scale;
  } cases[] = {
      {{50, -100, 520, -900}, 1000, 1000, 1.0},   // fits: never enlarged
      {{0, 0, 2000, -500}, 1000, 1000, 0.5},      // too wide
      {{0, 0, 500, -4000}, 1000, 1000, 0.25},     // too deep
      {{0, 0, 3000, -1500}, 1000, 1000, 1 / 3.0}, // both: the tighter one
  };
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(ShrinkToFit(k.extent, k.width, k.height), k.scale);
}

TEST(PageExtent, DiaryFromAWideMarginKeepsItsRightEdgeOnA4) {
  // The grid is 1975 wide: from 1.5 cm it would end 2.5 mm past the sheet.
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  LongNotes notes;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.xOffsetText = "1.5";
  c.yOffsetText = "1";
  c.pageYear = 2026;
  c.selectedMonth = 12;
  ViewDiary(printer, c, services, notes);
  QImage image = RenderPageImage(printer.Pages().at(0), 254);  // one pixel per unit
  ASSERT_EQ(image.width(), 2100);
  // In the header row only the grid's vertical lines are drawn: the right
  // one stands just inside the sheet's edge.
  bool rightLine = false;
  for (int x = 2085; x < 2100; ++x) rightLine = rightLine || qGray(image.pixel(x, 300)) < 250;
  EXPECT_TRUE(rightLine);
}

TEST(PageExtent, AnOverflowingPageIsShrunkOntoTheSheet) {
  FixedAdvanceMeasurer measurer;
  RecordedPage page{500, 500, {}};
  TCanvas c(page, measurer, 300);
  c.SetBrushColour(kBlack);
  c.FillRect({0, 0, 1000, -200});  // twice the sheet's width
  QImage image = RenderPageImage(page, 254);  // one pixel per unit
  // Drawn at half size: black to the sheet's right edge, 100 deep.
  EXPECT_EQ(image.pixelColor(495, 50), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(250, 150), QColor(Qt::white));
}

}  // namespace
}  // namespace orbisal::printing
