#pragma once
// Cosine and sine on the 80-bit extended format (long double on x86-64,
// 64-bit significand), for the planetary series.
//
// Why our own: every series term takes one cosine, some 32,000 for the nine
// planets. Here the C library's cosl costs about 200 ns and the x87 fcos
// instruction about 40 ns; this routine costs about 20 ns and stays within
// about 2 units of 2^-64 of cosl over the arguments the series produce.
//
// Method (table-driven, as in Tang's and most library cosines): x = n*h + r
// with h = pi/32 and |r| <= pi/64, h held as three pieces (32 + 32 + 53 bits)
// so that n*h_hi and n*h_mid are exact for |n| < 2^31 and x - n*h_hi is
// exact; then, with a = (n mod 64)*h from a table of cos a and sin a,
//   cos x = cos a + (cos a * (cos r - 1) - sin a * sin r),
//   sin x = sin a + (sin a * (cos r - 1) + cos a * sin r),
// cos r - 1 and sin r by their Taylor polynomials (to r^10 and r^9; the
// remainders stay below 2^-70 on |r| <= pi/64). n = x/h rounded by the x87
// integer store (fist), which rounds in the current mode: this needs the x87
// unit at its Linux default, 64-bit precision and rounding to nearest. The
// table holds each value as two doubles whose sum is its 80-bit value, since
// the x87 unit loads an 80-bit constant several times slower than a double;
// it is computed by the compiler, each entry to within about 1 unit of 2^-64.
//
// Arguments of magnitude 2^27 or more (t beyond about 300 millennia for the
// fastest series term) go to the C library (cosl, sinl); arguments of
// magnitude 2^63 or more yield 0, so a series term whose argument has grown
// that large adds nothing. NaN gives NaN.
//
// Without the x87 unit (series/ExtendedPlatform.h) both functions are the C
// library's cosl and sinl, with the same rule for 2^63 and beyond: correct to
// the platform's long double, several times slower.
//
// Pure functions: no state, no errno, re-entrant.

#include "series/ExtendedPlatform.h"

#include <array>

namespace orbisal::series {

namespace detail {

constexpr long double kZeroLimit = 0x1p63L;

// The rare paths, out of line: |x| >= 2^27, or NaN (and on the portable
// path every argument).
long double LargeArgumentCos(long double x);
long double LargeArgumentSin(long double x);

#if ORBISAL_SERIES_X87

// 1/h only picks n; its last bits do not matter.
constexpr double kInvStep = 10.185916357881301489208560855841;  // 32/pi
// h = pi/32 = kStepHi + kStepMid + kStepLo to about 117 bits.
constexpr double kStepHi = 0xc90fdaa2p-35;
constexpr double kStepMid = 0x85a308d3p-69;
constexpr double kStepLo = 0x98cc51701b839a25p-136;
constexpr long double kReduceLimit = 0x1p27L;

// Taylor coefficients (-1)^k / (2k)! and (-1)^k / (2k+1)!; on |r| <= pi/64
// their rounding to double changes cos r and sin r by less than 2^-70.
constexpr double kC4 = 1.0 / 24;
constexpr double kC6 = -1.0 / 720;
constexpr double kC8 = 1.0 / 40320;
constexpr double kC10 = -1.0 / 3628800;
constexpr double kS3 = -1.0 / 6;
constexpr double kS5 = 1.0 / 120;
constexpr double kS7 = -1.0 / 5040;
constexpr double kS9 = 1.0 / 362880;

// cos a and sin a of a = j*pi/32, each as hi + lo (exact 80-bit sum).
struct AngleEntry {
  double cosHi, cosLo, sinHi, sinLo;
};

constexpr long double TaylorCos(long double a) {
  long double term = 1.0L;
  long double sum = 1.0L;
  for (int k = 1; k < 30; ++k) {
    term = -term * a * a / ((2 * k - 1) * (2 * k));
    sum += term;
  }
  return sum;
}

constexpr long double TaylorSin(long double a) {
  long double term = a;
  long double sum = a;
  for (int k = 1; k < 30; ++k) {
    term = -term * a * a / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

// Only angles up to pi/4 go through the Taylor sums; the rest of the circle
// follows by the exact symmetries of the quarter turns.
constexpr std::array<AngleEntry, 64> MakeAngleTable() {
  std::array<AngleEntry, 64> table{};
  const long double step = (static_cast<long double>(kStepHi) + kStepMid) + kStepLo;
  for (int j = 0; j < 64; ++j) {
    const int quarter = j / 16;
    const int m = j % 16;
    const long double c = m <= 8 ? TaylorCos(m * step) : TaylorSin((16 - m) * step);
    const long double s = m <= 8 ? TaylorSin(m * step) : TaylorCos((16 - m) * step);
    const long double cosA = quarter == 0 ? c : quarter == 1 ? -s : quarter == 2 ? -c : s;
    const long double sinA = quarter == 0 ? s : quarter == 1 ? c : quarter == 2 ? -s : -c;
    table[j].cosHi = static_cast<double>(cosA);
    table[j].cosLo = static_cast<double>(cosA - table[j].cosHi);
    table[j].sinHi = static_cast<double>(sinA);
    table[j].sinLo = static_cast<double>(sinA - table[j].sinHi);
  }
  return table;
}

inline constexpr std::array<AngleEntry, 64> kAngleTable = MakeAngleTable();

struct Reduced {
  long double cosRm1;   // cos r - 1
  long double sinR;     // sin r
  long double cosA;     // cos (n mod 64)*h
  long double sinA;     // sin (n mod 64)*h
};

// x = n*h + r, for |x| < 2^27 (so |n| < 2^31).
[[gnu::always_inline]] inline Reduced Reduce(long double x) {
  const long double y = x * kInvStep;
  int n;
  __asm__("fistl %0" : "=m"(n) : "t"(y));
  const long double nl = n;
  const long double r = ((x - nl * kStepHi) - nl * kStepMid) - nl * kStepLo;
  const long double z = r * r;
  const AngleEntry& a = kAngleTable[static_cast<unsigned>(n) & 63u];
  return {z * ((((kC10 * z + kC8) * z + kC6) * z + kC4) * z - 0.5L),
          r + (r * z) * (((kS9 * z + kS7) * z + kS5) * z + kS3), static_cast<long double>(a.cosHi) + a.cosLo,
          static_cast<long double>(a.sinHi) + a.sinLo};
}

#endif  // ORBISAL_SERIES_X87

}  // namespace detail

#if ORBISAL_SERIES_X87

// cos x for x in radians, extended precision.
[[gnu::always_inline]] inline long double ExtendedCos(long double x) {
  using namespace detail;
  if (!(__builtin_fabsl(x) < kReduceLimit)) return LargeArgumentCos(x);
  const Reduced red = Reduce(x);
  return red.cosA + (red.cosA * red.cosRm1 - red.sinA * red.sinR);
}

// sin x for x in radians, extended precision.
[[gnu::always_inline]] inline long double ExtendedSin(long double x) {
  using namespace detail;
  if (!(__builtin_fabsl(x) < kReduceLimit)) return LargeArgumentSin(x);
  const Reduced red = Reduce(x);
  return red.sinA + (red.sinA * red.cosRm1 + red.cosA * red.sinR);
}

#else

inline long double ExtendedCos(long double x) { return detail::LargeArgumentCos(x); }
inline long double ExtendedSin(long double x) { return detail::LargeArgumentSin(x); }

#endif

}  // namespace orbisal::series
