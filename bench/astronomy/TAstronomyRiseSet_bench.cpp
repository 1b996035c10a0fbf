// Rise and set of the astronomy object and the library's texts.
// Budgets: a year of daily sun rise, transit and set for one place within
// 20 ms; a year of daily moon rise and set within 25 ms.
#include <benchmark/benchmark.h>

#include "astronomy/texts/AstronomySetup.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTable.h"
#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

const HomePlace kLondon{51.5074, 0.1278, 0};

void BM_GetBaseDataAndSunRiseTransitSet(benchmark::State& state) {
  TAstronomy a;
  const DateTime date = EncodeDate(2024, 3, 20);
  for (auto _ : state) {
    GetBaseData(a, kLondon, date, 0.5);
    TCoordinatePair rise, set;
    std::string text;
    a.SunRiseSetTwilight(0, rise, text, set);
    benchmark::DoNotOptimize(rise);
  }
}
BENCHMARK(BM_GetBaseDataAndSunRiseTransitSet);

// A year of daily rise, transit and set of body 1 (sun) or 0 (moon) at London.
void YearOfDailyRiseAndSet(benchmark::State& state, int body) {
  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) {
      const CivilDate d = CivilFromDayNumber(DayNumber(2024, 1, 1) + day);
      std::array<int, 9> times{};
      std::array<double, 9> reals{};
      std::string text;
      int code = 0;
      std::uint8_t above = 0;
      lunar::RiseAndSet(body, 0, 0, d.day, d.month, d.year, 51.5074, 0.1278, 0, 0, 2, 0, 0, 0, 0, times, reals,
                        text, code, above);
      benchmark::DoNotOptimize(times);
    }
  }
}

void BM_YearOfDailySunRiseTransitSet(benchmark::State& state) { YearOfDailyRiseAndSet(state, 1); }
BENCHMARK(BM_YearOfDailySunRiseTransitSet)->Unit(benchmark::kMillisecond);

void BM_YearOfDailyMoonRiseSet(benchmark::State& state) { YearOfDailyRiseAndSet(state, 0); }
BENCHMARK(BM_YearOfDailyMoonRiseSet)->Unit(benchmark::kMillisecond);

void BM_MonthOfMoonRiseSetTexts(benchmark::State& state) {
  RiseSetSettings s;
  s.latitude = 51.5074;
  s.longitude = 0.1278;
  for (auto _ : state) {
    int daylightActive = 0;
    for (int day = 1; day <= 31; ++day) {
      MoonRiseSetResult r;
      MoonRiseSetText(s, daylightActive, 0, day, 3, 2024, 1, r);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_MonthOfMoonRiseSetTexts)->Unit(benchmark::kMillisecond);

// The printed month pages: the fourteen table texts for every day of a month.
void BM_MonthOfRiseSetTables(benchmark::State& state) {
  RiseSetSettings s;
  s.latitude = 51.5074;
  s.longitude = 0.1278;
  TAstronomy a;
  for (auto _ : state) {
    int daylightActive = 0;
    for (int day = 1; day <= 31; ++day) {
      RiseSetTableResult r;
      RiseSetTable(a, s, daylightActive, day, 3, r, true, true, 1, 2024);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_MonthOfRiseSetTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal
