#pragma once

// Puts the events subsystem into the main window: the alarm clocks' group
// on the Options tab, the Events and Event Editor tabs (a double click on an
// event shows its day on the Calendar tab), their link to the calendar and
// its diary memos, the PIM tab and the On This Day tab with its quotation
// editor, whose quotations the Calendar tab's statistics lines show. A new
// home chosen on the Location tab reaches the events through the core's
// `homeChanged`.

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

class CalendarDiaryPages;
struct CalendarTabs;
class EventsTabs;
class LocationsLinks;
class OnThisDayTab;
class OptionsSections;
class PimTab;
struct ProgramCore;
class TForm1;
struct HomeLocationState;
struct Settings;
struct EventsHome;

// The home's parts the events read (their latitude and seasons).
EventsHome EventsHomeOf(const HomeLocationState& home, const Settings& s);

struct EventsInstalled {
  EventsTabs* events = nullptr;
  CalendarDiaryPages* diary = nullptr;
  OnThisDayTab* onThisDay = nullptr;
};

// The alarm clocks' group needs the main timer started (it is left out
// otherwise). `reportDiary` shows and logs a problem of the diary's load.
EventsInstalled InstallEvents(TForm1& form, ProgramCore& core, OptionsSections& options, CalendarTabs& calendar,
                              LocationsLinks& locations, const std::filesystem::path& programFolder,
                              const HomeLocationState& home, std::function<void(const std::string&)> reportDiary);

}  // namespace orbisal
