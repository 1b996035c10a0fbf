#pragma once
// Ecliptic coordinates referred to the mean ecliptic and equinox of J2000.0
// carried to those of another date by the rigorous precession of Meeus,
// Astronomical Algorithms, ch. 21 (the IAU 1976 angles eta, Pi and p). Used
// for Pluto, whose series gives J2000 coordinates while the VSOP87D series
// of the other planets give coordinates of date.
//
// longitude and latitude in degrees (the longitude comes back in 0..360);
// t in Julian centuries of 36525 days from JD 2451545.0 TD to the date.
// Pure and re-entrant.

namespace orbisal::series {

void PrecessEclipticFromJ2000(double& longitude, double& latitude, double t);

}  // namespace orbisal::series
