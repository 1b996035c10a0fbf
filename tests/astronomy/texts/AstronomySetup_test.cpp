#include "astronomy/texts/AstronomySetup.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace orbisal {
namespace {

TEST(AstronomySetupTest, VariantsTakeTheirDateAndTime) {
  const HomePlace paris{48.8566, 2.35, 1};
  TAstronomy a;
  const DateTime date = EncodeDate(2024, 3, 20);
  EXPECT_EQ(GetBaseData2(a, paris, date, EncodeTime(10, 30)), 80);
  EXPECT_DOUBLE_EQ(a.Location.First, -2.35);  // west positive in, east positive kept
  EXPECT_NEAR(a.LocalTime, 10.5 / 24, 1e-9);
  EXPECT_NEAR(a.UT, 9.5 / 24, 1e-9);
  EXPECT_EQ(a.DaylightHours, 0);
  EXPECT_EQ(a.ZoneHours, 1);

  // One hour earlier: 00:20 becomes 23:20 of the day before, kept in the date.
  EXPECT_EQ(GetBaseData2a(a, paris, date, EncodeTime(0, 20)), 79);
  EXPECT_NEAR(a.LocalTime, (23 + 20 / 60.0) / 24, 1e-9);
  EXPECT_NEAR(a.GetDate(), EncodeDate(2024, 3, 19) + (23 + 20 / 60.0) / 24, 1e-9);

  GetBaseData4(a, paris, date);
  EXPECT_NEAR(a.LocalTime, 0, 1e-12);
  EXPECT_EQ(GetBaseData2Plus1(a, paris, date, 0.5), 81);
  EXPECT_EQ(GetBaseData2Minus1(a, paris, date, 0.5), 79);

  // A given place in universal time: 12:00 UT is 13:00 at zone 1.
  GETBASEDATA_DATE(a, date, 0.5, 40.0, -3.7, 1.0);
  EXPECT_NEAR(a.UT, 0.5, 1e-9);
  EXPECT_NEAR(a.LocalTime, 13.0 / 24, 1e-9);
  EXPECT_DOUBLE_EQ(a.Location.First, -3.7);
}

}  // namespace
}  // namespace orbisal
