/*
 * Checks the two texts made from a reference date and a second date: the weekday counts between
 * bracketed dates, and the line of days, weekends, working days and day of the year. The texts
 * count differently. The weekday counts take in both end dates, while the day figure is the signed
 * difference, so two equal dates give 0 days but one counted weekday.
 */
#include "calendar/DateStatistics.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(DateStatistics, OneWeekFromATuesday) {
  const DateStatisticsTexts t = DateStatistics({2019, 3, 5}, {2019, 3, 11});
  EXPECT_EQ(t.weekdayText, "[5/3/2019] Mon: 1, Tue: 1, Wed: 1, Thu: 1, Fri: 1, Sat: 1, Sun: 1 [11/3/2019]");
  // 11 March is day 31 + 28 + 11 = 70, which leaves 295 of 365.
  EXPECT_EQ(t.line, "Days: 6, Weekends: 1, Working Days: 5 (1 Week, 0 Days), Day: 70-295");
}

TEST(DateStatistics, TheReferenceDateItself) {
  // A Wednesday.
  DateStatisticsTexts t = DateStatistics({2019, 3, 6}, {2019, 3, 6});
  EXPECT_EQ(t.line, "Days: 0, Weekends: 0, Working Days: 1 (0 Weeks, 1 Day), Day: 65-300");
  EXPECT_EQ(t.weekdayText, "[6/3/2019] Mon: 0, Tue: 0, Wed: 1, Thu: 0, Fri: 0, Sat: 0, Sun: 0 [6/3/2019]");
  // A Saturday counts as no weekend and no working day.
  t = DateStatistics({2019, 3, 9}, {2019, 3, 9});
  EXPECT_EQ(t.line, "Days: 0, Weekends: 0, Working Days: 0 (0 Weeks, 0 Days), Day: 68-297");
}

TEST(DateStatistics, ADateBeforeTheReferenceCountsFromItself) {
  // 14 days before Wednesday 20 March 2019: the span is 15 days from
  // Wednesday 6 March.
  const DateStatisticsTexts t = DateStatistics({2019, 3, 20}, {2019, 3, 6});
  EXPECT_EQ(t.weekdayText, "[20/3/2019] Mon: 2, Tue: 2, Wed: 3, Thu: 2, Fri: 2, Sat: 2, Sun: 2 [6/3/2019]");
  // The 11 working days make two weeks of five and one day over. The day of the year is that of
  // the second date, even when it is the earlier one.
  EXPECT_EQ(t.line, "Days: -14, Weekends: 2, Working Days: 11 (2 Weeks, 1 Day), Day: 65-300");
}

TEST(DateStatistics, CountLayoutsNarrowAsCountsGrow) {
  struct Case {
    int span;
    const char* counts;
  };
  const Case cases[] = {
      {62, " Mon: 9, Tue: 9, Wed: 9, Thu: 9, Fri: 9, Sat: 9, Sun: 9 "},
      {63, " Mo: 10, Tu: 9, We: 9, Th: 9, Fr: 9, Sa: 9, Su: 9 "},
      {700, " Mo: 101,Tu: 100,We: 100,Th: 100,Fr: 100,Sa: 100,Su: 100 "},
      {7000, " Mo:1001,Tu:1000,We:1000,Th:1000,Fr:1000,Sa:1000,Su:1000 "},
  };
  const CivilDate monday{2024, 1, 1};
  for (const Case& c : cases) {
    // A span of 62 covers 63 days, nine of each weekday. A span of 63 adds a tenth Monday, and
    // that one wider number changes the layout of all seven. Both dates are the same in each case,
    // so the counts follow the span.
    const WeekdayCounts counts = CountWeekdaysBetween(c.span, 0, monday, monday);
    EXPECT_EQ(counts.text, std::string("[1/1/2024]") + c.counts + "[1/1/2024]") << c.span;
  }
}

TEST(DateStatistics, LastDayOfALeapYear) {
  EXPECT_NE(DateStatistics({2024, 1, 1}, {2024, 12, 31}).line.find(", Day: 366-0"), std::string::npos);
}

}  // namespace
}  // namespace orbisal
