// One full heliocentric position (L, B and R) per planet, and all nine.
#include "series/ExtendedCosine.h"
#include "series/PlanetHeliocentric.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using orbisal::series::PlanetHeliocentric;

// A date near the present, nudged each iteration so nothing is reused.
constexpr double kMillennia = 0.0269;  // 2026.9

void BM_PlanetHeliocentric(benchmark::State& state) {
  const auto index = static_cast<std::int32_t>(state.range(0));
  const double scale = index == 8 ? 10.0 : 1.0;  // Pluto takes centuries
  double t = kMillennia * scale;
  for (auto _ : state) {
    double l, b, r;
    PlanetHeliocentric(index, l, b, t, r);
    benchmark::DoNotOptimize(l);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(r);
    t += 1e-9;
  }
}
BENCHMARK(BM_PlanetHeliocentric)
    ->ArgName("planet")
    ->DenseRange(0, 8)
    ->Unit(benchmark::kMicrosecond);

void BM_AllNinePlanets(benchmark::State& state) {
  double t = kMillennia;
  for (auto _ : state) {
    for (std::int32_t index = 0; index <= 8; ++index) {
      double l, b, r;
      PlanetHeliocentric(index, l, b, index == 8 ? 10.0 * t : t, r);
      benchmark::DoNotOptimize(l);
      benchmark::DoNotOptimize(b);
      benchmark::DoNotOptimize(r);
    }
    t += 1e-9;
  }
}
BENCHMARK(BM_AllNinePlanets)->Unit(benchmark::kMicrosecond);

// The cosine alone against the C library's, on 64 series-like arguments per
// iteration (time per iteration / 64 = time per cosine).
template <long double (*Cos)(long double)>
void BM_Cosine(benchmark::State& state) {
  std::array<long double, 64> arguments{};
  for (std::size_t i = 0; i < arguments.size(); ++i) arguments[i] = 26087.9031415742L * 0.0269L + 0.731L * i;
  for (auto _ : state) {
    long double sum = 0.0L;
    for (long double x : arguments) sum += Cos(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}
long double LibraryCos(long double x) { return std::cos(x); }
long double SeriesCos(long double x) { return orbisal::series::ExtendedCos(x); }
BENCHMARK(BM_Cosine<SeriesCos>)->Name("BM_Cosine/series");
BENCHMARK(BM_Cosine<LibraryCos>)->Name("BM_Cosine/library");

}  // namespace
