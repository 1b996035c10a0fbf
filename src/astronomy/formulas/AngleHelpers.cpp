#include "astronomy/formulas/AngleHelpers.h"

#include <cmath>

namespace orbisal {

long double DegToRad(long double x) { return x / 180.0L * kPi; }

long double RadToDeg(long double x) { return x * 180.0L / kPi; }

long double Tangent(long double x) { return std::sin(x) / std::cos(x); }

long double ArcTan2(long double y, long double x) {
  if (x == 0.0L) {
    if (y > 0.0L) return kHalfPi;
    if (y < 0.0L) return -kHalfPi;
    return 0.0L;
  }
  const long double a = std::atan(y / x);
  return x < 0.0L ? a + kPi : a;
}

// asin is arctan(x / sqrt(1 - x^2)) without the division by zero at +-1.
long double ArcSin(long double x) { return std::asin(x); }

long double ArcCos(long double x) { return kHalfPi - ArcSin(x); }

long double SinDeg(long double x) { return std::sin(DegToRad(PutIn360(x))); }

long double CosDeg(long double x) { return std::cos(DegToRad(PutIn360(x))); }

long double TanDeg(long double x) { return Tangent(DegToRad(PutIn360(x))); }

long double ArcTan2Deg(long double y, long double x) { return RadToDeg(ArcTan2(y, x)); }

long double ArcSinDeg(long double x) { return RadToDeg(ArcSin(x)); }

long double ArcCosDeg(long double x) { return RadToDeg(ArcCos(x)); }

std::int32_t AdjustedMod(std::int32_t a, std::int32_t b) {
  std::int32_t r = a % b;  // above -b and below b
  if (r < 1) r += b;
  return r;
}

}  // namespace orbisal
