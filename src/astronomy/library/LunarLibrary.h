#pragma once

// The program's own astronomy library: the entry points the calendar, moon,
// sun and printing code call, computed from this folder's routines and
// linked in (there is no library file to load, so LunarDllLoaded() is true
// and no entry point can be missing).
//
// What each entry point means where its callers leave it open:
// - Dates are Gregorian calendar dates (day, month, year); Julian days are
//   ordinary Julian days (whole at noon) of the instant given, in whatever
//   time scale the caller's instant is in. Positions treat the instant as
//   universal time.
// - Longitudes are the home location's, WEST positive; zones are hours east
//   of Greenwich.
// - Times of day returned are local clock times of the zone, plus one hour
//   when the caller's daylight-saving flag is set (the flag says saving is
//   in force at noon of the date, so on the change days it follows noon).
// - The sun rises and sets when its upper limb touches the horizon with
//   standard refraction (centre at -0.8333 degrees); the moon when its upper
//   limb does, with refraction, semi-diameter and parallax of the moment.
// - Arguments whose meaning only the library knew (the weekday or kind code
//   of RiseAndSet, the arguments passed as 0, the daylight rule, the option
//   byte) are accepted and not used.

#include <array>
#include <cstdint>
#include <string>

namespace orbisal::lunar {

// Always true: the library is part of the program.
constexpr bool LunarDllLoaded() { return true; }

// Julian day of day (with its fraction of a day) / month / year.
void GregToJul(int month, int year, double& jd, double day);
// Calendar date and the fraction of the day (0 up to 1, from midnight) of a Julian day.
void JulToGreg(int& day, int& month, int& year, double jd, double& fraction);
// Whole days from the first date to the second, negative when the second is earlier.
void DateDifference(int day1, int month1, int year1, int day2, int month2, int year2, int& days);

// Sun and moon at a local date-time given as a Julian day (GregToJul of the
// local date and clock time). daylightSaving: 1 when the clock shows saving
// time. mode is not used. v0, results[0..8] = V0..V9, degrees: V0, V1 sun
// right ascension and declination; V2, V3 the moon's; V4, V5 sun altitude
// and azimuth; V6, V7 the moon's; V8 moon lit per cent; V9 the moon's
// parallactic angle.
void NowTimes(std::uint8_t daylightSaving, int mode, double& v0, double jd, double latitude, double longitude,
              double zone, std::array<double, 9>& results);
// Position angle of the moon's bright limb (degrees 0..360, Meeus AA 48.5)
// from V0..V3 of NowTimes.
void Moons_Angle(double& angle, double sunRa, double sunDec, double moonRa, double moonDec);
// Lit fraction 0..1 of the moon at a Julian day.
void CalcMoonsFraction(double& fraction, double jd);

// Rise, transit and set of the sun (body 1) or the moon (body 0) on a date.
// times: rise, transit, set as hour, minute, second (local clock); reals:
// [0] rise azimuth, [1] set azimuth (degrees from north through east),
// [2] the sun's declination at transit, [3] the hour angle of rise and set
// (degrees), [4] the altitude at transit, [5] the day length (hours); the
// rest 0. text: the day length "(12h 05m)" for the sun, empty for the moon.
// code, sun: 0 rises and sets, 1 stays above (above = 1), 2 stays below.
// code, moon: 0 rise, transit, set in that order; 1 neither rises nor sets
// (above tells which); 2 set before rise; 3 transit first; 4 both. An event
// that does not happen on the date has hour 88 and is ordered last. For the
// moon the first triple holds the first event of the day (the set for codes
// 2 and 4) and the third triple the other; reals[0] and [1] stay rise, set.
void RiseAndSet(int body, int kind, int daylightActive, int day, int month, int year, double latitude,
                double longitude, double zone, int zero1, int daylightRule, std::uint8_t daylightSaving,
                std::uint8_t startDay, std::uint8_t endDay, int zero2, std::array<int, 9>& times,
                std::array<double, 9>& reals, std::string& text, int& code, std::uint8_t& above);

// Delta T (TD - UT) in seconds for the middle of the month.
void EphemerisTime(int month, int year, double& deltaT);

// The month's new moons, first quarters, full moons and last quarters in
// date order: for phase k (0 to count - 1) days[k], kinds[k] (0 new moon,
// 1 first quarter, 2 full moon, 3 last quarter), hours[k] and minutes[k] in
// local standard time of the zone (daylight saving is not added); entries
// beyond the count are 0. texts[k]: "Full Moon: 25 at 07:00" with the
// 24-hour flag's clock. The other integers are 0.
void CalcNextMoonPhases(int daylightActive, int month, int year, int jan1Weekday, double zone, std::uint8_t option,
                        int daylightRule, std::uint8_t hour24, std::array<int, 6>& days, std::array<int, 6>& kinds,
                        std::array<int, 6>& hours, std::array<int, 6>& minutes, int& count, int& other1,
                        int& other2, int& other3, std::array<std::string, 6>& texts);

// The days of the month's new moons alone, in date order, exactly as
// CalcNextMoonPhases gives them (kind 0): the lunar festivals need no other
// phase, and searching for three phases they drop was most of a year's first
// festival load.
int NewMoonDaysOfMonth(int month, int year, double zone, std::array<int, 6>& days);

// Great-circle distance between two places (latitudes north positive,
// longitudes west positive, degrees) on a sphere of 6371 km, in the unit:
// 0 miles, 1 km, 2 Earth radii (6378.14 km), 3 AU; other units give km.
void EarthDistance(double& distance, double latitude1, double longitude1, double latitude2, double longitude2,
                   double unit);
// No result is shown by its callers: value := 0.
void AstroExtras2(int distanceUnit, double& value, double x);

}  // namespace orbisal::lunar
