#pragma once
// Heliocentric positions of the eight major planets from the complete VSOP87
// version D series (Bretagnon & Francou 1988): ecliptic longitude L and
// latitude B in radians, radius vector R in astronomical units, referred to
// the mean dynamical ecliptic and equinox of date.
//
// Every routine takes a reference to its result and the time t, Julian
// millennia of 365250 days from JD 2451545.0 TDB (t = (JD - 2451545) / 365250),
// used unchanged. It writes the result once, at its end, and never reads it
// (except Vsop87SaturnRHigh, below). L is not reduced to one turn.
//
// Evaluation, the same for every routine (the sources are generated from
// data/vsop87 at build time, one statement per term, no table and no loop):
//   - blocks T^0..T^5 in turn; block sum S_k, a double, starts at +0;
//   - each term in the published file's order: a periodic term does
//     S_k = double(S_k + ExtendedCos(C*t + B) * A), every step in 80-bit
//     extended precision and only the store rounded to double (SeriesTerm,
//     series/SeriesTerm.h; the cosine is series/ExtendedCosine.h); a constant
//     term (frequency 0) does S_k = double(S_k + A) or double(S_k - A) for
//     phase pi, without a cosine; zero-amplitude terms stay in;
//   - partials P_0 = S_0 and P_k = double(((S_k*t)*t)...), k products;
//   - result = double(((((P_0 + P_1) + P_2) + P_3) + P_4) + P_5).
// The coefficients are the published decimals, each rounded once to the
// nearest extended value. An empty block contributes +-0.
//
// On x86 this needs the x87 unit at 64-bit precision and rounding to nearest
// (the Linux default); the routines neither set nor test it. Elsewhere the
// same steps run in the platform's long double (series/ExtendedPlatform.h).
// Pure and re-entrant.
//
// Reuse: the Earth's terms are also generated as constant tables, from the
// same file, for evaluators that walk them in their own way (series/
// Vsop87EarthTable.h); such an evaluator can take the same cosine,
// ExtendedCos of series/ExtendedCosine.h. The generator
// (src/series/generator) emits tables for any planet file the same way.

namespace orbisal::series {

void Vsop87MercuryL(double& result, double t);
void Vsop87MercuryB(double& result, double t);
void Vsop87MercuryR(double& result, double t);

void Vsop87VenusL(double& result, double t);
void Vsop87VenusB(double& result, double t);
void Vsop87VenusR(double& result, double t);

void Vsop87EarthL(double& result, double t);
void Vsop87EarthB(double& result, double t);
void Vsop87EarthR(double& result, double t);

void Vsop87MarsL(double& result, double t);
void Vsop87MarsB(double& result, double t);
void Vsop87MarsR(double& result, double t);

void Vsop87JupiterL(double& result, double t);
void Vsop87JupiterB(double& result, double t);
void Vsop87JupiterR(double& result, double t);

void Vsop87SaturnL(double& result, double t);
void Vsop87SaturnB(double& result, double t);
// Saturn's radius vector takes two routines on one variable, in this order:
// Vsop87SaturnR writes the part of the blocks T^0..T^2, rounded to double;
// Vsop87SaturnRHigh evaluates T^3..T^5 and then writes
// double(((result + P_3) + P_4) + P_5), reading the variable once.
void Vsop87SaturnR(double& result, double t);
void Vsop87SaturnRHigh(double& result, double t);

void Vsop87UranusL(double& result, double t);
void Vsop87UranusB(double& result, double t);
void Vsop87UranusR(double& result, double t);

void Vsop87NeptuneL(double& result, double t);
void Vsop87NeptuneB(double& result, double t);
void Vsop87NeptuneR(double& result, double t);

}  // namespace orbisal::series
