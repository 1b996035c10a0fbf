#pragma once

// A cheaper sum of the VSOP87D series for searches that evaluate a planet
// thousands of times: the same terms, those of amplitude below 2e-7 (rad or
// au) dropped, which keeps the planets' apparent places within an arcsecond
// of the full series over 1900-2100. Displays use the full series.

namespace orbisal::planets {

// Heliocentric L, B (radians, of date, not reduced) and R (au) of series
// index 0 to 7 at t Julian millennia from J2000.0 (TT). Other indices write
// nothing.
void TruncatedHeliocentric(int index, double t, double& L, double& B, double& R);

}  // namespace orbisal::planets
