// The astronomy object's time scales, frames, sun, moon and planets.
#include "astronomy/epoch1900/U_Astronomy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/DateTime.h"

namespace orbisal {
namespace {

TEST(TAstronomyTest, NormalizeHoursKeepsTwentyFourAndReportsTheCarry) {
  struct Case { double in, out; int carry; };
  const Case cases[] = {{24.0, 24.0, 0}, {-0.5, 23.5, -1}, {49.0, 1.0, 1}, {12.25, 12.25, 0}, {-48.0, 0.0, -1}};
  for (const Case& c : cases) {
    int carry = 99;
    EXPECT_DOUBLE_EQ(NormalizeHours(c.in, carry), c.out) << c.in;
    EXPECT_EQ(carry, c.carry) << c.in;
  }
}

TEST(TAstronomyTest, FormatDegreesMinutesCarriesSixtyMinutesIntoTheDegree) {
  struct Case { double in; const char* text; };
  const Case cases[] = {{12.5, " 12\u00B0 30\u00B4"},
                        {-0.25, "-  0\u00B0 15\u00B4"},
                        {10.999999, " 11\u00B0 00\u00B4"},
                        {-10.999999, "-11\u00B0 00\u00B4"},
                        {-12.5, "-12\u00B0 30\u00B4"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDegreesMinutes(c.in), c.text) << c.in;
}

TEST(TAstronomyTest, LocalTimeAfterMidnightEastOfGreenwichGivesThePreviousUniversalDay) {
  TAstronomy a;
  a.SetDate(EncodeDate(2024, 3, 20));
  a.ZoneHours = 2;
  a.DaylightHours = 0;
  a.SetLocation(SetCoordinatePair(30, 50));
  a.SetLocalTime(0.5 / 24.0);
  EXPECT_NEAR(a.UT, 0.9375 - 1.0, 1e-12);
}

TEST(TAstronomyTest, GreenwichSiderealTimeMatchesMeeus) {
  // Meeus, Astronomical Algorithms, example 12.a: 1987 April 10, 0h UT,
  // mean sidereal time 13h10m46.3668s.
  TAstronomy a;
  a.SetDate(EncodeDate(1987, 4, 10));
  a.ZoneHours = 0;
  a.SetLocation(SetCoordinatePair(0, 51));
  a.SetLocalTime(0);
  EXPECT_NEAR(a.GST * 24.0, 13 + 10 / 60.0 + 46.3668 / 3600.0, 0.5 / 3600.0);
}

TEST(TAstronomyTest, SiderealToTimesInvertsSetLocalTime) {
  TAstronomy a;
  a.SetDate(EncodeDate(2024, 6, 21));
  a.ZoneHours = -5;
  a.DaylightHours = 1;
  a.SetLocation(SetCoordinatePair(-74.006, 40.7128));
  for (double local : {0.1, 0.3, 0.5, 0.7, 0.95}) {
    a.SetLocalTime(local);
    double gst = 0, back = 0, ut = 0;
    a.SiderealToTimes(gst, back, a.LST, ut);
    EXPECT_NEAR(back, local, 1e-6) << local;
  }
}

TEST(TAstronomyTest, TransformsInvertEachOther) {
  TAstronomy a;
  a.SetDate(EncodeDate(2024, 1, 1));
  a.SetLocation(SetCoordinatePair(10, 45));
  a.SetLocalTime(0.3);
  const TCoordinatePair in = SetCoordinatePair(123.4, -21.5);
  for (std::uint8_t system = 1; system <= 5; ++system) {
    TCoordinatePair there, back;
    a.ConvertCoordinates(3, system, in, there);
    a.ConvertCoordinates(system, 3, there, back);
    EXPECT_EQ(there.System, system);
    // The galactic matrix is given to seven digits.
    const double tolerance = system == 5 ? 1e-5 : 1e-9;
    EXPECT_NEAR(back.First, in.First, tolerance) << int(system);
    EXPECT_NEAR(back.Second, in.Second, tolerance) << int(system);
  }
  TCoordinatePair copy;
  a.ConvertCoordinates(0, 3, in, copy);
  EXPECT_EQ(copy.System, 0);
  EXPECT_EQ(copy.First, in.First);
}

TEST(TAstronomyTest, ConvertTimeWorksOnACopy) {
  TAstronomy a;
  a.SetDate(EncodeDate(2024, 1, 1));
  a.ZoneHours = 2;
  a.DaylightHours = 0;
  a.SetLocation(SetCoordinatePair(30, 50));
  a.SetLocalTime(0.25);
  const double ut = a.UT;
  double result = 0;
  std::string text;
  a.ConvertTime(1, 0, 0.9, false, result, text);
  EXPECT_NEAR(result, 0.9 + 2.0 / 24.0, 1e-9);
  EXPECT_EQ(text, "23:36:00");
  EXPECT_EQ(a.UT, ut);
}

TEST(TAstronomyTest, SunMatchesMeeusExample) {
  // Meeus, Astronomical Algorithms, example 25.a: 1992 October 13.0 TD,
  // true longitude 199.90988 degrees, radius vector 0.99766 AU.
  TAstronomy a;
  a.SetDate(EncodeDate(1992, 10, 13));
  a.ZoneHours = 0;
  a.SetLocation(SetCoordinatePair(0, 0));
  a.SetLocalTime(0);
  TSunRec sun;
  a.SunPosition(sun);
  EXPECT_NEAR(sun.Longitude, 199.90988, 0.005);
  EXPECT_NEAR(sun.Distance, 0.99766, 0.0001);
}

TEST(TAstronomyTest, MoonMatchesMeeusExample) {
  // Meeus, Astronomical Algorithms, example 47.a: 1992 April 12.0 TD,
  // longitude 133.162655, latitude -3.229126, parallax 0.991990 degrees,
  // distance 368409.7 km. The shorter 1900 series agrees to a few arcseconds.
  TAstronomy a;
  a.SetDate(EncodeDate(1992, 4, 12));
  a.ZoneHours = 0;
  a.SetLocation(SetCoordinatePair(0, 0));
  a.SetLocalTime(0);
  TMoonRec moon;
  a.MoonPosition(moon);
  EXPECT_NEAR(moon.Ecliptic.First, 133.162655, 0.002);
  EXPECT_NEAR(moon.Ecliptic.Second, -3.229126, 0.001);
  EXPECT_NEAR(moon.HorizontalParallax, 0.991990, 0.0001);
  EXPECT_NEAR(moon.Distance, 368410, 40);
  EXPECT_EQ(moon.Distance, std::round(moon.Distance));
}

TEST(TAstronomyTest, MoonPhaseIsFullAtFullMoonAndZeroAtNewMoon) {
  // Full moon 2024 April 23 23:49 UT, new moon 2024 April 8 18:21 UT.
  TAstronomy a;
  a.ZoneHours = 0;
  a.SetLocation(SetCoordinatePair(0, 0));
  TMoonRec moon;
  a.SetDate(EncodeDate(2024, 4, 23));
  a.SetLocalTime((23 + 49 / 60.0) / 24.0);
  a.MoonPosition(moon);
  EXPECT_GE(moon.Phase, 0.995);
  a.SetDate(EncodeDate(2024, 4, 8));
  a.SetLocalTime((18 + 21 / 60.0) / 24.0);
  a.MoonPosition(moon);
  EXPECT_LE(moon.Phase, 0.005);
}

struct PlanetCase {
  int planet;
  int year, month, day;
  double ra, dec, distance;  // apparent, degrees; AU
  double tolerance;          // degrees
};

TEST(TAstronomyTest, PlanetsMatchReferenceEphemeris) {
  // Apparent right ascension and declination of date at 0h, from Astronomy
  // Engine 2.1.19 (npm "astronomy-engine", checked against JPL Horizons).
  // The epoch-1900 elements with their perturbations are good to about half
  // an arcminute for Jupiter and a minute for Saturn (Meeus AFC ch. 24).
  const PlanetCase cases[] = {
      {3, 2024, 1, 1, 33.6838, 12.2627, 4.48109, 0.02},
      {3, 1990, 7, 1, 110.9264, 22.2592, 6.21331, 0.02},
      {4, 2024, 1, 1, 335.7778, -11.8411, 10.29434, 0.03},
      {4, 1985, 3, 15, 236.3588, -17.5109, 9.44434, 0.03},
      // Venus two hours before inferior conjunction (2023 August 13).
      {1, 2023, 8, 13, 140.7096, 7.3210, 0.28881, 0.02},
      {2, 2024, 6, 1, 22.5448, 8.1758, 1.85925, 0.02},
      {0, 2024, 6, 1, 53.5612, 17.7645, 1.19820, 0.03},
      {5, 2024, 6, 1, 51.8698, 18.5614, 20.55755, 0.03},
      {6, 2024, 6, 1, 0.1942, -1.2796, 30.21232, 0.03},
  };
  TAstronomy a;
  for (const PlanetCase& c : cases) {
    a.SetDate(EncodeDate(c.year, c.month, c.day));
    a.ZoneHours = 0;
    a.DaylightHours = 0;
    a.SetLocation(SetCoordinatePair(0, 51.5));
    a.SetLocalTime(0);
    TPlanetLocRec p;
    a.PlanetPosition(c.planet, p);
    double dra = p.Equatorial.First * 15.0 - c.ra;
    if (dra > 180) dra -= 360;
    if (dra < -180) dra += 360;
    EXPECT_NEAR(dra * std::cos(c.dec * 3.14159265358979 / 180.0), 0, c.tolerance) << p.Planet.Name;
    EXPECT_NEAR(p.Equatorial.Second, c.dec, c.tolerance) << p.Planet.Name;
    EXPECT_NEAR(p.EarthDistance, c.distance, 0.002 * c.distance) << p.Planet.Name;
    EXPECT_TRUE(std::isfinite(p.Geocentric.Second)) << p.Planet.Name;
  }
}

// The eight planets of one instant worked out together give, to the bit,
// the places each planet's own PlanetPosition gives: the elements, the
// Earth's place and the nutation they share are the same numbers.
TEST(TAstronomyTest, PlanetPlacesEqualEachPlanetsPosition) {
  struct Instant {
    int year, month, day;
    double ut;          // fraction of a day
    double longitude;   // east, degrees
    double latitude;
  };
  const Instant instants[] = {
      {2024, 6, 21, 0.375, -0.1278, 51.5074},
      {2023, 8, 13, 0.9166, 151.2, -33.87},  // Venus near inferior conjunction
      {1950, 1, 1, 0.0, 0, 0},
      {2100, 12, 31, 0.999, 179.9, 89.0},
  };
  for (const Instant& i : instants) {
    TAstronomy a;
    a.SetLocation(SetCoordinatePair(i.longitude, i.latitude));
    a.SetDate(EncodeDate(i.year, i.month, i.day));
    a.SetUniversalTime(i.ut);
    std::array<TCoordinatePair, 8> places;
    a.PlanetPlaces(places);
    for (int p = 0; p < 8; ++p) {
      TPlanetLocRec one;
      a.PlanetPosition(p, one);
      EXPECT_EQ(places[static_cast<std::size_t>(p)].First, one.Equatorial.First) << i.year << " planet " << p;
      EXPECT_EQ(places[static_cast<std::size_t>(p)].Second, one.Equatorial.Second) << i.year << " planet " << p;
    }
  }
}

// Pluto has no perturbations and no element rates: every element but the
// mean longitude stays as it is, the mean longitude runs at one daily motion,
// and the place they give is as good as an orbit fixed near 1990 can be:
// within 0.1° of the reference then, drifting by about a degree in sixty
// years either side. Reference: python3-ephem 4.1.4 (Debian), apparent
// geocentric place of date at 0 h UT on 1 January.
TEST(TAstronomyTest, PlutoElementsAreConstant) {
  struct Case {
    int year;
    double ra, dec, distance;  // degrees, degrees, AU
  };
  const Case cases[] = {
      {1930, 110.2375, 21.8760, 40.356}, {1950, 142.9656, 23.2934, 35.551}, {1970, 184.0611, 15.5086, 31.454},
      {1990, 228.8967, -2.2477, 30.214}, {2010, 273.4700, -18.2995, 32.735}, {2024, 302.1342, -22.9901, 35.849},
      {2050, 344.2199, -20.4777, 41.952},
  };
  TAstronomy a;
  TPlanetRec first;
  a.SetDate(EncodeDate(cases[0].year, 1, 1));
  PlanetElements(a, 7, first);
  EXPECT_EQ(first.Name, "PLUTO");
  for (const Case& c : cases) {
    const double date = EncodeDate(c.year, 1, 1);
    a.SetDate(date);
    a.ZoneHours = 0;
    a.DaylightHours = 0;
    a.SetLocation(SetCoordinatePair(0, 51.5));
    a.SetLocalTime(0);
    TPlanetRec e;
    PlanetElements(a, 7, e);
    EXPECT_EQ(e.Perihelion, first.Perihelion) << c.year;
    EXPECT_EQ(e.Eccentricity, first.Eccentricity) << c.year;
    EXPECT_EQ(e.Inclination, first.Inclination) << c.year;
    EXPECT_EQ(e.Node, first.Node) << c.year;
    EXPECT_EQ(e.SemiMajorAxis, first.SemiMajorAxis) << c.year;
    EXPECT_EQ(e.DailyMotion, first.DailyMotion) << c.year;
    const double travelled = std::remainder(e.MeanLongitude - first.MeanLongitude -
                                                first.DailyMotion * (date - EncodeDate(cases[0].year, 1, 1)),
                                            360.0);
    EXPECT_NEAR(travelled, 0, 0.01) << c.year;  // degrees

    TPlanetLocRec p;
    a.PlanetPosition(7, p);
    const double tolerance = 0.1 + 0.025 * std::abs(c.year - 1990);  // degrees
    const double dra = std::remainder(p.Equatorial.First * 15.0 - c.ra, 360.0);
    EXPECT_NEAR(dra * std::cos(c.dec * 3.14159265358979 / 180.0), 0, tolerance) << c.year;
    EXPECT_NEAR(p.Equatorial.Second, c.dec, tolerance) << c.year;
    EXPECT_NEAR(p.EarthDistance, c.distance, 0.01 * c.distance) << c.year;
  }
}

}  // namespace
}  // namespace orbisal
