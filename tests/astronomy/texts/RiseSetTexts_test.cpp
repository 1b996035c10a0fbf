// Sun and moon rise and set texts and the distance texts for a fixed place
// and date: London (51.5074 N, 0.1278 W, zone 0, no daylight saving) on
// 2024 March 20. Reference times (Astronomy Engine 2.1.19): sunrise
// 06:02:18, transit 12:07:49, sunset 18:14:20, moonset 04:55:54, moonrise
// 12:49:45.
#include "astronomy/texts/RiseSetTexts.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings London(int hour24) {
  RiseSetSettings s;
  s.latitude = 51.5074;
  s.longitude = 0.1278;
  s.timeZone = 0;
  s.daylightRule = 2;
  s.hour24Clock = hour24;
  return s;
}

TEST(RiseSetTextsTest, SunTextsByLayout) {
  struct Case { int layout, hour24; const char *main, *transit; };
  const Case cases[] = {
      {1, 1, "Sunrise: 06:02, Transit: 12:08, Sunset: 18:14", "12:08"},
      {1, 0, "Sunrise: 6:02 am, Transit: 12:08 pm, Sunset: 6:14 pm", "12:08 pm"},
      {2, 1, "06:02  12:08  18:14", "12:08"},
      {3, 1, "Sunrise: 06:02, Sunset: 18:14", "12:08"},
      {0, 1, "Sunrise: 06:02, Transit: 12:08 (12h 12m), Sunset: 18:14", "12:08"},
  };
  for (const Case& c : cases) {
    int daylightActive = 0;
    SunRiseSetResult r;
    SunRiseSetText(London(c.hour24), daylightActive, 0, 20, 3, 2024, c.layout, true, r);
    EXPECT_TRUE(r.exists);
    EXPECT_EQ(r.main, c.main) << c.layout;
    EXPECT_EQ(r.transit, c.transit) << c.layout;
    EXPECT_EQ(r.riseHhmm, "0602");
    EXPECT_EQ(r.setHhmm, "1814");
    EXPECT_EQ(r.riseAzimuth, "89");
    EXPECT_EQ(r.setAzimuth, "271");
  }
}

TEST(RiseSetTextsTest, SunTextsWithCivilTwilight) {
  int daylightActive = 0;
  SunRiseSetResult r;
  SunRiseSetText2(London(1), daylightActive, 0, 20, 3, 2024, 1, true, r);
  EXPECT_EQ(r.main, "Sunrise: 05:30, Transit: 12:08, Sunset: 18:46");
}

TEST(RiseSetTextsTest, PolarDayAndNight) {
  RiseSetSettings tromso = London(1);
  tromso.latitude = 69.6492;
  tromso.longitude = -18.9553;
  tromso.timeZone = 1;
  int daylightActive = 0;
  SunRiseSetResult day, night;
  SunRiseSetText(tromso, daylightActive, 0, 21, 6, 2024, 1, true, day);
  EXPECT_FALSE(day.exists);
  EXPECT_EQ(day.main, "Sun always above the horizon!");
  EXPECT_EQ(day.rise, "Above Horizon");
  EXPECT_EQ(day.riseHhmm, "> Above <");
  SunRiseSetText(tromso, daylightActive, 0, 21, 12, 2024, 2, true, night);
  EXPECT_FALSE(night.exists);
  EXPECT_EQ(night.main, "Below");
  EXPECT_EQ(night.setHhmm, "> Below <");

  // Astronomy Engine finds no moonrise or moonset at Tromso on 2024 March
  // 19 (moon circumpolar) nor on January 10 (moon below all day).
  MoonRiseSetResult moon;
  MoonRiseSetText(tromso, daylightActive, 0, 19, 3, 2024, 1, moon);
  EXPECT_FALSE(moon.exists);
  EXPECT_EQ(moon.status, 1);
  EXPECT_EQ(moon.shortText, "* Constantly Above Horizon *");
  EXPECT_EQ(moon.longText, "*** Moon Constantly Above The Horizon! ***");
  MoonRiseSetResult below;
  MoonRiseSetText(tromso, daylightActive, 0, 10, 1, 2024, 1, below);
  EXPECT_EQ(below.shortText, "* Constantly Below Horizon *");
  EXPECT_EQ(below.longText, "*** Moon Constantly Below The Horizon! ***");
}

TEST(RiseSetTextsTest, MoonTexts) {
  struct Case { int day; const char *shortText, *longText; };
  const Case cases[] = {
      {20, "S: 04:55  R: 12:49  T: 21:12", "Moonset: 04:55, Moonrise: 12:49, Transit: 21:12"},
      {25, "S: 06:01  R: 18:46  T:  N/A ", "Moonset: 06:01, Moonrise: 18:46, Transit: N/A"},
  };
  for (const Case& c : cases) {
    int daylightActive = 0;
    MoonRiseSetResult r;
    r.secondLongText = "Moon: ";
    MoonRiseSetText(London(1), daylightActive, 0, c.day, 3, 2024, 1, r);
    EXPECT_EQ(r.status, 2) << c.day;
    EXPECT_EQ(r.shortText, c.shortText) << c.day;
    EXPECT_EQ(r.longText, c.longText) << c.day;
    EXPECT_EQ(r.secondLongText.rfind("Moon: Set: ", 0), 0u) << r.secondLongText;
  }
}

TEST(RiseSetTextsTest, DistanceAndRightAscensionTexts) {
  EXPECT_EQ(DistanceText(149597870.7, 1), "149,597,870.700 km");
  EXPECT_EQ(DistanceText2(149597870.7, 1), "149,597,870.7 km");
  EXPECT_EQ(DistanceText(93000000, 0), "93,000,000.000 mi");
  EXPECT_EQ(DistanceNumberText(384400, 1), "384,400.000 km");
  EXPECT_EQ(MoonDistanceText(384400, 1), "384,400.00 km");
  EXPECT_EQ(MoonDistanceText(384400.129, 1), "384,400.12 km");
  EXPECT_EQ(DistanceText(1.0167, 3), "1.016700000 AU");
  EXPECT_EQ(FormatRightAscension(5.5), "  5h 30m  0.00s ");
  EXPECT_EQ(FormatRightAscension(23.99999999999), " 23h 59m 60.00s ");
}

TEST(RiseSetTextsTest, SunDistanceAndTwilightLength) {
  // At perihelion (2024 January 3) the sun is about 0.9833 AU away.
  SunDistanceTwilight r;
  SunDistanceAndTwilight(0, 3, 0, 2460312.5, 51.5, -22.8, 61.0, r);
  EXPECT_NEAR(r.distance, 0.9833, 0.0003);
  EXPECT_GT(r.twilightHours, 0.5);
  // Equation of time (apparent minus mean sun) on 3 January: about -4.1 minutes.
  EXPECT_NEAR(r.equationOfTime * 60.0, -4.1, 0.3);
  SunDistanceTwilight none;
  none.twilightText = "kept";
  SunDistanceAndTwilight(0, 1, 2, 2460482.5, 69.6, 23.4, 180, none);  // midnight sun: no twilight
  EXPECT_EQ(none.twilightHours, 0);
  EXPECT_EQ(none.twilightText, "kept");
}

}  // namespace
}  // namespace orbisal
