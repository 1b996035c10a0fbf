/*
 * Checks how a location's daylight-saving rule, held as text fields, becomes the start and end day
 * numbers of one year. A location without a rule gives start day 0 and no problem text. A rule
 * that cannot be read gives 0 as well but names the city in the problem text, which is what tells
 * the two apart.
 */
#include "calendar/DaylightDays.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

LocationRecord Home(const char* saving, const char* so, const char* sw, const char* sm, const char* eo,
                    const char* ew, const char* em) {
  LocationRecord r{};
  // The field constants count from 1, hence the - 1 at each index.
  r[kLocCity - 1] = "Amsterdam";
  r[kLocDaylight - 1] = saving;
  r[kLocStartOccurrence - 1] = so;
  r[kLocStartWeekday - 1] = sw;
  r[kLocStartMonth - 1] = sm;
  r[kLocStartTime - 1] = "02:00";
  r[kLocEndOccurrence - 1] = eo;
  r[kLocEndWeekday - 1] = ew;
  r[kLocEndMonth - 1] = em;
  r[kLocEndTime - 1] = "02:00";
  return r;
}

TEST(DaylightDays, EuropeanRule) {
  // Last Sunday of March and of October: 29 March and 25 October 2026.
  const DaylightDays days = HomeDaylightDays(Home("Yes", "0", "6", "3", "0", "6", "10"), 0, 2026);
  // Occurrence 0 picks the last such weekday and weekday 6 is Sunday. 29 March is day 31 + 28 + 29
  // = 88, and 25 October is day 273 + 25 = 298.
  EXPECT_EQ(days.startDay, 88);
  EXPECT_EQ(days.endDay, 298);
  EXPECT_TRUE(days.problem.empty());
}

TEST(DaylightDays, FixedDatesAndNoSaving) {
  // Weekday 7: the occurrence is the day of the month.
  EXPECT_EQ(HomeDaylightDays(Home("Yes", "21", "7", "3", "21", "7", "9"), 0, 2026).startDay, 80);
  EXPECT_EQ(HomeDaylightDays(Home("No", "0", "6", "3", "0", "6", "10"), 0, 2026).startDay, 0);
  // The second argument can switch a valid rule off: the record that gives 88 with 0 gives 0 with
  // 2.
  EXPECT_EQ(HomeDaylightDays(Home("Yes", "0", "6", "3", "0", "6", "10"), 2, 2026).startDay, 0);
  const DaylightDays none = HomeDaylightDays(Home("Yes", "0", "0", "N/A", "0", "0", "N/A"), 0, 2026);
  EXPECT_EQ(none.startDay, 0);
  EXPECT_TRUE(none.problem.empty());
}

TEST(DaylightDays, ADamagedRuleMeansNoRuleAndSaysSo) {
  const LocationRecord damaged[] = {
      Home("Yes", "0", "6", "3x", "0", "6", "10"),  // not a number
      Home("Yes", "0", "6", "0", "0", "6", "10"),   // month 0
      Home("Yes", "0", "9", "3", "0", "6", "10"),   // no such weekday
      Home("Yes", "", "6", "3", "0", "6", "10"),    // empty
  };
  // Each record spoils one start field and keeps a valid end rule, so an end day of 0 shows that
  // one bad field drops the whole rule.
  for (const LocationRecord& r : damaged) {
    const DaylightDays days = HomeDaylightDays(r, 0, 2026);
    EXPECT_EQ(days.startDay, 0);
    EXPECT_EQ(days.endDay, 0);
    EXPECT_NE(days.problem.find("Amsterdam"), std::string::npos);
  }
}

}  // namespace
}  // namespace orbisal
