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

// An angle brought into 0..2pi (radians); 2pi itself stays. Bounded for any
// finite input, unlike adding 2pi in a loop.
inline double WrapTwoPi(double x) {
  if (x < 0) x += kTwoPi * std::ceil(-x / kTwoPi);
  if (x > kTwoPi) x -= kTwoPi * (std::ceil(x / kTwoPi) - 1.0);
  return x;
}

// The same for degrees: 0..360, 360 itself stays.
inline double Wrap360(double x) {
  if (x < 0) x += 360.0 * std::ceil(-x / 360.0);
  if (x > 360.0) x -= 360.0 * (std::ceil(x / 360.0) - 1.0);
  return x;
}

// Hours into 0..24 without a carry; 24 itself stays.
inline double Wrap24(double x) {
  if (x < 0) x += 24.0 * std::ceil(-x / 24.0);
  if (x > 24.0) x -= 24.0 * (std::ceil(x / 24.0) - 1.0);
  return x;
}

// x - 2pi x integer part of x / 2pi (keeps the sign of x).
inline double ReduceRadians(double x) { return x - kTwoPi * std::trunc(x / kTwoPi); }

}  // namespace orbisal::astro
