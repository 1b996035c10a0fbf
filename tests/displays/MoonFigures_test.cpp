#include "displays/MoonFigures.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings home;
  home.latitude = 51.5;
  home.longitude = 0.12;
  home.daylightRule = 2;
  home.distanceUnit = 1;
  return home;
}

TEST(MoonAgeText, SingularAndPluralWords) {
  EXPECT_EQ(MoonAgeText({1, 1, 1}), "Age: 1 day 1 hour 1 min ");
  EXPECT_EQ(MoonAgeText({0, 0, 0}), "Age: 0 days 0 hours 0 mins ");
  EXPECT_EQ(MoonAgeText({14, 2, 30}), "Age: 14 days 2 hours 30 mins ");
}

TEST(CalcMoonAge, CountsFromTheLastNewMoon) {
  // New moon 11 Jan 2024 11:57 UTC.
  const MoonAgeParts atNewMoon = CalcMoonAge(EncodeDateTime(2024, 1, 11, 11, 57), London());
  EXPECT_EQ(atNewMoon.days, 0);
  EXPECT_EQ(atNewMoon.hours, 0);
  EXPECT_EQ(atNewMoon.minutes, 0);
  const MoonAgeParts later = CalcMoonAge(EncodeDateTime(2024, 1, 12, 13, 0), London());
  EXPECT_EQ(later.days, 1);
  EXPECT_EQ(later.hours, 1);
  EXPECT_EQ(later.minutes, 3);
  // Early January counts from December's new moon (12 Dec 2023 23:32 UTC).
  EXPECT_EQ(CalcMoonAge(EncodeDateTime(2024, 1, 2, 23, 32), London()).days, 21);
}

TEST(MoonTilt, FromTheFirstCuspBelowNinetyElseTheSecond) {
  EXPECT_DOUBLE_EQ(MoonTilt(30, 210), -30);
  EXPECT_DOUBLE_EQ(MoonTilt(90, 270), 90);
  EXPECT_DOUBLE_EQ(MoonTilt(120, 300), 60);
}

TEST(MoonDistance, EarthRadiiAreAboutSixty) {
  EXPECT_NEAR(MoonDistanceInUnit(384400, 2), 60.27, 0.01);
  EXPECT_NEAR(MoonDistanceInUnit(384400, 0), 238866, 1);
  EXPECT_DOUBLE_EQ(MoonDistanceInUnit(384400, 1), 384400);
}

TEST(ComputeMoonFigures, NearFullMoonAndPhasesAround) {
  const DateTime at = EncodeDateTime(2024, 1, 25, 12, 0);
  const MoonFigures f = ComputeMoonFigures(at, London(), EncodeDate(2024, 1, 20));
  EXPECT_GT(f.litPercent, 98);
  EXPECT_EQ(f.nextIndex, 2);
  EXPECT_EQ(f.lastIndex, 1);
  EXPECT_EQ(f.nextText, "Next Phase: Full Moon, Thu 25 Jan 2024 at 17:54 (5 days)");
  EXPECT_EQ(f.lastText.substr(0, 27), "Last Phase: First Quarter, ");
  EXPECT_NE(f.distanceText.find("km"), std::string::npos);
  EXPECT_EQ(f.ageText.substr(0, 13), "Age: 14 days ");
  EXPECT_TRUE(ComputeMoonFigures(EncodeDateTime(2024, 1, 22, 12, 0), London(), EncodeDate(2024, 1, 22)).waxing);
  const MoonFigures after = ComputeMoonFigures(EncodeDateTime(2024, 1, 27, 12, 0), London(), EncodeDate(2024, 1, 27));
  EXPECT_FALSE(after.waxing);
}

}  // namespace
}  // namespace orbisal
