#include "calendar/DateStatistics.h"

#include <algorithm>
#include <cstdlib>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/library/LunarLibrary.h"

namespace orbisal {

namespace {

constexpr CalendarMode kGregorian{0, 0};

std::string Bracketed(CivilDate d) {
  return "[" + std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year) + "]";
}

int WeekdayOf(CivilDate d) { return WeekdayFromMonday(EncodeDate(d.year, d.month, d.day)); }

}  // namespace

WeekdayCounts CountWeekdaysBetween(int span, int selectedWeekday, CivilDate reference, CivilDate selected) {
  WeekdayCounts result;
  const int length = std::abs(span);
  const int first = span >= 0 ? WeekdayOf(reference) : selectedWeekday;
  for (int t = 0; t < 7; ++t) {
    result.counts[static_cast<std::size_t>((first + t) % 7)] = t <= length ? (length - t) / 7 + 1 : 0;
  }
  for (int k = 0; k < 5; ++k) result.workingDays += result.counts[static_cast<std::size_t>(k)];

  int largest = 0;
  for (int c : result.counts) largest = std::max(largest, c);
  static constexpr const char* kLong[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static constexpr const char* kShort[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  std::string text = Bracketed(reference) + " ";
  for (std::size_t k = 0; k < 7; ++k) {
    const std::string count = std::to_string(result.counts[k]);
    const bool last = k == 6;
    if (largest < 10) {
      text += std::string(kLong[k]) + ": " + count + (last ? "" : ", ");
    } else if (largest < 100) {
      text += std::string(kShort[k]) + ": " + count + (last ? "" : ", ");
    } else if (largest < 1000) {
      text += std::string(kShort[k]) + ": " + count + (last ? "" : ",");
    } else {
      text += std::string(kShort[k]) + ":" + count + (last ? "" : ",");
    }
  }
  result.text = text + " " + Bracketed(selected);
  return result;
}

DateStatisticsTexts DateStatistics(CivilDate reference, CivilDate selected) {
  int span = 0;
  lunar::DateDifference(reference.day, reference.month, reference.year, selected.day, selected.month, selected.year,
                        span);
  const WeekdayCounts counts = CountWeekdaysBetween(span, WeekdayOf(selected), reference, selected);
  const int dayOfYear = DayNumberOfYear(selected.day, selected.month, selected.year, kGregorian);
  const int left = (IsLeapYearInCalendar(selected.year, kGregorian) ? 366 : 365) - dayOfYear;
  const int saturdays = counts.counts[5], sundays = counts.counts[6];
  const int weekends = span == 0 && saturdays == 1 ? 0 : saturdays;
  const int working = std::abs(span) + 1 - saturdays - sundays;
  const int weeks = working / 5, rest = working % 5;

  DateStatisticsTexts texts;
  texts.weekdayText = counts.text;
  texts.line = "Days: " + std::to_string(span) + ", Weekends: " + std::to_string(weekends) + ", " +
               "Working Days: " + std::to_string(counts.workingDays);
  if (saturdays < 998) {
    texts.line += " (" + std::to_string(weeks) + (weeks == 1 ? " Week, " : " Weeks, ") + std::to_string(rest) +
                  (rest == 1 ? " Day)" : " Days)");
  }
  texts.line += ", Day: " + std::to_string(dayOfYear) + "-" + std::to_string(left);
  return texts;
}

}  // namespace orbisal
