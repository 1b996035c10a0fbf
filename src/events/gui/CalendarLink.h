#pragma once

// Puts the events and the diary into the Calendar tab: this year's events
// follow the calendar's year, the event and saint of the selected day and
// the countdown follow every date, the side panel's diary memos and their
// save button work on the diary files, and the diary is saved before the
// program ends (Exit or the end of the session).

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

class CalendarDiaryPages;
struct CalendarTabs;
class EventsTabs;
struct ProgramCore;
class TForm1;

// `report` shows and logs a problem of the diary's load. Returns the diary
// memos (they live as long as the window). The saint of the selected day
// also shows in the Options tab's preview, and the Events tab's year follows
// the calendar's.
CalendarDiaryPages& LinkEventsAndDiaryToCalendar(TForm1& form, ProgramCore& core, CalendarTabs& tabs,
                                                 const std::filesystem::path& programFolder, EventsTabs& events,
                                                 std::function<void(const std::string&)> report);


}  // namespace orbisal
