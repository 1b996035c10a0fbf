#pragma once

// Gives the report pages what they read of the Calendar, Events and diary
// tabs at the click: the Calendar tab's day cells and month picture, this
// year's active events and the scheme's name, the Events tab's year, and the
// diary as the memos hold it; and the program's return to today.

namespace orbisal {
class CalendarDiaryPages;
struct CalendarTabs;
class EventsTabs;
struct ProgramCore;
}  // namespace orbisal

namespace orbisal::printing {

struct ReportEngines;

// `diary` may be null (the saved files are printed then). The tabs must
// live as long as the engines.
void LinkReportsToTabs(ReportEngines& reports, ProgramCore& core, CalendarTabs& calendar, EventsTabs& events,
                       const CalendarDiaryPages* diary);

}  // namespace orbisal::printing
