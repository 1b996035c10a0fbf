#pragma once

// How far the selected date lies from the statistics reference date: the
// day count, weekends and working days, the day of the year and the days
// left, and how many of each weekday the span (both ends included) holds.

#include <array>
#include <string>

#include "platform/DateTime.h"

namespace orbisal {

struct WeekdayCounts {
  std::array<int, 7> counts{};  // Monday .. Sunday
  int workingDays = 0;
  std::string text;  // "[5/3/2019] Mon: 1, Tue: 1, ... [11/3/2019]"
};

// span: signed days from the reference date to the selected date.
WeekdayCounts CountWeekdaysBetween(int span, int selectedWeekday, CivilDate reference, CivilDate selected);

struct DateStatisticsTexts {
  std::string weekdayText;  // Label109 while no news ticker is shown
  std::string line;         // "Days: 6, Weekends: 1, Working Days: 5 (1 Week, 0 Days), Day: 70-295"
};

DateStatisticsTexts DateStatistics(CivilDate reference, CivilDate selected);

}  // namespace orbisal
