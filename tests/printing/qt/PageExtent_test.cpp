// Every page, recorded with the real fonts on the smallest paper of each
// layout class it has, stays on the sheet: short (Letter), normal (A4),
// wide (A3) and large (A2). Landscape pages are recorded on the paper
// turned.

#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/GazettePage.h"
#include "printing/pages/MonthEventsPage.h"
#include "printing/pages/MonthPhaseGridPages.h"
#include "printing/pages/MonthPicturePages.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/pages/MoonPhaseYearPages.h"
#include "printing/pages/PerigeeApogeePage.h"
#include "printing/pages/PhenomenaPages.h"
#include "printing/pages/PlannerPages.h"
#include "printing/pages/SeasonApsisSource.h"
#include "printing/pages/TwoHundredYearPage.h"
#include "printing/pages/YearCalendarPages.h"
#include "printing/pages/YearViewPages.h"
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
  Orientation orientation = Orientation::kPortrait;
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
      // The shipped quarter-moon icons' size.
      AstronomyRiseSetSources sources(Paris(), false, {SmallPicture(56, 56), SmallPicture(56, 56),
                                                       SmallPicture(56, 56), SmallPicture(56, 56)});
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
      for (auto& icon : in.phaseIcons) icon = SmallPicture(56, 56);
      for (auto& icon : in.largePhaseIcons) icon = SmallPicture(112, 112);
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

// The calendars, planners, moon-phase, phenomena and gazette pages, with
// full inputs: 50 long event names, the year's phases, a month picture.
std::vector<RegisteredPage> CalendarPages() {
  auto eventLines = [] {
    std::vector<EventLine> lines;
    for (int i = 0; i < 50; ++i)
      lines.push_back({"Remembrance of the Armistice " + std::to_string(i), "Wed", "11", "Nov", 1 + i % 28, 1 + i % 12});
    return lines;
  };
  auto icons = [](int size) {
    std::array<PictureRef, 4> set;
    for (auto& icon : set) icon = SmallPicture(size, size);
    return set;
  };
  auto yearEvents = [eventLines](bool shift) {
    return [eventLines, shift](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      YearEventsInput in;
      in.events = eventLines();
      in.schemeName = "Holidays and Observances";
      in.homeZoneText = "TZ: UTC+01:00";
      in.homeDaylightText = ", DST: last Sunday in March";
      if (shift) {
        TwoYearCalendarBClick3(p, c, s, in);
      } else {
        in.phases = YearMoonPhases(c.selectedYear, Paris());
        TwoYearCalendarBClick3X(p, c, s, in);
      }
    };
  };
  auto moonPhases = [](bool library) {
    return [library](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      if (library)
        MoonPhaseCalendarClick(p, c, s, {LibraryYearPhases(Paris(), c.reportYear), SmallPicture(640, 480), "Paris"});
      else
        MoonPhaseCalendarClick3(p, c, s, {YearMoonPhases(c.reportYear, Paris()), SmallPicture(640, 480), "Paris"});
    };
  };
  using ListPage = PageResult (*)(TPreviewPrinter&, const ReportControls&, ReportServices&, const PhenomenaPageInput&);
  auto phenomena = [](ListPage page, int kind) {
    return [page, kind](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      planets::PhenomenaTable table;
      planets::GeneratePhenomena(table, c.reportYear, kind, planets::SkyPlace{48.8567, 2.3508, 1});
      page(p, c, s, PhenomenaPageInput{&table, "Paris, France: UTC+01:00"});
    };
  };
  auto eclipses = [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
    planets::EclipseDates dates{};
    planets::EclipseTexts texts{};
    planets::PrintAllSolarEclipses(c.reportYear, planets::kSolarEclipses, planets::SkyPlace{48.8567, 2.3508, 1},
                                   DateTime(), dates, texts);
    EclipsePageInput in;
    in.dates = &dates;
    in.texts = &texts;
    in.homeTimeZoneText = "Paris, France: UTC+01:00";
    MoonPhaseCalendarClick5D(p, c, s, in);
  };
  auto gazette = [eventLines, icons](int member) {
    return [eventLines, icons, member](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      GazetteInput in;
      in.events = eventLines();
      in.phases = GazettePhases(c.selectedMonth, c.selectedYear, Paris());
      in.phaseIcons = icons(56);
      in.largePhaseIcons = icons(112);
      if (member == 0)
        ViewGazette(p, c, s, in);
      else if (member == 1)
        ViewGazette360(p, c, s, in);
      else
        ViewGazette360X(p, c, s, in);
    };
  };
  auto monthGrid = [icons](int mode) {
    return [icons, mode](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
      MonthGridInput in;
      in.cells = &cells;
      in.phases = ProgramPhaseMarks(Paris(), c.selectedMonth, c.selectedYear, true);
      in.phaseIcons = icons(56);
      in.largePhaseIcons = icons(112);
      in.StarSignImage = SmallPicture(640, 480);
      if (mode < 0)
        OneMonthWithEventsAndView2X(p, c, s, in);
      else
        Landscape1Month(p, c, s, mode, in);
    };
  };
  auto shiftMonthEvents = [eventLines, icons](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
    DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
    MonthEventsInput in;
    in.cells = &cells;
    in.phases = LibraryPhaseMarks(Paris(), c.selectedMonth, c.selectedYear, true);
    in.phaseIcons = icons(56);
    in.events = eventLines();
    in.schemeName = "Holidays and Observances";
    OneMonthWithEvents(p, c, s, in);
  };
  auto threeMonths = [](bool withView) {
    return [withView](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
      DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
      ThreeMonthNoViewClick(p, c, s, ThreeMonthInput{&cells, 2, withView, SmallPicture(640, 480)});
    };
  };
  auto monthWithView = [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
    DayCells cells = DayCellsOf(GenerateCalendar(c.selectedMonth, c.selectedYear, false, 1));
    OneMonthWithViewClick(p, c, s, cells, SmallPicture(640, 480));
  };
  using PlannerPage = PlannerResult (*)(TPreviewPrinter&, const ReportControls&, ReportServices&, const PlannerInput&);
  auto planner = [](PlannerPage page) {
    return [page](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) { page(p, c, s, PlannerInput{1, 12}); };
  };
  constexpr Orientation kWide = Orientation::kLandscape;
  return {
      {"TwoYearCalendarBClick4", 300, [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
         TwoYearCalendarBClick4(p, c, s, SmallPicture(640, 480));
       }, {{"wide", 0.72}}},
      {"TwoYearCalendarBClick2 300", 300, [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
         TwoYearCalendarBClick2(p, c, s);
       }},
      {"TwoYearCalendarBClick2 360", 360, [](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
         TwoYearCalendarBClick2(p, c, s);
       }, {{"short", 0.96}}},
      {"TwoYearCalendarBClick3X", 300, yearEvents(false)},
      {"TwoYearCalendarBClick3", 300, yearEvents(true)},
      {"MoonPhaseCalendarClick3", 360, moonPhases(false), {{"short", 0.92}, {"normal", 0.98}}},
      {"MoonPhaseCalendarClick", 360, moonPhases(true), {{"short", 0.93}, {"normal", 0.99}}},
      {"MoonPhaseCalendarClick5", 300, phenomena(MoonPhaseCalendarClick5, 8)},
      {"MoonPhaseCalendarClick5C", 300, phenomena(MoonPhaseCalendarClick5C, 9)},
      {"MoonPhaseCalendarClick5B", 300, phenomena(MoonPhaseCalendarClick5B, 7), {}, "1", kWide},
      {"MoonPhaseCalendarClick5D", 300, eclipses, {{"short", 0.93}, {"normal", 0.99}}, "1", kWide},
      {"ViewGazette", 300, gazette(0)},
      {"ViewGazette360", 360, gazette(1), {{"short", 0.92}, {"normal", 0.98}}},
      {"ViewGazette360X", 360, gazette(2), {{"short", 0.92}, {"normal", 0.98}}},
      {"OneMonthWithEvents", 300, shiftMonthEvents},
      {"OneMonthWithEventsAndView2X", 360, monthGrid(-1), {{"short", 0.91}, {"normal", 0.97}}},
      {"Landscape1Month(0)", 360, monthGrid(0), {{"short", 0.96}}, "1", kWide},
      {"Landscape1Month(1)", 360, monthGrid(1), {{"short", 0.96}}, "1", kWide},
      {"ThreeMonthNoViewClick", 360, threeMonths(false), {{"short", 0.92}, {"normal", 0.98}}},
      {"ThreeMonthNoViewClick with view", 360, threeMonths(true), {{"short", 0.92}, {"normal", 0.98}}},
      // Its title rule stands 12 mm above the top margin.
      {"OneMonthWithViewClick", 300, monthWithView, {}, "1.5"},
      {"ViewPlanner", 300, planner(ViewPlanner)},
      {"ViewPlanner360", 360, planner(ViewPlanner360), {{"short", 0.94}, {"large", 0.99}}},
      {"ViewPlanner360X", 360, planner(ViewPlanner360X), {{"short", 0.92}, {"normal", 0.97}}, "1", kWide},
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
  std::vector<RegisteredPage> pages = Pages();
  for (RegisteredPage& page : CalendarPages()) pages.push_back(std::move(page));
  for (const RegisteredPage& page : pages) {
    for (const PaperClass& k : kClasses) {
      SCOPED_TRACE(testing::Message() << page.name << " on " << k.name);
      FakeHost host;
      host.paper = k.paper;
      FakeServices services;
      TPreviewPrinter printer(page.orientation, measurer, &host);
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

TEST(PageExtent, APageStartingAboveOrLeftOfTheSheetIsMovedOntoIt) {
  struct Case {
    Rect extent;
    SheetFit fit;
  } cases[] = {
      {{50, -100, 520, -900}, {0, 0, 1.0}},       // on the sheet: as it is
      {{0, 38, 900, -900}, {0, 38, 1.0}},         // a title 3.8 mm over the top edge
      {{-20, 0, 900, -500}, {20, 0, 1.0}},        // a negative margin
      {{0, 100, 500, -1900}, {0, 100, 0.5}},      // moved, then too deep: shrunk
  };
  for (const auto& k : cases) EXPECT_EQ(FitOntoSheet(k.extent, 1000, 1000), k.fit);

  // The title of a page with margins of 0 stands over the top edge; the
  // replay moves it onto the paper instead of cutting its top off.
  FixedAdvanceMeasurer measurer;
  RecordedPage page{500, 500, {}};
  TCanvas c(page, measurer, 300);
  c.SetBrushColour(kBlack);
  c.FillRect({100, 50, 200, -50});  // half of it above the paper
  QImage image = RenderPageImage(page, 254);  // one pixel per unit
  EXPECT_EQ(image.pixelColor(150, 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(150, 98), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(150, 102), QColor(Qt::white));
}

}  // namespace
}  // namespace orbisal::printing
