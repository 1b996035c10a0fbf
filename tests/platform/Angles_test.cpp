#include "platform/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace orbisal {
namespace {

static_assert(std::is_same_v<decltype(PutIn360(1.0)), double>);
static_assert(std::is_same_v<decltype(PutIn360(1.0L)), long double>);

TEST(Angles, PutIn360ReducesToOneTurn) {
  struct Case {
    long double x, expected;
  };
  const Case cases[] = {{0, 0},      {360, 0},      {540, 180},    {-90, 270},   {720.5L, 0.5L},
                        {-1e-20L, 360}, {180, 180}, {-180, 180},   {900, 180},  {-719.25L, 0.75L},
                        {1e6L, 280}, {359.999L, 359.999L}};
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(PutIn360(c.x)), static_cast<double>(c.expected), 1e-9)
        << static_cast<double>(c.x);
  }
  EXPECT_EQ(PutIn360(-1e-20L), 360.0L);  // the tiny negative amount is lost at extended precision
  EXPECT_EQ(PutIn360(-90.0L), 270.0L);
  // Angles no date reaches come back at once instead of looping.
  EXPECT_TRUE(std::isnan(PutIn360(-std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(PutIn360(std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isfinite(PutIn360(-1e25L)));
}

// In double the remainder is as exact as in long double: an angle already in
// the turn comes back unchanged (not rounded through 360 + x), and a whole
// number of turns gives +0 from either side.
TEST(Angles, PutIn360InDoubleGivesTheExactRemainder) {
  const struct {
    double x, expected;
  } cases[] = {{0.1, 0.1},       {359.999, 359.999},          {1e6 + 0.1, (1e6 + 0.1) - 999720.0},
               {-0.1, 360 - 0.1}, {-719.25, 0.75},            {720.5, 0.5},
               {-1e-20, 360},     {-360, 0},                  {-0.0, 0},
               {1080, 0},         {-1e6 - 0.1, 999720.0 + 360 - (1e6 + 0.1)}};
  for (const auto& c : cases) {
    EXPECT_EQ(PutIn360(c.x), c.expected) << c.x;
    EXPECT_FALSE(std::signbit(PutIn360(c.x))) << c.x;
  }
}

}  // namespace
}  // namespace orbisal
