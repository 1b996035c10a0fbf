// The Sun tab's graph for one day: 241 samples of the sun and moon (budget 5 ms).
#include <benchmark/benchmark.h>

#include "displays/SunGraph.h"

namespace {

void BM_SunGraphDay(benchmark::State& state) {
  orbisal::RiseSetSettings home;
  home.latitude = 51.5;
  home.longitude = 0.12;
  home.daylightRule = 2;
  for (auto _ : state) {
    orbisal::SunGraph g = orbisal::ComputeSunGraph({2024, 6, 21}, home);
    benchmark::DoNotOptimize(g.sun.data());
  }
}
BENCHMARK(BM_SunGraphDay)->Unit(benchmark::kMillisecond);

}  // namespace
