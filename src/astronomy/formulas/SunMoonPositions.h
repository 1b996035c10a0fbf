#pragma once

// Apparent geocentric positions of the sun (full VSOP87D Earth series) and of
// the moon (Meeus, Astronomical Algorithms, ch. 47, tables 47.A and 47.B), the
// moon's age and the two distances. Every date-time argument is days from
// 30 December 1899 in dynamical time (TD); no routine converts time scales.

namespace orbisal {

struct TBodyPosition {
  long double Longitude = 0;       // apparent ecliptic longitude, degrees, 0 up to 360
  long double Latitude = 0;        // ecliptic latitude, degrees
  long double Distance = 0;        // centre to centre, kilometres
  long double RightAscension = 0;  // degrees, -90 up to 270 (not reduced further)
  long double Declination = 0;     // degrees
};

// Kilometres in one astronomical unit, as the distances use it.
inline constexpr long double kKilometresPerAU = 149597869.0L;

// Adds the nutation in longitude to p.Longitude (reduced to one turn) and
// fills p.RightAscension and p.Declination from it and p.Latitude with the
// true obliquity of dateTime. Serves the moon as well as the sun.
void SunEquatorialCoordinates(TBodyPosition& p, double dateTime);

// The apparent sun (FK5, aberration and nutation), all five fields.
TBodyPosition SunCoordinates(double dateTime);

// The apparent moon, all five fields.
TBodyPosition MoonCoordinates(double dateTime);

// Age of the moon in days, 0 up to 29.530589: the elongation in apparent
// longitude as a fraction of a mean lunation.
long double MoonAge(double dateTime);

// Sun-Earth distance in astronomical units.
long double SunDistanceAU(double dateTime);

// Earth-moon distance (centres) in kilometres.
long double MoonDistanceKm(double dateTime);

}  // namespace orbisal
