#include "tools/RiseTimeBenchmark.h"

#include <gtest/gtest.h>

namespace orbisal::tools {
namespace {

TEST(RiseTimeBenchmark, YearsByMode) {
  const struct {
    int mode, first, years;
  } cases[] = {{0, 2000, 15}, {1, 1965, 50}, {2, 1915, 100}, {5, 1915, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(BenchmarkYears(c.mode).firstYear, c.first) << c.mode;
    EXPECT_EQ(BenchmarkYears(c.mode).years, c.years) << c.mode;
  }
}

TEST(RiseTimeBenchmark, EveryDayOfTheFifteenYearsAndTheMessage) {
  RiseSetSettings london;
  london.latitude = 51.5;
  london.longitude = 0.12;
  int days = 0, lastYear = 0;
  double seconds = -1;
  const int computed = RunRiseTimeBenchmark(0, london, [&days] { ++days; }, [&lastYear](int y) { lastYear = y; }, seconds);
  EXPECT_EQ(computed, 5479);
  EXPECT_EQ(days, 5479);
  EXPECT_EQ(lastYear, 15);
  EXPECT_GE(seconds, 0);
  EXPECT_EQ(BenchmarkMessage(0, 1.23449),
            "15 years of Sun and Moon rise times calculated ...\r\rTime elapsed for computations: 1.234 Seconds.");
  EXPECT_EQ(BenchmarkMessage(7, 0.5).substr(0, 10), "100 years ");
}

}  // namespace
}  // namespace orbisal::tools
