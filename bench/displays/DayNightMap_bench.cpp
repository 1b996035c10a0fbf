// The Sundial's day and night at 1000 x 500 for a new instant (the time
// travel slider): the map and the globe, the view unchanged (budget 15 ms);
// and the first frame of a new view.
#include <benchmark/benchmark.h>

#include "displays/DayNightMap.h"

namespace {

orbisal::EarthPicture Noise(int w, int h) {
  orbisal::EarthPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
  std::uint32_t v = 12345;
  for (auto& px : p.pixels) px = 0xFF000000u | ((v = v * 1664525u + 1013904223u) >> 8);
  return p;
}

void Frames(benchmark::State& state, orbisal::GlobeProjectionKind kind, bool newView) {
  orbisal::DayNightMap map;
  map.SetPictures(Noise(2048, 1024), Noise(2048, 1024));
  std::vector<std::uint32_t> out(1000 * 500);
  double minute = 0, zoom = 1;
  for (auto _ : state) {
    minute += 1;
    if (newView) zoom = zoom == 1 ? 1.01 : 1;
    map.Render({kind, 10, 20, zoom}, 1000, 500, orbisal::MakeGeoPoint(23.4, minute / 4), out.data(), 1000);
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_DayNightMap(benchmark::State& s) { Frames(s, orbisal::GlobeProjectionKind::kEquirectangular, false); }
void BM_DayNightGlobe(benchmark::State& s) { Frames(s, orbisal::GlobeProjectionKind::kOrthographic, false); }
void BM_DayNightMapNewView(benchmark::State& s) { Frames(s, orbisal::GlobeProjectionKind::kEquirectangular, true); }
BENCHMARK(BM_DayNightMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayNightGlobe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayNightMapNewView)->Unit(benchmark::kMillisecond);

}  // namespace
