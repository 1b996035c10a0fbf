#pragma once

// Easter Sunday by the Julian computus: the date the churches kept before
// the Gregorian reform, and the Orthodox churches keep still.

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {

// Day and month (3 or 4) of Easter Sunday in the Julian calendar
// (Meeus, Astronomical Algorithms, ch. 8). Any year from 1 on.
DayMonth JulianEaster(int year);

// The same Sunday as a Gregorian calendar date (month 3, 4 or 5); for
// Orthodox Easter of modern years.
DayMonth JulianEasterInGregorian(int year);

}  // namespace orbisal
