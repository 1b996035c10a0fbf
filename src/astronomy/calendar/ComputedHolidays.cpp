/*
 * Reduces each holiday rule to arithmetic on the weekday of the 1st of a month, which
 * WeekdayOfFirstOfMonth derives from the caller's jan1Weekday. That weekday must belong to the
 * same year and mode as the other arguments, as nothing here checks it. Rules that can cross a
 * month's end either go through day-of-year numbers and DayOfYearToDateAndWeekday or carry the
 * overflow by hand.
 */
#include "astronomy/calendar/ComputedHolidays.h"

namespace orbisal {
namespace {

// First Monday of a month whose 1st falls on weekday w.
int FirstMonday(int w) { return w != 0 ? 8 - w : 1; }

// Day of the month of the Monday nearest to `target`, given the first Monday.
// The two candidates are 7 days apart, so one of them is always nearer.
int MondayNearest(int target, int firstMonday) {
  // Steps to the first Monday on or after the target, then compares it with the one before. With
  // target 12 and first Monday 1 the candidates are 8 and 15, at distances 4 and 3, so 15 wins. A
  // target that is itself a Monday is returned.
  int after = firstMonday;
  do after += 7;
  while (after < target);
  const int before = after - 7;
  return target - before < after - target ? before : after;
}

// Day of the month of the fourth Thursday of November.
int Thanksgiving(int w11) { return (w11 < 4 ? 26 - w11 : 33 - w11) - 1; }

DateAndWeekday AdventSundayOffset(int jan1Weekday, int year, int offset, CalendarMode mode) {
  const int christmasWeekday = (WeekdayOfFirstOfMonth(12, year, jan1Weekday, mode) + 24) % 7;
  const int christmas = DayNumberOfYear(25, 12, year, mode);
  // Counting in days of the year lets the result fall in November without a special case.
  // Christmas 2024 is a Wednesday (2): 25 - 28 + 4 is 1 December. A Sunday Christmas gives 27
  // November.
  const int advent = christmas - 28 + (6 - christmasWeekday);
  return DayOfYearToDateAndWeekday(advent + offset, jan1Weekday, year, mode);
}

}  // namespace

std::array<DateAndWeekday, 20> EasterRelativeDates(int easterDayOfYear, int year, int jan1Weekday, CalendarMode mode) {
  std::array<DateAndWeekday, 20> dates{};
  // Element 0 keeps its zeros, so its month of 0 is no real date. For Easter 2024, day 91, the
  // offset 39 gives day 130, which is 9 May.
  for (std::size_t i = 1; i < EasterOffsets.size(); ++i) {
    dates[i] = DayOfYearToDateAndWeekday(easterDayOfYear + EasterOffsets[i], jan1Weekday, year, mode);
  }
  return dates;
}

DateAndWeekday AdventSunday(int jan1Weekday, int year, CalendarMode mode) {
  return AdventSundayOffset(jan1Weekday, year, 0, mode);
}

DateAndWeekday AdventSundayMinus11(int jan1Weekday, int year, CalendarMode mode) {
  return AdventSundayOffset(jan1Weekday, year, -11, mode);
}

DateAndWeekday AdventSundayMinus14(int jan1Weekday, int year, CalendarMode mode) {
  return AdventSundayOffset(jan1Weekday, year, -14, mode);
}

DateAndWeekday AdventSundayMinus7(int jan1Weekday, int year, CalendarMode mode) {
  return AdventSundayOffset(jan1Weekday, year, -7, mode);
}

int FirstThursdayFromApril19(int jan1Weekday, int year, CalendarMode mode) {
  // If 1 April is a Monday (0) the answer is the 25th, if a Sunday (6) the 19th.
  return 25 - WeekdayOfFirstOfMonth(4, year, jan1Weekday, mode);
}

DayMonth FirstFridayFromOctober30(int jan1Weekday, int year, CalendarMode mode) {
  // The remainder is the number of days from the last Friday to the 31st. October 2024 begins on a
  // Tuesday: 41 % 7 = 6, so the 25th, and a week later is 1 November.
  const int lastFriday = 31 - ((WeekdayOfFirstOfMonth(10, year, jan1Weekday, mode) + 40) % 7);
  if (lastFriday < 30) return {lastFriday + 7 - 31, 11};
  return {lastFriday, 10};
}

DateAndWeekday April27ExceptSunday(int jan1Weekday, int year, CalendarMode mode) {
  const int weekday27 = (WeekdayOfFirstOfMonth(4, year, jan1Weekday, mode) + 26) % 7;
  if (weekday27 == 6) return {5, 26, 4};
  return {weekday27, 27, 4};
}

int LastSundayOfMay(int jan1Weekday, int year, CalendarMode mode) {
  return 31 - ((WeekdayOfFirstOfMonth(5, year, jan1Weekday, mode) + 31) % 7);
}

int DayAfterThanksgiving(int jan1Weekday, int year, CalendarMode mode) {
  return Thanksgiving(WeekdayOfFirstOfMonth(11, year, jan1Weekday, mode)) + 1;
}

int UsElectionDay(int jan1Weekday, int year, CalendarMode mode) {
  // Adding a day to the first Monday, rather than taking the first Tuesday, keeps the 1st out:
  // November 2022 began on a Tuesday and gives the 8th.
  return FirstMonday(WeekdayOfFirstOfMonth(11, year, jan1Weekday, mode)) + 1;
}

int FridayBeforeThirdMondayOfJanuary(int jan1Weekday, int year, CalendarMode mode) {
  return FirstMonday(WeekdayOfFirstOfMonth(1, year, jan1Weekday, mode)) + 14 - 3;
}

int MondayBeforeMay25(int jan1Weekday, int year, CalendarMode mode) {
  int d = FirstMonday(WeekdayOfFirstOfMonth(5, year, jan1Weekday, mode));
  // Stops at the first Monday on or after the 25th, so stepping back a week excludes the 25th
  // itself: with Mondays on 4, 11, 18 and 25 May the result is 18.
  do d += 7;
  while (d < 25);
  return d - 7;
}

int MondayClosestToJuly12(int jan1Weekday, int year, CalendarMode mode) {
  return MondayNearest(12, FirstMonday(WeekdayOfFirstOfMonth(7, year, jan1Weekday, mode)));
}

int MondayClosestToJune24(int jan1Weekday, int year, CalendarMode mode) {
  return MondayNearest(24, FirstMonday(WeekdayOfFirstOfMonth(6, year, jan1Weekday, mode)));
}

int ThursdayAfterElectionDay(int jan1Weekday, int year, CalendarMode mode) {
  return UsElectionDay(jan1Weekday, year, mode) + 2;
}

DateAndWeekday March31ExceptSunday(int jan1Weekday, int year, CalendarMode mode) {
  const int weekday31 = (WeekdayOfFirstOfMonth(3, year, jan1Weekday, mode) + 30) % 7;
  if (weekday31 == 6) return {0, 1, 4};
  return {weekday31, 31, 3};
}

DayMonth MondayAfterThanksgiving(int jan1Weekday, int year, CalendarMode mode) {
  const int d = Thanksgiving(WeekdayOfFirstOfMonth(11, year, jan1Weekday, mode)) + 4;
  if (d > 30) return {d - 30, 12};
  return {d, 11};
}

int SecondWednesdayOfAugust(int jan1Weekday, int year, CalendarMode mode) {
  const int w = WeekdayOfFirstOfMonth(8, year, jan1Weekday, mode);
  const int firstWednesday = w < 3 ? 3 - w : 10 - w;
  // A fifth Wednesday exists only if the first is on the 1st to 3rd. August 2023 has its first on
  // the 2nd, so the 16th; August 2024 on the 7th, so the 14th.
  return firstWednesday + 28 > 31 ? firstWednesday + 7 : firstWednesday + 14;
}

}  // namespace orbisal
