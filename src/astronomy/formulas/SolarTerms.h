#pragma once

// The 24 solar terms (the instants when the sun's apparent longitude is a
// multiple of 15 degrees), among them the equinoxes and solstices, and the
// season starts in local time. Instants are date-times (days from
// 30 December 1899) in dynamical time (TD) unless a routine says local time.

namespace orbisal {

// a - b reduced to the range above -180 up to 180 degrees.
long double AngleDifference(long double a, long double b);

// Instant (TD) when the sun's apparent longitude is 15 * term degrees
// (term 0..23; 0 March equinox, 6 June solstice, 12 September equinox,
// 18 December solstice). Terms 19 to 23 are those of January to March of
// year, all others fall in March to December of year.
double SolarTermDate(int year, int term);
// The same search run afresh: SolarTermDate reads the table the build made
// with it and keeps its results for other years; this one never looks at
// either (checks and the table's generator use it).
double SearchSolarTermDate(int year, int term);

// The years whose 24 terms the build computed into SolarTermDate's table.
struct TermTableYears {
  int first = 0, last = 0;
};
TermTableYears TabulatedSolarTermYears();

// Season quarters: 0 December solstice, 1 March equinox, 2 June solstice,
// 3 September equinox. SolarTermDate of term 18, 0, 6 or 12; 0.0 for any
// other quarter.
double SeasonStartByTerm(int year, int quarter);

// The major (even) term that falls in the Gregorian month (1..12):
// 20, 22, 0, 2, ..., 18.
int MajorTermOfMonth(int month);

// The first major-term instant at or after the date / the last one before it.
double NextMajorTerm(double dateTime);
double PreviousMajorTerm(double dateTime);

// An equinox or solstice in local standard time, rounded to the minute.
struct LocalSeasonStart {
  int quarter = 0;
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  double dayOfYearTime = 0;  // day of the year plus the fraction of the day
};

// The equinox or solstice quarter of year in the zone zoneHours (east of
// UTC), converted from TD to universal time with Delta T of the event's own
// month, rounded to the nearest minute (30 seconds round up).
LocalSeasonStart EquinoxDateTime(int year, int quarter, double zoneHours);

// The first equinox or solstice after the given local moment (zoneHours east
// of UTC).
LocalSeasonStart NextSeasonStart(int day, int month, int year, int hour, int minute, int second,
                                 double zoneHours);

}  // namespace orbisal
