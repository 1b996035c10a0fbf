// The per-minute sun and moon status: a minute tick (every text of the
// minute) and a forced refresh of the same day must each stay within 2 ms.
#include "core/timer/MinuteStatus.h"

#include <benchmark/benchmark.h>

namespace {

orbisal::MinuteStatusSettings London() {
  orbisal::MinuteStatusSettings s;
  s.place.latitude = 51.5074;
  s.place.longitude = 0.1278;
  s.place.daylightRule = 0;
  s.place.daylightStartDay = 91;
  s.place.daylightEndDay = 301;
  s.place.dstStartHour = 1;
  s.place.dstEndHour = 2;
  s.place.hour24Clock = 1;
  s.place.distanceUnit = 1;
  s.countdownSolarEvent = true;
  s.selected = {2024, 6, 21};
  return s;
}

void BM_MinuteTick(benchmark::State& state) {
  orbisal::MinuteStatus status;
  const orbisal::MinuteStatusSettings s = London();
  const double start = orbisal::EncodeDate(2024, 6, 21) + orbisal::EncodeTime(12, 0);
  status.Run(start, true, true, s);
  int minute = 0;
  for (auto _ : state) {
    status.Run(start + (++minute % 600) / 1440.0, true, false, s);
    benchmark::DoNotOptimize(status.texts.AstroLabel23);
  }
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMicrosecond);

void BM_ForcedRefresh(benchmark::State& state) {
  orbisal::MinuteStatus status;
  const orbisal::MinuteStatusSettings s = London();
  const double start = orbisal::EncodeDate(2024, 6, 21) + orbisal::EncodeTime(12, 0);
  for (auto _ : state) {
    status.Run(start, true, true, s);
    benchmark::DoNotOptimize(status.texts.AstroLabel642);
  }
}
BENCHMARK(BM_ForcedRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

// The refresh of a new day (or of a changed place or unit): the moon's apsis
// texts are searched again; the Sun's apsides, kept until one has passed,
// only have their day counts rewritten.
void BM_RefreshOfANewDay(benchmark::State& state) {
  orbisal::MinuteStatus status;
  const orbisal::MinuteStatusSettings s = London();
  const double start = orbisal::EncodeDate(2024, 6, 21) + orbisal::EncodeTime(12, 0);
  int day = 0;
  for (auto _ : state) {
    status.Run(start + (++day % 365), true, true, s);
    benchmark::DoNotOptimize(status.texts.AstroLabel642);
  }
}
BENCHMARK(BM_RefreshOfANewDay)->Unit(benchmark::kMillisecond);
