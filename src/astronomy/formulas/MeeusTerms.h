// Term records of the periodic series from Meeus, Astronomical Algorithms
// (2nd ed.). The tables themselves are generated at build time from the CSV
// files under data/meeus into "astronomy/MeeusTables.h".
#pragma once

#include <cstdint>

namespace orbisal::meeus {

// Table 22.A (IAU 1980 nutation). Argument multipliers of D, M, M', F and
// Omega; the sine coefficient of the nutation in longitude S in 0.0001" with
// its rate SRate in 0.00001" per Julian century, the cosine coefficient of
// the nutation in obliquity C and its rate CRate in the same units.
struct NutationTerm {
  std::int8_t D, M, Mprime, F, Omega;
  std::int32_t S, SRate, C, CRate;
};

// Table 47.A: multipliers of D, M, M', F; sine coefficient of the longitude
// in 1e-6 degree, cosine coefficient of the distance in 0.001 km.
struct MoonLongitudeDistanceTerm {
  std::int8_t D, M, Mprime, F;
  std::int32_t Longitude, Distance;
};

// Table 47.B: multipliers of D, M, M', F; sine coefficient of the latitude in
// 1e-6 degree.
struct MoonLatitudeTerm {
  std::int8_t D, M, Mprime, F;
  std::int32_t Latitude;
};

// The additive terms of ch. 47: coefficient (1e-6 degree) of the sine of
// A1, A2, A3, L', M' and F taken with these multipliers.
struct MoonAdditiveTerm {
  std::int8_t A1, A2, A3, Lprime, Mprime, F;
  std::int32_t Coefficient;
};

// Ch. 50, time of perigee or apogee: multipliers of D, F and M; coefficient of
// the sine in 0.0001 day and its rate in 0.00001 day per T = k / 1325.55.
struct ApsisTerm {
  std::int8_t D, F, M;
  std::int32_t Coefficient, Rate;
};

// Ch. 38, the Earth's perihelion and aphelion: the argument A = A0 + A1 * k
// in degrees, and the coefficients of sin A in days for each passage.
struct EarthApsisTerm {
  long double A0, A1, Perihelion, Aphelion;
};

}  // namespace orbisal::meeus
