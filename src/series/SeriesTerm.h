#pragma once
// One periodic term of a VSOP87 series added to its block sum:
//   returns double(s + ExtendedCos(C*t + B) * A)
// with C*t, + B, the cosine, * A and + s each in 80-bit extended precision
// and only the returned sum rounded to double. t is the series time (Julian
// millennia from J2000.0), widened exactly. C (rad per millennium), B (rad)
// and A (the coordinate's unit per millennium^k) are 80-bit constants, each
// passed as the exact pair of doubles hi + lo (see series/ExtendedConstant.h).
//
// Out of line on purpose: the nine planets make some 32,000 such calls per
// position. With one shared copy of the term the generated series shrink to
// a quarter (they stay in cache, and compile fifteen times faster), and every
// argument still travels in a register: 80-bit values would have to go
// through memory, which the x87 unit loads slowly.

namespace orbisal::series {

double SeriesTerm(double s, double t, double cHi, double cLo, double bHi, double bLo, double aHi, double aLo);

}  // namespace orbisal::series
