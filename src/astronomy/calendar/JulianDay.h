#pragma once

// Julian days and calendar dates, in the Julian and the Gregorian calendar and
// across the calendar change of October 1582 (Julian up to 4 October 1582,
// Gregorian from 15 October 1582). Meeus, Astronomical Algorithms, ch. 7.
//
// A Julian day is a long double day count whose whole values fall at noon
// (x.5 is midnight). A date-time value is the program's double day count from
// 30 December 1899 0 h with the time of day as the fraction; its calendar is
// the proleptic Gregorian one. Time scale: whatever the caller's instant is in
// (UT or TT); these routines only change the count, never the scale.
//
// Bad input raises EConvertError with one of the fixed messages
// "Invalid year", "Invalid month", "Invalid day",
// "Date invalid due to calendar change", "Negative julian dates not supported".

#include "platform/DateTime.h"  // CivilDate

namespace orbisal {

// Julian day of date-time 0 (30 December 1899 0 h).
inline constexpr long double JulianDayOffset = 2415018.5L;
// Julian day of 15 October 1582 0 h, the first day of the Gregorian calendar.
inline constexpr long double ReformJulianDay = 2299160.5L;
// Julian day of 14 September 1752 0 h, the first Gregorian day of the 1752 reform.
inline constexpr long double kChangeover1752JulianDay = 2361221.5L;

// date-time (days from 30 Dec 1899) -> Julian day.
long double DateTimeToJulianDay(double dateTime);
// Julian day -> date-time, rounded to double.
double JulianDayToDateTime(long double julianDay);

// Julian day at 0 h of a date; year 1 to 9999, month 1 to 12.
long double JulianDateToJulianDay(int year, int month, int day);    // Julian calendar
long double GregorianDateToJulianDay(int year, int month, int day); // Gregorian calendar
// Julian day at 0 h of a date in the calendar in force: Julian before the
// Julian day `change`, Gregorian from it. Dates in the gap are refused.
long double CalendarDateToJulianDay(int year, int month, int day, long double change);

// Calendar date of the civil day that holds the Julian day (any instant from
// 0 h to just before 24 h gives that day). Julian day >= 0.
CivilDate JulianDayToJulianDate(long double julianDay);
CivilDate JulianDayToGregorianDate(long double julianDay);
// Julian calendar before `change`, Gregorian from it.
CivilDate JulianDayToCalendarDate(long double julianDay, long double change);

// Date-time value at 0 h of a historical date (Julian before 15 Oct 1582).
double AstronomicalDateToDateTime(int year, int month, int day);
// Historical date (Julian before 15 Oct 1582) of a date-time instant.
CivilDate DateTimeToCalendarDate(double dateTime);

// Probes the platform's date-time decoding: true when the time of day of a
// date-time below 0 is read from the absolute value of its fraction (so that
// -2.75 reads 28 December 1899 18:00), false when values are linear.
bool DetectDateTimeCalendar();

// Re-expresses a linear instant (a date-time value continuous through 0, as
// JulianDayToDateTime gives it) so that the platform's date-time decoding
// shows its historical date and its time of day; negativeTimeIsAbsolute is
// the platform's convention (DetectDateTimeCalendar). Values of 0 and above
// come back unchanged. Raises "Invalid day" when the historical date has no
// proleptic Gregorian date-time (29 February of a Julian-only leap year).
double ReencodeDateTimeByCalendar(double dateTime, bool negativeTimeIsAbsolute = DetectDateTimeCalendar());

}  // namespace orbisal
