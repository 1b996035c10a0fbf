// One sun position, one moon position, and a year of the phenomena the
// per-minute status and the printed year pages ask for: the main moon
// phases, the equinoxes and solstices, perigees, apogees, perihelion,
// aphelion and the solar and lunar eclipses.
#include <benchmark/benchmark.h>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/Eclipses.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "astronomy/texts/SeasonTexts.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

void BM_SunPosition(benchmark::State& state) {
  double t = EncodeDate(2024, 3, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SunCoordinates(t));
    t += 0.001;
  }
}
BENCHMARK(BM_SunPosition);

void BM_MoonPosition(benchmark::State& state) {
  double t = EncodeDate(2024, 3, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonCoordinates(t));
    t += 0.001;
  }
}
BENCHMARK(BM_MoonPosition);

void BM_YearOfPhenomena(benchmark::State& state) {
  int year = 2024;
  for (auto _ : state) {
    const double start = EncodeDate(year, 1, 1), end = EncodeDate(year + 1, 1, 1);
    int count = 0;
    for (TMoonPhase kind : {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter})
      for (double t = NextMoonPhase(kind, start); t < end; t = NextMoonPhase(kind, t + 1)) ++count;
    for (int quarter = 0; quarter < 4; ++quarter)
      benchmark::DoNotOptimize(EquinoxDateTime(year, quarter, 0));
    for (double t = NextPerigee(start); t < end; t = NextPerigee(t + 1)) ++count;
    for (double t = NextApogee(start); t < end; t = NextApogee(t + 1)) ++count;
    benchmark::DoNotOptimize(NextPerihelion(start));
    benchmark::DoNotOptimize(NextAphelion(start));
    EclipseCircumstances c;
    for (bool solar : {true, false})
      for (double t = start; t < end; t += 1) count += NextEclipse(t, solar, c) != kNoEclipse;
    benchmark::DoNotOptimize(count);
    year = year == 2030 ? 2024 : year + 1;
  }
  state.SetLabel("phases, seasons, apsides and eclipses of one year");
}
BENCHMARK(BM_YearOfPhenomena)->Unit(benchmark::kMillisecond);

// The next perihelion and aphelion to the minute, as the first tick of the
// per-minute status asks for them.
void BM_NextSunApsides(benchmark::State& state) {
  int year = 2024;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NextSunApsides(EncodeDate(year, 3, 1)));
    year = year == 2030 ? 2024 : year + 1;
  }
}
BENCHMARK(BM_NextSunApsides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal
