#pragma once

// The program's integer calendar arithmetic, in Gregorian reckoning or in the
// historical one (Julian before the reform, Gregorian after it): leap years,
// month lengths, weekdays, days of the year, and the data of a six-row month
// grid with its week numbers. No errors are raised; inputs outside the usual
// ranges give the results stated with each routine.
//
// Years, months (1 = January) and days are plain ints. Weekday index:
// 0 = Monday .. 6 = Sunday (not the platform's 1 = Sunday). Remainders and
// quotients truncate toward zero, so -1 mod 7 is -1.
//
// Every routine takes the reckoning as its last argument; left out, it is the
// process-wide pair JulianMode / Changeover1752 that the user interface sets.

#include <array>
#include <cstdint>

namespace orbisal {

// 0: Gregorian rules for every year (the state at start).
// 1: historical reckoning, the reform chosen by Changeover1752.
extern std::uint8_t JulianMode;
// Read only when JulianMode is 1. 0: Julian leap rule up to 1582, Gregorian
// from 1583. 1: Julian leap rule for every year, while the weekdays of 1753
// and later still count from the Gregorian Mondays of 1 January 1753 and 1990.
extern std::uint8_t Changeover1752;

struct CalendarMode {
  std::uint8_t julianMode = 0;
  std::uint8_t changeover1752 = 0;
};

inline CalendarMode CurrentCalendarMode() { return {JulianMode, Changeover1752}; }

// Leap year under the reckoning (year 0 and negative years follow the same
// divisibility tests).
bool IsLeapYearInCalendar(int year, CalendarMode mode = CurrentCalendarMode());

// Days in month 1..12 of the year; 0 for any other month.
int DaysInMonthOfYear(int month, int year, CalendarMode mode = CurrentCalendarMode());

// Weekday of 1 January, counted forward from an anchor year (1990, 1753,
// 1583 or year 1). A year before its anchor gets the anchor's weekday.
int WeekdayOfJanuaryFirst(int year, CalendarMode mode = CurrentCalendarMode());

// Weekday of the 1st of the month, given the weekday of 1 January.
int WeekdayOfFirstOfMonth(int month, int year, int jan1Weekday, CalendarMode mode = CurrentCalendarMode());

// Day of the year (1 January = 1); the day is not checked against the month,
// and a month of 0 or less gives the day itself.
int DayNumberOfYear(int day, int month, int year, CalendarMode mode = CurrentCalendarMode());

// Days after the given day of the year up to the year's end (31 December: 0).
int DaysRemainingInYear(int dayOfYear, int year, CalendarMode mode = CurrentCalendarMode());

// Day and month of a day of the year. Returns false, leaving day and month as
// they were, when the day of the year is outside the year.
bool DayOfYearToMonthDay(int dayOfYear, int year, int& day, int& month, CalendarMode mode = CurrentCalendarMode());

struct DateAndWeekday {
  int weekday = 0;
  int day = 0;
  int month = 0;
  friend bool operator==(const DateAndWeekday&, const DateAndWeekday&) = default;
};

// Date and weekday of a day of the year (1 to the year's length), given the
// weekday of 1 January. A day past the year's end stays in December.
DateAndWeekday DayOfYearToDateAndWeekday(int dayOfYear, int jan1Weekday, int year,
                                         CalendarMode mode = CurrentCalendarMode());

struct PreviousMonthDays {
  int LeadInFirstDay = 0;   // day of the previous month in the grid's first cell
  int PrevMonthLength = 0;  // days of the previous month
};

// The previous month's days that lead into a grid whose month begins on
// weekday firstWeekday: firstWeekday cells with Monday first, firstWeekday + 1
// with Sunday first. With Monday first and a month that begins on a Monday,
// LeadInFirstDay is PrevMonthLength + 1 (no cell). Month 1 or less looks at
// December of the year before.
PreviousMonthDays PreviousMonthFill(int month, int year, int firstWeekday, bool sundayFirst,
                                    CalendarMode mode = CurrentCalendarMode());

// Week numbers of the six Monday-first rows of a month grid; row 1 holds the
// 1st. In Gregorian reckoning these are the ISO 8601 week numbers of the
// rows' Mondays; the historical reckoning applies its own leap years.
std::array<int, 6> MonthGridWeekNumbers(int year, int month, int jan1Weekday, int firstWeekday, int monthLength,
                                        CalendarMode mode = CurrentCalendarMode());

struct MonthGridData {
  int Jan1Weekday = 0;
  int FirstWeekday = 0;
  int MonthLength = 0;
  int LeadInFirstDay = 0;
  int PrevMonthLength = 0;
  std::array<int, 6> WeekNumbers{};
};

// Everything a month grid needs of one month of one year.
MonthGridData GetMonthGrid(int month, int year, bool sundayFirst, CalendarMode mode = CurrentCalendarMode());

struct DayMonth {
  int day = 0;
  int month = 0;  // 3 = March, 4 = April
  friend bool operator==(const DayMonth&, const DayMonth&) = default;
};

// Easter Sunday by the Gregorian computus, whatever the reckoning
// (Knuth, The Art of Computer Programming vol. 1, 1.3.2 Algorithm E).
DayMonth GregorianEaster(int year);

}  // namespace orbisal
