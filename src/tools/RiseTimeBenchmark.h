#pragma once

// The About tab's hidden timing test: every day of the last 15, 50 or 100
// years up to 2014 gets the Sun's rise, transit and set text and the
// Moon's rise, transit and set table, as the displays compute them, and
// the whole run is timed on the steady clock.

#include <functional>
#include <string>

#include "astronomy/texts/RiseSetTexts.h"

namespace orbisal::tools {

struct BenchmarkSpan {
  int firstYear;
  int years;
};
// Mode 0: 2000 to 2014; 1: 1965 to 2014; any other: 1915 to 2014.
BenchmarkSpan BenchmarkYears(int mode);

// Runs the test for `mode` at the home place: `afterDay` after every day
// (the window lets its events run there), `afterYear(yearsDone)` after
// every year. Returns the number of days computed; `seconds` the time.
int RunRiseTimeBenchmark(int mode, const RiseSetSettings& home, const std::function<void()>& afterDay,
                         const std::function<void(int yearsDone)>& afterYear, double& seconds);

// "15 years of Sun and Moon rise times calculated ...\r\rTime elapsed for
// computations: 1.234 Seconds."
std::string BenchmarkMessage(int mode, double seconds);

}  // namespace orbisal::tools
