#pragma once

// Date-and-time texts and the date steps they need. A date-time is the
// program's day count from 30/12/1899 (platform/DateTime.h), local civil time.
//
// The four formatting routines take an instant as the astronomy gives it (a
// count continuous through 0, as JulianDayToDateTime makes it), re-express
// it in the calendar in force (a day before the Gregorian reform shows as its Julian date, see
// astronomy/calendar/JulianDay.h) and then write it with the locale's names. The
// 24-hour choice is any non-zero flag.

#include <cstddef>
#include <string>

#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

// "Tuesday, 3 April 2018 at 14:05" or "... at 2:05 pm".
std::string FormatLongDateAt(int flag, DateTime value);
// "Tue 3 Apr 2018 at 14:05" or "... at 2:05 pm".
std::string FormatShortDateAt(int flag, DateTime value);
// "14:05" or "2:05 pm".
std::string FormatTimeOfDay(int flag, DateTime value);
// "14:05" or "02:05 pm".
std::string FormatTimeOfDayPadded(int flag, DateTime value);

// Day of the year, 1 for 1 January (proleptic Gregorian).
int DayOfYear(DateTime value);

// The day of the month, weekday, month name ("Feb", the program's table) and
// month number of day `dayOfYear` of `year`, walking the month lengths of
// the calendar in force. The weekday is the locale's short day name of that
// date on the proleptic Gregorian calendar. A day outside the year writes
// nothing and returns false.
bool DayOfYearText(int dayOfYear, int year, std::string& dayText, std::string& weekdayText,
                   std::string& monthText, std::string& monthNumberText,
                   std::size_t capacity = kShortTextCapacity);

// When day/month/year is a Sunday, moves it `days` later, crossing at most
// one month end (and the year end after December). Any other date, or no
// valid date, is left as it is.
void MoveDateOffSunday(int days, int& day, int& month, int& year);

}  // namespace orbisal
