#include "astronomy/formulas/AngleHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbisal {
namespace {

constexpr long double kExtendedTolerance = 1e-16L;  // degrees, a few units of the last place at 360

TEST(AngleHelpers, ArcTan2DegCoversMinus90To270) {
  struct Case {
    long double y, x, expected;
  };
  const Case cases[] = {{1, -1, 135}, {-1, -1, 225}, {-1, 1, -45}, {1, 1, 45},  {0, 1, 0},
                        {0, -1, 180}, {1, 0, 90},    {-1, 0, -90}, {0, 0, 0},   {-1e-30L, -1, 180}};
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(ArcTan2Deg(c.y, c.x)), static_cast<double>(c.expected), 1e-12)
        << static_cast<double>(c.y) << ", " << static_cast<double>(c.x);
  }
}

TEST(AngleHelpers, InverseFunctionsInDegrees) {
  EXPECT_NEAR(static_cast<double>(ArcCosDeg(0) - 90), 0, kExtendedTolerance);
  EXPECT_NEAR(static_cast<double>(ArcSinDeg(0.5L) - 30), 0, kExtendedTolerance);
  EXPECT_NEAR(static_cast<double>(ArcSinDeg(1)), 90, kExtendedTolerance);
  EXPECT_NEAR(static_cast<double>(ArcSinDeg(-1)), -90, kExtendedTolerance);
  EXPECT_NEAR(static_cast<double>(ArcCosDeg(-1)), 180, kExtendedTolerance);
  EXPECT_NEAR(static_cast<double>(ArcCosDeg(0.5L) - 60), 0, 1e-15);
  EXPECT_TRUE(std::isnan(ArcSin(1.5L)));
}

TEST(AngleHelpers, TrigonometryInDegreesAtKnownAngles) {
  const long double half = 0.5L, root3half = std::sqrt(3.0L) / 2;
  struct Case {
    long double x, sin, cos;
  };
  const Case cases[] = {{30, half, root3half}, {150, half, -root3half}, {-30, -half, root3half},
                        {390, half, root3half}, {240, -root3half, -half}, {-720, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(SinDeg(c.x)), static_cast<double>(c.sin), 1e-15) << static_cast<double>(c.x);
    EXPECT_NEAR(static_cast<double>(CosDeg(c.x)), static_cast<double>(c.cos), 1e-15) << static_cast<double>(c.x);
  }
  EXPECT_NEAR(static_cast<double>(TanDeg(45)), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(TanDeg(-405)), -1, 1e-15);
  EXPECT_NEAR(static_cast<double>(DegToRad(180) - kPi), 0, 1e-18);
  EXPECT_NEAR(static_cast<double>(RadToDeg(kHalfPi) - 90), 0, 1e-15);
}

TEST(AngleHelpers, AdjustedModRunsFrom1ToB) {
  struct Case {
    int a, b, expected;
  };
  const Case cases[] = {{24, 12, 12}, {25, 12, 1}, {0, 60, 60}, {12, 12, 12},
                        {-1, 12, 11}, {-13, 12, 11}, {61, 60, 1}, {1, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(AdjustedMod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

}  // namespace
}  // namespace orbisal
