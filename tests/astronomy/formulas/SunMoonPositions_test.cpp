// Sun and moon positions against Meeus, Astronomical Algorithms, examples
// 25.b (sun, full VSOP87 series) and 47.a (moon).
#include "astronomy/formulas/SunMoonPositions.h"

#include <gtest/gtest.h>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Nutation.h"

namespace orbisal {
namespace {

constexpr long double kArcsecond = 1.0L / 3600.0L;     // degrees
constexpr long double kSecondOfTime = 15.0L / 3600.0L; // degrees

TEST(SunCoordinates, Example25b) {
  // 1992 October 13.0 TD: FK5 longitude 199 54' 26.18", nutation +15.908",
  // aberration -20.539", beta = +0.72", R = 0.99760853 AU,
  // alpha = 13h 13m 30.749s, delta = -7 47' 01.74".
  const TBodyPosition sun = SunCoordinates(JulianDayToDateTime(2448908.5L));
  EXPECT_NEAR(sun.Longitude, 199.0L + 54.0L / 60 + (26.18L + 15.908L - 20.539L) / 3600,
              0.01L * kArcsecond);
  EXPECT_NEAR(sun.Latitude / kArcsecond, 0.72L, 0.01L);
  EXPECT_NEAR(sun.Distance / kKilometresPerAU, 0.99760853L, 1e-8L);
  EXPECT_NEAR(sun.RightAscension, (13 * 3600 + 13 * 60 + 30.749L) * kSecondOfTime,
              0.002L * kSecondOfTime);
  EXPECT_NEAR(sun.Declination, -(7.0L + 47.0L / 60 + 1.74L / 3600), 0.02L * kArcsecond);
}

TEST(MoonCoordinates, Example47a) {
  // 1992 April 12.0 TD: geometric lambda = 133.162655, beta = -3.229126,
  // distance 368409.7 km; apparent lambda = 133.167265, alpha = 134.688470,
  // delta = 13.768368 degrees. The example takes the second edition's mean
  // elements and the full nutation series; the first edition's elements used
  // here put L', D, M' and F up to 6e-6 degree higher, and the 31 nutation
  // terms differ from the full series by about 0.02".
  const double t = JulianDayToDateTime(2448724.5L);
  const TBodyPosition moon = MoonCoordinates(t);
  EXPECT_NEAR(moon.Longitude - NutationAndObliquity(t).DeltaPsi, 133.162655L, 6e-6L);
  EXPECT_NEAR(moon.Latitude, -3.229126L, 2e-6L);
  EXPECT_NEAR(moon.Distance, 368409.7L, 0.1L);
  EXPECT_NEAR(moon.Longitude, 133.167265L, 0.05L * kArcsecond);
  EXPECT_NEAR(moon.RightAscension, 134.688470L, 0.05L * kArcsecond);
  EXPECT_NEAR(moon.Declination, 13.768368L, 0.05L * kArcsecond);
}

TEST(BodyPositions, RightAscensionWestOfTheEquinoxIsNegative) {
  // 1992 March 15: the sun, a few degrees before the March equinox, has a right
  // ascension of about -23 minutes of time, reported below 0, not near 360.
  const TBodyPosition sun = SunCoordinates(JulianDayToDateTime(2448696.5L));
  EXPECT_LT(sun.RightAscension, 0.0L);
  EXPECT_GT(sun.RightAscension, -90.0L);
}

TEST(Distances, TheSunsDistanceIsThatOfItsPlace) {
  for (double t = 100.0; t < 80000; t += 997.3)
    EXPECT_NEAR(static_cast<double>(SunDistanceAU(t)), static_cast<double>(SunCoordinates(t).Distance / kKilometresPerAU),
                1e-15)
        << t;
}

TEST(Distances, StayWithinTheirPublishedRanges) {
  // Sun 0.983 to 1.017 AU, moon 356000 to 407000 km, sampled every 5.3 days
  // over 2020-2030.
  for (double t = JulianDayToDateTime(2458849.5L); t < JulianDayToDateTime(2462502.5L); t += 5.3) {
    const long double au = SunDistanceAU(t);
    EXPECT_GT(au, 0.983L);
    EXPECT_LT(au, 1.017L);
    const long double km = MoonDistanceKm(t);
    EXPECT_GT(km, 356000.0L);
    EXPECT_LT(km, 407000.0L);
  }
}

}  // namespace
}  // namespace orbisal
