#pragma once

// Nutation, the obliquity of the ecliptic and apparent sidereal time, after
// Meeus, Astronomical Algorithms, ch. 12 and ch. 22 (IAU 1980 nutation, the
// 31 largest terms of table 22.A).

namespace orbisal {

struct Nutation {
  long double DeltaPsi;  // nutation in longitude, degrees
  long double Epsilon;   // true obliquity of the ecliptic, degrees
};

// Nutation in longitude and true obliquity at the instant dateTime
// (date-time, days from 30 December 1899, dynamical time TD).
Nutation NutationAndObliquity(double dateTime);

// Apparent sidereal time at Greenwich, degrees 0 up to 360, at the instant
// dateTime (date-time, universal time UT). The equation of the equinoxes
// uses the nutation of the same date-time value.
long double GreenwichSiderealTime(double dateTime);

}  // namespace orbisal
