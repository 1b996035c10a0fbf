#pragma once

// Daylight-saving rules. A location's rule names the weekday occurrence (or
// the fixed date) of the start and of the end of its daylight-saving period;
// for one year it becomes a period of two days of the year with the clock
// hours of the changes. Times are local standard time, hours as
// hh + mm / 60. Weekdays 0 = Monday .. 6 = Sunday, months 1..12, under the
// calendar reckoning in force (see astronomy/calendar/CalendarArithmetic.h).
//
// A period whose start day is before its end day is northern (saving between
// the two days); one whose start day is on or after its end day is southern
// (saving from the start day to the year's end and from 1 January to the end
// day). A day of 0 means "no rule in this year".

#include <cstdint>

namespace orbisal {

// Daylight-saving mode of the program (`DaylightRule`).
inline constexpr int kDaylightByRule = 0;
inline constexpr int kDaylightAlways = 1;   // always one hour ahead
// Any other value (2): never.

// The first to fourth and the last `weekday` of `month` in `year`, as days of
// the month (first..last) and as days of the year (firstDay..lastDay).
struct DstRuleDayList {
  int first = 0, second = 0, third = 0, fourth = 0, last = 0;
  int firstDay = 0, secondDay = 0, thirdDay = 0, fourthDay = 0, lastDay = 0;
};
DstRuleDayList DstRuleDays(int weekday, int month, int year);

// The day of the year of one side of a rule: `weekday` 7 makes `occurrence`
// a day of the month; otherwise occurrence 0 is the last such weekday, 1..3
// the first to third, any other value the fourth. A month outside 1..12 (the
// rule lists' "N/A"), a weekday outside 0..7 or a day outside 0..32 (the
// day list) gives 0: no rule.
int DstSideDayOfYear(int occurrence, int weekday, int month, int year);

// Adds one to `hour` when daylight saving is in force on day/month/year at
// hour:minute of standard time, for the period startDay..endDay with the
// change hours startHour and endHour and the mode `rule`. The start counts
// from the start hour on, the end before the end hour. A shifted hour of 24
// becomes 0 of the next day (month and year carried) and sets `rolledOver`.
// Callers that only ask "is saving in force" compare the hour before and
// after.
void ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour,
                  int minute, int& day, int& month, int& year, bool& rolledOver);

// True when daylight saving is in force at that date and time (the test
// callers make with ApplyDstHour, without the carry).
bool DaylightInForce(int startDay, int endDay, int rule, double startHour, double endHour, int year,
                     int month, int day, int hour, int minute);

}  // namespace orbisal
