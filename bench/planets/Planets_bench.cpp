#include <benchmark/benchmark.h>

#include <array>

#include "planets/EclipseList.h"
#include "planets/Phenomena.h"
#include "planets/PlanetAstronomy.h"
#include "planets/PlanetsTab.h"
#include "platform/DateTime.h"

namespace {

using namespace orbisal;
using namespace orbisal::planets;

const SkyPlace kLondon{51.5074, -0.1278, 0, 87, 300, 0, 1, 2};

// A full year's phenomena of every category (budget: 50 ms).
void BM_FullEphemerisYear(benchmark::State& state) {
  static PhenomenaTable table;
  int year = 2024;
  for (auto _ : state) {
    GeneratePhenomena(table, year, 7, kLondon);
    benchmark::DoNotOptimize(table.nextFree);
    year = year == 2030 ? 2024 : year + 1;
  }
}
BENCHMARK(BM_FullEphemerisYear)->Unit(benchmark::kMillisecond);

// 150 solar eclipses with their visibility from home (budget: 30 ms).
void BM_SolarEclipseList(benchmark::State& state) {
  static EclipseDates dates;
  static EclipseTexts texts;
  const DateTime today = EncodeDate(2026, 12, 29);
  for (auto _ : state) benchmark::DoNotOptimize(PrintAllSolarEclipses(1950, kSolarEclipses, kLondon, today, dates, texts));
}
BENCHMARK(BM_SolarEclipseList)->Unit(benchmark::kMillisecond);

// The Planets tab for a new date: eight rises, transits and sets (budget: 15 ms).
void BM_PlanetsNewDate(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    for (Planet p : kSkyPlanets) benchmark::DoNotOptimize(PlanetRiseTransitSet(p, kLondon, 2024, 3, day));
    day = day == 28 ? 1 : day + 1;
  }
}
BENCHMARK(BM_PlanetsNewDate)->Unit(benchmark::kMillisecond);

// A new time of the same date: the tab's eight places and their horizon
// coordinates only, a second later each time (budget: 3 ms).
void BM_PlanetsNewTime(benchmark::State& state) {
  PlanetsTab tab(kLondon);
  DateTime local = EncodeDateTime(2024, 3, 20, 12, 0, 0);
  tab.Display(local);
  for (auto _ : state) {
    local += 1.0 / 86400;
    benchmark::DoNotOptimize(tab.Display(local).data());
  }
}
BENCHMARK(BM_PlanetsNewTime)->Unit(benchmark::kMillisecond);

// A year of daily rise, transit and set of the eight planets at London
// (budget: a third of astronomy-engine's, scripts/bench-astronomy.sh).
void BM_PlanetYearOfRiseTransitSet(benchmark::State& state) {
  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) {
      const CivilDate d = CivilFromDayNumber(DayNumber(2024, 1, 1) + day);
      for (Planet p : kSkyPlanets) benchmark::DoNotOptimize(PlanetRiseTransitSet(p, kLondon, d.year, d.month, d.day));
    }
  }
}
BENCHMARK(BM_PlanetYearOfRiseTransitSet)->Unit(benchmark::kMillisecond);

// One apparent place as the Planets tab asks for it: each planet in turn, a
// minute later each time, its light time carried from the last (budget: no
// slower than astronomy-engine's, scripts/bench-astronomy.sh). The label
// gives the place's series; the full series' figure is its floor.
void PlanetPlaces(benchmark::State& state, SeriesSum sum) {
  std::array<double, 8> lightTimes{};
  double tt = EncodeDateTime(2024, 1, 1, 0, 1, 0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlanetPlaceTT(kSkyPlanets[i], tt, sum, lightTimes[i]));
    if (++i == kSkyPlanets.size()) {
      i = 0;
      tt += 1.0 / 1440;
    }
  }
}
void BM_PlanetApparentPlace(benchmark::State& state) { PlanetPlaces(state, SeriesSum::Truncated); }
BENCHMARK(BM_PlanetApparentPlace)->Unit(benchmark::kMicrosecond);
void BM_PlanetApparentPlaceFullSeries(benchmark::State& state) { PlanetPlaces(state, SeriesSum::Full); }
BENCHMARK(BM_PlanetApparentPlaceFullSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
