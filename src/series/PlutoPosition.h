#pragma once
// Pluto's heliocentric ecliptic position from a 43-term periodic series over
// the mean longitudes J, S, P of Jupiter, Saturn and Pluto (the form of
// Meeus, Astronomical Algorithms, ch. 37, with this almanac's coefficients,
// series/PlutoTermTable.h).
//
// t: Julian centuries of 36525 days from JD 2451545.0 TDB (not millennia as
// for the VSOP87 routines), used unchanged.
// l: longitude in degrees, not reduced to 0..360 (it grows by about 145
// degrees per century); b: latitude in degrees; r: radius vector in
// astronomical units. The three are written once each, at the end, and never
// read.
//
// Arithmetic in 80-bit extended precision with the stored values (J, S, P,
// each term angle, the three running sums, the results) rounded to double;
// the degree factor is 0.01745329252049885, the program's own constant (not
// pi/180). Sines and cosines are series/ExtendedCosine.h's, so a term whose
// angle reaches 2^63 radians adds nothing. On x86 this needs the x87 unit at
// 64-bit precision and rounding to nearest; elsewhere it runs in the
// platform's long double (series/ExtendedPlatform.h). Pure and re-entrant.

namespace orbisal::series {

void PlutoPosition(double& l, double& b, double& r, double t);

}  // namespace orbisal::series
