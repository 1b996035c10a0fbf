/*
 * Compares the day's sun and moon texts, graph columns and day fractions with fixed values for
 * chosen places and dates. Place builds the settings, SunMoonRiseSetTexts turns them and a date
 * into one result, and SunRiseTransitSetLine joins the sun's parts of it into a line. The call
 * also takes a flag by reference that it may write or leave alone, which is what the last test
 * reads.
 */
#include "displays/SunMoonRiseSet.h"

#include <gtest/gtest.h>

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {
namespace {

// Longitude counts positive to the west but the zone positive to the east, so a place east of
// Greenwich pairs -151.21 with zone 10.
RiseSetSettings Place(double latitude, double longitudeWest, double zone) {
  RiseSetSettings home;
  home.latitude = latitude;
  home.longitude = longitudeWest;
  home.timeZone = zone;
  home.daylightRule = 2;
  home.hour24Clock = 1;
  home.twilightKind = 0;
  return home;
}

// Against the published times of the day (to the minute the library rounds to).
TEST(SunMoonRiseSetTexts, LondonInWinter) {
  int active = 0;
  const SunMoonDayTexts t = SunMoonRiseSetTexts(29, 12, 2026, Place(51.5, 0.12, 0), active);
  EXPECT_EQ(SunRiseTransitSetLine(t), "Sunrise: 08:06 (128° SE), Transit: 12:03 , Sunset: 15:59 (232° SW)");
  EXPECT_EQ(t.twilight, "Twilight Start: 07:27, Civil Twilight: (0h 39m), Twilight End: 16:38");
  EXPECT_EQ(t.sunAltitudeAtTransit, "Sun's Altitude at Transit: 15.3° (180.1°)");
  EXPECT_EQ(t.sunShortAltitudeAtTransit, "15.3° (180.1°)");
  EXPECT_TRUE(t.sunStatus.empty());
  EXPECT_TRUE(t.moonStatus.empty());
  EXPECT_EQ(t.moonFractionAtNoon, "Moon's Illuminated Fraction at 12:00pm: 63.78%");
  EXPECT_NE(t.moonRiseTransitSet.find("Moonrise: 23:28"), std::string::npos) << t.moonRiseTransitSet;
  EXPECT_EQ(t.moonAltitudeAtTransit.rfind("Moon's Altitude at Transit: ", 0), 0u);
  ASSERT_TRUE(t.columnsWritten);
  EXPECT_EQ(t.twilightStartColumn, 149);  // 07:27 at 20 columns to the hour
  EXPECT_EQ(t.sunriseColumn, 162);
  // 15:59 is 15.983 hours, or 319.67 columns, so the column is rounded and not cut off.
  EXPECT_EQ(t.sunsetColumn, 320);
  EXPECT_NEAR(t.twilightStartFraction, (7 + 27 / 60.0) / 24, 1e-12);
  EXPECT_NEAR(t.twilightEndFraction, (16 + 38 / 60.0) / 24, 1e-12);
}

TEST(SunMoonRiseSetTexts, TwelveHourClock) {
  int active = 0;
  RiseSetSettings home = Place(51.5, 0.12, 0);
  home.hour24Clock = 0;
  const SunMoonDayTexts t = SunMoonRiseSetTexts(29, 12, 2026, home, active);
  EXPECT_EQ(t.twilight, "Twilight Start: 7:27 am, Civil Twilight: (0h 39m), Twilight End: 4:38 pm");
}

// South of the sun the transit is in the north: the azimuth says so.
TEST(SunMoonRiseSetTexts, TransitAzimuthIsComputed) {
  int active = 0;
  const SunMoonDayTexts t = SunMoonRiseSetTexts(21, 6, 2026, Place(-33.87, -151.21, 10), active);
  // The June sun stands about 23.44° north, which gives 90 - 33.87 - 23.44 = 32.7°. Due north is
  // written as 360.0 here, not 0.0.
  EXPECT_EQ(t.sunAltitudeAtTransit, "Sun's Altitude at Transit: 32.7° (360.0°)");
}

TEST(SunMoonRiseSetTexts, SunUpOrDownAllDay) {
  int active = 0;
  struct Case {
    int month;
    const char* status;
  };
  for (const Case c : {Case{12, ">> Sun constantly below the horizon! <<"},
                       Case{6, ">> Sun constantly above the horizon! <<"}}) {
    // At this latitude the December noon sun is at 90 - 69.65 - 23.44 = -3.1° and the June
    // midnight sun at +3.1°, so neither day has a crossing.
    const SunMoonDayTexts t = SunMoonRiseSetTexts(21, c.month, 2026, Place(69.65, -18.96, 1), active);
    EXPECT_EQ(t.sunStatus, c.status);
    EXPECT_EQ(SunRiseTransitSetLine(t), c.status);
    EXPECT_TRUE(t.sunRiseAzimuth.empty());
    EXPECT_TRUE(t.sunSetAzimuth.empty());
    // No rise or set to count a twilight from.
    EXPECT_EQ(t.twilight, "Twilight Start: N/A, Twilight End: N/A");
    EXPECT_FALSE(t.columnsWritten);
  }
  const SunMoonDayTexts winter = SunMoonRiseSetTexts(21, 12, 2026, Place(69.65, -18.96, 1), active);
  EXPECT_EQ(winter.moonStatus, ">> Moon constantly above the horizon! <<");
}

// At 62.5° north the solstice sun sinks only 4.1° below the horizon, short of civil twilight's 6°.
// At 55° it sinks 11.6°, so a twilight exists and only the zone pushes one end out of the day.
TEST(SunMoonRiseSetTexts, TwilightThroughMidnight) {
  int active = 0;
  // White nights: the civil twilight never ends.
  EXPECT_EQ(SunMoonRiseSetTexts(21, 6, 2026, Place(62.5, 0, 0), active).twilight,
            "Twilight Start: N/A, Twilight End: N/A");
  // A zone far from the place's meridian moves the twilight across
  // midnight: before it in the morning, after it in the evening.
  const SunMoonDayTexts early = SunMoonRiseSetTexts(21, 6, 2026, Place(55, 0, -3), active);
  ASSERT_TRUE(early.fractionsWritten) << early.twilight;
  EXPECT_EQ(early.twilight.rfind("Twilight Start: N/A, Civil Twilight: ", 0), 0u) << early.twilight;
  // The end outside the day is pinned to the day's edge, 0 here and 1 in the evening, though its
  // text says N/A.
  EXPECT_EQ(early.twilightStartFraction, 0);
  const SunMoonDayTexts late = SunMoonRiseSetTexts(21, 6, 2026, Place(55, 0, 2.5), active);
  ASSERT_TRUE(late.fractionsWritten) << late.twilight;
  EXPECT_EQ(late.twilight.substr(late.twilight.size() - 17), "Twilight End: N/A") << late.twilight;
  EXPECT_EQ(late.twilightEndFraction, 1);
}

TEST(SunMoonRiseSetTexts, DaylightActiveOnTheStartDayInTheBand) {
  struct Case {
    double latitude;
    int active;
  };
  for (const Case c : {Case{50, 1}, Case{49, 0}, Case{62, 0}}) {
    RiseSetSettings home = Place(c.latitude, 0, 0);
    home.daylightRule = 0;
    home.daylightStartDay = DayNumberOfYear(29, 3, 2026);
    home.daylightEndDay = DayNumberOfYear(25, 10, 2026);
    home.dstStartHour = 1;
    home.dstEndHour = 2;
    // 7 is neither result, so a written 0 can be told from an argument left alone.
    int active = 7;
    SunMoonRiseSetTexts(29, 3, 2026, home, active);
    EXPECT_EQ(active, c.active) << c.latitude;
    // Outside saving the flag keeps its value.
    active = 7;
    // 1 February is day 32, before the start on day 88.
    SunMoonRiseSetTexts(1, 2, 2026, home, active);
    EXPECT_EQ(active, 7);
  }
}

}  // namespace
}  // namespace orbisal
