#pragma once

// The Earth's heliocentric position of date from the complete VSOP87 version D
// Earth series (Bretagnon & Francou 1988), referred to the mean ecliptic and
// equinox of date, corrected to the FK5 frame (Meeus, Astronomical Algorithms,
// ch. 32). The terms are those of the shared VSOP87D data of src/series; this
// evaluation takes the amplitudes in units of 1e-8, sums each block in
// extended precision up to its first zero term and combines the blocks in
// Horner order.

#include <cstdint>
#include <span>

#include "series/Vsop87EarthTable.h"

namespace orbisal {

// Date-time (days from 30 December 1899) of 1 January 2000, 0 h, the origin
// the evaluator counts its millennia from (J2000.0 lies half a day later).
inline constexpr double VsopEpoch = 36526.0;

// One term A cos(B + C t): A in 1e-8 rad (L, B) or 1e-8 AU (R), B in radians,
// C in radians per Julian millennium.
struct TVSOPTerm {
  long double A = 0, B = 0, C = 0;
};

// An evaluator of one body's three series at a date. Descendants supply the
// blocks of terms; a lookup past the end of a block, or of a block that does
// not exist, yields a term of three zeros.
class TVSOP {
 public:
  virtual ~TVSOP() = default;

  double Date = 0;  // date-time (days from 30 December 1899), dynamical time

  void SetDate(double dateTime) { Date = dateTime; }
  // Julian millennia from J2000.0 (1 January 2000, 12 h TD).
  long double MillenniaFromJ2000() const;

  enum Coordinate { kLongitude = 0, kLatitude = 1, kRadius = 2 };
  // (((((S5 t + S4) t + S3) t + S2) t + S1) t + S0) * 1e-8, each block S_k
  // summed in extended precision up to its end or its first term that
  // evaluates to exactly 0.
  long double SumSeries(Coordinate coordinate) const;

  long double Longitude() const;  // radians, not reduced to one turn
  long double Latitude() const;   // radians
  long double Radius() const;     // astronomical units

  // From the VSOP87 dynamical frame to FK5, in place; L and B in radians.
  void CorrectToFK5(long double& L, long double& B) const;

  // Term index (from 0) of block power (0..5) of each coordinate.
  void LongitudeTerm(std::int32_t index, int power, TVSOPTerm& term) const;
  void LatitudeTerm(std::int32_t index, int power, TVSOPTerm& term) const;
  void RadiusTerm(std::int32_t index, int power, TVSOPTerm& term) const;

  // amplitude in 1e-8 rad or 1e-8 AU, phase in radians, frequency in
  // radians per Julian millennium.
  using Term = series::Vsop87TableTerm;
  // The terms of one block in the published order; empty when the series
  // has no such block.
  virtual std::span<const Term> Block(Coordinate coordinate, int power) const = 0;

 private:
  void LookUp(Coordinate coordinate, std::int32_t index, int power, TVSOPTerm& term) const;
};

// The Earth's terms, from the shared VSOP87D Earth tables.
class TVSOPEarth final : public TVSOP {
 public:
  std::span<const Term> Block(Coordinate coordinate, int power) const override;
};

struct HeliocentricPosition {
  long double L;  // ecliptic longitude, degrees, 0 up to 360
  long double B;  // ecliptic latitude, degrees
  long double R;  // radius vector, astronomical units
};

// L reduced to one turn and L, B turned from radians into degrees.
HeliocentricPosition ToDegrees(const HeliocentricPosition& radians);

// The body of the evaluator class Series at the instant dateTime (date-time,
// TD): radius, longitude and latitude summed, L and B corrected to FK5,
// then L in degrees reduced to one turn, B in degrees, R in AU.
template <class Series>
HeliocentricPosition VsopHeliocentric(double dateTime) {
  Series series;
  series.SetDate(dateTime);
  const long double R = series.Radius();
  long double L = series.Longitude();
  long double B = series.Latitude();
  series.CorrectToFK5(L, B);
  return ToDegrees({L, B, R});
}

// The Earth at the instant dateTime (date-time, TD), FK5, degrees and AU.
HeliocentricPosition EarthHeliocentric(double dateTime);

}  // namespace orbisal
