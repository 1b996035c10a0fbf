#pragma once
// The Earth's complete VSOP87 version D series (Bretagnon & Francou 1988) as
// constant tables, for evaluators that walk the terms themselves (the sun's
// position of the astronomy routines sums them in Horner form). Generated at
// build time from data/vsop87/VSOP87D.ear, the same file and the same decimals
// as the straight-line Vsop87EarthL/B/R of series/Vsop87.h.
//
// Reuse: Vsop87EarthTerms(coordinate, power) gives the block of one
// coordinate (0 longitude L, 1 latitude B, 2 radius R) and power of t (0..5),
// terms in the published order, constant terms included as published
// (frequency 0, phase 0 or pi, so A*cos(B + C*t) gives +A or -A). A block the
// file lacks (B's T^5), or a coordinate or power out of range, gives an empty
// span. Each term is (A, B, C) for A*cos(B + C*t), t in Julian millennia from
// J2000.0 (TDB):
//   A  amplitude in units of 1e-8 rad (L, B) or 1e-8 au (R) per millennium^k:
//      the published decimal with its point moved 8 places, then rounded once
//      to the nearest extended value (so 1.75347045673 is 175347045.673L);
//   B  phase, radians; C  frequency, radians per Julian millennium.
// For the cosine, series/ExtendedCosine.h has the one the series use.

#include <span>

namespace orbisal::series {

struct Vsop87TableTerm {
  long double amplitude;  // 1e-8 rad or 1e-8 au, per millennium^power
  long double phase;      // radians
  long double frequency;  // radians per Julian millennium
};

std::span<const Vsop87TableTerm> Vsop87EarthTerms(int coordinate, int power);

}  // namespace orbisal::series
