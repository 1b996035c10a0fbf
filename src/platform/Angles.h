#pragma once

// An angle in degrees brought into one turn, for every layer from the
// planetary series up. A template, so each caller keeps its own precision: a
// long double angle is reduced in long double, a double one in double.

#include <cmath>
#include <concepts>

namespace orbisal {

// x degrees reduced to one turn, 0 <= result <= 360: x less the nearest whole
// number of turns (halves to even), plus one turn when that is negative. The
// remainder is exact, and a whole number of turns gives +0 whatever the sign
// of x. A tiny negative input gives 360 minus that amount, which can round to
// exactly 360. (An angle too large for a whole count of turns, or an infinite
// one, gives a meaningless value or NaN, never an endless loop.)
template <std::floating_point T>
T PutIn360(T x) {
  // nearbyint rounds in the default mode, to nearest with halves to even, so
  // r lies within half a turn of 0 and one turn added is enough.
  const T turns = std::nearbyint(x / T(360));
  T r = x - turns * T(360);
  if (r < T(0)) r += T(360);
  return r;
}

}  // namespace orbisal
