// The Earth's VSOP87D series as the sun's position sums them, against the
// check values published with VSOP87 (vsop87.chk, version D, Earth).
#include "astronomy/formulas/Vsop87Earth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astronomy/calendar/JulianDay.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

TEST(Vsop87Earth, PublishedCheckValues) {
  struct Case { long double jd, l, b, r; };  // l, b radians, r au
  constexpr Case cases[] = {
      {2451545.0L, 1.7519238681L, -.0000039656L, .9833276819L},
      {2415020.0L, 1.7391225563L, -.0000005679L, .9832689778L},
      {2378495.0L, 1.7262638916L, .0000002083L, .9832274321L},
      {2341970.0L, 1.7134419105L, .0000025051L, .9831498441L},
      {2305445.0L, 1.7006065938L, -.0000016359L, .9831254376L},
      {2268920.0L, 1.6877624960L, -.0000020340L, .9830816756L},
      {2232395.0L, 1.6750110961L, .0000037879L, .9830754409L},
      {2195870.0L, 1.6622048657L, .0000015133L, .9830942385L},
      {2159345.0L, 1.6495143197L, -.0000013003L, .9830440397L},
      {2122820.0L, 1.6367193623L, -.0000031292L, .9830331815L}};
  for (const Case& c : cases) {
    TVSOPEarth earth;
    earth.SetDate(JulianDayToDateTime(c.jd));
    const long double L = earth.Longitude();
    const long double turn = 2 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(L - turn * std::floor(L / turn), c.l, 1e-10L) << c.jd;
    EXPECT_NEAR(earth.Latitude(), c.b, 1e-10L) << c.jd;
    EXPECT_NEAR(earth.Radius(), c.r, 1e-10L) << c.jd;
  }
}

TEST(Vsop87Earth, AtJ2000WithTheFK5Correction) {
  // At J2000.0 (t = 0) the FK5 correction moves the longitude by -0.09033"
  // plus a term in tan B of a few millionths of an arcsecond.
  EXPECT_EQ(VsopEpoch, EncodeDate(2000, 1, 1));
  TVSOPEarth earth;
  earth.SetDate(VsopEpoch + 0.5);
  EXPECT_EQ(earth.MillenniaFromJ2000(), 0.0L);
  const HeliocentricPosition p = EarthHeliocentric(36526.5);
  EXPECT_GE(p.L, 0.0L);
  EXPECT_LT(p.L, 360.0L);
  EXPECT_NEAR(p.L - earth.Longitude() * 180 / std::numbers::pi_v<long double>, -0.09033L / 3600,
              0.0001L / 3600);
  EXPECT_LT(std::fabs(p.B) * 3600, 2.0L);
  EXPECT_EQ(p.R, earth.Radius());
}

TEST(Vsop87Earth, LookupsPastABlockGiveZeroTerms) {
  // 559 terms in the longitude's T^0 block; the latitude has no T^5 block.
  TVSOPEarth earth;
  TVSOPTerm term;
  earth.LongitudeTerm(0, 0, term);
  EXPECT_EQ(term.A, 175347045.673L);
  earth.LongitudeTerm(558, 0, term);
  EXPECT_NE(term.A, 0.0L);
  earth.LongitudeTerm(559, 0, term);
  EXPECT_EQ(term.A, 0.0L);
  earth.LatitudeTerm(0, 5, term);
  EXPECT_EQ(term.A, 0.0L);
  earth.RadiusTerm(-1, 0, term);
  EXPECT_EQ(term.A, 0.0L);
  earth.RadiusTerm(0, 0, term);
  EXPECT_EQ(term.A, 100013988.799L);
}

}  // namespace
}  // namespace orbisal
