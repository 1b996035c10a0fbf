#pragma once

// A cheaper sum of the VSOP87D series for the searches and the Planets tab,
// which evaluate a planet thousands of times: the terms that move each body
// by at least 1.5e-7 of its least distance from the Earth (the Earth's by
// 6e-8 au), as the build generates them from the published files
// (src/planets/CMakeLists.txt). Within the span below the planets' apparent
// places stay within an arcsecond of the full series.

namespace orbisal::planets {

// Julian millennia either side of J2000.0 (years 1500 to 2500) where the
// truncated sums are good to that arcsecond.
double TruncatedSpan();

// Heliocentric L, B (radians, of date, not reduced) and R (au) of series
// index 0 to 7 at t Julian millennia from J2000.0 (TT). Other indices write
// nothing.
void TruncatedHeliocentric(int index, double t, double& L, double& B, double& R);

}  // namespace orbisal::planets
