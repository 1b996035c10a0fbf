#pragma once

// What the main form keeps for its reports: the two print engines
// (PreviewPrinter1 portrait, PreviewPrinter2 landscape) with their print
// host, and the Reports tab on its page.

#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/texts/SeasonTexts.h"
#include "core/settings/Settings.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/pages/MonthEventsPage.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/QtPrintHost.h"
#include "printing/qt/QtReportServices.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace orbisal::printing {

class ReportsTab;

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
  // The Calendar tab's month picture, this year's active events and the
  // chosen scheme's name; set once those tabs exist. The wiring's own
  // sources, when given, go first.
  std::function<PictureRef()> monthPicture;
  std::function<std::vector<EventLine>()> activeEvents;
  std::function<std::optional<std::string>()> schemeName;
  ReportsTab* tab = nullptr;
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
  bool roundUpTimes = false;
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
// reads and changes `settings` (the form's settings in force).
void InstallReportsTab(ReportEngines& engines, QWidget* sheet, Settings& settings, ReportsWiring wiring);

}  // namespace orbisal::printing
