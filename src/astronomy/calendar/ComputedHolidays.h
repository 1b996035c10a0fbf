#pragma once

// Dates of the holidays an event scheme names by rule rather than by date:
// the days at fixed offsets from Easter Sunday, Advent Sunday and the days
// before it, and holidays defined by weekday rules. Results use the weekday
// index 0 = Monday .. 6 = Sunday and follow the reckoning given (the
// process-wide one when left out); Easter itself is always Gregorian.
//
// Every routine takes the weekday of 1 January of the year
// (WeekdayOfJanuaryFirst) and the year. Below, w(m) is the weekday of the 1st
// of month m.

#include <array>

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {

// Days from Easter Sunday, by index 1 to 19 (element 0 is unused). The order
// is fixed: the event computation reads the dates by index.
inline constexpr std::array<int, 20> EasterOffsets = {0,  -47, -46, -21, -7, -2, 0, 1,  39, 49,
                                                      56, 60,  -3,  50,  -1, 48, -49, 26, -48, 2};

// The date and weekday of Easter Sunday + EasterOffsets[i] for i = 1..19
// (element 0 is unused). easterDayOfYear is DayNumberOfYear of GregorianEaster.
std::array<DateAndWeekday, 20> EasterRelativeDates(int easterDayOfYear, int year, int jan1Weekday,
                                                   CalendarMode mode = CurrentCalendarMode());

// Advent Sunday: the fourth Sunday before Christmas Day, 27 November to
// 3 December. The three others are Advent Sunday - 11 days (a Wednesday),
// - 14 and - 7 days (Sundays).
DateAndWeekday AdventSunday(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
DateAndWeekday AdventSundayMinus11(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
DateAndWeekday AdventSundayMinus14(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
DateAndWeekday AdventSundayMinus7(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());

// First Thursday on or after 19 April: day of April, 19 to 25.
int FirstThursdayFromApril19(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// First Friday on or after 30 October: 30 or 31 October, or 1 to 5 November.
DayMonth FirstFridayFromOctober30(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// 27 April, or Saturday 26 April when the 27th is a Sunday (month always 4).
DateAndWeekday April27ExceptSunday(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Last Sunday of May: day 25 to 31.
int LastSundayOfMay(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Friday after the fourth Thursday of November: day 23 to 29.
int DayAfterThanksgiving(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Tuesday after the first Monday of November: day 2 to 8.
int UsElectionDay(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Friday three days before the third Monday of January: day 12 to 18.
int FridayBeforeThirdMondayOfJanuary(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Last Monday strictly before 25 May: day 18 to 24.
int MondayBeforeMay25(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Monday nearest 12 July: day 9 to 15.
int MondayClosestToJuly12(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Monday nearest 24 June: day 21 to 27.
int MondayClosestToJune24(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Thursday after UsElectionDay: day of November 4 to 10.
int ThursdayAfterElectionDay(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// 31 March, or Monday 1 April when 31 March is a Sunday.
DateAndWeekday March31ExceptSunday(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Monday after the fourth Thursday of November: 26 November to 2 December.
DayMonth MondayAfterThanksgiving(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());
// Second Wednesday of August, or the third when August has five Wednesdays:
// day 11 to 17.
int SecondWednesdayOfAugust(int jan1Weekday, int year, CalendarMode mode = CurrentCalendarMode());

}  // namespace orbisal
