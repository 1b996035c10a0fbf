#include "planets/NextFriday13th.h"

#include <gtest/gtest.h>

namespace orbisal::planets {
namespace {

TEST(NextFriday13th, FindsTheFirstOnOrAfterTheDate) {
  const struct {
    std::uint16_t day, month, year;
    MonthOfYear want;
  } cases[] = {
      {13, 9, 2024, {9, 2024}},   // the day itself counts
      {14, 9, 2024, {12, 2024}},  // the day after: this month's 13th is past
      {1, 9, 2024, {9, 2024}},
      {5, 2, 2025, {6, 2025}},    // 2025 has only the one, in June
      {14, 6, 2025, {2, 2026}},
      {20, 12, 2026, {8, 2027}},  // across the year's end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextFriday13th(c.day, c.month, c.year), c.want) << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
}  // namespace orbisal::planets
