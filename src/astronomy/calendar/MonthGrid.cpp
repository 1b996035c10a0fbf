#include "astronomy/calendar/MonthGrid.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/JulianDay.h"

namespace orbisal {

MonthGridCells JulianMonthCells;

namespace {

struct FixedWeeks {
  bool changeover1752;
  int year, month;
  std::array<int, 6> weeks;
};

// Monday-first week numbers of the months after the gap: the reform years
// count their weeks on across the removed days.
constexpr FixedWeeks kFixedWeeks[] = {
    {true, 1752, 9, {36, 37, 38, 39, 40, 41}},  {true, 1752, 10, {38, 39, 40, 41, 42, 43}},
    {true, 1752, 11, {43, 44, 45, 46, 47, 48}}, {true, 1752, 12, {47, 48, 49, 50, 51, 1}},
    {false, 1582, 10, {40, 41, 42, 43, 44, 45}}, {false, 1582, 11, {43, 44, 45, 46, 47, 48}},
    {false, 1582, 12, {47, 48, 49, 50, 51, 1}},  {false, 1583, 1, {51, 1, 2, 3, 4, 5}},
};

// The months next to the gap, whose layout the month arithmetic cannot give
// because it knows nothing of the removed days.
bool IsMonthNextToTheGap(bool weekStartsSunday, bool changeover1752, int month, int year) {
  if (!changeover1752) {
    return (year == 1582 && month >= 9) || (year == 1583 && month == 1);
  }
  if (year == 1752) return month >= 8;
  return weekStartsSunday && year == 1753 && month == 1;
}

std::uint32_t DayColour(int column, bool weekStartsSunday) {
  // Columns 0..6; the weekend is Saturday and Sunday.
  const bool weekend = weekStartsSunday ? (column == 0 || column == 6) : (column >= 5);
  return weekend ? kGridWeekendColour : kGridWeekdayColour;
}

// The month from the arithmetic: lead-in of the previous month, the month,
// the next month's first days.
void LayOutByArithmetic(const MonthGridData& grid, bool weekStartsSunday, ReformMonthLayout& layout) {
  const int leadIn = weekStartsSunday ? grid.FirstWeekday + 1 : grid.FirstWeekday;
  int cell = 0;
  for (int i = 0; i < leadIn; ++i, ++cell) {
    layout.dayTexts[cell] = std::to_string(grid.PrevMonthLength - leadIn + 1 + i);
    layout.colours[cell] = kGridOtherMonthColour;
  }
  for (int day = 1; day <= grid.MonthLength; ++day, ++cell) {
    layout.dayTexts[cell] = std::to_string(day);
    layout.colours[cell] = DayColour(cell % 7, weekStartsSunday);
  }
  for (int day = 1; cell < 42; ++day, ++cell) {
    layout.dayTexts[cell] = std::to_string(day);
    layout.colours[cell] = kGridOtherMonthColour;
  }
}

// The month as the reformed calendar has it, day by day through Julian days,
// so the removed dates simply never come up.
void LayOutByJulianDays(bool weekStartsSunday, bool changeover1752, int month, int year, ReformMonthLayout& layout) {
  const long double change = changeover1752 ? kChangeover1752JulianDay : ReformJulianDay;
  const long double first = CalendarDateToJulianDay(year, month, 1, change);
  const int weekday = static_cast<int>(static_cast<long long>(first + 0.5L) % 7);
  int leadIn = weekStartsSunday ? weekday + 1 : weekday;
  // Sunday 1 October 1752 opens its Sunday-first grid in the first cell.
  if (weekStartsSunday && changeover1752 && year == 1752 && month == 10) leadIn = 0;
  for (int cell = 0; cell < 42; ++cell) {
    const CivilDate date = JulianDayToCalendarDate(first + (cell - leadIn), change);
    layout.dayTexts[cell] = std::to_string(date.day);
    layout.colours[cell] = date.month == month ? DayColour(cell % 7, weekStartsSunday) : kGridOtherMonthColour;
  }
}

}  // namespace

ReformMonthLayout LayOutReformMonth(bool weekStartsSunday, bool changeover1752, int month, int year) {
  const CalendarMode mode{1, static_cast<std::uint8_t>(changeover1752 ? 1 : 0)};
  const MonthGridData grid = GetMonthGrid(month, year, weekStartsSunday, mode);
  ReformMonthLayout layout;
  layout.firstWeekday = grid.FirstWeekday;
  layout.weekNumbers = grid.WeekNumbers;
  if (IsMonthNextToTheGap(weekStartsSunday, changeover1752, month, year)) {
    LayOutByJulianDays(weekStartsSunday, changeover1752, month, year, layout);
  } else {
    LayOutByArithmetic(grid, weekStartsSunday, layout);
  }
  if (!weekStartsSunday) {
    for (const FixedWeeks& fixed : kFixedWeeks) {
      if (fixed.changeover1752 == changeover1752 && fixed.year == year && fixed.month == month) {
        layout.weekNumbers = fixed.weeks;
      }
    }
  }
  return layout;
}

int BuildMonthGrid(bool weekStartsSunday, bool changeover1752, int month, int year, MonthGridCells& cells,
                   std::array<int, 6>& weekNumbers) {
  const ReformMonthLayout layout = LayOutReformMonth(weekStartsSunday, changeover1752, month, year);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].DayText = layout.dayTexts[i];
    cells[i].Colour = layout.colours[i];
  }
  weekNumbers = layout.weekNumbers;
  JulianMonthCells = cells;
  return layout.firstWeekday;
}

}  // namespace orbisal
