#include "astronomy/formulas/Vsop87Earth.h"

#include <cmath>

#include "astronomy/formulas/AngleHelpers.h"
#include "series/ExtendedCosine.h"

namespace orbisal {

namespace {

constexpr int kPowers = 6;  // T^0 .. T^5

}  // namespace

long double TVSOP::MillenniaFromJ2000() const {
  return (static_cast<long double>(Date) - VsopEpoch - 0.5L) / 365250.0L;
}

long double TVSOP::SumSeries(Coordinate coordinate) const {
  const long double t = MillenniaFromJ2000();
  long double S[kPowers] = {};
  for (int k = 0; k < kPowers; ++k) {
    for (const Term& term : Block(coordinate, k)) {
      const long double v = term.amplitude * series::ExtendedCos(term.phase + term.frequency * t);
      S[k] += v;
      if (v == 0) break;
    }
  }
  return (((((S[5] * t + S[4]) * t + S[3]) * t + S[2]) * t + S[1]) * t + S[0]) * 1e-8L;
}

long double TVSOP::Longitude() const { return SumSeries(kLongitude); }
long double TVSOP::Latitude() const { return SumSeries(kLatitude); }
long double TVSOP::Radius() const { return SumSeries(kRadius); }

void TVSOP::LookUp(Coordinate coordinate, std::int32_t index, int power, TVSOPTerm& term) const {
  term = {};
  if (power < 0 || power >= kPowers || index < 0) return;
  const std::span<const Term> block = Block(coordinate, power);
  if (static_cast<std::size_t>(index) >= block.size()) return;
  const Term& t = block[static_cast<std::size_t>(index)];
  term = {t.amplitude, t.phase, t.frequency};
}

void TVSOP::LongitudeTerm(std::int32_t index, int power, TVSOPTerm& term) const {
  LookUp(kLongitude, index, power, term);
}
void TVSOP::LatitudeTerm(std::int32_t index, int power, TVSOPTerm& term) const {
  LookUp(kLatitude, index, power, term);
}
void TVSOP::RadiusTerm(std::int32_t index, int power, TVSOPTerm& term) const {
  LookUp(kRadius, index, power, term);
}

// Meeus, Astronomical Algorithms, ch. 32. T in Julian centuries; the
// longitude correction uses B before its own correction.
void TVSOP::CorrectToFK5(long double& L, long double& B) const {
  const long double T = 10 * MillenniaFromJ2000();
  const long double Lp = L + DegToRad(-1.397L - 0.00031L * T) * T;
  const long double dL =
      DegToRad(0.03916L / 3600.0L) * (std::cos(Lp) + std::sin(Lp)) * std::tan(B) -
      DegToRad(0.09033L / 3600.0L);
  const long double dB = DegToRad(0.03916L / 3600.0L) * (std::cos(Lp) - std::sin(Lp));
  L += dL;
  B += dB;
}

std::span<const TVSOP::Term> TVSOPEarth::Block(Coordinate coordinate, int power) const {
  return series::Vsop87EarthTerms(coordinate, power);
}

HeliocentricPosition ToDegrees(const HeliocentricPosition& radians) {
  return {PutIn360(RadToDeg(radians.L)), RadToDeg(radians.B), radians.R};
}

HeliocentricPosition EarthHeliocentric(double dateTime) {
  return VsopHeliocentric<TVSOPEarth>(dateTime);
}

}  // namespace orbisal
