#include "planets/TruncatedSeries.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "series/Vsop87EarthTable.h"
#include "series/Vsop87JupiterTable.h"
#include "series/Vsop87MarsTable.h"
#include "series/Vsop87MercuryTable.h"
#include "series/Vsop87NeptuneTable.h"
#include "series/Vsop87SaturnTable.h"
#include "series/Vsop87UranusTable.h"
#include "series/Vsop87VenusTable.h"

namespace orbisal::planets {

namespace {

// In the tables' unit of 1e-8.
constexpr long double kSmallestAmplitude = 20;

struct Term {
  double a, b, c;
};

using Blocks = std::array<std::array<std::vector<Term>, 6>, 3>;  // coordinate, power

using TermSource = std::span<const series::Vsop87TableTerm> (*)(int, int);

Blocks Truncate(TermSource source) {
  Blocks blocks;
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 6; ++k)
      for (const series::Vsop87TableTerm& t : source(c, k))
        if (std::fabs(t.amplitude) >= kSmallestAmplitude)
          blocks[c][k].push_back({static_cast<double>(t.amplitude) * 1e-8, static_cast<double>(t.phase),
                                  static_cast<double>(t.frequency)});
  return blocks;
}

const Blocks& PlanetBlocks(int index) {
  static const std::array<Blocks, 8> all = {
      Truncate(series::Vsop87MercuryTerms), Truncate(series::Vsop87VenusTerms),
      Truncate(series::Vsop87EarthTerms),   Truncate(series::Vsop87MarsTerms),
      Truncate(series::Vsop87JupiterTerms), Truncate(series::Vsop87SaturnTerms),
      Truncate(series::Vsop87UranusTerms),  Truncate(series::Vsop87NeptuneTerms)};
  return all[static_cast<std::size_t>(index)];
}

double Sum(const std::array<std::vector<Term>, 6>& blocks, double t) {
  double total = 0;
  for (int k = 5; k >= 0; --k) {
    double s = 0;
    for (const Term& term : blocks[static_cast<std::size_t>(k)]) s += term.a * std::cos(term.b + term.c * t);
    total = total * t + s;
  }
  return total;
}

}  // namespace

void TruncatedHeliocentric(int index, double t, double& L, double& B, double& R) {
  if (index < 0 || index > 7) return;
  const Blocks& b = PlanetBlocks(index);
  L = Sum(b[0], t);
  B = Sum(b[1], t);
  R = Sum(b[2], t);
}

}  // namespace orbisal::planets
