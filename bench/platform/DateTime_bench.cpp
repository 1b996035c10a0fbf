#include <benchmark/benchmark.h>

#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace {

// Decodes every day of about 270 years, the span a calendar view browses.
void BM_DecodeDate(benchmark::State& state) {
  const int first = orbisal::DayNumber(1850, 1, 1);
  const int count = 100000;
  for (auto _ : state) {
    int sum = 0;
    for (int n = first; n < first + count; ++n) sum += orbisal::DecodeDate(n + 0.5).day;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DecodeDate);

void BM_FormatLongDate(benchmark::State& state) {
  const orbisal::DateTime value = orbisal::EncodeDateTime(2018, 11, 26, 17, 45);
  for (auto _ : state) {
    benchmark::DoNotOptimize(orbisal::FormatDateTime("dddd, d mmmm yyyy 'at' h:nn am/pm", value));
  }
}
BENCHMARK(BM_FormatLongDate);

}  // namespace
