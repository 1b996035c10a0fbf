#include "locations/world/AnalogClockMath.h"

#include <gtest/gtest.h>

#include <numbers>

namespace orbisal {
namespace {

using Mode = TMorvikAnalogClockMode;

TEST(AnalogClockMath, ShownTimeShiftsThePcTime) {
  struct Case {
    int hour, minute, difHour, difMinute;
    int shownHour, shownMinute;
  };
  const Case cases[] = {
      {1, 0, -5, 0, 20, 0},     // wraps back into the previous day
      {23, 0, 5, 0, 28, 0},     // beyond 23: the dial shows 4 o'clock
      {10, 45, 0, 30, 11, 15},  // half-hour zones carry into the hour
      {0, 10, -11, -59, 12, 11},
  };
  for (const Case& c : cases) {
    const DateTime t = EncodeDate(2026, 5, 1) + (c.hour * 60 + c.minute + 0.5) / 1440.0;
    const ShownTime s = DecodeShownTime(t, c.difHour, c.difMinute);
    EXPECT_EQ(s.hour, c.shownHour) << c.hour << ":" << c.minute;
    EXPECT_EQ(s.minute, c.shownMinute) << c.hour << ":" << c.minute;
    EXPECT_EQ(s.second, 30);
  }
  EXPECT_NEAR(HourAngle(28, 0, Mode::acmHours12), HourAngle(4, 0, Mode::acmHours12), 1e-12);
}

TEST(AnalogClockMath, OffsetsAreStoredAsSignedRemainders) {
  EXPECT_EQ(StoredDifHour(13, Mode::acmHours12), 1);
  EXPECT_EQ(StoredDifHour(-13, Mode::acmHours12), -1);
  EXPECT_EQ(StoredDifHour(25, Mode::acmHours24), 1);
  EXPECT_EQ(StoredDifHour(-5, Mode::acmHours24), -5);
  EXPECT_EQ(StoredDifMinute(75), 15);
  EXPECT_EQ(StoredDifMinute(-75), -15);
}

TEST(AnalogClockMath, HourHandTurnsOnceADayOnA24HourDial) {
  const double pi = std::numbers::pi;
  EXPECT_NEAR(HourAngle(6, 0, Mode::acmHours24), pi / 2, 1e-12);
  EXPECT_NEAR(HourAngle(3, 0, Mode::acmHours12), pi / 2, 1e-12);
  EXPECT_NEAR(HourAngle(3, 30, Mode::acmHours12), pi / 2 + pi / 12, 1e-12);
  EXPECT_NEAR(MinuteAngle(15), pi / 2, 1e-12);
}

TEST(AnalogClockMath, GeometryOfTheDefaultFaceAndOfAWideControl) {
  const ClockGeometry g = CalcGeometry(150, 150, 4);
  EXPECT_EQ(g.centreX, 75);
  EXPECT_EQ(g.margin, 10);
  EXPECT_EQ(g.handRadius, 61);
  EXPECT_EQ(g.tickRadius, 66);
  EXPECT_EQ(g.faceRadius, 75);
  // Wider than tall: centred, sized by the height.
  const ClockGeometry wide = CalcGeometry(300, 100, 4);
  EXPECT_EQ(wide.centreX, 150);
  EXPECT_EQ(wide.faceRadius, 50);
  // Points truncate toward zero on both sides of the centre.
  const FacePoint p = PointAt(75, 75, std::numbers::pi / 4, 10);
  EXPECT_EQ(p.x, 82);
  EXPECT_EQ(p.y, 68);
}

TEST(AnalogClockMath, Numerals) {
  EXPECT_EQ(HourNumeral(0, Mode::acmHours12), "12");
  EXPECT_EQ(HourNumeral(30, Mode::acmHours12), "6");
  EXPECT_EQ(HourNumeral(0, Mode::acmHours24), "0");
  EXPECT_EQ(HourNumeral(30, Mode::acmHours24), "12");
  EXPECT_EQ(HourNumeral(55, Mode::acmHours24), "22");
}

}  // namespace
}  // namespace orbisal
