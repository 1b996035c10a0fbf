// Recording a page into its display list (budget: 20 ms for the diary).
#include "printing/pages/MonthlyDiary.h"

#include "BenchFakes.h"

#include <benchmark/benchmark.h>

namespace orbisal::printing {
namespace {

void BM_RecordMonthlyDiary(benchmark::State& state) {
  FixedAdvanceMeasurer measurer;
  BenchHost host;
  BenchServices services;
  BenchNotes notes;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.pageYear = 2015;
  c.selectedMonth = 3;
  for (auto _ : state) {
    if (state.range(0) == 300)
      ViewDiary(printer, c, services, notes);
    else
      ViewDiary360(printer, c, services, notes);
    benchmark::DoNotOptimize(printer.Pages().size());
  }
}
BENCHMARK(BM_RecordMonthlyDiary)->Arg(300)->Arg(360)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing

#include "printing/pages/SeasonApsisSource.h"

namespace orbisal::printing {
namespace {

// The perigee and apogee page with the real apsides (budget: 50 ms).
void BM_RecordPerigeeApogeePage(benchmark::State& state) {
  FixedAdvanceMeasurer measurer;
  BenchHost host;
  BenchServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  SeasonTextSettings seasons;
  seasons.timeZone = 1;
  SeasonApsisSource apsides(seasons);
  PerigeePageInput in;
  in.year = 2026;
  in.apsides = &apsides;
  for (auto _ : state) {
    OneMonthWithAstroPDSZ(printer, c, services, in);
    benchmark::DoNotOptimize(printer.Pages().size());
  }
}
BENCHMARK(BM_RecordPerigeeApogeePage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing
