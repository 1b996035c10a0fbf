#pragma once

// The favourites' captions that change with the day rather than the minute:
// the shortened city names of the rows, the distances from home, the sun and
// twilight texts, and the home location's description lines.

#include <string>

#include "locations/world/WorldClocks.h"

namespace orbisal {

// A favourite's caption fitted to a row: past 19 characters it loses its
// first "(", ")" and "." ; past 20 its first ", " becomes ","; still past 20
// its first "USA" becomes "US".
std::string ShortenCityCaption(std::string caption);

// The unit after a distance: 0 miles, 1 kilometres, 2 Earth radii, 3
// astronomical units.
std::string DistanceUnitText(int distanceUnit);
// A distance rounded to a whole number, halves to even, as digits.
std::string DistanceText(double distance);

// The sun of one local day from its rise and set (hours and minutes) and the
// twilight length in hours (0: no twilight of the kind). Fills the sun day
// and returns "Twilight: 05:12, 21:43" (or the 12-hour form), "N/A" for a
// dawn before or a dusk after midnight, "Twilight: N/A" with no twilight.
std::string TwilightText(int riseHour, int riseMinute, int setHour, int setMinute, double twilightHours,
                         bool hour24Clock, FavouriteSunDay& sun);

// The home location's description (`HomeLocationCaption` and its kin).
struct HomeDescription {
  std::string captionForm;  // caption + " [" + coordinates + "], TZ: " + zone
  std::string gpsForm;      // "GPS [" + coordinates + "], TZ: " + zone
  std::string daylightPart; // ", DST: 30 Mar-26 Oct" or ", DST: N/A"
};
// `startDay` and `endDay` are this year's daylight-saving days of the year
// (0: no rule); `daylightRule` 2 means never.
HomeDescription DescribeHome(const std::string& caption, const std::string& coordinates, const std::string& zoneText,
                             int startDay, int endDay, int year, int daylightRule);

}  // namespace orbisal
