#pragma once

// Trigonometry in degrees for the astronomy routines. Every value is a long
// double (the widest floating type); angles are degrees unless the name says
// radians. No state.

#include <cstdint>

#include "platform/Angles.h"  // PutIn360, the reduction to one turn

namespace orbisal {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;

// x degrees -> radians.
long double DegToRad(long double x);
// x radians -> degrees.
long double RadToDeg(long double x);
// tan of x radians.
long double Tangent(long double x);

// Angle of the point (x, y) in radians, from -pi/2 up to 3pi/2: arctan(y/x),
// plus pi when x < 0. With x = 0: pi/2 for y > 0, -pi/2 for y < 0, 0 for y = 0.
long double ArcTan2(long double y, long double x);
// arcsin x in radians, -pi/2 to pi/2 (exactly +-pi/2 at x = +-1).
long double ArcSin(long double x);
// arccos x in radians, pi/2 - ArcSin(x).
long double ArcCos(long double x);

// sin, cos and tan of x degrees (reduced to one turn first).
long double SinDeg(long double x);
long double CosDeg(long double x);
long double TanDeg(long double x);

// ArcTan2 in degrees: -90 up to 270, not reduced further.
long double ArcTan2Deg(long double y, long double x);
// ArcSin and ArcCos in degrees.
long double ArcSinDeg(long double x);
long double ArcCosDeg(long double x);

// a mod b for cyclic counts that run 1 to b (months 1-12, cycle years 1-60):
// 12 mod 12 gives 12, 0 gives b, -1 gives b - 1. b must be positive.
std::int32_t AdjustedMod(std::int32_t a, std::int32_t b);

}  // namespace orbisal
