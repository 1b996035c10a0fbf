// The Moon Phases tab's instants: a year of principal phases (budget 2 ms)
// and the three-month view the tab draws when it is shown.
#include <benchmark/benchmark.h>

#include "displays/MoonPhaseLayouts.h"

namespace {

orbisal::RiseSetSettings Home() {
  orbisal::RiseSetSettings home;
  home.timeZone = 1;
  home.daylightRule = 0;
  home.daylightStartDay = 90;
  home.daylightEndDay = 300;
  home.dstStartHour = 2;
  home.dstEndHour = 3;
  return home;
}

void BM_YearOfPhaseInstants(benchmark::State& state) {
  const orbisal::RiseSetSettings home = Home();
  for (auto _ : state) {
    int count = 0;
    orbisal::PhaseTimeList list;
    orbisal::MonthMoonPhases(1, 1, 2024, home.timeZone, orbisal::kAllPhases, orbisal::kYearRange, home, count, list);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_YearOfPhaseInstants)->Unit(benchmark::kMicrosecond);

void BM_ThreeMonthView(benchmark::State& state) {
  const orbisal::RiseSetSettings home = Home();
  orbisal::MoonPhasesTab tab;
  for (auto _ : state) {
    orbisal::MoonPhaseDisplayB(2024, 11, home, tab);
    benchmark::DoNotOptimize(tab);
  }
}
BENCHMARK(BM_ThreeMonthView)->Unit(benchmark::kMicrosecond);

}  // namespace
