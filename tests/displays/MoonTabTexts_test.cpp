/*
 * Checks the sun and moon lines of the moon tab for a given instant and place, including days when
 * the sun does not rise or set, and the text for the home time zone.
 */
#include "displays/MoonTabTexts.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings home;
  home.latitude = 51.5;
  home.longitude = 0.12;
  home.daylightRule = 2;
  home.hour24Clock = 1;
  return home;
}

TEST(MoonTabDayTexts, SunAndMoonOfTheDay) {
  int active = 0;
  const MoonTabDayTexts t = MoonTabDayTextsAt(EncodeDateTime(2026, 12, 29, 9, 13, 0), London(), true, active);
  EXPECT_EQ(t.sunrise, "Sunrise: 08:06");
  EXPECT_EQ(t.sunTransit, "Transit: 12:03");
  EXPECT_EQ(t.sunset, "Sunset: 15:59");
  // From 08:06 to 15:59 is 7 h 53 min.
  EXPECT_EQ(t.daylight, "Daylight: (7h 53m)");
  // The moon's lines are picked by what they say, whatever the day's order.
  EXPECT_EQ(t.moonrise, "Moonrise: 23:28");
  EXPECT_EQ(t.moonTransit, "Transit: 04:41");
  EXPECT_EQ(t.moonset, "Moonset: 10:57");
  EXPECT_EQ(t.sunAzimuth.rfind("Sun's Azimuth: 14", 0), 0u) << t.sunAzimuth;
  EXPECT_NE(t.sunAltitude.find("° Up"), std::string::npos) << t.sunAltitude;  // the morning sun climbs
  // The sun passes its transit at 12:03, so by 14:00 the same day's altitude must be marked as
  // falling.
  EXPECT_NE(MoonTabDayTextsAt(EncodeDateTime(2026, 12, 29, 14, 0, 0), London(), true, active).sunAltitude.find("° Down"),
            std::string::npos);
}

TEST(MoonTabDayTexts, PolarDayAndNight) {
  int active = 0;
  RiseSetSettings north = London();
  north.latitude = 69.65;
  // Longitude is positive to the west, so this place east of Greenwich has a negative value
  // together with zone +1.
  north.longitude = -18.96;
  north.timeZone = 1;
  EXPECT_EQ(MoonTabDayTextsAt(EncodeDateTime(2026, 6, 21, 12, 0, 0), north, true, active).daylight, "Daylight: Constant");
  EXPECT_EQ(MoonTabDayTextsAt(EncodeDateTime(2026, 12, 21, 12, 0, 0), north, true, active).daylight, "Daylight: None");
}

TEST(HomeZoneText, SignAlsoForZero) {
  // The second argument is appended as it stands, so the caller supplies the leading comma.
  EXPECT_EQ(HomeZoneText(0, ", DST: 29 Mar-25 Oct"), "TZ: +0.00, DST: 29 Mar-25 Oct");
  EXPECT_EQ(HomeZoneText(-5, ""), "TZ: -5.00");
  EXPECT_EQ(HomeZoneText(5.75, ""), "TZ: +5.75");
}

}  // namespace
}  // namespace orbisal
