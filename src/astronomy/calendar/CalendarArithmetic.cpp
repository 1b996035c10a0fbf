/*
 * Builds calendar facts by counting forward from a few years whose 1 January weekday is fixed.
 * IsLeapYearInCalendar picks the leap rule for the reckoning and so settles February; month
 * lengths, day numbers and weekdays all rest on it. GetMonthGrid chains the routines in order,
 * since each result feeds the next. The routines here use only the mode they are handed: the
 * process-wide pair enters through default arguments, so a call between them must pass mode on or
 * it would mix two reckonings. GregorianEaster stands apart and takes no mode.
 */
#include "astronomy/calendar/CalendarArithmetic.h"

#include <algorithm>

#include "platform/DateTime.h"

namespace orbisal {

std::uint8_t JulianMode = 0;
std::uint8_t Changeover1752 = 0;

namespace {

bool GregorianLeap(int year) { return IsLeapYear(year); }

bool JulianLeap(int year) { return year % 4 == 0; }

struct Anchor {
  int year;
  int jan1Weekday;
};

// The first matching row wins: the modern anchors hold in every reckoning.
Anchor AnchorFor(int year, CalendarMode mode) {
  if (year >= 1990) return {1990, 0};
  if (year >= 1753) return {1753, 0};
  if (mode.julianMode == 0) return {1583, 5};
  if (mode.changeover1752 != 0) return {1, 5};
  if (year >= 1583) return {1583, 5};
  return {1, 5};
}

}  // namespace

bool IsLeapYearInCalendar(int year, CalendarMode mode) {
  if (mode.julianMode == 0) return GregorianLeap(year);
  if (mode.changeover1752 != 0) return JulianLeap(year);
  return year < 1583 ? JulianLeap(year) : GregorianLeap(year);
}

int DaysInMonthOfYear(int month, int year, CalendarMode mode) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return IsLeapYearInCalendar(year, mode) ? 29 : 28;
    default:
      return 0;
  }
}

int WeekdayOfJanuaryFirst(int year, CalendarMode mode) {
  const Anchor anchor = AnchorFor(year, mode);
  int w = anchor.jan1Weekday;
  // A common year is 52 weeks and 1 day, a leap year 52 weeks and 2 days. From Monday 1 January
  // 1990 (0) this gives 1 for 1991 and 2, a Wednesday, for 1992.
  for (int y = anchor.year; y < year; ++y) w = (w + (IsLeapYearInCalendar(y, mode) ? 2 : 1)) % 7;
  return w;
}

int WeekdayOfFirstOfMonth(int month, int year, int jan1Weekday, CalendarMode mode) {
  int w = jan1Weekday;
  for (int m = 1; m < month; ++m) w = (w + DaysInMonthOfYear(m, year, mode)) % 7;
  return w;
}

int DayNumberOfYear(int day, int month, int year, CalendarMode mode) {
  int n = day;
  for (int m = 1; m < month; ++m) n += DaysInMonthOfYear(m, year, mode);
  return n;
}

int DaysRemainingInYear(int dayOfYear, int year, CalendarMode mode) {
  return (IsLeapYearInCalendar(year, mode) ? 366 : 365) - dayOfYear;
}

bool DayOfYearToMonthDay(int dayOfYear, int year, int& day, int& month, CalendarMode mode) {
  // This check also keeps the loop below finite: months past 12 have length 0, so a day beyond the
  // year's end would never be reached.
  if (dayOfYear < 1 || dayOfYear > DayNumberOfYear(31, 12, year, mode)) return false;
  int before = 0;
  int m = 1;
  while (before + DaysInMonthOfYear(m, year, mode) < dayOfYear) before += DaysInMonthOfYear(m++, year, mode);
  month = m;
  day = dayOfYear - before;
  return true;
}

DateAndWeekday DayOfYearToDateAndWeekday(int dayOfYear, int jan1Weekday, int year, CalendarMode mode) {
  int month = 1;
  int rest = dayOfYear;
  // December is the last month there is; a day past the year's end stays in it.
  while (month < 12 && rest - DaysInMonthOfYear(month, year, mode) > 0) rest -= DaysInMonthOfYear(month++, year, mode);
  DateAndWeekday result;
  result.month = month;
  result.day = rest;
  result.weekday = (WeekdayOfFirstOfMonth(month, year, jan1Weekday, mode) + rest - 1) % 7;
  return result;
}

PreviousMonthDays PreviousMonthFill(int month, int year, int firstWeekday, bool sundayFirst, CalendarMode mode) {
  PreviousMonthDays result;
  result.PrevMonthLength = month <= 1 ? DaysInMonthOfYear(12, year - 1, mode) : DaysInMonthOfYear(month - 1, year, mode);
  // For a month starting on Wednesday (2) after one of 31 days, Monday first gives 30 (cells 30,
  // 31) and Sunday first gives 29 (cells 29, 30, 31).
  result.LeadInFirstDay = result.PrevMonthLength - firstWeekday + (sundayFirst ? 0 : 1);
  return result;
}

std::array<int, 6> MonthGridWeekNumbers(int year, int month, int jan1Weekday, int firstWeekday, int monthLength,
                                        CalendarMode mode) {
  // Row 1: the week that holds the 1st. Week 1 of a year holds its first
  // Thursday, so a year that begins Friday to Sunday starts in the last week
  // of the year before.
  int first = 1;
  if (month == 1) {
    if (jan1Weekday >= 4) {
      const int p = WeekdayOfJanuaryFirst(year - 1, mode);
      const int length = IsLeapYearInCalendar(year - 1, mode) ? 366 : 365;
      // Full weeks after the old year's opening row, plus the row holding 1 January, plus one if
      // that opening row was itself week 1. For January 2021, p is 2 and length 366: 361 / 7 = 51,
      // + 1 + 1 = 53.
      first = (length - (7 - p)) / 7 + 1 + (p <= 3 ? 1 : 0);
    }
  } else {
    const int n = DayNumberOfYear(7 - firstWeekday, month, year, mode);  // the Sunday that ends row 1
    // Counts the Monday-first rows from 1 January to that Sunday, less one if the year's opening
    // row belongs to the old year. February 2021: n = 38, 38 + 4 = 42, 42 / 7 = 6, less 1 is week
    // 5.
    first = (n + jan1Weekday) / 7 + ((n + jan1Weekday) % 7 != 0 ? 1 : 0) - (jan1Weekday >= 4 ? 1 : 0);
  }
  // The rows the month occupies, and the number of its last one.
  const int cells = firstWeekday + monthLength;
  const int rows = cells / 7 + (cells % 7 != 0 ? 1 : 0);
  int last = first + rows - 1;
  // January 2021 has first = 53 and 5 rows, so last is 57 and becomes 4.
  if (last > 53) last -= first;  // January rows that began in the last week of the year before
  const int lastRowDays = cells % 7;
  if (last == 53 && lastRowDays >= 1 && lastRowDays <= 3) last = 1;  // Monday to Wednesday only: next year's week 1

  std::array<int, 6> weeks{};
  weeks[0] = first;
  // A month outside 1 to 12 has length 0 and can give rows = 0; the test keeps the index from
  // going to -1.
  if (rows >= 1 && rows <= 6) weeks[rows - 1] = last;
  int k = first + 1 > 52 ? 1 : first + 1;
  for (int row = 2; row <= rows - 1 && row <= 6; ++row) weeks[row - 1] = k++;
  k = last + 1 > 52 ? 1 : last + 1;
  for (int row = std::max(rows + 1, 1); row <= 6; ++row) weeks[static_cast<std::size_t>(row - 1)] = k++;
  return weeks;
}

MonthGridData GetMonthGrid(int month, int year, bool sundayFirst, CalendarMode mode) {
  MonthGridData grid;
  grid.Jan1Weekday = WeekdayOfJanuaryFirst(year, mode);
  grid.FirstWeekday = WeekdayOfFirstOfMonth(month, year, grid.Jan1Weekday, mode);
  grid.MonthLength = DaysInMonthOfYear(month, year, mode);
  const PreviousMonthDays lead = PreviousMonthFill(month, year, grid.FirstWeekday, sundayFirst, mode);
  grid.LeadInFirstDay = lead.LeadInFirstDay;
  grid.PrevMonthLength = lead.PrevMonthLength;
  // The rows are numbered Monday first even when sundayFirst is set; that flag only moves the
  // lead-in day.
  grid.WeekNumbers = MonthGridWeekNumbers(year, month, grid.Jan1Weekday, grid.FirstWeekday, grid.MonthLength, mode);
  return grid;
}

DayMonth GregorianEaster(int year) {
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skippedLeapDays = (3 * century) / 4 - 12;
  const int moonCorrection = (8 * century + 5) / 25 - 5;
  const int sundayKey = (5 * year) / 4 - skippedLeapDays - 10;
  int epact = (11 * golden + 20 + moonCorrection - skippedLeapDays) % 30;
  // The remainder keeps the sign of its left side, which turns negative for some years in the far
  // future.
  if (epact < 0) epact += 30;
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int n = 44 - epact;  // the paschal full moon, as a day of March
  if (n < 21) n += 30;
  // Moves on to the Sunday strictly after the full moon, so a full moon on a Sunday gives the next
  // one. For 2024 the epact is 19, n is 25, (2517 + 25) % 7 = 1, and Easter is 31 March.
  n = n + 7 - ((sundayKey + n) % 7);
  return n > 31 ? DayMonth{n - 31, 4} : DayMonth{n, 3};
}

}  // namespace orbisal
