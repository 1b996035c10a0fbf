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

namespace orbisal {

class CalendarTab;
class JulianTabWidget;
class TForm1;
struct StartupResult;
struct HomeLocationState;

// Everything the two tabs are made of; the main window owns it.
struct CalendarTabs {
  CalendarTab* calendarWidget = nullptr;
  JulianTabWidget* julianWidget = nullptr;
  std::unique_ptr<CalendarFiles> files;
  std::unique_ptr<CalendarMoonDisplays> moon;
  std::unique_ptr<CalendarController> calendar;
  std::unique_ptr<JulianTab> julian;
  std::unique_ptr<CalendarOptionsPreview> preview;
  std::unique_ptr<AppearanceEffects> appearance;
  ~CalendarTabs();
};

// The home's place, zone and texts in the calendar's options; the rest of
// the options stay as they are.
void SetCalendarHome(CalendarOptions& o, const HomeLocationState& home);

// The options of the tabs from the start-up's settings and home location.
CalendarOptions CalendarOptionsFrom(const StartupResult& started);

// The tabs installed on `form`, for the other tabs that change what they show
// (the Options tab's week start and changeover, the events and the diary
// putting in their parts); null before the install.
CalendarTabs* CalendarTabsOf(TForm1& form);

// Builds the tabs on `form` and runs the first date change. `report` shows
// and logs a problem (a missing picture, a rule that does not read).
CalendarTabs* InstallCalendarTabs(TForm1& form, const StartupResult& started,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report);

// The Reports tab's month list and year arrows choose the program's selected
// month and year: the calendar follows (the day kept where the month has it),
// so the tabs never stand on two different dates. Before the install only
// the window's values change; a month outside 1 to 12 changes nothing.
void ShowReportsDate(TForm1& form, int year, int month);

// The Calendar tab's quotation labels and the quotation editor (on the On
// This Day tab, which must exist): a press on either statistics line draws
// a random quotation, the editor's browsing, random, save and dump show
// theirs there, and one is drawn now, as the program starts.
void InstallCalendarQuotations(TForm1& form);

}  // namespace orbisal
