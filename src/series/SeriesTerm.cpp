#include "series/SeriesTerm.h"

#include "series/ExtendedCosine.h"

namespace orbisal::series {

double SeriesTerm(double s, double t, double cHi, double cLo, double bHi, double bLo, double aHi, double aLo) {
  const long double c = static_cast<long double>(cHi) + cLo;  // exact
  const long double b = static_cast<long double>(bHi) + bLo;  // exact
  const long double a = static_cast<long double>(aHi) + aLo;  // exact
  const long double x = c * t + b;
  return static_cast<double>(s + ExtendedCos(x) * a);
}

}  // namespace orbisal::series
