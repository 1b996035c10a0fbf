#pragma once

// The side panel's two small month calendars: the months before and after
// the selected month ("Previous Month" view) or the next two months (every
// other view).

#include <array>
#include <string>

#include "astronomy/calendar/MonthGrid.h"

namespace orbisal {

inline constexpr int kMiniCalendarPreviousMonth = 1;

struct MiniCalendar {
  int month = 0, year = 0;
  std::string title;                   // "February 2026"
  std::array<std::string, 7> headers;  // "Mo", "Tu", "W", ... column 1 first
  MonthGridCells cells;                // DayText and Colour only
  std::array<int, 6> weekNumbers{};
  bool showWeekNumbers = true;         // none with Sunday-first weeks
};

struct MiniCalendars {
  MiniCalendar left, right;
};

// The mini calendars' headers: two letters of the short day name, one for
// Wednesday, and one for Monday when weeks start on Sunday.
std::array<std::string, 7> MiniCalendarHeaders(bool weekStartsSunday);

MiniCalendars CalcMiniCalendar(int selectedYear, int selectedMonth, int miniCalendarMode, bool weekStartsSunday);

}  // namespace orbisal
