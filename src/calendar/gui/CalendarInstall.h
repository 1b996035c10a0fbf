#pragma once

// Puts the Calendar and Julian tabs into the main window: their widgets on
// pages 0 and 12, the controllers behind them, the hooks the window and the
// main timer call, and the first date change.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calendar/CalendarController.h"
#include "calendar/JulianTab.h"
#include "core/options/Appearance.h"
#include "platform/DateTime.h"

#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace orbisal {

class CalendarTab;
class JulianTabWidget;
class LocationsLinks;
class TForm1;
struct ProgramCore;
struct StartupResult;
struct HomeLocationState;

namespace printing {
struct ReportEngines;
}

// Everything the two tabs are made of, and what the other tabs follow of
// them; the main window owns it (it goes with the window).
struct CalendarTabs {
  CalendarTab* calendarWidget = nullptr;
  JulianTabWidget* julianWidget = nullptr;
  std::unique_ptr<CalendarFiles> files;
  std::unique_ptr<CalendarMoonDisplays> moon;
  std::unique_ptr<CalendarController> calendar;
  std::unique_ptr<JulianTab> julian;
  std::unique_ptr<CalendarOptionsPreview> preview;
  std::unique_ptr<AppearanceEffects> appearance;
  // The selected year and month after every date change, for the tabs with
  // year and month controls of their own (the Events tab's year).
  std::vector<std::function<void(int year, int month)>> yearAndMonthShown;
  // The moon choosers moved (see CalendarTab::moonChooserMoved): the tabs
  // that show the chosen moment follow (the Sundial and Moon tabs).
  std::vector<std::function<void(DateTime when, bool dateAndTime)>> moonChooserMoved;
  ~CalendarTabs();
};

// The home's place, zone and texts in the calendar's options; the rest of
// the options stay as they are.
void SetCalendarHome(CalendarOptions& o, const HomeLocationState& home);

// The options of the tabs from the start-up's settings and home location.
CalendarOptions CalendarOptionsFrom(const StartupResult& started);

// Builds the tabs on `form` and runs the first date change. The Reports
// tab's year and month follow the selected date, and its month list and
// year arrows choose it (the day kept where the month has it), so the tabs
// never stand on two different dates; the Julian year prints with the
// Reports tab's page settings. The globe follows the Location tab's look.
// `report` shows and logs a problem (a missing picture, a rule that does
// not read).
CalendarTabs& InstallCalendarTabs(TForm1& form, ProgramCore& core, LocationsLinks& locations,
                                  printing::ReportEngines& reports, const StartupResult& started,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report);

// A quotation editor whose quotations the Calendar tab's statistics lines
// show: its quotation and author (none while it is empty), `onShown` taking
// a hook that runs after the editor showed another one (by its browsing,
// random, save or dump), and its random draw.
struct QuotationSource {
  std::function<std::optional<std::pair<QString, QString>>()> current;
  std::function<void(std::function<void()> shown)> onShown;
  std::function<void()> drawRandom;
};

// The Calendar tab's quotation labels follow `editor`: a press on either
// statistics line draws a random quotation, the editor's own changes show
// there, and one is drawn now, as the program starts.
void LinkQuotationsToCalendar(CalendarTabs& tabs, QuotationSource editor);

}  // namespace orbisal
