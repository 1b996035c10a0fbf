#include "calendar/MiniCalendar.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "core/texts/NameTexts.h"

namespace orbisal {

namespace {

constexpr CalendarMode kGregorian{0, 0};

MiniCalendar OneMonth(int month, int year, bool weekStartsSunday) {
  MiniCalendar c;
  if (month < 1) month += 12, --year;
  if (month > 12) month -= 12, ++year;
  c.month = month;
  c.year = year;
  std::string name;
  LongMonthName(month, name);
  c.title = name + " " + std::to_string(year);
  c.headers = MiniCalendarHeaders(weekStartsSunday);
  const MonthGridData data = GetMonthGrid(month, year, weekStartsSunday, kGregorian);
  const int leadIn = data.FirstWeekday + (weekStartsSunday ? 1 : 0);
  std::size_t cell = 0;
  for (int k = 0; k < leadIn; ++k, ++cell) {
    c.cells[cell].DayText = std::to_string(data.PrevMonthLength - leadIn + 1 + k);
    c.cells[cell].Colour = kGridOtherMonthColour;
  }
  for (int d = 1; d <= data.MonthLength; ++d, ++cell) {
    const int weekday = (d - 1 + data.FirstWeekday) % 7;  // 0 = Monday
    c.cells[cell].DayText = std::to_string(d);
    c.cells[cell].Colour = weekday >= 5 ? kGridWeekendColour : kGridWeekdayColour;
  }
  for (int d = 1; cell < c.cells.size(); ++d, ++cell) {
    c.cells[cell].DayText = std::to_string(d);
    c.cells[cell].Colour = kGridOtherMonthColour;
  }
  c.weekNumbers = data.WeekNumbers;
  c.showWeekNumbers = !weekStartsSunday;
  return c;
}

}  // namespace

std::array<std::string, 7> MiniCalendarHeaders(bool weekStartsSunday) {
  std::array<std::string, 7> headers;
  for (int column = 0; column < 7; ++column) {
    const int weekday = weekStartsSunday ? (column + 6) % 7 : column;  // 0 = Monday
    std::string name;
    ShortWeekdayNameMonday(weekday, name);
    const bool oneLetter = weekday == 2 || (weekday == 0 && weekStartsSunday);
    headers[static_cast<std::size_t>(column)] = CutToCapacity(name, oneLetter ? 1 : 2);
  }
  return headers;
}

MiniCalendars CalcMiniCalendar(int selectedYear, int selectedMonth, int miniCalendarMode, bool weekStartsSunday) {
  const bool previous = miniCalendarMode == kMiniCalendarPreviousMonth;
  MiniCalendars result;
  result.left = OneMonth(previous ? selectedMonth - 1 : selectedMonth + 1, selectedYear, weekStartsSunday);
  result.right = OneMonth(previous ? selectedMonth + 1 : selectedMonth + 2, selectedYear, weekStartsSunday);
  return result;
}

}  // namespace orbisal
