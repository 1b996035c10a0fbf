#include "planets/TruncatedSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "series/Vsop87Truncated.h"

namespace orbisal::planets {

namespace {

using TermSource = std::span<const series::Vsop87TruncatedTerm> (*)(int, int);

constexpr std::array<TermSource, 8> kSources = {
    series::Vsop87MercuryTruncatedTerms, series::Vsop87VenusTruncatedTerms,
    series::Vsop87EarthTruncatedTerms,   series::Vsop87MarsTruncatedTerms,
    series::Vsop87JupiterTruncatedTerms, series::Vsop87SaturnTruncatedTerms,
    series::Vsop87UranusTruncatedTerms,  series::Vsop87NeptuneTruncatedTerms};

// One coordinate: the blocks T^5..T^0 by Horner's rule.
double Sum(TermSource source, int coordinate, double t) {
  double total = 0;
  for (int k = 5; k >= 0; --k) {
    double s = 0;
    for (const series::Vsop87TruncatedTerm& term : source(coordinate, k))
      s += term.amplitude * std::cos(term.phase + term.frequency * t);
    total = total * t + s;
  }
  return total;
}

}  // namespace

double TruncatedSpan() {
  static const double span = std::min({series::Vsop87MercuryTruncatedSpan(), series::Vsop87VenusTruncatedSpan(),
                                       series::Vsop87EarthTruncatedSpan(), series::Vsop87MarsTruncatedSpan(),
                                       series::Vsop87JupiterTruncatedSpan(), series::Vsop87SaturnTruncatedSpan(),
                                       series::Vsop87UranusTruncatedSpan(), series::Vsop87NeptuneTruncatedSpan()});
  return span;
}

void TruncatedHeliocentric(int index, double t, double& L, double& B, double& R) {
  if (index < 0 || index > 7) return;
  const TermSource source = kSources[static_cast<std::size_t>(index)];
  L = Sum(source, 0, t);
  B = Sum(source, 1, t);
  R = Sum(source, 2, t);
}

}  // namespace orbisal::planets
