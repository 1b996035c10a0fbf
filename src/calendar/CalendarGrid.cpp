#include "calendar/CalendarGrid.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "core/texts/NameTexts.h"

namespace orbisal {

namespace {

// Selected dates are always Gregorian, whatever the Julian tab has set.
constexpr CalendarMode kGregorian{0, 0};

std::string LongName(int month) {
  std::string name;
  LongMonthName(month, name);
  return name;
}

}  // namespace

std::array<std::string, 7> WeekdayHeaders(bool weekStartsSunday) {
  std::array<std::string, 7> headers;
  for (int column = 0; column < 7; ++column) {
    const int weekday = weekStartsSunday ? (column + 6) % 7 : column;
    TwoLetterWeekdayName(weekday, headers[static_cast<std::size_t>(column)]);
  }
  return headers;
}

CalendarMonthGrid FillCalendarGrid(int year, int month, int day, CivilDate today, bool weekStartsSunday) {
  CalendarMonthGrid grid;
  const MonthGridData data = GetMonthGrid(month, year, weekStartsSunday, kGregorian);
  grid.firstWeekday = data.FirstWeekday;
  grid.monthLength = data.MonthLength;
  grid.weekNumbers = data.WeekNumbers;
  grid.showWeekNumbers = !weekStartsSunday;
  grid.weekStartsSunday = weekStartsSunday;
  grid.headers = WeekdayHeaders(weekStartsSunday);

  const int prevMonth = month == 1 ? 12 : month - 1;
  const int prevYear = month == 1 ? year - 1 : year;
  const int nextMonth = month == 12 ? 1 : month + 1;
  const int nextYear = month == 12 ? year + 1 : year;
  const std::string prevName = LongName(prevMonth), name = LongName(month), nextName = LongName(nextMonth);
  const bool isToday = today.year == year && today.month == month && today.day == day;

  const int leadIn = data.FirstWeekday + (weekStartsSunday ? 1 : 0);
  std::size_t cell = 0;
  for (int k = 0; k < leadIn; ++k, ++cell) {
    MonthGridCell& c = grid.cells[cell];
    c.DayText = std::to_string(data.PrevMonthLength - leadIn + 1 + k);
    c.Colour = kGridOtherMonthColour;
    c.MonthText = prevName;
    c.YearText = std::to_string(prevYear);
  }
  for (int d = 1; d <= data.MonthLength; ++d, ++cell) {
    MonthGridCell& c = grid.cells[cell];
    const int column = static_cast<int>(cell % 7);
    const bool weekend = weekStartsSunday ? (column == 0 || column == 6) : (column >= 5);
    c.DayText = std::to_string(d);
    c.Colour = weekend ? kGridWeekendColour : kGridWeekdayColour;
    if (d == day) {
      c.Colour = isToday ? kGridTodayColour : kGridSelectedColour;
      grid.selectedCell = static_cast<int>(cell);
    }
    if (today.year == year && today.month == month && today.day == d) grid.todayCell = static_cast<int>(cell);
    c.MonthText = name;
    c.YearText = std::to_string(year);
  }
  for (int d = 1; cell < grid.cells.size(); ++d, ++cell) {
    MonthGridCell& c = grid.cells[cell];
    c.DayText = std::to_string(d);
    c.Colour = kGridOtherMonthColour;
    c.MonthText = nextName;
    c.YearText = std::to_string(nextYear);
  }
  grid.todayShown = grid.todayCell >= 0;
  return grid;
}

namespace {

// The cell of a day of the shown month, or -1.
int CellOfDay(const CalendarMonthGrid& grid, int day, bool weekStartsSunday) {
  if (day < 1 || day > grid.monthLength) return -1;
  return grid.firstWeekday + (weekStartsSunday ? 1 : 0) + day - 1;
}

void AddNote(CalendarMonthGrid& grid, int cell, std::uint8_t mark, const std::string& note) {
  auto& marks = grid.marks[static_cast<std::size_t>(cell)];
  std::string& notes = grid.notes[static_cast<std::size_t>(cell)];
  marks = static_cast<std::uint8_t>(marks | mark);
  if (note.empty()) return;
  if (!notes.empty()) notes += '\n';
  notes += note;
}

}  // namespace

void MarkEventDays(CalendarMonthGrid& grid, const std::vector<CalendarDayEvent>& events) {
  for (const CalendarDayEvent& event : events) {
    const int cell = CellOfDay(grid, event.day, grid.weekStartsSunday);
    if (cell >= 0) AddNote(grid, cell, kGridMarkEvent, event.name);
  }
}

void MarkDaylightDays(CalendarMonthGrid& grid, int year, int month, int startDayOfYear, int endDayOfYear) {
  const int first = DayNumberOfYear(1, month, year, kGregorian);
  const struct {
    int dayOfYear;
    std::uint8_t mark;
    const char* note;
  } changes[] = {{startDayOfYear, kGridMarkDaylightStart, "Daylight saving starts"},
                 {endDayOfYear, kGridMarkDaylightEnd, "Daylight saving ends"}};
  for (const auto& change : changes) {
    if (change.dayOfYear <= 0) continue;
    const int cell = CellOfDay(grid, change.dayOfYear - first + 1, grid.weekStartsSunday);
    if (cell >= 0) AddNote(grid, cell, change.mark, change.note);
  }
}

int DayOfGridPosition(int position, int firstWeekday, bool weekStartsSunday, int monthLength) {
  const int day = position + 1 - firstWeekday - (weekStartsSunday ? 1 : 0);
  return day >= 1 && day <= monthLength ? day : 0;
}

}  // namespace orbisal
