#pragma once

// Small numeric helpers shared by the astronomy object's routines.

#include <cmath>
#include <numbers>

namespace orbisal::astro {

inline constexpr double kDegToRad = std::numbers::pi / 180.0;
inline constexpr double kRadToDeg = 180.0 / std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Fraction of x with x's sign: x minus its integer part truncated towards zero.
inline double Frac(double x) { return x - std::trunc(x); }

// x brought into 0..period by whole periods; the period itself stays.
// Bounded for any finite input, unlike adding the period in a loop.
inline double WrapToPeriod(double x, double period) {
  if (x < 0) x += period * std::ceil(-x / period);
  if (x > period) x -= period * (std::ceil(x / period) - 1.0);
  return x;
}

// An angle brought into 0..2pi (radians); 2pi itself stays.
inline double WrapTwoPi(double x) { return WrapToPeriod(x, kTwoPi); }

// Hours into 0..24 without a carry; 24 itself stays.
inline double Wrap24(double x) { return WrapToPeriod(x, 24.0); }

// x - 2pi x integer part of x / 2pi (keeps the sign of x).
inline double ReduceRadians(double x) { return x - kTwoPi * std::trunc(x / kTwoPi); }

}  // namespace orbisal::astro
