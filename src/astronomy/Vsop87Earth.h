#pragma once

// The Earth's heliocentric position of date from the complete VSOP87 version D
// Earth series (Bretagnon & Francou 1988), referred to the mean ecliptic and
// equinox of date, corrected to the FK5 frame (Meeus, Astronomical Algorithms,
// ch. 32). The terms are those of the shared VSOP87D data of src/series; this
// evaluation scales the amplitudes by 10^8, sums each block in extended
// precision up to its first zero term and combines the blocks in Horner order.

namespace orbisal {

struct HeliocentricPosition {
  long double L;  // ecliptic longitude, degrees, 0 up to 360
  long double B;  // ecliptic latitude, degrees
  long double R;  // radius vector, astronomical units
};

// The three series as summed, before the FK5 correction, at the instant
// dateTime (date-time, TD): L and B in radians (L not reduced to one turn),
// R in astronomical units.
struct EarthSeriesValues {
  long double L, B, R;
};
EarthSeriesValues EarthSeries(double dateTime);

// The Earth at the instant dateTime (date-time, days from 30 December 1899,
// dynamical time TD), FK5, degrees and AU.
HeliocentricPosition EarthHeliocentric(double dateTime);

}  // namespace orbisal
