#include "tools/RiseTimeBenchmark.h"

#include <chrono>
#include <cstdio>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "astronomy/texts/RiseSetTable.h"
#include "platform/ClassicFormat.h"

namespace orbisal::tools {

BenchmarkSpan BenchmarkYears(int mode) {
  switch (mode) {
    case 0: return {2000, 15};
    case 1: return {1965, 50};
    default: return {1915, 100};
  }
}

int RunRiseTimeBenchmark(int mode, const RiseSetSettings& home, const std::function<void()>& afterDay,
                         const std::function<void(int)>& afterYear, double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  const BenchmarkSpan span = BenchmarkYears(mode);
  TAstronomy astronomy;
  int daylightActive = 0;
  int days = 0;
  for (int year = span.firstYear; year <= 2014; ++year) {
    const int weekday = WeekdayOfJanuaryFirst(year);
    for (int month = 1; month <= 12; ++month) {
      const int length = DaysInMonthOfYear(month, year);
      for (int day = 1; day <= length; ++day) {
        SunRiseSetResult sun;
        SunRiseSetText(home, daylightActive, weekday, day, month, year, 0, false, sun);
        RiseSetTableResult moon;
        RiseSetTable(astronomy, home, daylightActive, day, month, moon, true, true, 1, year);
        ++days;
        if (afterDay) afterDay();
      }
    }
    if (afterYear) afterYear(year - span.firstYear + 1);
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return days;
}

std::string BenchmarkMessage(int mode, double seconds) {
  return std::to_string(BenchmarkYears(mode).years) +
         " years of Sun and Moon rise times calculated ...\r\rTime elapsed for computations: " +
         ClassicFormat("%1.3f Seconds.", seconds);
}

}  // namespace orbisal::tools
