#pragma once
// Which arithmetic the series' extended-precision helpers use, decided at
// compile time.
//
// ORBISAL_SERIES_X87 is 1 where long double is the x87 80-bit format
// (x86 and x86-64 with a 64-bit significand): the fast cosine and the
// two-double constants then use x87 instructions. Everywhere else, or when
// the build defines ORBISAL_PORTABLE_COSINE (the CMake option
// ORBISAL_X87_COSINE=OFF, to try the portable path on an x86 machine), it is
// 0: the cosine is the C library's cosl and sinl and the constants are plain
// sums, which is slower but needs nothing of the processor.
//
// Results are bit-for-bit the same for one build on one platform; they may
// differ in the last bits between the two paths.

#include <cfloat>

#if !defined(ORBISAL_PORTABLE_COSINE) && (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define ORBISAL_SERIES_X87 1
#else
#define ORBISAL_SERIES_X87 0
#endif

namespace orbisal::series {

inline constexpr bool kX87Arithmetic = ORBISAL_SERIES_X87 != 0;

}  // namespace orbisal::series
