#pragma once

// Puts the events subsystem into the main window: the alarm clocks' group,
// the Events and Event Editor tabs (a double click on an event shows its day
// on the Calendar tab), their link to the calendar and its diary memos, the
// PIM tab and the On This Day tab. A new home chosen on the Location tab
// reaches the events through the form's `homeChanged`.

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

class CalendarDiaryPages;
class EventsTabs;
class TForm1;
struct HomeLocationState;
struct Settings;
struct EventsHome;

// The home's parts the events read (their latitude and seasons).
EventsHome EventsHomeOf(const HomeLocationState& home, const Settings& s);

struct EventsInstalled {
  EventsTabs* events = nullptr;
  CalendarDiaryPages* diary = nullptr;  // null without the Calendar tabs
};

// Needs the main timer started and the Calendar tabs installed. `reportDiary`
// shows and logs a problem of the diary's load.
EventsInstalled InstallEvents(TForm1& form, const std::filesystem::path& programFolder, const HomeLocationState& home,
                              const Settings& settings, std::function<void(const std::string&)> reportDiary);

}  // namespace orbisal
