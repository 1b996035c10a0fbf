#include "core/texts/DateTexts.h"

#include <cmath>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/JulianDay.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

// Our date-time values below 0 take their time of day from the fraction's
// magnitude (platform/DateTime.h).
constexpr bool kNegativeTimeIsAbsolute = true;

DateTime Historical(DateTime value) { return ReencodeDateTimeByCalendar(value, kNegativeTimeIsAbsolute); }

const char* TimePattern(int flag) { return flag != 0 ? "hh:nn" : "h:nn am/pm"; }

// The weekday of the instant itself (0 = Sunday). A weekday does not depend
// on the calendar, so it is taken before the re-expression, which moves a
// Julian date onto the Gregorian day of the same number and would name that
// day's weekday instead.
int InstantWeekday(DateTime instant) { return DayOfWeek(std::floor(instant)) - 1; }

}  // namespace

std::string FormatLongDateAt(int flag, DateTime value) {
  DateTime shown = Historical(value);
  std::string weekday;
  WeekdayName(InstantWeekday(value), weekday);
  return weekday + ", " + FormatDateTime("d mmmm yyyy", shown) + " at " + FormatDateTime(TimePattern(flag), shown);
}

std::string FormatShortDateAt(int flag, DateTime value) {
  DateTime shown = Historical(value);
  std::string weekday;
  ShortWeekdayName(InstantWeekday(value), weekday);
  return weekday + " " + FormatDateTime("d mmm yyyy", shown) + " at " + FormatDateTime(TimePattern(flag), shown);
}

std::string FormatTimeOfDay(int flag, DateTime value) { return FormatDateTime(TimePattern(flag), Historical(value)); }

std::string FormatTimeOfDayPadded(int flag, DateTime value) {
  return FormatDateTime(flag != 0 ? "hh:nn" : "hh:nn am/pm", Historical(value));
}

int DayOfYear(DateTime value) {
  CivilDate date = DecodeDate(value);
  return DayNumberOf(value) - DayNumber(date.year - 1, 12, 31);
}

bool DayOfYearText(int dayOfYear, int year, std::string& dayText, std::string& weekdayText, std::string& monthText,
                   std::string& monthNumberText, std::size_t capacity) {
  if (dayOfYear < 1) return false;
  int month = 1;
  int rest = dayOfYear;
  while (rest - DaysInMonthOfYear(month, year) > 0) {
    rest -= DaysInMonthOfYear(month, year);
    if (++month > 12) return false;
  }
  dayText = std::to_string(rest);
  monthNumberText = std::to_string(month);
  // The weekday of that day on the proleptic Gregorian calendar, as the
  // platform's weekday of the encoded date gives it.
  ShortWeekdayName(DayOfWeek(static_cast<DateTime>(DayNumber(year, month, rest))) - 1, weekdayText, capacity);
  MonthName(month, monthText, capacity);
  return true;
}

void MoveDateOffSunday(int days, int& day, int& month, int& year) {
  DateTime date = 0;
  if (!TryEncodeDate(year, month, day, date) || DayOfWeek(date) != 1) return;
  day += days;
  int length = DaysInMonthOfYear(month, year);
  if (day > length) {
    day -= length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

}  // namespace orbisal
