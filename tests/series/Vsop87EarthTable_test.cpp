// The Earth's VSOP87D terms as tables, amplitudes in units of 1e-8: block
// sizes and leading terms of the published file (VSOP87D.ear).
#include "series/Vsop87EarthTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace orbisal::series {
namespace {

TEST(Vsop87EarthTable, BlocksHaveThePublishedSizes) {
  const std::size_t sizes[3][6] = {
      {559, 341, 142, 22, 11, 5},  // L
      {184, 99, 49, 11, 5, 0},     // B: no T^5 block
      {526, 292, 139, 27, 10, 3},  // R
  };
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Vsop87EarthTerms(c, k).size(), sizes[c][k]) << c << " " << k;
  EXPECT_TRUE(Vsop87EarthTerms(3, 0).empty());
  EXPECT_TRUE(Vsop87EarthTerms(0, 6).empty());
  EXPECT_TRUE(Vsop87EarthTerms(-1, 0).empty());
  EXPECT_TRUE(Vsop87EarthTerms(0, -1).empty());
}

TEST(Vsop87EarthTable, TermsAreThePublishedDecimalsScaledBy1e8) {
  const struct {
    int coordinate, power, index;
    long double a, b, c;
  } cases[] = {
      {0, 0, 0, 175347045.673L, 0.0L, 0.0L},
      {0, 0, 1, 3341656.456L, 4.66925680417L, 6283.07584999140L},
      {0, 1, 0, 628331966747.491L, 0.0L, 0.0L},
      {0, 3, 1, 34.955L, 0.0L, 0.0L},               // the constant term stands second
      {0, 4, 0, 114.084L, 3.14159265359L, 0.0L},     // subtracted: phase pi
      {1, 0, 60, 1.039L, 3.14159265359L, 0.0L},      // B's constant term, 61st
      {2, 0, 0, 100013988.799L, 0.0L, 0.0L},
  };
  for (const auto& c : cases) {
    const auto block = Vsop87EarthTerms(c.coordinate, c.power);
    ASSERT_LT(static_cast<std::size_t>(c.index), block.size());
    const Vsop87TableTerm& term = block[static_cast<std::size_t>(c.index)];
    // Exactly the nearest extended values to the scaled decimals.
    EXPECT_EQ(term.amplitude, c.a) << c.coordinate << " " << c.power << " " << c.index;
    EXPECT_EQ(term.phase, c.b) << c.coordinate << " " << c.power << " " << c.index;
    EXPECT_EQ(term.frequency, c.c) << c.coordinate << " " << c.power << " " << c.index;
  }
}

}  // namespace
}  // namespace orbisal::series
