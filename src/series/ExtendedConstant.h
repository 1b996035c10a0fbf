#pragma once
// An 80-bit constant loaded as the exact sum of two doubles.
//
// Why: the x87 unit loads an 80-bit value from memory (fld m80) several
// times slower than a double, and the series load three constants per term.
// Every 80-bit value v (64-bit significand) is exactly hi + lo with
// hi = double(v) and lo = v - hi (at most 11 significant bits), so loading hi
// and adding lo gives v itself, bit for bit. The empty asm keeps the compiler
// from folding the sum back into one 80-bit constant. Without the x87 unit
// (series/ExtendedPlatform.h) the sum is left to the compiler: the value is
// the same, only its loading differs.

#include "series/ExtendedPlatform.h"

namespace orbisal::series {

[[gnu::always_inline]] inline long double ExtendedConstant(double hi, double lo) {
  long double v = hi;
#if ORBISAL_SERIES_X87
  __asm__("" : "+t"(v));
#endif
  return v + lo;
}

}  // namespace orbisal::series
