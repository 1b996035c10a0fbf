// One shaded and turned moon picture at the shipped size (412 x 412; the
// budget is 5 ms for 300 x 300).
#include <benchmark/benchmark.h>

#include "displays/MoonPicture.h"

namespace {

void BM_MoonImage(benchmark::State& state) {
  const int n = orbisal::kMoonPictureSize;
  const orbisal::MoonBitmap base(n, n, 0xFFFFFFFFu), bright(n, n, 0xFFEEEEEEu), dark(n, n, 0xFF333333u);
  for (auto _ : state) {
    orbisal::MoonBitmap out = orbisal::MoonImage(base, bright, dark, 37.5, 23.4, 51.5, 1);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(BM_MoonImage)->Unit(benchmark::kMillisecond);

}  // namespace
