// The dispatcher by planet index, against the values of the check file
// (vsop87.chk, JD 2451545.0, 10 decimals) and the Pluto series.
#include "series/PlanetHeliocentric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orbisal::series {
namespace {

TEST(PlanetHeliocentric, EachIndexGivesItsPlanet) {
  const struct {
    std::int32_t index;
    double l, b, r;  // rad, rad, au; Pluto: degrees, degrees, au
    double tolerance;
  } cases[] = {
      {0, 4.4293481036, -0.0527573409, 0.4664714751, 1e-10},  // Mercury
      {1, 3.1870221833, 0.0569782849, 0.7202129253, 1e-10},   // Venus
      {2, 1.7519238681, -0.0000039656, 0.9833276819, 1e-10},  // Earth
      {3, 6.2735389983, -0.0247779824, 1.3912076925, 1e-10},  // Mars
      {4, 0.6334614186, -0.0205001039, 4.9653813154, 1e-10},  // Jupiter
      {5, 0.7980038761, -0.0401984149, 9.1838483715, 1e-10},  // Saturn
      {6, 5.5225485803, -0.0119527838, 19.9240482667, 1e-10}, // Uranus
      {7, 5.3045629252, 0.0042236789, 30.1205328392, 1e-10},  // Neptune
      {8, 250.545460, 11.161389, 30.223583, 1e-6},            // Pluto
  };
  for (const auto& c : cases) {
    double l = 0, b = 0, r = 0;
    PlanetHeliocentric(c.index, l, b, 0.0, r);
    EXPECT_NEAR(l, c.l, c.tolerance) << "index " << c.index;
    EXPECT_NEAR(b, c.b, c.tolerance) << "index " << c.index;
    EXPECT_NEAR(r, c.r, c.tolerance) << "index " << c.index;
  }
}

// Saturn's radius vector is complete only after both of its routines.
TEST(PlanetHeliocentric, SaturnRadiusHasAllSixBlocks) {
  double l = 0, b = 0, r = 0;
  PlanetHeliocentric(5, l, b, -1.0, r);
  EXPECT_NEAR(l, -212.7176806, 1e-7);   // rad, not reduced
  EXPECT_NEAR(b, -0.03508718508, 1e-11);  // rad
  EXPECT_NEAR(r, 9.019051845, 1e-9);    // au
}

TEST(PlanetHeliocentric, IndexOutOfRangeWritesNothing) {
  for (std::int32_t index : {9, -1, 100, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max()}) {
    double l = 1.5, b = -2.5, r = 3.5;
    PlanetHeliocentric(index, l, b, 0.0, r);
    EXPECT_EQ(l, 1.5) << "index " << index;
    EXPECT_EQ(b, -2.5) << "index " << index;
    EXPECT_EQ(r, 3.5) << "index " << index;
  }
}

}  // namespace
}  // namespace orbisal::series
