#include "series/ExtendedCosine.h"

#include <cmath>

namespace orbisal::series::detail {

long double LargeArgumentCos(long double x) {
  if (std::fabs(x) >= kZeroLimit) return 0.0L;
  return std::cos(x);
}

long double LargeArgumentSin(long double x) {
  if (std::fabs(x) >= kZeroLimit) return 0.0L;
  return std::sin(x);
}

}  // namespace orbisal::series::detail
