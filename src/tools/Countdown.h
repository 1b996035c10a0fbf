#pragma once

// The Clocks tab's countdown to the next New Year at local clock time:
// "2020 Countdown: 1 day 2 hrs 29 mins 45 secs". Every field comes from the
// time left rounded up to a whole second, so the line never runs a minute
// short at a clock second of 0.

#include <string>

namespace orbisal::tools {

struct LocalClock {
  int year, month, day, hour, minute, second, millisecond;
};

std::string NewYearCountdownText(const LocalClock& now);

}  // namespace orbisal::tools
