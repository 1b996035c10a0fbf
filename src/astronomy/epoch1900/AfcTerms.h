// Term records of the series from Meeus, "Astronomical Formulae for
// Calculators" (4th ed.): the moon's longitude, latitude and parallax, and the
// planetary perturbations of Jupiter and Saturn. The tables themselves are
// generated at build time from the CSV files under data/meeus into
// "astronomy/AfcTables.h".
#pragma once

#include <cstdint>

namespace orbisal::afc {

// One moon term: coef (degrees) x E^EPower x sin (or cos, for the parallax) of
// D x D' + M x M + Mprime x M' + F x F, where E is the eccentricity factor
// 1 - 0.002495 T - 0.00000752 T^2 (T in Julian centuries from 1900 January 0.5).
struct AfcMoonTerm {
  std::int8_t D, M, Mprime, F, EPower;
  double coef;
};

// An additive term of the moon's mean elements: coef (degrees) x func(c0 +
// cT T + cT2 T^2 + omega x Omega), arguments in degrees, added to the element
// named. LatitudeFactor terms are summed into the factor (1 + sum) that
// multiplies the latitude series.
enum class AfcMoonElement : std::uint8_t { Lprime, M, Mprime, D, F, LatitudeFactor };
enum class AfcFunction : std::uint8_t { Sin, Cos, One };
struct AfcMoonAdditiveTerm {
  AfcMoonElement target;
  double coef;
  AfcFunction func;
  double c0, cT, cT2, omega;
};

// What a perturbation sum is added to: MeanLongitude (degrees), Perihelion
// (the "B" sum, degrees: the mean anomaly gets A - B / e), Eccentricity
// (units of 1e-7), SemiMajorAxis (units of 1e-6 AU), Latitude (degrees,
// heliocentric latitude; Saturn only).
enum class AfcQuantity : std::uint8_t { MeanLongitude, Perihelion, Eccentricity, SemiMajorAxis, Latitude };
// V = 5Q - 2P, W = 2P - 6Q + 3S, Zeta = Q - P, Psi = S - Q; P, Q, S the mean
// anomalies of Jupiter, Saturn and Uranus.
enum class AfcArgument : std::uint8_t { V, W, Zeta, Psi, P, Q, S };

// (c0 + cNu nu + cNu2 nu^2) x func1(mult1 arg1) x func2(mult2 arg2), with
// nu = T / 5 + 0.1; func2 = One means there is no second factor.
struct AfcPerturbationTerm {
  AfcQuantity quantity;
  double c0, cNu, cNu2;
  AfcFunction func1;
  std::int8_t mult1;
  AfcArgument arg1;
  AfcFunction func2;
  std::int8_t mult2;
  AfcArgument arg2;
};

}  // namespace orbisal::afc
