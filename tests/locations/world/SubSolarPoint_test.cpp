#include "locations/world/SubSolarPoint.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

// At 12:00 UTC the sun stands over Greenwich's meridian shifted by the
// equation of time (June solstice: the sun 1.7 minutes late, so 0.4° east;
// early November: 16.4 minutes early, 4.1° west), and its latitude is the
// declination.
TEST(SubSolarPoint, SolsticeEquinoxAndNovemberNoons) {
  struct Case {
    int year, month, day;
    double latitude, longitude;  // degrees, tolerance 0.3
  };
  for (const Case c : {Case{2026, 6, 21, 23.44, 0.4}, Case{2026, 11, 3, -15.2, -4.1}, Case{2026, 3, 20, -0.1, 1.8}}) {
    const GeoPoint p = SubSolarPoint(EncodeDate(c.year, c.month, c.day) + 0.5);
    EXPECT_NEAR(p.latitude, c.latitude, 0.3) << c.month;
    EXPECT_NEAR(p.longitude, c.longitude, 0.3) << c.month;
  }
}

}  // namespace
}  // namespace orbisal
