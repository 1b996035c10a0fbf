// This year's events of a full scheme: 600 records, every rule code among
// them, 50 active.

#include <benchmark/benchmark.h>

#include "events/ActiveEvents.h"

namespace orbisal {
namespace {

std::vector<EventRecord> FullScheme() {
  std::vector<EventRecord> records;
  for (int i = 0; i < kMaxStoredEvents; ++i) {
    EventRecord r{"Event " + std::to_string(i), std::to_string(1 + i % 28), "7", std::to_string(i % 12), "2", "0",
                  "False", "False", "11", "False", "2015"};
    if (i < 61) {  // codes 33..93
      r.Day = std::to_string(kFirstRuleCode + i);
      r.Computed = "True";
    } else if (i % 3 == 0) {
      r.Weekday = std::to_string(i % 7);
      r.Day = std::to_string(i % 6);
    }
    records.push_back(std::move(r));
  }
  // Active: a spread of rule codes from every group, and fixed and weekday events.
  for (int i = 0; i < 61; i += 2) records[static_cast<std::size_t>(i)].Active = "True";
  for (int i = 61, active = 31; active < kMaxActiveEvents; i += 7, ++active)
    records[static_cast<std::size_t>(i)].Active = "True";
  return records;
}

SeasonTextSettings Home() {
  SeasonTextSettings s;
  s.timeZone = 0;
  s.daylightRule = 0;
  s.daylightStartDay = 91;
  s.daylightEndDay = 300;
  s.dstStartHour = 1;
  s.dstEndHour = 2;
  return s;
}

// The first load of a year nothing has been worked out for yet: the years
// step by three from 1900, farther apart than the kept solar terms and moon
// phases reach, and this runs before the other benchmarks of the file touch
// any year. Each iteration is one cold first load.
void BM_ColdFirstLoadOfAYear(benchmark::State& state) {
  const std::vector<EventRecord> records = FullScheme();
  const unsigned groups = RuleCodeGroupsUsedBy(records);
  int year = 1900;
  for (auto _ : state) {
    const YearRuleDates dates = ComputeYearRuleDates(year, Home(), 51.5, groups);
    benchmark::DoNotOptimize(EvaluateActiveEvents(records, dates));
    year += 3;
  }
}
BENCHMARK(BM_ColdFirstLoadOfAYear)->Iterations(60)->Unit(benchmark::kMillisecond);

// A load's work once the year's rule dates are known (every reload within a
// year: each scheme write, sort and switch).
void BM_EvaluateFullScheme(benchmark::State& state) {
  const std::vector<EventRecord> records = FullScheme();
  RuleDatesCache cache;
  const unsigned groups = RuleCodeGroupsUsedBy(records);
  cache.For(2024, Home(), 51.5, groups);
  for (auto _ : state) {
    const YearRuleDates& year = cache.For(2024, Home(), 51.5, groups);
    benchmark::DoNotOptimize(EvaluateActiveEvents(records, year));
  }
}
BENCHMARK(BM_EvaluateFullScheme)->Unit(benchmark::kMillisecond);

// The scheme file read and evaluated, as on each reload.
void BM_ParseAndEvaluateFullScheme(benchmark::State& state) {
  const std::string bytes = FormatEventScheme(FullScheme());
  RuleDatesCache cache;
  for (auto _ : state) {
    const EventSchemeFile file = ParseEventScheme(bytes);
    const YearRuleDates& year = cache.For(2024, Home(), 51.5, RuleCodeGroupsUsedBy(file.records));
    benchmark::DoNotOptimize(EvaluateActiveEvents(file.records, year));
  }
}
BENCHMARK(BM_ParseAndEvaluateFullScheme)->Unit(benchmark::kMillisecond);

// The first load of a year: the seasons, the Chinese calendar and the year's
// new moons are worked out once.
void BM_FirstLoadOfAYear(benchmark::State& state) {
  const std::vector<EventRecord> records = FullScheme();
  int year = 2000;
  for (auto _ : state) {
    const YearRuleDates dates = ComputeYearRuleDates(year, Home(), 51.5, RuleCodeGroupsUsedBy(records));
    benchmark::DoNotOptimize(EvaluateActiveEvents(records, dates));
    year = year == 2100 ? 2000 : year + 1;
  }
}
BENCHMARK(BM_FirstLoadOfAYear)->Unit(benchmark::kMillisecond);

// The first load split by the rule groups it works out, to see where its
// time goes: 1 calendar rules, 2 seasons, 4 Chinese New Year, 8 lunar
// festivals, 15 all.
void BM_FirstLoadByRuleGroup(benchmark::State& state) {
  const auto groups = static_cast<unsigned>(state.range(0));
  int year = 2000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeYearRuleDates(year, Home(), 51.5, groups));
    year = year == 2100 ? 2000 : year + 1;
  }
}
BENCHMARK(BM_FirstLoadByRuleGroup)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// Sorting the slots by date for the Events list.
void BM_SortSlotsByDate(benchmark::State& state) {
  const std::vector<EventRecord> records = FullScheme();
  const ActiveEventsResult result =
      EvaluateActiveEvents(records, ComputeYearRuleDates(2024, Home(), 51.5, RuleCodeGroupsUsedBy(records)));
  for (auto _ : state) {
    MonthEventLines eventSlots = result.eventSlots;
    SortSlotsByDate(eventSlots);
    benchmark::DoNotOptimize(eventSlots);
  }
}
BENCHMARK(BM_SortSlotsByDate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbisal
