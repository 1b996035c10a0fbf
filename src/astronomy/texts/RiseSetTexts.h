#pragma once

// Sun and moon rise, set and distance texts for the home location, built
// from the astronomy library's RiseAndSet, and the Sun-Earth distance,
// equation of time and twilight length of the 1900 solar elements.

#include <cstdint>
#include <string>

namespace orbisal {

// The home location and display settings these texts read.
struct RiseSetSettings {
  double latitude = 0;   // degrees north
  double longitude = 0;  // degrees WEST positive
  double timeZone = 0;   // hours east of Greenwich
  int daylightRule = 2;  // 0 by the rule, 1 permanent, 2 or more none
  int daylightStartDay = 0, daylightEndDay = 0;  // day numbers of the year
  double dstStartHour = 0, dstEndHour = 0;       // clock hours of the changes
  int hour24Clock = 1;   // 1: 24-hour texts
  int distanceUnit = 1;  // 0 miles, 1 km, 2 Earth radii, 3 AU
  int twilightKind = 0;  // 0 civil, 1 nautical, 2 astronomical
  std::uint8_t homeDstNow = 0;
  friend bool operator==(const RiseSetSettings&, const RiseSetSettings&) = default;
};

// Elements of the sun on the epoch 1900, for a Julian day (T in centuries
// from 1900 January 0.5; angles degrees).
struct SolarElements {
  double t = 0, t2 = 0, t3 = 0;
  double obliquity = 0, meanLongitude = 0, node = 0, meanAnomaly = 0;
};
SolarElements SolarElements1900(double julianDay);

struct SunDistanceTwilight {
  double distance = 0;        // in the unit (unchanged for an unknown unit)
  double twilightHours = 0;
  double equationOfTime = 0;  // hours
  std::string twilightText;   // "(1h 5m)"; left as given when there is no twilight
};
// noTwilight 1: no twilight length. Latitude, declination and the hour angle
// of rise and set in degrees; twilight kind 0..2.
void SunDistanceAndTwilight(int noTwilight, int unit, int twilightKind, double julianDay, double latitude,
                            double declination, double riseSetHourAngle, SunDistanceTwilight& result);

struct SunRiseSetResult {
  bool exists = true;
  std::string main, riseAzimuth, setAzimuth, rise, transit, set, libraryText, riseHhmm, transitHhmm, setHhmm;
  double roundedTransit = 0;  // time of day of the rounded transit (round flag)
};
// Layout 1: "Sunrise: r, Transit: t, Sunset: s"; 2: "r  t  s"; 3: "Sunrise:
// r, Sunset: s"; other: with the library's text after the transit.
// daylightActive is the shared flag that the daylight-saving check sets.
void SunRiseSetText(const RiseSetSettings& settings, int& daylightActive, int kind, int day, int month, int year,
                    int layout, bool round, SunRiseSetResult& result);
// The same with rise and set moved out by the twilight of settings.twilightKind.
void SunRiseSetText2(const RiseSetSettings& settings, int& daylightActive, int kind, int day, int month, int year,
                     int layout, bool round, SunRiseSetResult& result);

struct MoonRiseSetResult {
  bool exists = true;
  int status = 0;
  std::string shortText, longText;
  std::string secondLongText;  // appended to what the caller put there
};
void MoonRiseSetText(const RiseSetSettings& settings, int& daylightActive, int kind, int day, int month, int year,
                     int hour24, MoonRiseSetResult& result);

// Distances already in settings' unit, with " mi", " km", " ER" or " AU".
std::string DistanceText(double distance, int unit);
std::string DistanceText2(double distance, int unit);
std::string DistanceNumberText(double distance, int unit);
std::string MoonDistanceText(double distance, int unit);
// " 12h  5m 30.25s " of hours.
std::string FormatRightAscension(double hours);

}  // namespace orbisal
