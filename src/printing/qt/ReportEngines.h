#pragma once

// What the main form keeps for its reports: the two print engines
// (PreviewPrinter1 portrait, PreviewPrinter2 landscape) with their print
// host, and the Reports tab on its page.

#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/texts/SeasonTexts.h"
#include "core/settings/Settings.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/pages/DiaryStoreNotes.h"
#include "printing/pages/MonthEventsPage.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/QtPrintHost.h"
#include "printing/qt/QtReportServices.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <optional>
#include <vector>

class QWidget;

namespace orbisal::printing {

class ReportsTab;

// The home location's parts the pages read; a new home replaces them.
struct ReportsHome {
  SeasonTextSettings seasons;
  RiseSetSettings riseSet;
  std::string homeTimeZoneText;
};

struct ReportEngines {
  ReportEngines(const std::filesystem::path& programFolder, QWidget* window);
  std::filesystem::path programFolder;
  QtTextMeasurer measurer;
  QtPrintHost host;
  QtReportServices services;
  TPreviewPrinter PreviewPrinter1;
  TPreviewPrinter PreviewPrinter2;
  // The Planets tab's return to the current date and time, and its phenomena
  // list of a kind (7, 8, 9) for a year text; set once that tab exists.
  std::function<void()> refreshPlanets;
  std::function<void(int kind, const std::string& yearText)> runPhenomenaList;
  // What the pages read of the other tabs at the click, set once those tabs
  // exist; until then a fresh month grid, no events and no picture stand in.
  struct TabInputs {
    // The Calendar tab's print copy of its day cells, while it shows this
    // month of this year.
    std::function<std::optional<DayCells>(int month, int year)> dayCells;
    // This year's active-event table in date order, re-read for the year
    // when the Events tab holds another one.
    std::function<std::vector<EventLine>(int year)> activeEvents;
    std::function<std::optional<std::string>()> schemeName;
    std::function<PictureRef()> monthPicture;
    // The Events tab's year (`UpDown5`), and moving it with its refresh.
    std::function<int()> eventsYear;
    std::function<void(int year)> setEventsYear;
    // The Events tab's table read again for the selected year, sorted, and
    // its list shown again (`EventDisplay2` with the list on).
    std::function<void()> EventDisplay2;
    // The diary as the program holds it now, typed text included.
    std::function<const DiaryStore*()> diaryStore;
    std::function<std::vector<TypedDiaryNote>()> typedDiaryNotes;
    // The whole program back to today.
    std::function<void()> returnToToday;
  } inputs;
  ReportsTab* tab = nullptr;  // made when the Reports tab is first shown
  ReportsHome home;  // from the wiring at the install
  // The selected date's year and month on the tab (ReportsTab's
  // ShowSelectedYearAndMonth), kept for the tab until it is made.
  void ShowSelectedYearAndMonth(int year, int month);
  std::optional<std::pair<int, int>> shownYearAndMonth;
  // The tab's month list and year arrows chose a month of a year: the
  // calendar follows (set by the calendar's install).
  std::function<void(int year, int month)> chooseDate;
};

// What the pages need of the rest of the program.
struct ReportsWiring {
  // The shared date the tab reads and moves.
  std::function<int()> year;
  std::function<int()> month;
  std::function<void(int year, int month)> setDate;
  // The home location's zone, daylight saving and distance unit.
  SeasonTextSettings seasons;
  RiseSetSettings riseSet;
  // Rise and set times rounded to the nearest minute (no setting holds it yet).
  bool RoundUpTimes = false;
  std::string homeTimeZoneText;
  // The home location's "TZ: " line and its daylight-saving text.
  std::string homeLocationText6;
  std::string homeDaylightText;
  // The events subsystem's active-event table and the chosen scheme's name,
  // and the Calendar tab's month picture; unset: none.
  std::function<std::vector<EventLine>()> activeEvents;
  std::function<std::optional<std::string>()> schemeName;
  std::function<PictureRef()> monthPicture;
  // The Moon tab's picture; unset: none.
  std::function<PictureRef()> moonPicture;
};

// Puts the Reports tab on `sheet` and presses the favourite report. The tab
// reads and changes `settings` (the settings in force).
void InstallReportsTab(ReportEngines& engines, QWidget* sheet, Settings& settings, ReportsWiring wiring);

}  // namespace orbisal::printing
