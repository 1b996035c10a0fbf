#include "astronomy/calendar/DaylightSaving.h"

#include <gtest/gtest.h>

namespace {

using orbisal::ApplyDstHour;

TEST(DaylightSaving, RuleDaysOfKnownMonths) {
  // Sundays of March 2024: 3, 10, 17, 24, 31 (days of the year 63 .. 91).
  const auto march = orbisal::DstRuleDays(6, 3, 2024);
  EXPECT_EQ(march.first, 3);
  EXPECT_EQ(march.second, 10);
  EXPECT_EQ(march.third, 17);
  EXPECT_EQ(march.fourth, 24);
  EXPECT_EQ(march.last, 31);
  EXPECT_EQ(march.firstDay, 63);
  EXPECT_EQ(march.fourthDay, 84);
  EXPECT_EQ(march.lastDay, 91);
  // 1 September 2024 was a Sunday: the first Sunday is the 1st, the first
  // Monday the 2nd and the first Saturday the 7th.
  EXPECT_EQ(orbisal::DstRuleDays(6, 9, 2024).first, 1);
  EXPECT_EQ(orbisal::DstRuleDays(0, 9, 2024).first, 2);
  EXPECT_EQ(orbisal::DstRuleDays(5, 9, 2024).first, 7);
}

TEST(DaylightSaving, SideDayOfYear) {
  struct Case {
    int occurrence, weekday, month, year, expected;
  };
  const Case cases[] = {
      {0, 6, 3, 2024, 91},   // EU start 2024: last Sunday of March, 31 March
      {0, 6, 10, 2024, 301}, // EU end 2024: 27 October
      {2, 6, 3, 2024, 70},   // US start 2024: second Sunday of March, 10 March
      {1, 6, 11, 2024, 308}, // US end 2024: first Sunday of November, 3 November
      {1, 6, 10, 2024, 280}, // Australian start 2024: 6 October
      {21, 7, 3, 2023, 80},  // a fixed date: 21 March of a common year
      {6, 0, 1, 2024, 22},   // occurrence 6 counts as the fourth: fourth Monday of Jan 2024 (22nd)
      {0, 6, 13, 2024, 0},   // month "N/A": no rule
      {0, 8, 3, 2024, 0},    // weekday out of range: no rule
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orbisal::DstSideDayOfYear(c.occurrence, c.weekday, c.month, c.year), c.expected)
        << c.occurrence << " " << c.weekday << " " << c.month << " " << c.year;
  }
}

// Day `dayOfYear` of 2023 (a common year) as day and month.
void DateOf2023(int dayOfYear, int& day, int& month) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = 1;
  while (dayOfYear > lengths[month - 1]) dayOfYear -= lengths[month++ - 1];
  day = dayOfYear;
}

TEST(DaylightSaving, ApplyDstHourPeriods) {
  struct Case {
    const char* name;
    int startDay, endDay, rule;
    double startHour, endHour;
    int dayOfYear, hour, minute;
    bool shifted;
  };
  const Case cases[] = {
      {"northern start day before the change", 87, 300, 0, 1.0, 1.0, 87, 0, 59, false},
      {"northern start day at the change", 87, 300, 0, 1.0, 1.0, 87, 1, 0, true},
      {"northern day before the start", 87, 300, 0, 1.0, 1.0, 86, 23, 0, false},
      {"northern inside", 87, 300, 0, 1.0, 1.0, 200, 12, 0, true},
      {"northern end day before the change", 87, 300, 0, 1.0, 1.0, 300, 0, 59, true},
      {"northern end day at the change", 87, 300, 0, 1.0, 1.0, 300, 1, 0, false},
      {"northern day after the end", 87, 300, 0, 1.0, 1.0, 301, 0, 0, false},
      {"southern summer before new year", 278, 96, 0, 2.0, 3.0, 300, 12, 0, true},
      {"southern summer after new year", 278, 96, 0, 2.0, 3.0, 50, 12, 0, true},
      {"southern end day before the change", 278, 96, 0, 2.0, 3.0, 96, 2, 59, true},
      {"southern end day at the change", 278, 96, 0, 2.0, 3.0, 96, 3, 0, false},
      {"southern winter", 278, 96, 0, 2.0, 3.0, 150, 12, 0, false},
      {"southern start day before the change", 278, 96, 0, 2.0, 3.0, 278, 1, 59, false},
      {"southern start day at the change", 278, 96, 0, 2.0, 3.0, 278, 2, 0, true},
      {"equal days: other days shift", 100, 100, 0, 2.0, 3.0, 200, 12, 0, true},
      {"equal days: the day itself from the end hour", 100, 100, 0, 2.0, 3.0, 100, 3, 0, false},
      {"equal days: the day itself before the end hour", 100, 100, 0, 2.0, 3.0, 100, 2, 0, true},
      {"always", 0, 0, 1, 0.0, 0.0, 150, 12, 0, true},
      {"never", 87, 300, 2, 1.0, 1.0, 200, 12, 0, false},
      {"no start day", 0, 300, 0, 1.0, 1.0, 200, 12, 0, false},
      {"no end day", 87, 0, 0, 1.0, 1.0, 200, 12, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int day = 0, month = 0, year = 2023, hour = c.hour;
    DateOf2023(c.dayOfYear, day, month);
    bool rolled = true;
    ApplyDstHour(c.startDay, c.endDay, c.rule, c.startHour, c.endHour, hour, c.minute, day, month, year,
                 rolled);
    EXPECT_EQ(hour, c.hour + (c.shifted ? 1 : 0));
    EXPECT_FALSE(rolled);
    EXPECT_EQ(orbisal::DaylightInForce(c.startDay, c.endDay, c.rule, c.startHour, c.endHour, 2023, month,
                                       day, c.hour, c.minute),
              c.shifted);
  }
}

TEST(DaylightSaving, ShiftedMidnightCarriesIntoTheNextDay) {
  struct Case {
    int day, month, year;
    int toDay, toMonth, toYear;
  };
  const Case cases[] = {
      {31, 12, 2023, 1, 1, 2024},  // into the next year
      {28, 2, 2023, 1, 3, 2023},   // common year
      {28, 2, 2024, 29, 2, 2024},  // leap year
  };
  for (const auto& c : cases) {
    int hour = 23, day = c.day, month = c.month, year = c.year;
    bool rolled = false;
    ApplyDstHour(0, 0, orbisal::kDaylightAlways, 0, 0, hour, 30, day, month, year, rolled);
    EXPECT_EQ(hour, 0);
    EXPECT_TRUE(rolled);
    EXPECT_EQ(day, c.toDay);
    EXPECT_EQ(month, c.toMonth);
    EXPECT_EQ(year, c.toYear);
  }
}

}  // namespace
