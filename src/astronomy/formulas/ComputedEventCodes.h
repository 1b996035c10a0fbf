#pragma once

// The date of a rule-coded event (ComputedEventCode) in a year: the days
// around Easter Sunday, Advent Sunday and the days before it, Passover
// (15 Nisan) and the weekday-rule holidays, each as one (weekday, day, month)
// with weekday 0 = Monday .. 6 = Sunday. Easter is always Gregorian; the
// rest follows the reckoning given (the process-wide one when left out).

#include <optional>

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {

// Day of the month that marks an event with no date in the year (its month
// is then 12): the US election day and the Thursday after it in odd years,
// and Passover in years its formula does not cover (before 359). Event lists
// show such an event as not falling in this year.
inline constexpr int NotThisYearDay = 32;

// The date of rule code 33 to 46, 51, 53 to 76 in the year.
//  - 66 (last Sunday of May) moves to the Sunday after when it is Whit Sunday;
//  - 68 and 73 (US election day, the Thursday after) have a date in even
//    years only;
//  - 53 is Passover by Gauss's formula, the historical date (Julian before
//    15 October 1582).
// Returns no value for the codes whose dates come from the astronomy of the
// seasons, the new moon and the Chinese calendar (47 to 50, 52, 77 to 93), and
// for any number that is not a rule code.
std::optional<DateAndWeekday> ComputedEventDate(int code, int year, CalendarMode mode = CurrentCalendarMode());

}  // namespace orbisal
