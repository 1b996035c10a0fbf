/*
 * Checks weekdays of 1 January, leap years, day-of-year conversions, month grids with ISO week
 * numbers and the date of Easter. Expected values come from fixed tables, from Julian day
 * conversions, from std::chrono and from a second Easter formula, so a slip in the arithmetic
 * shows against an independent result. Most calls pass a CalendarMode explicitly. The calls
 * without one read the globals JulianMode and Changeover1752, so the tests that change those
 * globals put them back. Weekdays count from 0 for Monday to 6 for Sunday.
 */
#include "astronomy/calendar/CalendarArithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "astronomy/calendar/JulianDay.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

// Gregorian leap rules in every year, even those before the reform.
constexpr CalendarMode kGregorian{0, 0};
// Julian up to 1582 and Gregorian from 1583.
constexpr CalendarMode kReform1582{1, 0};
// The second flag moves the end of the Julian years from 1582 to 1752.
constexpr CalendarMode kReform1752{1, 1};

// Weekday index (0 = Monday) of the civil day that holds a Julian day.
int WeekdayOfJulianDay(long double julianDay) {
  // Adding half a day moves the change of day from noon to midnight before the fraction is cut
  // off. 1 January 2000 at 0h is 2451544.5, which becomes 2451545, and the remainder 5 is a
  // Saturday. The cast cuts towards zero, so this holds only for Julian days that are not
  // negative.
  return static_cast<int>(static_cast<long long>(julianDay + 0.5L) % 7);
}

TEST(CalendarArithmetic, WeekdayOfJanuaryFirstAnchors) {
  struct Case {
    CalendarMode mode;
    int year, weekday;
  };
  // The rows sit on both sides of each changeover. 1 January 1582 is a Monday in the Julian
  // calendar, and 1 January 1583 a Saturday in the Gregorian one. The Gregorian rows before 1583
  // expect 5, the weekday of 1583, whatever the year, and so does year 0 in the 1752 reckoning.
  const Case cases[] = {
      {kGregorian, 1990, 0}, {kGregorian, 1753, 0}, {kGregorian, 2023, 6}, {kGregorian, 2024, 0},
      {kGregorian, 1582, 5}, {kGregorian, 1, 5},    {kGregorian, 0, 5},    {kGregorian, -40, 5},
      {kGregorian, 1583, 5}, {kReform1582, 1582, 0}, {kReform1582, 1583, 5}, {kReform1582, 1, 5},
      {kReform1752, 1752, 2}, {kReform1752, 1900, 1}, {kReform1752, 1753, 0}, {kReform1752, 0, 5},
  };
  for (const Case& c : cases) {
    // The casts print the flags as digits, since a byte-wide integer would be streamed as a
    // character.
    EXPECT_EQ(WeekdayOfJanuaryFirst(c.year, c.mode), c.weekday)
        << c.year << " mode " << int(c.mode.julianMode) << int(c.mode.changeover1752);
  }
}

// 1 January of every year on the weekday the real calendars give it: the
// Julian calendar up to the reform, the Gregorian one after it.
TEST(CalendarArithmetic, WeekdayOfJanuaryFirstFollowsTheRealCalendars) {
  for (int year = 1; year <= 2500; ++year) {
    SCOPED_TRACE(year);
    const int gregorian = WeekdayOfJulianDay(GregorianDateToJulianDay(year, 1, 1));
    const int julian = WeekdayOfJulianDay(JulianDateToJulianDay(year, 1, 1));
    // Earlier years are left out because the anchors above expect the fixed value 5 for them, not
    // the weekday counted back.
    if (year >= 1583) {
      EXPECT_EQ(WeekdayOfJanuaryFirst(year, kGregorian), gregorian);
    }
    // 1582 still counts as Julian because its 1 January came before the change in October.
    EXPECT_EQ(WeekdayOfJanuaryFirst(year, kReform1582), year <= 1582 ? julian : gregorian);
    if (year <= 1752) {
      EXPECT_EQ(WeekdayOfJanuaryFirst(year, kReform1752), julian);
    }
    // In the 1752 reckoning only the first year after the change is compared. The February table
    // below keeps 1800 a leap year there, so later weekdays part from the Gregorian ones.
    if (year == 1753) {
      EXPECT_EQ(WeekdayOfJanuaryFirst(year, kReform1752), gregorian);
    }
  }
}

TEST(CalendarArithmetic, LeapYearsAndFebruaryInEachReckoning) {
  struct Case {
    int year;
    int february[3];  // Gregorian, 1582 reform, 1752 reform
  };
  // Century years tell the reckonings apart: 1500 is leap in both reform modes, 1700 only with the
  // 1752 change, and 1600 and 2000 in all three. Year 0 and negative years follow the same
  // division by 4, 100 and 400.
  const Case cases[] = {
      {1500, {28, 29, 29}}, {1582, {28, 28, 28}}, {1600, {29, 29, 29}}, {1700, {28, 28, 29}},
      {1752, {29, 29, 29}}, {1800, {28, 28, 29}}, {1900, {28, 28, 29}}, {2000, {29, 29, 29}},
      {2023, {28, 28, 28}}, {2024, {29, 29, 29}}, {0, {29, 29, 29}},    {-4, {29, 29, 29}},
      {-100, {28, 29, 29}}, {4, {29, 29, 29}},    {100, {28, 29, 29}},  {2100, {28, 28, 29}},
  };
  // The order must match the columns of february, as one index reads both.
  const CalendarMode modes[3] = {kGregorian, kReform1582, kReform1752};
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(DaysInMonthOfYear(2, c.year, modes[i]), c.february[i]) << c.year << " reckoning " << i;
      EXPECT_EQ(IsLeapYearInCalendar(c.year, modes[i]), c.february[i] == 29) << c.year << " reckoning " << i;
    }
  }
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonthOfYear(m, 2023, kGregorian), lengths[m - 1]);
  // A month outside 1 to 12 gives length 0.
  for (const int m : {0, 13, -1}) EXPECT_EQ(DaysInMonthOfYear(m, 2024, kGregorian), 0);
}

TEST(CalendarArithmetic, ProcessWideReckoningIsTheDefault) {
  // Other tests in the process share these globals. The checks below are EXPECT, not ASSERT, so a
  // failed one still reaches the lines that restore them.
  const std::uint8_t savedMode = JulianMode, savedChangeover = Changeover1752;
  JulianMode = 1;
  Changeover1752 = 1;
  EXPECT_TRUE(IsLeapYearInCalendar(1900));
  // This value shows that the changeover flag is read too: with the 1582 reform 1 January 1752
  // would be a Saturday, 5.
  EXPECT_EQ(WeekdayOfJanuaryFirst(1752), 2);
  // Changeover1752 stays 1 here, which shows that it has no effect while JulianMode is 0.
  JulianMode = 0;
  EXPECT_FALSE(IsLeapYearInCalendar(1900));
  EXPECT_EQ(DaysInMonthOfYear(2, 1500), 28);
  JulianMode = savedMode;
  Changeover1752 = savedChangeover;
}

TEST(CalendarArithmetic, DaysOfTheYear) {
  EXPECT_EQ(DaysRemainingInYear(366, 2024, kGregorian), 0);
  EXPECT_EQ(DaysRemainingInYear(1, 2023, kGregorian), 364);
  // 1900 has 366 days in this reckoning, so one is left after day 365.
  EXPECT_EQ(DaysRemainingInYear(365, 1900, kReform1752), 1);
  EXPECT_EQ(DayNumberOfYear(31, 12, 2024, kGregorian), 366);
  EXPECT_EQ(DayNumberOfYear(1, 3, 1900, kGregorian), 60);
  // 31 + 29 + 1, one more than in the line above because February 1900 has 29 days here.
  EXPECT_EQ(DayNumberOfYear(1, 3, 1900, kReform1752), 61);
  EXPECT_EQ(DayNumberOfYear(40, 1, 2023, kGregorian), 40);  // not checked against the month
  // With a month of 0 or below no month lengths are added, and the day comes back as it is.
  EXPECT_EQ(DayNumberOfYear(17, 0, 2023, kGregorian), 17);
  EXPECT_EQ(DayNumberOfYear(17, -3, 2023, kGregorian), 17);

  struct Case {
    int dayOfYear, year;
    bool valid;
    int day, month;
  };
  // Day 60 shows the leap day at work: 60 - 31 is 29 February in 2024, while 60 - 59 is 1 March in
  // 2023. Day 0, negative days and days past the year's length are refused.
  const Case cases[] = {
      {60, 2024, true, 29, 2}, {60, 2023, true, 1, 3},   {1, 2023, true, 1, 1},   {366, 2024, true, 31, 12},
      {365, 2023, true, 31, 12}, {0, 2024, false, 0, 0}, {367, 2024, false, 0, 0}, {366, 2023, false, 0, 0},
      {-5, 2023, false, 0, 0}, {32, 2023, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dayOfYear << " of " << c.year);
    // Values that no date can have, so the checks below can tell that a refused day leaves both
    // outputs untouched.
    int day = -7, month = -9;
    ASSERT_EQ(DayOfYearToMonthDay(c.dayOfYear, c.year, day, month, kGregorian), c.valid);
    EXPECT_EQ(day, c.valid ? c.day : -7);
    EXPECT_EQ(month, c.valid ? c.month : -9);
  }
}

// Every day of every year 1900-2100 back from its day of the year, with its
// weekday, against std::chrono.
TEST(CalendarArithmetic, DayOfYearToDateAndWeekdayAgreesWithChrono) {
  using namespace std::chrono;
  for (int y = 1900; y <= 2100; ++y) {
    const sys_days jan1{year{y} / January / 1};
    // The weekday of 1 January is worked out once a year and handed in, and the conversion counts
    // on from it.
    const int w1 = WeekdayOfJanuaryFirst(y, kGregorian);
    const int length = IsLeapYearInCalendar(y, kGregorian) ? 366 : 365;
    for (int n = 1; n <= length; ++n) {
      const sys_days d = jan1 + days{n - 1};
      const year_month_day ymd{d};
      // iso_encoding runs from 1 for Monday to 7 for Sunday, hence the 1 taken off.
      const DateAndWeekday expected{static_cast<int>(weekday{d}.iso_encoding()) - 1,
                                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                                    static_cast<int>(static_cast<unsigned>(ymd.month()))};
      ASSERT_EQ(DayOfYearToDateAndWeekday(n, w1, y, kGregorian), expected) << n << " of " << y;
      // The way back must return the same day number, so the two conversions are inverses over the
      // whole range.
      ASSERT_EQ(DayNumberOfYear(expected.day, expected.month, y, kGregorian), n);
    }
  }
  // Past the year's end the count stays in December rather than running on.
  EXPECT_EQ(DayOfYearToDateAndWeekday(367, 0, 2023, kGregorian).month, 12);
}

// ISO 8601 week of a day: the week of its Thursday, counted in that
// Thursday's year.
int IsoWeek(std::chrono::sys_days d) {
  using namespace std::chrono;
  // Moves to the Thursday of the same Monday-to-Sunday week, 3 days on from a Monday and 3 back
  // from a Sunday. 1 January 2023, a Sunday, goes to 29 December 2022.
  const sys_days thursday = d + days{4 - static_cast<int>(weekday{d}.iso_encoding())};
  const sys_days jan1{year_month_day{thursday}.year() / January / 1};
  // Whole weeks since 1 January, counted from 1. 29 December 2022 is 362 days after 1 January, and
  // 362 / 7 + 1 is week 52.
  return (thursday - jan1).count() / 7 + 1;
}

// Every month of 1600-2400: the grid's weekdays and lengths, and the week
// number of each row's Monday.
TEST(CalendarArithmetic, MonthGridsAgreeWithChronoAndIsoWeeks) {
  using namespace std::chrono;
  // Stops the run at the end of the year in which the fifth failure falls, so one broken rule does
  // not flood the log.
  int failures = 0;
  for (int y = 1600; y <= 2400 && failures < 5; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const sys_days first{year{y} / month{m} / 1};
      const int fw = static_cast<int>(weekday{first}.iso_encoding()) - 1;
      // Month arithmetic in chrono carries January back to December of the year before.
      const sys_days previousFirst{(year_month{year{y}, month{m}} - months{1}) / 1};
      const int monthLength = static_cast<int>(static_cast<unsigned>(year_month_day_last{year{y} / month{m} / last}.day()));
      const int prevLength = static_cast<int>((first - previousFirst).count());
      std::array<int, 6> weeks{};
      // Going back fw days from the 1st reaches the Monday of the first row, and each further row
      // is 7 days on.
      for (int row = 0; row < 6; ++row) weeks[row] = IsoWeek(first - days{fw} + days{7 * row});

      for (const bool sundayFirst : {false, true}) {
        const MonthGridData grid = GetMonthGrid(static_cast<int>(m), y, sundayFirst, kGregorian);
        // The first day shown from the month before. With 31 days there and the 1st on a Sunday
        // (fw 6), it is 26 with Monday first and 25 with Sunday first.
        const int leadIn = prevLength - fw + (sundayFirst ? 0 : 1);
        const bool ok = grid.Jan1Weekday == static_cast<int>(weekday{sys_days{year{y} / January / 1}}.iso_encoding()) - 1 &&
                        grid.FirstWeekday == fw && grid.MonthLength == monthLength &&
                        grid.PrevMonthLength == prevLength && grid.LeadInFirstDay == leadIn && grid.WeekNumbers == weeks;
        if (!ok) {
          ++failures;
          ADD_FAILURE() << y << "-" << m << (sundayFirst ? " Sunday first" : " Monday first") << ": weeks "
                        << grid.WeekNumbers[0] << " " << grid.WeekNumbers[1] << " " << grid.WeekNumbers[2] << " "
                        << grid.WeekNumbers[3] << " " << grid.WeekNumbers[4] << " " << grid.WeekNumbers[5]
                        << " expected " << weeks[0] << " " << weeks[1] << " " << weeks[2] << " " << weeks[3] << " "
                        << weeks[4] << " " << weeks[5];
        }
      }
    }
  }
}

// Week numbers in the historical reckoning before 1582: the same ISO rule on
// the Julian calendar, checked through Julian days.
TEST(CalendarArithmetic, WeekNumbersInJulianReckoning) {
  int failures = 0;
  // Starts at 2 because the first row of January in year 1 belongs to a week of year 0. Ends at
  // 1581 so that the rows after December still fall in Julian January 1582, before the days
  // dropped that October.
  for (int y = 2; y <= 1581 && failures < 5; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const MonthGridData grid = GetMonthGrid(m, y, false, kReform1582);
      // Relies on FirstWeekday from the grid itself, so a wrong weekday also shows up as wrong
      // weeks.
      const long double firstMonday = JulianDateToJulianDay(y, m, 1) - grid.FirstWeekday;
      for (int row = 0; row < 6; ++row) {
        const long double thursday = firstMonday + 7 * row + 3;
        // The Thursday's year can differ from y in January and December, and its week is counted
        // in that year.
        const int thursdayYear = JulianDayToJulianDate(thursday).year;
        const int week = static_cast<int>((thursday - JulianDateToJulianDay(thursdayYear, 1, 1)) / 7) + 1;
        if (grid.WeekNumbers[row] != week) {
          ++failures;
          ADD_FAILURE() << y << "-" << m << " row " << row + 1 << ": " << grid.WeekNumbers[row] << " expected " << week;
        }
      }
    }
  }
}

TEST(CalendarArithmetic, PublishedWeekNumbersAndLeadIn) {
  struct Case {
    int year, month;
    std::array<int, 6> weeks;
  };
  // Covers weeks that cross a year's end, with 52 and 53 before week 1. All six rows are numbered,
  // even when the month needs fewer: the sixth row of February 2026 lies wholly in March.
  const Case cases[] = {
      {2021, 1, {53, 1, 2, 3, 4, 5}},      {2023, 1, {52, 1, 2, 3, 4, 5}},
      {2020, 12, {49, 50, 51, 52, 53, 1}}, {2026, 2, {5, 6, 7, 8, 9, 10}},
      {2015, 12, {49, 50, 51, 52, 53, 1}}, {2024, 12, {48, 49, 50, 51, 52, 1}},
      {2010, 1, {53, 1, 2, 3, 4, 5}},      {2027, 1, {53, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMonthGrid(c.month, c.year, false, kGregorian).WeekNumbers, c.weeks) << c.year << "-" << c.month;
    EXPECT_EQ(GetMonthGrid(c.month, c.year, true, kGregorian).WeekNumbers, c.weeks) << c.year << "-" << c.month;
  }
  // The 6 is the weekday of 1 January 2023, a Sunday, which the caller supplies.
  const PreviousMonthDays monday = PreviousMonthFill(1, 2023, 6, false, kGregorian);
  const PreviousMonthDays sunday = PreviousMonthFill(1, 2023, 6, true, kGregorian);
  EXPECT_EQ(monday.PrevMonthLength, 31);
  EXPECT_EQ(monday.LeadInFirstDay, 26);
  EXPECT_EQ(sunday.LeadInFirstDay, 25);
  // A month that begins on a Monday: no lead-in with Monday first, a whole row with Sunday first.
  EXPECT_EQ(PreviousMonthFill(1, 2024, 0, false, kGregorian).LeadInFirstDay, 32);
  EXPECT_EQ(PreviousMonthFill(3, 2024, 4, true, kGregorian).LeadInFirstDay, 25);   // February 2024 has 29 days
  EXPECT_EQ(PreviousMonthFill(3, 1900, 3, false, kReform1752).PrevMonthLength, 29);
  EXPECT_EQ(PreviousMonthFill(0, 2024, 0, false, kGregorian).PrevMonthLength, 31);  // December of the year before
}

// Anonymous Gregorian algorithm (Meeus, Astronomical Algorithms ch. 8), a
// different formulation of the computus than the one under test.
DayMonth AnonymousGregorianEaster(int y) {
  // For 2024 a is 10, b 20, c 24, d 5, e 0, f 1 and g 6. Then h is 214 % 30 = 4, l is 40 % 7 = 5
  // and m is 0. The sum 123 gives 123 / 31 = 3 and 123 % 31 + 1 = 31, so 31 March.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  // m is 0 or 1, and 1 takes a week off the latest dates: h 29 with l 6 would give 26 April and
  // becomes 19 April.
  const int m = (a + 11 * h + 22 * l) / 451;
  return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31};
}

TEST(CalendarArithmetic, GregorianEasterEveryYear1583To4099) {
  for (int year = 1583; year <= 4099; ++year) ASSERT_EQ(GregorianEaster(year), AnonymousGregorianEaster(year)) << year;
}

TEST(CalendarArithmetic, GregorianEasterPublishedDates) {
  struct Case {
    int year;
    DayMonth easter;
  };
  // Includes both ends of the range Easter can take, 22 March and 25 April.
  const Case cases[] = {{2024, {31, 3}}, {2025, {20, 4}}, {1818, {22, 3}}, {2285, {22, 3}}, {2038, {25, 4}},
                        {1943, {25, 4}}, {1886, {25, 4}}, {2000, {23, 4}}, {2008, {23, 3}}, {2011, {24, 4}},
                        {1583, {10, 4}}, {1900, {15, 4}}, {1700, {11, 4}}};
  // GregorianEaster takes no mode, so the global is the only way the reckoning could reach it.
  // Each case runs with the flag as found and with it set, then restores it.
  const std::uint8_t saved = JulianMode;
  for (const Case& c : cases) {
    EXPECT_EQ(GregorianEaster(c.year), c.easter) << c.year;
    JulianMode = 1;  // the reckoning does not change Easter
    EXPECT_EQ(GregorianEaster(c.year), c.easter) << c.year;
    JulianMode = saved;
  }
}

}  // namespace
}  // namespace orbisal
