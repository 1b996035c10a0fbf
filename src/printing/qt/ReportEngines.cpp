/*
 * Connects the report pages to the rest of the program by registering page functions on the
 * Reports tab under the names its dispatch looks up. The install fills gaps in the wiring, makes
 * the tab, stores the home in the engines and then registers the page families. At a click the tab
 * hands the chosen function both printers and the controls; the function gathers that page's input
 * and calls the page. These functions hold the engines by reference, so the engines must outlive
 * the tab, while the wiring is copied into the functions that need it.
 */
#include "printing/qt/ReportEngines.h"

#include "events/DiaryStore.h"
#include "platform/qt/KeyState.h"
#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/DiaryStoreNotes.h"
#include "printing/pages/GazettePage.h"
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
#include "printing/qt/ReportsTab.h"

#include <QComboBox>
#include <QMessageBox>
#include <QVBoxLayout>

namespace orbisal::printing {

// Members are built in the order the struct declares them, not in the order of this list. The
// measurer and the host are declared before the two printers that take them, so they exist first
// and are destroyed last; keep that order when adding members.
ReportEngines::ReportEngines(const std::filesystem::path& folder, QWidget* window)
    : programFolder(folder),
      host(window),
      services(folder, window),
      PreviewPrinter1(Orientation::kPortrait, measurer, &host),
      PreviewPrinter2(Orientation::kLandscape, measurer, &host) {}

namespace {

// What the wiring leaves unset comes from the tabs once they are linked
// (ReportEngines::inputs), read at each click.
void FillUnsetWiring(ReportEngines& engines, Settings& settings, ReportsWiring& wiring) {
  // Only empty functions are filled, so one supplied by the caller wins. After this call the four
  // functions handled here are set, and the copies of the wiring taken later carry them along.
  if (!wiring.monthPicture)
    wiring.monthPicture = [&engines]() -> PictureRef {
      // The return type is spelled out because the two branches differ: one gives a PictureRef,
      // the other a null pointer.
      return engines.inputs.monthPicture ? engines.inputs.monthPicture() : nullptr;
    };
  // The input wants a year but the wiring's function takes none, so the year function is copied in
  // here and asked at each call. With no year function the input gets 0.
  if (!wiring.activeEvents)
    wiring.activeEvents = [&engines, year = wiring.year]() {
      // An unlinked Events tab gives an empty table, so the page simply has no events to draw.
      if (!engines.inputs.activeEvents) return std::vector<EventLine>{};
      return engines.inputs.activeEvents(year ? year() : 0);
    };
  // An empty optional stands for no scheme name, both when the tab is not linked and when the tab
  // itself has none to give.
  if (!wiring.schemeName)
    wiring.schemeName = [&engines]() -> std::optional<std::string> {
      return engines.inputs.schemeName ? engines.inputs.schemeName() : std::nullopt;
    };
  // The Moon tab shows the picture of the settings, or the lunar surface.
  if (!wiring.moonPicture)
    wiring.moonPicture = [&engines, &settings] {
      // An empty path skips the first load altogether. A path whose picture comes back null falls
      // through to the lunar surface, and if that gives null too the caller receives null.
      PictureRef picture =
          settings.MoonPhaseImagePath.empty() ? nullptr : engines.services.LoadPicture(settings.MoonPhaseImagePath);
      return picture ? picture : engines.services.LoadPicture("Backgrounds\\Lunar Surface.JPG");
    };
}

// What the tab reads and moves of the program: the engines, the shared date,
// the Events and Planets tabs through the inputs, the keys held.
ReportsTabHost TabHost(ReportEngines& engines, QWidget* sheet, Settings& settings, const ReportsWiring& wiring) {
  // The pointers stored here point into the engines and the settings, which therefore have to live
  // as long as the tab. The diary notes are not set here; the diary functions registered on the
  // tab by RegisterDiaryPages build their own.
  ReportsTabHost h;
  h.settings = &settings;
  h.programFolder = engines.programFolder;
  h.portrait = &engines.PreviewPrinter1;
  h.landscape = &engines.PreviewPrinter2;
  h.services = &engines.services;
  // These three may be empty functions; the tab tests them before each call.
  h.selectedYear = wiring.year;
  h.selectedMonth = wiring.month;
  h.setSelectedDate = wiring.setDate;
  // The Events tab's year (the diaries' page year); until that tab exists
  // it follows the selected date.
  h.eventsYear = [&engines, wiring] {
    // The wiring is captured by value because the caller's object is a parameter of
    // InstallReportsTab and is gone once the install returns.
    if (engines.inputs.eventsYear) return engines.inputs.eventsYear();
    return wiring.year ? wiring.year() : 0;
  };
  h.setEventsYear = [&engines](int year) {
    if (engines.inputs.setEventsYear) engines.inputs.setEventsYear(year);
  };
  // The test is made inside the function, at the click, so a list runner set after the install is
  // still found. Until then the request does nothing.
  h.runPhenomenaList = [&engines](int kind, const std::string& yearText) {
    if (engines.runPhenomenaList) engines.runPhenomenaList(kind, yearText);
  };
  h.returnToToday = [&engines] {
    if (engines.inputs.returnToToday) engines.inputs.returnToToday();
  };
  h.shiftDown = [] { return IsShiftDown(); };
  h.ctrlDown = [] { return IsCtrlDown(); };
  // The window is looked up when the message is shown, so the box belongs to whichever window
  // holds the sheet at that time.
  h.message = [sheet](const QString& text) { QMessageBox::information(sheet->window(), "Reports", text); };
  return h;
}

// The month's day cells as the Calendar tab shows them; a fresh grid of
// the month when the calendar stands on another month.
DayCells MonthDayCells(ReportEngines& engines, const ReportControls& controls) {
  // Two cases lead to the fresh grid: no Calendar tab is linked, or it is linked but returns an
  // empty optional for this month and year.
  if (engines.inputs.dayCells) {
    if (auto cells = engines.inputs.dayCells(controls.selectedMonth, controls.selectedYear)) return *cells;
  }
  // The grid is generated from the controls alone, with their week start and 1752 changeover, so
  // it follows the same settings as the page that prints it.
  return DayCellsOf(GenerateCalendar(controls.selectedMonth, controls.selectedYear, controls.weekStartsSunday,
                                     controls.changeover1752));
}

// The diaries print the notes as the program holds them at the click,
// typed text not yet saved included; before the diary is up, as saved.
void RegisterDiaryPages(ReportEngines& engines, ReportsTab* tab) {
  // A function that makes functions: the outer call fixes which of the two diary pages is meant,
  // and the inner one is what the tab stores and runs at the click.
  auto diary = [&engines](bool at360) {
    return [&engines, at360](TPreviewPrinter& portrait, TPreviewPrinter&, const ReportControls& controls) {
      const DiaryStore* live = engines.inputs.diaryStore ? engines.inputs.diaryStore() : nullptr;
      // Declared outside the branch below because the live pointer may end up pointing into it; it
      // has to last until the page is drawn.
      std::optional<DiaryStore> saved;
      if (!live) {
        // Without a live diary the store is read from the program folder at every click, so a
        // diary saved since the last preview is picked up.
        saved.emplace(engines.programFolder);
        saved->Load();
        live = &*saved;
      }
      // The notes refer to the chosen store and add the typed texts; with no function for those,
      // an empty list is passed.
      DiaryStoreNotes notes(*live, engines.inputs.typedDiaryNotes ? engines.inputs.typedDiaryNotes()
                                                                  : std::vector<TypedDiaryNote>{});
      if (at360)
        ViewDiary360(portrait, controls, engines.services, notes);
      else
        ViewDiary(portrait, controls, engines.services, notes);
    };
  };
  // The tab's constructor has already registered both of these names. Registering by name replaces
  // the earlier entry, so these versions are the ones that run.
  tab->RegisterBuilder("ViewDiary", diary(false));
  tab->RegisterBuilder("ViewDiary360", diary(true));
}

// The page gets its input by pointer and by function, and both stay valid because it is drawn
// before the registered function returns.
void RegisterPerigeePage(ReportEngines& engines, ReportsTab* tab) {
  tab->RegisterBuilder("OneMonthWithAstroPDSZ", [&engines](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                          const ReportControls& controls) {
    // Made anew at each click from the home held in the engines, so a home replaced after the
    // install is used at the next preview.
    SeasonApsisSource apsides(engines.home.seasons);
    PerigeePageInput in;
    // The year the Reports tab's year box holds, also when it was typed
    // rather than stepped.
    in.year = controls.reportYear;
    in.homeTimeZoneText = engines.home.homeTimeZoneText;
    in.apsides = &apsides;
    // Handed on as a function so that the page decides when to refresh the planets; it does
    // nothing while the engines have no refresh set.
    in.refreshPlanets = [&engines] {
      if (engines.refreshPlanets) engines.refreshPlanets();
    };
    OneMonthWithAstroPDSZ(portrait, controls, engines.services, in);
  });
}

void RegisterRiseSetGridPages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  // Both grid pages share one body. The flag is passed on to the page and also selects where the
  // moon phases come from.
  auto riseSet = [&engines, wiring](bool libraryMember) {
    return [&engines, wiring, libraryMember](TPreviewPrinter& portrait, TPreviewPrinter&,
                                             const ReportControls& controls) {
      // The place and zone come from the engines at the click, but the rounding choice comes from
      // the wiring copy and stays as it was at the install.
      AstronomyRiseSetSources sources(engines.home.riseSet, wiring.RoundUpTimes, PhaseIcons(engines.services));
      DayCells cells = MonthDayCells(engines, controls);
      RiseSetPageInput in;
      in.libraryMember = libraryMember;
      // The Shift member takes the astronomy library's phases, the other the
      // program's own.
      in.phases = libraryMember ? LibraryPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear,
                                                    controls.hour24Clock)
                                : ProgramPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear,
                                                    controls.hour24Clock);
      // The cells and the sources are locals passed by address, so the page must not keep these
      // pointers after it returns.
      in.cells = &cells;
      in.sources = &sources;
      in.homeTimeZoneText = engines.home.homeTimeZoneText;
      OneMonthWithAstroPDSX(portrait, controls, engines.services, in);
    };
  };
  tab->RegisterBuilder("OneMonthWithAstroPDSX", riseSet(false));
  tab->RegisterBuilder("OneMonthWithAstroPDS", riseSet(true));
}

void RegisterMonthEventsPages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  // The tab is captured as well, because the picture choice is the tab's state and not part of the
  // controls.
  auto events = [&engines, wiring, tab](bool printedView) {
    return [&engines, wiring, tab, printedView](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                       const ReportControls& controls) {
      DayCells cells = MonthDayCells(engines, controls);
      MonthEventsInput in;
      // The tab's Run stores this flag just before it calls the page, but only when the plan
      // carries one; otherwise the value of an earlier run still applies.
      in.pictureMode = tab->EventPagePictureFlag() != 0;
      in.phases = ProgramPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear, controls.hour24Clock);
      in.cells = &cells;
      in.phaseIcons = PhaseIcons(engines.services);
      in.largePhaseIcons = LargePhaseIcons(engines.services);
      const ReportEngines::TabInputs& tabs = engines.inputs;
      // For the picture, the events and the scheme name the linked tab is asked first and the
      // wiring second. A function in the wiring supplied by the caller is thus used here only
      // while the tab's own is unset.
      if (tabs.monthPicture)
        in.monthPicture = tabs.monthPicture();
      else if (wiring.monthPicture)
        in.monthPicture = wiring.monthPicture();
      // The tab is asked for the year in the controls, whereas the wiring's function takes no year
      // and settles it itself.
      if (tabs.activeEvents)
        in.events = tabs.activeEvents(controls.selectedYear);
      else if (wiring.activeEvents)
        in.events = wiring.activeEvents();
      if (tabs.schemeName)
        in.schemeName = tabs.schemeName();
      else if (wiring.schemeName)
        in.schemeName = wiring.schemeName();
      // The input is the same for both pages; only the page called differs.
      if (printedView)
        OneMonthWithEventsAndView(portrait, controls, engines.services, in);
      else
        OneMonthWithEventsX(portrait, controls, engines.services, in);
    };
  };
  tab->RegisterBuilder("OneMonthWithEventsX", events(false));
  tab->RegisterBuilder("OneMonthWithEventsAndView", events(true));
}

// The year calendars print the year of the report's year box; the 200-year
// calendar prints its own span.
void RegisterYearCalendarPages(ReportEngines& engines, ReportsTab* tab) {
  using YearPage = PageResult (*)(TPreviewPrinter&, const ReportControls&, ReportServices&, int);
  // The page is a plain function pointer, so one wrapper serves each page with this signature. The
  // page's result is dropped.
  auto yearPage = [&engines](YearPage page) {
    return [&engines, page](TPreviewPrinter& portrait, TPreviewPrinter&, const ReportControls& controls) {
      page(portrait, controls, engines.services, controls.reportYear);
    };
  };
  tab->RegisterBuilder("OneYearCalendarClick", yearPage(OneYearCalendarClick));
  tab->RegisterBuilder("OneYearCalendar360Click", yearPage(OneYearCalendar360Click));
  tab->RegisterBuilder("ThreeYearHorizontalClick", yearPage(ThreeYearHorizontalClick));
  tab->RegisterBuilder("ThreeYearVerticalClick", yearPage(ThreeYearVerticalClick));
  tab->RegisterBuilder("TwoYearCalendarBClick", yearPage(TwoYearCalendarBClick));
  // Registered by hand because this page takes no year and so does not fit the shared signature.
  tab->RegisterBuilder("TwoYearCalendarBClick2", [&engines](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                          const ReportControls& controls) {
    TwoYearCalendarBClick2(portrait, controls, engines.services);
  });
}

void RegisterYearViewPages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  tab->RegisterBuilder("TwoYearCalendarBClick4", [&engines, wiring](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                                  const ReportControls& controls) {
    TwoYearCalendarBClick4(portrait, controls, engines.services, wiring.monthPicture ? wiring.monthPicture() : nullptr);
  });
  // The two variants share events, scheme name and home texts. Only the variant without Shift also
  // fills in the moon phases.
  auto yearEvents = [&engines, wiring](bool shift) {
    return [&engines, wiring, shift](TPreviewPrinter& portrait, TPreviewPrinter&, const ReportControls& controls) {
      YearEventsInput in;
      if (wiring.activeEvents) in.events = wiring.activeEvents();
      if (wiring.schemeName) in.schemeName = wiring.schemeName();
      // These two texts come from the wiring copy, so they keep their values from the install,
      // unlike the zone text that other pages read from the engines.
      in.homeZoneText = wiring.homeLocationText6;
      in.homeDaylightText = wiring.homeDaylightText;
      if (shift) {
        TwoYearCalendarBClick3(portrait, controls, engines.services, in);
      } else {
        // The phases are worked out for the selected year, not for the year box's value that the
        // moon phase calendars use.
        in.phases = YearMoonPhases(controls.selectedYear, engines.home.riseSet);
        TwoYearCalendarBClick3X(portrait, controls, engines.services, in);
      }
    };
  };
  tab->RegisterBuilder("TwoYearCalendarBClick3X", yearEvents(false));
  tab->RegisterBuilder("TwoYearCalendarBClick3", yearEvents(true));
}

void RegisterMoonPhaseYearPages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  tab->RegisterBuilder("MoonPhaseCalendarClick3", [&engines, wiring](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                                   const ReportControls& controls) {
    // The input is filled by position: phases, picture, zone text. The order of these values must
    // follow the order of the struct's fields.
    MoonPhaseYearInput in{YearMoonPhases(controls.reportYear, engines.home.riseSet),
                          wiring.moonPicture ? wiring.moonPicture() : nullptr, engines.home.homeTimeZoneText};
    MoonPhaseCalendarClick3(portrait, controls, engines.services, in);
  });
  tab->RegisterBuilder("MoonPhaseCalendarClick", [&engines, wiring](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                                  const ReportControls& controls) {
    // Same layout as the page above, but the phases come from LibraryYearPhases, which takes the
    // home first and the year second.
    LibraryMoonPhaseInput in{LibraryYearPhases(engines.home.riseSet, controls.reportYear),
                             wiring.moonPicture ? wiring.moonPicture() : nullptr, engines.home.homeTimeZoneText};
    MoonPhaseCalendarClick(portrait, controls, engines.services, in);
  });
}

// The phenomena lists read the Planets tab's table as the dispatch just
// filled it; the eclipse list is made at the click for the list's kind.
void RegisterPhenomenaPages(ReportEngines& engines, ReportsTab* tab) {
  using ListPage = PageResult (*)(TPreviewPrinter&, const ReportControls&, ReportServices&, const PhenomenaPageInput&);
  // The flag picks the printer: true sends the page to the landscape one, false to the portrait
  // one.
  auto listPage = [&engines](ListPage page, bool landscape) {
    return [&engines, page, landscape](TPreviewPrinter& portrait, TPreviewPrinter& wide,
                                       const ReportControls& controls) {
      // The table is shared and passed by address, not copied. The tab's Run has it filled before
      // calling the page, so that order must stay.
      page(landscape ? wide : portrait, controls, engines.services,
           PhenomenaPageInput{&planets::SharedPhenomenaTable(), engines.home.homeTimeZoneText});
    };
  };
  tab->RegisterBuilder("MoonPhaseCalendarClick5", listPage(MoonPhaseCalendarClick5, false));
  tab->RegisterBuilder("MoonPhaseCalendarClick5C", listPage(MoonPhaseCalendarClick5C, false));
  tab->RegisterBuilder("MoonPhaseCalendarClick5B", listPage(MoonPhaseCalendarClick5B, true));
  tab->RegisterBuilder("MoonPhaseCalendarClick5D", [&engines, tab](TPreviewPrinter&, TPreviewPrinter& wide,
                                                                const ReportControls& controls) {
    const RiseSetSettings& s = engines.home.riseSet;
    // The two types count longitude in opposite directions, hence the minus sign: 10 in the
    // settings becomes -10 here. Anything else that builds a SkyPlace from these settings needs
    // the same change of sign.
    const planets::SkyPlace home{s.latitude, -s.longitude, s.timeZone, s.daylightStartDay, s.daylightEndDay,
                                 s.daylightRule, s.dstStartHour, s.dstEndHour};
    EclipsePageInput in;
    // The kind is read from the list at the click, so one registered page serves the different
    // eclipse items.
    in.kind = EclipseKindOfItem(tab->phenomenaList()->currentIndex());
    planets::EclipseDates dates{};
    planets::EclipseTexts texts{};
    // Years below 1 are raised to 1, so 0 or -5 is computed as year 1. The dates and texts start
    // out zeroed and are filled here before the page receives their addresses.
    planets::PrintAllSolarEclipses(controls.reportYear < 1 ? 1 : controls.reportYear, in.kind, home, Date(), dates,
                                   texts);
    in.dates = &dates;
    in.texts = &texts;
    in.homeTimeZoneText = engines.home.homeTimeZoneText;
    MoonPhaseCalendarClick5D(wide, controls, engines.services, in);
  });
}

void RegisterGazettePages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  // The number selects the page: 0, 1 and 2 stand for the three names registered at the end of
  // this function.
  auto gazette = [&engines, wiring](int member) {
    return [&engines, wiring, member](TPreviewPrinter& portrait, TPreviewPrinter&, const ReportControls& controls) {
      GazetteInput in;
      if (wiring.activeEvents) in.events = wiring.activeEvents();
      // Page 1 takes the library's phase marks, which also depend on the 24-hour setting; pages 0
      // and 2 use GazettePhases, which is given no such setting.
      in.phases = member == 1 ? LibraryPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear,
                                                  controls.hour24Clock)
                              : GazettePhases(controls.selectedMonth, controls.selectedYear, engines.home.riseSet);
      in.phaseIcons = PhaseIcons(engines.services);
      // Large icons are loaded for page 2 alone; the other two leave the field at its default.
      if (member == 2) in.largePhaseIcons = LargePhaseIcons(engines.services);
      if (member == 0)
        ViewGazette(portrait, controls, engines.services, in);
      else if (member == 1)
        ViewGazette360(portrait, controls, engines.services, in);
      else
        ViewGazette360X(portrait, controls, engines.services, in);
    };
  };
  tab->RegisterBuilder("ViewGazette", gazette(0));
  tab->RegisterBuilder("ViewGazette360", gazette(1));
  tab->RegisterBuilder("ViewGazette360X", gazette(2));
}

void RegisterMonthGridPages(ReportEngines& engines, ReportsTab* tab, const ReportsWiring& wiring) {
  tab->RegisterBuilder("OneMonthWithEvents", [&engines, wiring](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                              const ReportControls& controls) {
    // The cells are a local of the registered function and live until the page returns, which is
    // as long as the input's pointer is needed.
    DayCells cells = MonthDayCells(engines, controls);
    MonthEventsInput in;
    in.phases = LibraryPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear, controls.hour24Clock);
    in.cells = &cells;
    in.phaseIcons = PhaseIcons(engines.services);
    if (wiring.activeEvents) in.events = wiring.activeEvents();
    if (wiring.schemeName) in.schemeName = wiring.schemeName();
    OneMonthWithEvents(portrait, controls, engines.services, in);
  });
  // One number covers three pages: a negative mode means the portrait page with the month picture,
  // while 0 and 1 are handed to the landscape page as its own mode.
  auto phaseGrid = [&engines, wiring](int mode) {
    return [&engines, wiring, mode](TPreviewPrinter& portrait, TPreviewPrinter& wide,
                                    const ReportControls& controls) {
      // These pages print no events, yet first bring the Events tab up to
      // the selected year's table.
      if (engines.inputs.EventDisplay2) engines.inputs.EventDisplay2();
      // Taken after the Events tab has been refreshed, so the cells reflect whatever that refresh
      // changed.
      DayCells cells = MonthDayCells(engines, controls);
      MonthGridInput in;
      in.cells = &cells;
      in.phases = ProgramPhaseMarks(engines.home.riseSet, controls.selectedMonth, controls.selectedYear, controls.hour24Clock);
      in.phaseIcons = PhaseIcons(engines.services);
      in.largePhaseIcons = LargePhaseIcons(engines.services);
      if (mode < 0) {
        // The picture is fetched for the portrait page only; the landscape pages get the field
        // unset.
        if (wiring.monthPicture) in.StarSignImage = wiring.monthPicture();
        OneMonthWithEventsAndView2X(portrait, controls, engines.services, in);
      } else {
        Landscape1Month(wide, controls, engines.services, mode, in);
      }
    };
  };
  tab->RegisterBuilder("OneMonthWithEventsAndView2X", phaseGrid(-1));
  tab->RegisterBuilder("Landscape1Month(0)", phaseGrid(0));
  tab->RegisterBuilder("Landscape1Month(1)", phaseGrid(1));
}

// The month pages print the month grid as the Calendar tab lays it out.
void RegisterMonthPicturePages(ReportEngines& engines, ReportsTab* tab, Settings& settings,
                               const ReportsWiring& wiring) {
  tab->RegisterBuilder("ThreeMonthNoViewClick", [&engines, &settings, wiring, tab](
                                                   TPreviewPrinter& portrait, TPreviewPrinter&,
                                                   const ReportControls& controls) {
    DayCells cells = MonthDayCells(engines, controls);
    // Anything other than 1 counts as 2, so a stored 0 or 5 gives 2. The settings are read at the
    // click, when the tab's Run may have switched the mode for this one page.
    const int mode = settings.MiniCalendarMode == 1 ? 1 : 2;
    // The input is filled by position; its third value is true just when report 18 is the chosen
    // one on the tab.
    ThreeMonthNoViewClick(portrait, controls, engines.services,
                          ThreeMonthInput{&cells, mode, tab->ReportNumber() == 18,
                                          wiring.monthPicture ? wiring.monthPicture() : nullptr});
  });
  tab->RegisterBuilder("OneMonthWithViewClick", [&engines, wiring](TPreviewPrinter& portrait, TPreviewPrinter&,
                                                                 const ReportControls& controls) {
    DayCells cells = MonthDayCells(engines, controls);
    OneMonthWithViewClick(portrait, controls, engines.services, cells,
                          wiring.monthPicture ? wiring.monthPicture() : nullptr);
  });
}

// The planners run from the month of the month list for the count of the count list.
void RegisterPlannerPages(ReportEngines& engines, ReportsTab* tab) {
  // The tab is captured because the number of months is read from its count list and is not in the
  // controls.
  auto planner = [&engines, tab](int member) {
    return [&engines, tab, member](TPreviewPrinter& portrait, TPreviewPrinter& wide,
                                           const ReportControls& controls) {
      // List positions start at 0 and the items at 1, so the first item gives 1 month and position
      // 11 gives 12.
      const PlannerInput in{controls.selectedMonth, tab->countList()->currentIndex() + 1};
      // Planner 2 is drawn on the landscape printer, the other two on the portrait one.
      const PlannerResult result = member == 0   ? ViewPlanner(portrait, controls, engines.services, in)
                                   : member == 1 ? ViewPlanner360(portrait, controls, engines.services, in)
                                                 : ViewPlanner360X(wide, controls, engines.services, in);
      // Run sets the tab's flag from the plan before the page is drawn; the planner's own result
      // then replaces it.
      tab->ReportPreviewFlag() = result.ReportPreviewFlag;
    };
  };
  tab->RegisterBuilder("ViewPlanner", planner(0));
  tab->RegisterBuilder("ViewPlanner360", planner(1));
  tab->RegisterBuilder("ViewPlanner360X", planner(2));
}

}  // namespace

// The wiring is taken by value because the gaps in it are filled here, and the caller's copy
// should not change.
void InstallReportsTab(ReportEngines& engines, QWidget* sheet, Settings& settings, ReportsWiring wiring) {
  // Must come before the host and the page functions are made: they copy the wiring, and a gap
  // filled later would not reach those copies.
  FillUnsetWiring(engines, settings, wiring);
  // The sheet becomes the tab's Qt parent and deletes it in the end; the pointer kept in the
  // engines below does not own it.
  auto* tab = new ReportsTab(TabHost(engines, sheet, settings, wiring), sheet);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tab);
  engines.tab = tab;
  // Only these parts are copied into the engines, where the pages look them up at the click.
  // Assigning a new home there is enough to change them.
  engines.home = {wiring.seasons, wiring.riseSet, wiring.homeTimeZoneText};
  // Each family of pages reads the home, the wiring and the tabs at the click.
  RegisterDiaryPages(engines, tab);
  RegisterPerigeePage(engines, tab);
  RegisterRiseSetGridPages(engines, tab, wiring);
  RegisterMonthEventsPages(engines, tab, wiring);
  RegisterYearCalendarPages(engines, tab);
  RegisterYearViewPages(engines, tab, wiring);
  RegisterMoonPhaseYearPages(engines, tab, wiring);
  RegisterPhenomenaPages(engines, tab);
  RegisterGazettePages(engines, tab, wiring);
  RegisterMonthGridPages(engines, tab, wiring);
  // The settings are captured by reference for the mini calendar mode, so they too must outlive
  // the tab.
  RegisterMonthPicturePages(engines, tab, settings, wiring);
  RegisterPlannerPages(engines, tab);
  // Pressed before the kept date is shown, because ShowSelectedYearAndMonth looks at which report
  // button is down to decide whether the month list follows.
  tab->PressFavourite();
  // Replays a date that arrived before the tab existed. If none came, the tab keeps the date it
  // read from the host when it was made.
  if (const auto& shown = engines.shownYearAndMonth) tab->ShowSelectedYearAndMonth(shown->first, shown->second);
}

// The date is stored whether or not there is a tab, so a call made too early is not lost;
// InstallReportsTab shows it later.
void ReportEngines::ShowSelectedYearAndMonth(int year, int month) {
  shownYearAndMonth = std::pair(year, month);
  if (tab) tab->ShowSelectedYearAndMonth(year, month);
}

}  // namespace orbisal::printing
