#pragma once

// Every page builder of the Reports tab by the dispatch's name, with full
// inputs as the program gives them: 50 long event names, the year's phases,
// a month picture, the longest diary notes. Landscape pages are drawn on the
// landscape engine.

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
#include "printing/reports/ReportDispatch.h"

#include "printing/pure/FakeReportServices.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orbisal::printing::reportpages {

struct LongNotes : DiaryNotes {
  // The longest note the diary keeps (255 characters), of ordinary words.
  std::string Note(int, int) const override {
    std::string note;
    while (note.size() < 255) note += "Dentist at nine, then the market and lunch with Margaret. ";
    return note.substr(0, 255);
  }
};

inline RiseSetSettings Paris() {
  RiseSetSettings place;
  place.latitude = 48.8567;
  place.longitude = -2.3508;
  place.timeZone = 1;
  return place;
}

using PageCall = std::function<void(TPreviewPrinter&, const ReportControls&, ReportServices&)>;

struct BuilderCall {
  // Drawn for `report`, the one whose button is down (0: none).
  std::function<void(TPreviewPrinter&, const ReportControls&, ReportServices&, int report)> run;
  Orientation orientation = Orientation::kPortrait;
};

inline std::map<std::string, BuilderCall> Builders() {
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
  auto any = [](PageCall call, Orientation o = Orientation::kPortrait) {
    return BuilderCall{[call](TPreviewPrinter& p, const ReportControls& c, ReportServices& s, int) { call(p, c, s); }, o};
  };
  return {
      {"OneYearCalendarClick", any(year(OneYearCalendarClick))},
      {"OneYearCalendar360Click", any(year(OneYearCalendar360Click))},
      {"ThreeYearHorizontalClick", any(year(ThreeYearHorizontalClick))},
      {"ThreeYearVerticalClick", any(year(ThreeYearVerticalClick))},
      {"TwoYearCalendarBClick", any(year(TwoYearCalendarBClick))},
      {"ViewDiary", any(diary(false))},
      {"ViewDiary360", any(diary(true))},
      {"OneMonthWithAstroPDSX", any(riseSet(false))},
      {"OneMonthWithAstroPDS", any(riseSet(true))},
      {"OneMonthWithAstroPDSZ", any(perigee)},
      // Without Shift, "1 Month Events View (A3)" previews the picture mode.
      {"OneMonthWithEventsX", {[events](TPreviewPrinter& p, const ReportControls& c, ReportServices& s, int report) {
         events(report == 19 ? 1 : 0)(p, c, s);
       }}},
      {"OneMonthWithEventsAndView", any(events(2))},
      {"TwoYearCalendarBClick4", any([](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
         TwoYearCalendarBClick4(p, c, s, SmallPicture(640, 480));
       })},
      {"TwoYearCalendarBClick2", any([](TPreviewPrinter& p, const ReportControls& c, ReportServices& s) {
         TwoYearCalendarBClick2(p, c, s);
       })},
      {"TwoYearCalendarBClick3X", any(yearEvents(false))},
      {"TwoYearCalendarBClick3", any(yearEvents(true))},
      {"MoonPhaseCalendarClick3", any(moonPhases(false))},
      {"MoonPhaseCalendarClick", any(moonPhases(true))},
      {"MoonPhaseCalendarClick5", any(phenomena(MoonPhaseCalendarClick5, 8))},
      {"MoonPhaseCalendarClick5C", any(phenomena(MoonPhaseCalendarClick5C, 9))},
      {"MoonPhaseCalendarClick5B", any(phenomena(MoonPhaseCalendarClick5B, 7), kWide)},
      {"MoonPhaseCalendarClick5D", any(eclipses, kWide)},
      {"ViewGazette", any(gazette(0))},
      {"ViewGazette360", any(gazette(1))},
      {"ViewGazette360X", any(gazette(2))},
      {"OneMonthWithEvents", any(shiftMonthEvents)},
      {"OneMonthWithEventsAndView2X", any(monthGrid(-1))},
      {"Landscape1Month(0)", any(monthGrid(0), kWide)},
      {"Landscape1Month(1)", any(monthGrid(1), kWide)},
      {"ThreeMonthNoViewClick", {[threeMonths](TPreviewPrinter& p, const ReportControls& c, ReportServices& s, int report) {
         threeMonths(report == 18)(p, c, s);
       }}},
      {"OneMonthWithViewClick", any(monthWithView)},
      {"ViewPlanner", any(planner(ViewPlanner))},
      {"ViewPlanner360", any(planner(ViewPlanner360))},
      {"ViewPlanner360X", any(planner(ViewPlanner360X), kWide)},
  };
}

// A page as the Reports tab reaches it: the builder, the resolution, and
// the reports that reach it.
struct ReachedPage {
  std::string builder;
  int dpi = 300;
  std::set<int> reports;
  bool madeForA3 = false;  // every report that reaches it is an "(A3)" one
};

// Every page the dispatch can choose: every report, Preview and Print,
// Shift and Ctrl, each phenomena item, at both resolutions.
inline std::vector<ReachedPage> EveryReachedPage() {
  std::map<std::pair<std::string, int>, std::set<int>> reached;
  for (const ReportInfo& r : kReports)
    for (int dpi : {300, 360})
      for (bool print : {false, true})
        for (bool shift : {false, true})
          for (bool ctrl : {false, true})
            for (int item = 0; item < 5; ++item) {
              DispatchInput in;
              in.report = r.number;
              in.printerDpi = dpi;
              in.print = print;
              in.shift = shift;
              in.ctrl = ctrl;
              in.phenomenaItem = item;
              const DispatchPlan plan = PlanReport(in);
              if (!plan.builder.empty()) reached[{plan.builder, dpi}].insert(r.number);
            }
  std::vector<ReachedPage> pages;
  for (const auto& [key, reports] : reached) {
    ReachedPage page{key.first, key.second, reports, true};
    for (int r : reports) page.madeForA3 = page.madeForA3 && MadeForA3(r);
    pages.push_back(page);
  }
  return pages;
}

}  // namespace orbisal::printing::reportpages
