// Precession of ecliptic coordinates from J2000.0, against Meeus,
// Astronomical Algorithms, example 21.c.
#include "series/EclipticPrecession.h"

#include <gtest/gtest.h>

namespace orbisal::series {
namespace {

TEST(EclipticPrecession, Example21c) {
  // Venus at 2000.0, carried to -214 June 30.0 (JDE 1643074.5).
  double longitude = 149.48194, latitude = 1.76549;
  PrecessEclipticFromJ2000(longitude, latitude, (1643074.5 - 2451545.0) / 36525.0);
  EXPECT_NEAR(longitude, 118.704, 0.0005);
  EXPECT_NEAR(latitude, 1.615, 0.0005);
}

TEST(EclipticPrecession, AtJ2000NothingMovesAndALongitudeStaysInOneTurn) {
  double longitude = 359.9999, latitude = -12.5;
  PrecessEclipticFromJ2000(longitude, latitude, 0);
  EXPECT_NEAR(longitude, 359.9999, 1e-9);
  EXPECT_NEAR(latitude, -12.5, 1e-9);
  // A century later a point of the ecliptic has gained about 1.397 degrees.
  longitude = 359.5, latitude = 0;
  PrecessEclipticFromJ2000(longitude, latitude, 1);
  EXPECT_NEAR(longitude, 0.897, 0.002);
}

}  // namespace
}  // namespace orbisal::series
