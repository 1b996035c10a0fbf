#include "astronomy/calendar/JulianEaster.h"

#include <gtest/gtest.h>

#include "astronomy/calendar/JulianDay.h"

namespace orbisal {
namespace {

// Published dates: the Easter tables of the Julian calendar and the
// Orthodox Easter dates of recent years.
TEST(JulianEaster, MatchesPublishedDates) {
  struct Case {
    int year;
    DayMonth julian;
    DayMonth gregorian;
  };
  const Case cases[] = {
      {1500, {19, 4}, {29, 4}},  // before the reform: the date Western churches kept
      {1582, {15, 4}, {25, 4}},
      {1700, {31, 3}, {11, 4}},  // England, still Julian
      {1752, {29, 3}, {9, 4}},
      {2023, {3, 4}, {16, 4}},
      {2024, {22, 4}, {5, 5}},   // Orthodox Easter 2024: 5 May
      {2025, {7, 4}, {20, 4}},   // the year both Easters fall together
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(JulianEaster(c.year), c.julian);
    EXPECT_EQ(JulianEasterInGregorian(c.year), c.gregorian);
  }
}

TEST(JulianEaster, AlwaysASundayBetween22MarchAnd25April) {
  for (int year = 1; year <= 1752; ++year) {
    const DayMonth e = JulianEaster(year);
    const int dayOfMarch = e.month == 3 ? e.day : 31 + e.day;
    ASSERT_GE(dayOfMarch, 22) << year;
    ASSERT_LE(dayOfMarch, 56) << year;
    // Weekday in the Julian calendar: the Julian day of a Sunday is 6 mod 7.
    const long long jd = static_cast<long long>(JulianDateToJulianDay(year, e.month, e.day) + 0.5L);
    ASSERT_EQ(jd % 7, 6) << year;
  }
}

}  // namespace
}  // namespace orbisal
