// Pluto's 43-term series at the reference epochs, values to six decimals.
#include "series/PlutoPosition.h"

#include <gtest/gtest.h>

namespace orbisal::series {
namespace {

TEST(PlutoPosition, MatchesReferenceValues) {
  const struct {
    double t;  // Julian centuries from J2000.0
    double l, b, r;  // degrees, degrees, au
  } cases[] = {
      {0.0, 250.545460, 11.161389, 30.223583},   // JD 2451545.0
      {1.0, 392.114777, -16.800103, 48.933247},  // JD 2488070.0: l above 360, not reduced
      {-1.0, 77.150090, -9.578372, 46.960469},   // JD 2415020.0
  };
  for (const auto& c : cases) {
    // Whatever the variables held before does not matter.
    double l = 1e300, b = -1e300, r = 0.0;
    PlutoPosition(l, b, r, c.t);
    EXPECT_NEAR(l, c.l, 1e-6) << "t = " << c.t;
    EXPECT_NEAR(b, c.b, 1e-6) << "t = " << c.t;
    EXPECT_NEAR(r, c.r, 1e-6) << "t = " << c.t;
  }
}

}  // namespace
}  // namespace orbisal::series
