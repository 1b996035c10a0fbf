#pragma once

// Apparent geocentric places of the planets Mercury to Pluto, their azimuth
// and altitude at a place, and their rise, transit and set on a local date.
//
// Positions come from the full planetary series (series/PlanetHeliocentric.h)
// for the planet and the Earth: the planet is taken at the time the light
// left it (iterated to 0.1 s), the geocentric ecliptic place is corrected to
// FK5, then annual aberration and the nutation in longitude are added and
// the place turned to the true equator and equinox of date with the true
// obliquity. Pluto's series gives J2000 coordinates; they are precessed to
// the date first.
//
// Instants are date-times (days from 30 December 1899) in universal time;
// terrestrial time is found with Delta T. Pure, no state, re-entrant.

#include <array>
#include <string>

namespace orbisal::planets {

// The planets as the planetary series number them; the Earth (2) is not a
// body of the sky.
enum class Planet : int {
  Mercury = 0,
  Venus = 1,
  Mars = 3,
  Jupiter = 4,
  Saturn = 5,
  Uranus = 6,
  Neptune = 7,
  Pluto = 8,
};

// The eight planets in the order the Planets tab lists them.
inline constexpr std::array<Planet, 8> kSkyPlanets = {Planet::Mercury, Planet::Venus,  Planet::Mars,
                                                       Planet::Jupiter, Planet::Saturn, Planet::Uranus,
                                                       Planet::Neptune, Planet::Pluto};

// "MERCURY", "VENUS", ... as the phenomena lists write them.
const char* PlanetUpperName(Planet p);
// "Mercury", "Venus", ...
const char* PlanetName(Planet p);

struct ApparentPlace {
  double rightAscension = 0;  // degrees, 0 up to 360, true equator and equinox of date
  double declination = 0;     // degrees
  double longitude = 0;       // apparent ecliptic longitude of date, degrees 0 up to 360
  double latitude = 0;        // apparent ecliptic latitude, degrees
  double distance = 0;        // from the Earth, au (at the time the light left)
  double elongation = 0;      // angle from the sun, degrees 0 up to 180
  double sunLongitude = 0;    // the sun's apparent longitude, degrees
};

// Which sum of the series: the full one, or the truncated one of the
// searches (planets/TruncatedSeries.h; Pluto's series is always whole).
enum class SeriesSum { Full, Truncated };

// The apparent place at the instant ut (date-time, universal time).
ApparentPlace PlanetPlace(Planet p, double ut);
// The same at an instant in terrestrial time.
ApparentPlace PlanetPlaceTT(Planet p, double tt, SeriesSum sum = SeriesSum::Full);
// The same starting the light-time iteration from lightTime (days; 0 for no
// guess), which then holds the light time found: a caller that asks again
// for a nearby instant sums the series once instead of twice.
ApparentPlace PlanetPlaceTT(Planet p, double tt, SeriesSum sum, double& lightTime);

// The apparent sun at an instant in terrestrial time: right ascension,
// declination, longitude and latitude of date and its distance (au).
ApparentPlace SunPlaceTT(double tt, SeriesSum sum = SeriesSum::Full);

// Terrestrial time of a universal-time date-time (Delta T of that moment).
double UniversalToTerrestrial(double ut);

// The observer. Longitude east positive (the settings keep west positive:
// callers turn it round). Daylight saving: the day numbers of this year's
// period and the program's mode (locations/DaylightSaving.h); mode 2 never.
struct SkyPlace {
  double latitude = 0;       // degrees, north positive
  double eastLongitude = 0;  // degrees, east positive
  double zoneHours = 0;      // standard time, hours east of Greenwich
  int daylightStartDay = 0, daylightEndDay = 0;
  int daylightRule = 2;
  double daylightStartHour = 2, daylightEndHour = 3;
  friend bool operator==(const SkyPlace&, const SkyPlace&) = default;
};

struct Horizontal {
  double azimuth = 0;   // degrees from north through east, 0 up to 360
  double altitude = 0;  // degrees, geometric (no refraction)
};

// Local sidereal time, degrees 0 up to 360, at ut.
double LocalSiderealTime(const SkyPlace& place, double ut);
// Azimuth and altitude of an equatorial place of date at the latitude and
// local sidereal time lst (degrees).
Horizontal HorizontalAt(double latitude, double lst, double rightAscension, double declination);
// Azimuth and altitude of an equatorial place of date at the place and ut.
Horizontal ToHorizontal(const SkyPlace& place, double ut, double rightAscension, double declination);

// Hours to add to universal time for the place's clock at ut: the zone, plus
// one when daylight saving is in force at that local standard time.
double LocalClockOffsetHours(const SkyPlace& place, double ut);
// The local clock's date-time of ut.
double UniversalToLocal(const SkyPlace& place, double ut);

// The altitude of a planet's centre at rise and set: refraction and no
// semi-diameter.
inline constexpr double kPlanetRiseAltitude = -0.5667;

// One event of the local day.
struct SkyEvent {
  enum Kind { Happens, NeverRises, NeverSets, NextDay, None };
  Kind kind = None;
  double ut = 0;     // the instant (universal time), when it happens
  double local = 0;  // the local clock's date-time of it
  double azimuth = 0;
  double altitude = 0;  // at transit: the altitude of the culmination
};

struct RiseTransitSet {
  SkyEvent rise, transit, set;
};

// Rise, transit and set of the planet on the local date (day, month, year of
// the place's standard time, midnight to midnight). The planet's altitude is
// followed in steps no longer than it needs to reach the horizon, so a dip
// below it for more than a second is found. Places come from the truncated
// series; an event whose minute on the local clock the full series could
// change is sought again on the full series' place. SeriesSum::Full sums
// the full series throughout (a reference for the tests: many times slower).
RiseTransitSet PlanetRiseTransitSet(Planet p, const SkyPlace& place, int year, int month, int day,
                                    SeriesSum sum = SeriesSum::Truncated);

// The texts the Planets tab shows: a clock time "hh:nn" (24-hour), or
// "NEVER RISES", "NEVER SETS", "Rises on next day", "Sets on next day",
// "No transit today".
std::string RiseText(const SkyEvent& e);
std::string TransitText(const SkyEvent& e);
std::string SetText(const SkyEvent& e);

}  // namespace orbisal::planets
