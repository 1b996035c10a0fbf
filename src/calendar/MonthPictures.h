#pragma once

// Month pictures (three nature sets, seasons turned round south of the
// equator) and the star sign of a day of the year.

#include <string>

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {

// "Seasons_Nature_01\January.JPG", relative to the program folder. A set
// outside 1..3 uses set 1 (a bare month name would name no file). A month
// outside 1..12 leaves `path` unchanged and returns false.
bool MonthPicturePath(int month, int pictureSet, double latitude, std::string& path);

// The zodiac sign of day 1..365 (366) of the year; a day outside the year
// leaves `name` unchanged and returns false.
bool StarSignName(int year, int dayOfYear, std::string& name, CalendarMode mode = CurrentCalendarMode());

}  // namespace orbisal
