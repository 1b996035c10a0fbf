#pragma once

// The Calendar tab's month grid of a date of 1753 to 2150: 42 cells of the
// month with the days around it, the week numbers of the six rows, the
// weekday headers and where the selection and today markers stand.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "astronomy/calendar/MonthGrid.h"
#include "platform/DateTime.h"

namespace orbisal {

inline constexpr std::uint32_t kGridSelectedColour = 0x00FFFFFF;  // white: the selected day
inline constexpr std::uint32_t kGridTodayColour = 0x00800000;     // navy: the selected day when it is today
inline constexpr std::uint32_t kGridWeekNumberColour = 0x00800000;

// The first and last dates a user can select.
inline constexpr CivilDate kFirstSelectableDate{1753, 1, 1};
inline constexpr CivilDate kLastSelectableDate{2150, 12, 31};

// One of this year's active events on a day of the shown month.
struct CalendarDayEvent {
  int day = 0;  // 1..31
  std::string name;
};

// Marks painted on a day cell beside its colour (the colour itself stays as
// the weekday, weekend and selection rule gives it, for every reader of the
// cells).
enum GridMark : std::uint8_t {
  kGridMarkEvent = 1,           // an active event (a holiday, a birthday ...)
  kGridMarkDaylightStart = 2,   // daylight saving starts at home
  kGridMarkDaylightEnd = 4,     // daylight saving ends at home
};

struct CalendarMonthGrid {
  MonthGridCells cells;                // CalendarGridCells
  std::array<int, 6> weekNumbers{};    // ISO weeks of the Monday-first rows
  bool showWeekNumbers = true;         // none with Sunday-first weeks
  bool weekStartsSunday = false;
  std::array<std::string, 7> headers;  // column 1 first
  int firstWeekday = 0;                // GridFirstWeekday, 0 = Monday
  int monthLength = 0;
  int selectedCell = 0;                // 0..41, where the selection marker stands
  bool todayShown = false;             // the grid shows today's month: the today marker is visible
  int todayCell = -1;                  // 0..41 while todayShown
  std::array<std::uint8_t, 42> marks{};  // GridMark bits of each cell
  std::array<std::string, 42> notes;     // what the marks stand for, one line each
};

// Fills the grid for year/month/day (Gregorian reckoning) with `today`
// marking the navy day and the today marker.
CalendarMonthGrid FillCalendarGrid(int year, int month, int day, CivilDate today, bool weekStartsSunday);

// Marks the cells of the shown month that hold one of `events`, and the
// home location's daylight-saving change days (days of the year, 0: none).
void MarkEventDays(CalendarMonthGrid& grid, const std::vector<CalendarDayEvent>& events);
void MarkDaylightDays(CalendarMonthGrid& grid, int year, int month, int startDayOfYear, int endDayOfYear);

// The two-letter weekday headers, Monday or Sunday first.
std::array<std::string, 7> WeekdayHeaders(bool weekStartsSunday);

// The column (0..6) of a weekday (0 = Monday).
inline int WeekdayColumn(int weekday, bool weekStartsSunday) {
  return weekStartsSunday ? (weekday + 1) % 7 : weekday;
}

// The day of the shown month in grid position 0..41, or 0 for a day of
// another month (a click there changes nothing).
int DayOfGridPosition(int position, int firstWeekday, bool weekStartsSunday, int monthLength);

}  // namespace orbisal
