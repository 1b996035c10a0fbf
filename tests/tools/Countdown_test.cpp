#include "tools/Countdown.h"

#include <gtest/gtest.h>

namespace orbisal::tools {
namespace {

TEST(Countdown, CountsTheTimeLeftRoundedUp) {
  const std::pair<LocalClock, const char*> cases[] = {
      {{2019, 12, 30, 21, 30, 15, 400}, "2020 Countdown: 1 day 2 hrs 29 mins 45 secs"},
      {{2019, 12, 31, 23, 59, 59, 500}, "2020 Countdown: 0 days 0 hrs 0 mins 1 sec"},
      // At a clock second of 0: 119.5 s are left, shown as two minutes.
      {{2019, 12, 31, 23, 58, 0, 500}, "2020 Countdown: 0 days 0 hrs 2 mins 0 secs"},
      {{2020, 1, 1, 0, 0, 0, 200}, "2021 Countdown: 366 days 0 hrs 0 mins 0 secs"},
      {{2021, 1, 1, 0, 0, 0, 0}, "2022 Countdown: 365 days 0 hrs 0 mins 0 secs"},
      {{2021, 12, 30, 22, 58, 59, 0}, "2022 Countdown: 1 day 1 hr 1 min 1 sec"},
  };
  for (const auto& [clock, text] : cases) EXPECT_EQ(NewYearCountdownText(clock), text);
}

}  // namespace
}  // namespace orbisal::tools
