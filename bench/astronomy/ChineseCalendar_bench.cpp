// The Chinese calendar as the event rules and the lunar festivals use it:
// one date of a year not looked at before (the first load of a year), and
// the days of a year in turn once its terms are known.

#include <benchmark/benchmark.h>

#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/formulas/SolarTerms.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

// Each round asks about a year the rounds before have not touched (the
// years step by 30, farther apart than the kept moon phases reach; the
// terms of 1752 to 2151 come from the table the build computed).
void BM_DateToChineseDateNewYear(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DateToChineseDate(EncodeDate(year, 6, 15)));
    year = year + 30 > 2100 ? year - 199 : year + 30;
  }
}
BENCHMARK(BM_DateToChineseDateNewYear)->Unit(benchmark::kMillisecond);

void BM_DateToChineseDateSameYear(benchmark::State& state) {
  const double first = EncodeDate(2024, 1, 1);
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DateToChineseDate(first + day));
    day = (day + 1) % 366;
  }
}
BENCHMARK(BM_DateToChineseDateSameYear)->Unit(benchmark::kMicrosecond);

void BM_ChineseNewYear(benchmark::State& state) {
  int year = 2024;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChineseNewYear(year));
    year = year == 2030 ? 2024 : year + 1;
  }
}
BENCHMARK(BM_ChineseNewYear)->Unit(benchmark::kMicrosecond);

// One term searched with the theory of the Sun, as the build does for the
// table and SolarTermDate does outside it.
void BM_SearchSolarTermDate(benchmark::State& state) {
  int term = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchSolarTermDate(2024, term));
    term = (term + 1) % 24;
  }
}
BENCHMARK(BM_SearchSolarTermDate)->Unit(benchmark::kMicrosecond);

// One term read from the table.
void BM_SolarTermDateFromTable(benchmark::State& state) {
  int term = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolarTermDate(2024, term));
    term = (term + 1) % 24;
  }
}
BENCHMARK(BM_SolarTermDateFromTable);

}  // namespace
}  // namespace orbisal
