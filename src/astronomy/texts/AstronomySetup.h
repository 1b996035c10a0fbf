#pragma once

// Setting up the astronomy object for a place and time before planet,
// eclipse or altitude work. Each variant differs only in where its date and
// clock time come from; the main form passes its date and time pickers and
// the home location. Every variant puts the place at height 0 with
// DaylightHours 0 (callers that need daylight saving set it themselves) and
// returns the day of the year (1 = 1 January) of the object's date.

#include "astronomy/epoch1900/U_Astronomy.h"

namespace orbisal {

// The home location as the settings keep it.
struct HomePlace {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, WEST positive
  double timeZone = 0;   // hours east of Greenwich
};

// date: the date picker's value (its whole day is used, or all of it where
// noted); time: the time picker's value (its fraction). Local civil time.
int GetBaseData(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
int GetBaseData2(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
// One hour earlier; the object's date keeps the time of day in its fraction.
int GetBaseData2a(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
int GetBaseData2Minus1(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
int GetBaseData2Plus1(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
// Local midnight of the date; the time is not read.
int GetBaseData4(TAstronomy& a, const HomePlace& home, DateTime date);
// The instant itself (local civil date-time), fraction kept in the date.
int GetBaseDataEclipses(TAstronomy& a, const HomePlace& home, DateTime instant);
int GetBaseDataPlanetRiseSet(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time);
// A given place: `time` is universal time; longitude EAST positive.
int GETBASEDATA_DATE(TAstronomy& a, DateTime date, DateTime time, double latitude, double longitude, double zone);

}  // namespace orbisal
