#include "astronomy/Vsop87Earth.h"

#include <cmath>

#include "astronomy/AngleHelpers.h"
#include "series/ExtendedCosine.h"
#include "series/Vsop87EarthTable.h"

namespace orbisal {

namespace {

enum Coordinate { kLongitude = 0, kLatitude = 1, kRadius = 2 };

// Date-time (days from 30 December 1899) of 1 January 2000, 0 h.
constexpr long double kVsopEpoch = 36526.0L;

// Julian millennia from J2000.0 (1 January 2000, 12 h TD).
long double MillenniaFromJ2000(double dateTime) {
  return (static_cast<long double>(dateTime) - kVsopEpoch - 0.5L) / 365250.0L;
}

// One series: each block summed in extended precision up to its end or its
// first term that evaluates to exactly 0, then the blocks in Horner order.
// The amplitudes are in units of 1e-8, so the result is scaled once at the end.
long double SumSeries(Coordinate coordinate, long double t) {
  long double S[6] = {};
  for (int k = 0; k < 6; ++k) {
    for (const series::Vsop87TableTerm& term : series::Vsop87EarthTerms(coordinate, k)) {
      const long double v = term.amplitude * series::ExtendedCos(term.phase + term.frequency * t);
      S[k] += v;
      if (v == 0) break;
    }
  }
  return (((((S[5] * t + S[4]) * t + S[3]) * t + S[2]) * t + S[1]) * t + S[0]) * 1e-8L;
}

// Meeus, Astronomical Algorithms, ch. 32: from the dynamical ecliptic and
// equinox of VSOP87 to the FK5 system. L and B in radians, T in Julian
// centuries; the longitude correction uses B before its own correction.
void CorrectToFK5(long double& L, long double& B, long double T) {
  const long double Lp = L + DegToRad(-1.397L - 0.00031L * T) * T;
  const long double dL = DegToRad(0.03916L / 3600.0L) * (std::cos(Lp) + std::sin(Lp)) * std::tan(B) -
                         DegToRad(0.09033L / 3600.0L);
  const long double dB = DegToRad(0.03916L / 3600.0L) * (std::cos(Lp) - std::sin(Lp));
  L += dL;
  B += dB;
}

}  // namespace

EarthSeriesValues EarthSeries(double dateTime) {
  const long double t = MillenniaFromJ2000(dateTime);
  const long double R = SumSeries(kRadius, t);
  const long double L = SumSeries(kLongitude, t);
  const long double B = SumSeries(kLatitude, t);
  return {L, B, R};
}

HeliocentricPosition EarthHeliocentric(double dateTime) {
  EarthSeriesValues v = EarthSeries(dateTime);
  CorrectToFK5(v.L, v.B, 10 * MillenniaFromJ2000(dateTime));
  return {PutIn360(RadToDeg(v.L)), RadToDeg(v.B), v.R};
}

}  // namespace orbisal
