#include "core/texts/DateTexts.h"

#include <gtest/gtest.h>

#include "astronomy/calendar/JulianDay.h"

namespace orbisal {
namespace {

TEST(DateTexts, DateAndTimeTextsIn24HourAndAmPmForm) {
  DateTime value = EncodeDateTime(2018, 4, 3, 14, 5);  // a Tuesday
  EXPECT_EQ(FormatLongDateAt(1, value), "Tuesday, 3 April 2018 at 14:05");
  EXPECT_EQ(FormatLongDateAt(0, value), "Tuesday, 3 April 2018 at 2:05 pm");
  EXPECT_EQ(FormatShortDateAt(1, value), "Tue 3 Apr 2018 at 14:05");
  EXPECT_EQ(FormatTimeOfDay(0, value), "2:05 pm");
  EXPECT_EQ(FormatTimeOfDayPadded(0, value), "02:05 pm");
  EXPECT_EQ(FormatTimeOfDayPadded(1, value), "14:05");
  EXPECT_EQ(FormatTimeOfDay(0, EncodeDateTime(2018, 4, 3, 0, 30)), "12:30 am");
}

TEST(DateTexts, DaysBeforeTheReformShowInTheJulianCalendar) {
  // Instants as the astronomy gives them: Julian day 2299159.875 is
  // 4 October 1582 (Julian calendar, a Thursday) at 09:00, and the next day
  // is the first of the Gregorian calendar, Friday 15 October.
  EXPECT_EQ(FormatShortDateAt(1, JulianDayToDateTime(2299159.875L)), "Thu 4 Oct 1582 at 09:00");
  EXPECT_EQ(FormatShortDateAt(1, JulianDayToDateTime(2299160.875L)), "Fri 15 Oct 1582 at 09:00");
}

TEST(DateTexts, DayOfYearAndItsTexts) {
  EXPECT_EQ(DayOfYear(EncodeDate(2019, 1, 1)), 1);
  EXPECT_EQ(DayOfYear(EncodeDateTime(2020, 12, 31, 23, 0)), 366);
  EXPECT_EQ(DayOfYear(EncodeDate(2019, 3, 1)), 60);
  struct Case {
    int dayOfYear, year;
    const char *day, *weekday, *month, *monthNumber;
  } cases[] = {{60, 2020, "29", "Sat", "Feb", "2"}, {60, 2019, "1", "Fri", "Mar", "3"},
               {1, 2019, "1", "Tue", "Jan", "1"},   {366, 2020, "31", "Thu", "Dec", "12"}};
  for (const Case& c : cases) {
    std::string day, weekday, month, number;
    ASSERT_TRUE(DayOfYearText(c.dayOfYear, c.year, day, weekday, month, number));
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(weekday, c.weekday);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(number, c.monthNumber);
  }
  std::string day = "kept", weekday, month, number;
  EXPECT_FALSE(DayOfYearText(366, 2019, day, weekday, month, number));
  EXPECT_FALSE(DayOfYearText(0, 2019, day, weekday, month, number));
  EXPECT_EQ(day, "kept");
}

TEST(DateTexts, MoveDateOffSundayCrossesAtMostOneMonth) {
  struct Case {
    int days, d, m, y, rd, rm, ry;
  } cases[] = {
      {3, 30, 12, 2018, 2, 1, 2019},   // Sunday 30 December 2018
      {3, 29, 12, 2018, 29, 12, 2018}, // Saturday: unchanged
      {1, 24, 2, 2019, 25, 2, 2019},   // Sunday inside the month
      {1, 28, 2, 2021, 1, 3, 2021},    // Sunday 28 February 2021
      {1, 31, 2, 2021, 31, 2, 2021},   // no such date: unchanged
  };
  for (const Case& c : cases) {
    int d = c.d, m = c.m, y = c.y;
    MoveDateOffSunday(c.days, d, m, y);
    EXPECT_EQ(d, c.rd);
    EXPECT_EQ(m, c.rm);
    EXPECT_EQ(y, c.ry);
  }
}

}  // namespace
}  // namespace orbisal
