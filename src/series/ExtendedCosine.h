#pragma once
// Cosine and sine on the 80-bit extended format (long double on x86-64,
// 64-bit significand), for the planetary series.
//
// Why our own: every series term takes one cosine, some 32,000 for the nine
// planets. The C library's cosl costs about 240 ns here and the x87 fcos
// instruction about 40 ns; this routine costs about 30 ns and stays within a
// few units in the last place of the extended format (about 3e-19 absolute)
// of cosl over the arguments the series produce.
//
// Method: Cody-Waite reduction by pi, x = n*pi + r with |r| <= pi/2, pi held
// as three pieces (32 + 32 + 53 bits) so that n*pi_hi and n*pi_mid are exact
// for |n| < 2^31; then cos x = (-1)^n cos r and sin x = (-1)^n sin r, with
// the Taylor polynomials of cos r up to r^24 and of sin r up to r^25 (their
// remainders stay below 2^-70 on |r| <= pi/2), evaluated as two interleaved
// Horner chains. n = x/pi rounded by the x87 integer store (fist), which
// rounds in the current mode: this needs the x87 unit at its Linux default,
// 64-bit precision and rounding to nearest. The low-degree coefficients that
// need all 64 bits are added as two doubles, since the x87 unit loads an
// 80-bit constant several times slower than a double.
//
// Arguments of magnitude 2^32 or more go to the C library (cosl, sinl);
// arguments of magnitude 2^63 or more yield 0, so a series term whose
// argument has grown that large adds nothing. NaN gives NaN.
//
// Pure functions: no state, no errno, re-entrant.

namespace orbisal::series {

namespace detail {

constexpr long double Factorial(int n) {
  long double f = 1.0L;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// 1/pi only picks n; its last bits do not matter.
constexpr double kInvPi = 0.318309886183790671537767526745028724;
// pi = kPiHi + kPiMid + kPiLo to about 117 bits.
constexpr double kPiHi = 0xc90fdaa2p-30;
constexpr double kPiMid = 0x85a308d3p-64;
constexpr double kPiLo = 0x98cc51701b839a25p-131;
constexpr long double kReduceLimit = 0x1p32L;
constexpr long double kZeroLimit = 0x1p63L;

// Taylor coefficients (-1)^k / (2k)! and (-1)^k / (2k+1)!. The terms of low
// degree need the full 64-bit significand; from r^10 and r^11 on, the
// rounding of a coefficient to double changes the result by less than 2^-68.
constexpr double kC4Hi = 1.0L / Factorial(4);
constexpr double kC4Lo = (1.0L / Factorial(4)) - kC4Hi;
constexpr double kC6Hi = -1.0L / Factorial(6);
constexpr double kC6Lo = (-1.0L / Factorial(6)) - kC6Hi;
constexpr double kC8Hi = 1.0L / Factorial(8);
constexpr double kC8Lo = (1.0L / Factorial(8)) - kC8Hi;
constexpr double kC10 = -1.0L / Factorial(10);
constexpr double kC12 = 1.0L / Factorial(12);
constexpr double kC14 = -1.0L / Factorial(14);
constexpr double kC16 = 1.0L / Factorial(16);
constexpr double kC18 = -1.0L / Factorial(18);
constexpr double kC20 = 1.0L / Factorial(20);
constexpr double kC22 = -1.0L / Factorial(22);
constexpr double kC24 = 1.0L / Factorial(24);

constexpr double kS3Hi = -1.0L / Factorial(3);
constexpr double kS3Lo = (-1.0L / Factorial(3)) - kS3Hi;
constexpr double kS5Hi = 1.0L / Factorial(5);
constexpr double kS5Lo = (1.0L / Factorial(5)) - kS5Hi;
constexpr double kS7Hi = -1.0L / Factorial(7);
constexpr double kS7Lo = (-1.0L / Factorial(7)) - kS7Hi;
constexpr double kS9Hi = 1.0L / Factorial(9);
constexpr double kS9Lo = (1.0L / Factorial(9)) - kS9Hi;
constexpr double kS11 = -1.0L / Factorial(11);
constexpr double kS13 = 1.0L / Factorial(13);
constexpr double kS15 = -1.0L / Factorial(15);
constexpr double kS17 = 1.0L / Factorial(17);
constexpr double kS19 = -1.0L / Factorial(19);
constexpr double kS21 = 1.0L / Factorial(21);
constexpr double kS23 = -1.0L / Factorial(23);
constexpr double kS25 = 1.0L / Factorial(25);

// The rare paths, out of line: |x| >= 2^32, or NaN.
long double LargeArgumentCos(long double x);
long double LargeArgumentSin(long double x);

struct Reduced {
  long double r;     // x - n*pi, |r| <= pi/2 (a hair more when n is picked off by one)
  long double sign;  // (-1)^n
};

constexpr float kSign[2] = {1.0f, -1.0f};

// x = n*pi + r for |x| < 2^32: n = x/pi rounded to nearest by the x87 integer
// store (fist, in the current rounding mode), so |n| < 2^31.
[[gnu::always_inline]] inline Reduced ReduceByPi(long double x) {
  const long double y = x * kInvPi;
  int ni;
  __asm__("fistl %0" : "=m"(ni) : "t"(y));
  const long double n = ni;
  const long double r = ((x - n * kPiHi) - n * kPiMid) - n * kPiLo;
  return {r, kSign[ni & 1]};
}

}  // namespace detail

// cos x for x in radians, extended precision.
[[gnu::always_inline]] inline long double ExtendedCos(long double x) {
  using namespace detail;
  if (!(__builtin_fabsl(x) < kReduceLimit)) return LargeArgumentCos(x);
  const Reduced red = ReduceByPi(x);
  const long double z = red.r * red.r;
  const long double w = z * z;
  // Even and odd powers of z in two chains (Estrin's split) to shorten the
  // dependency chain; the two are independent until the last step.
  long double even = kC24;
  even = even * w + kC20;
  even = even * w + kC16;
  even = even * w + kC12;
  even = (even * w + kC8Hi) + kC8Lo;
  even = (even * w + kC4Hi) + kC4Lo;
  even = even * w + 1.0L;
  long double odd = kC22;
  odd = odd * w + kC18;
  odd = odd * w + kC14;
  odd = odd * w + kC10;
  odd = (odd * w + kC6Hi) + kC6Lo;
  odd = odd * w - 0.5L;
  return (odd * z + even) * red.sign;
}

// sin x for x in radians, extended precision.
[[gnu::always_inline]] inline long double ExtendedSin(long double x) {
  using namespace detail;
  if (!(__builtin_fabsl(x) < kReduceLimit)) return LargeArgumentSin(x);
  const Reduced red = ReduceByPi(x);
  const long double z = red.r * red.r;
  const long double w = z * z;
  long double even = kS25;
  even = even * w + kS21;
  even = even * w + kS17;
  even = even * w + kS13;
  even = (even * w + kS9Hi) + kS9Lo;
  even = (even * w + kS5Hi) + kS5Lo;
  even = even * w + 1.0L;
  long double odd = kS23;
  odd = odd * w + kS19;
  odd = odd * w + kS15;
  odd = odd * w + kS11;
  odd = (odd * w + kS7Hi) + kS7Lo;
  odd = (odd * w + kS3Hi) + kS3Lo;
  return ((odd * z + even) * red.r) * red.sign;
}

}  // namespace orbisal::series
