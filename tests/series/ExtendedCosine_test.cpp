// The series' extended-precision cosine and sine against published values
// and against the C library's long double functions.
#include "series/ExtendedCosine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbisal::series {
namespace {

// One unit in the last place of the 80-bit format at 1 (or of the
// platform's long double, where that is coarser).
constexpr long double kUlp = std::max(0x1p-63L, std::numeric_limits<long double>::epsilon());

TEST(ExtendedCosine, KnownValues) {
  const struct {
    long double x;
    long double cos, sin;
  } cases[] = {
      {0.0L, 1.0L, 0.0L},
      // cos 1, sin 1 (Abramowitz & Stegun, table 4.6, to 20 digits)
      {1.0L, 0.54030230586813971740L, 0.84147098480789650665L},
      {-1.0L, 0.54030230586813971740L, -0.84147098480789650665L},
      // pi/3, pi/2, pi to 21 digits: cos and sin of the rounded argument
      // differ from the exact values by less than the argument's rounding.
      {1.04719755119659774615L, 0.5L, 0.86602540378443864676L},
      {1.57079632679489661923L, 0.0L, 1.0L},
      {3.14159265358979323846L, -1.0L, 0.0L},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(ExtendedCos(c.x) - c.cos), 0.0, static_cast<double>(4 * kUlp)) << c.x;
    EXPECT_NEAR(static_cast<double>(ExtendedSin(c.x) - c.sin), 0.0, static_cast<double>(4 * kUlp)) << c.x;
  }
}

// Over the arguments the series produce (up to about 4e5 rad per
// millennium) and well beyond, the result stays within a few units of the
// 80-bit format of the C library's cosl and sinl.
TEST(ExtendedCosine, AgreesWithTheLibraryOverAWideRange) {
  long double worstCos = 0.0L;
  long double worstSin = 0.0L;
  for (int i = -50000; i <= 50000; ++i) {
    for (long double scale : {1e-6L, 1.0L, 2.1L, 137.0L, 26087.9L, 4.2e5L, 3.0e7L}) {
      const long double x = i * scale * 0.7853981633974483096L + 0.1234567L * (i % 7);
      worstCos = std::fmax(worstCos, std::fabs(ExtendedCos(x) - std::cos(x)));
      worstSin = std::fmax(worstSin, std::fabs(ExtendedSin(x) - std::sin(x)));
    }
  }
  EXPECT_LT(static_cast<double>(worstCos), static_cast<double>(8 * kUlp));
  EXPECT_LT(static_cast<double>(worstSin), static_cast<double>(8 * kUlp));
}

// Beyond 2^33 the library reduces the argument; from 2^63 on the result is 0.
TEST(ExtendedCosine, HugeArguments) {
  const struct {
    long double x;
    long double cos, sin;
  } cases[] = {
      {0x1p40L, std::cos(0x1p40L), std::sin(0x1p40L)},
      {-0x1.fffffffffffffffep62L, std::cos(-0x1.fffffffffffffffep62L), std::sin(-0x1.fffffffffffffffep62L)},
      {0x1p63L, 0.0L, 0.0L},
      {-0x1p63L, 0.0L, 0.0L},
      {1e300L, 0.0L, 0.0L},
      {HUGE_VALL, 0.0L, 0.0L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtendedCos(c.x), c.cos) << c.x;
    EXPECT_EQ(ExtendedSin(c.x), c.sin) << c.x;
  }
  EXPECT_TRUE(std::isnan(ExtendedCos(NAN)));
}

}  // namespace
}  // namespace orbisal::series
