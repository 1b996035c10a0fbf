// Nutation and sidereal time against Meeus, Astronomical Algorithms,
// examples 22.a, 12.a and 12.b.
#include "astronomy/formulas/Nutation.h"

#include <gtest/gtest.h>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"

namespace orbisal {
namespace {

constexpr long double kArcsecond = 1.0L / 3600.0L;         // degrees
constexpr long double kSecondOfTime = 15.0L / 3600.0L;      // degrees

double DateTime(long double julianDay) { return JulianDayToDateTime(julianDay); }

TEST(Nutation, Example22a) {
  // 1987 April 10, 0 h TD: dpsi = -3.788", deps = +9.443", eps = 23 26' 36.850".
  const Nutation n = NutationAndObliquity(DateTime(2446895.5L));
  EXPECT_NEAR(n.DeltaPsi / kArcsecond, -3.788L, 0.005L);
  EXPECT_NEAR(n.Epsilon, 23.0L + 26.0L / 60 + 36.850L / 3600, 0.005L * kArcsecond);
}

TEST(SiderealTime, Examples12aAnd12b) {
  // 12.a: 1987 April 10, 0 h UT, apparent sidereal time 13h 10m 46.1351s.
  EXPECT_NEAR(GreenwichSiderealTime(DateTime(2446895.5L)),
              (13 * 3600 + 10 * 60 + 46.1351L) * kSecondOfTime, 0.002L * kSecondOfTime);
  // 12.b: 1987 April 10, 19h 21m 0s UT, mean sidereal time 8h 34m 57.0896s; the
  // apparent time differs from it by the equation of the equinoxes.
  const double t = DateTime(2446896.30625L);
  const Nutation n = NutationAndObliquity(t);
  const long double mean = GreenwichSiderealTime(t) - n.DeltaPsi * CosDeg(n.Epsilon);
  EXPECT_NEAR(mean, (8 * 3600 + 34 * 60 + 57.0896L) * kSecondOfTime, 0.001L * kSecondOfTime);
}

TEST(SiderealTime, AtJ2000IsTheMeanValuePlusTheEquationOfTheEquinoxes) {
  const long double gst = GreenwichSiderealTime(36526.5);
  EXPECT_NEAR(gst, 280.46061837L, 0.005L);
}

}  // namespace
}  // namespace orbisal
