#include "tools/Countdown.h"

#include <cstdint>

namespace orbisal::tools {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date (Hinnant's
// days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);            // [0, 399]
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::string Field(std::int64_t n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); }

}  // namespace

std::string NewYearCountdownText(const LocalClock& now) {
  const std::int64_t nowMs =
      ((DaysFromCivil(now.year, static_cast<unsigned>(now.month), static_cast<unsigned>(now.day)) * 24 + now.hour) *
           60 +
       now.minute) *
          60000 +
      now.second * 1000 + now.millisecond;
  const std::int64_t targetMs = DaysFromCivil(now.year + 1, 1, 1) * 86'400'000;
  const std::int64_t left = (targetMs - nowMs + 999) / 1000;  // whole seconds, rounded up
  return std::to_string(now.year + 1) + " Countdown: " + Field(left / 86400, " day ", " days ") +
         Field(left % 86400 / 3600, " hr ", " hrs ") + Field(left % 3600 / 60, " min ", " mins ") +
         Field(left % 60, " sec", " secs");
}

}  // namespace orbisal::tools
