// Recording a page into its display list (budget: 20 ms for the diary).
#include "printing/pages/MonthlyDiary.h"

#include "BenchFakes.h"

#include <benchmark/benchmark.h>

namespace orbisal::printing {
namespace {

void BM_RecordMonthlyDiary(benchmark::State& state) {
  BenchPage page;
  BenchNotes notes;
  TPreviewPrinter& printer = page.printer;
  BenchServices& services = page.services;
  ReportControls& c = page.controls;
  c.pageYear = 2015;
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
  BenchPage page;
  TPreviewPrinter& printer = page.printer;
  BenchServices& services = page.services;
  ReportControls& c = page.controls;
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

#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/MonthEventsPage.h"

namespace orbisal::printing {
namespace {

// "1 Month Grid Rise/Set" for a 31-day month with the real sun and moon
// (budget: 100 ms).
void BM_RecordRiseSetGrid(benchmark::State& state) {
  BenchPage page;
  TPreviewPrinter& printer = page.printer;
  BenchServices& services = page.services;
  ReportControls& c = page.controls;
  RiseSetSettings place;
  place.latitude = 48.8567;
  place.longitude = -2.3508;
  place.timeZone = 1;
  for (auto _ : state) {
    AstronomyRiseSetSources sources(place, false);
    DayCells cells = DayCellsOf(GenerateCalendar(3, 2026, false, 1));
    RiseSetPageInput in;
    in.phases = ProgramPhaseMarks(place, 3, 2026, true);
    in.cells = &cells;
    in.sources = &sources;
    OneMonthWithAstroPDSX(printer, c, services, in);
    benchmark::DoNotOptimize(printer.Pages().size());
  }
}
BENCHMARK(BM_RecordRiseSetGrid)->Unit(benchmark::kMillisecond);

// "1 Month Events (A3)" with 50 events (budget: 20 ms).
void BM_RecordMonthEvents(benchmark::State& state) {
  BenchPage page;
  TPreviewPrinter& printer = page.printer;
  BenchServices& services = page.services;
  ReportControls& c = page.controls;
  c.printerLanguage = 1;
  MonthEventsInput in;
  in.events.assign(50, EventLine{"An event of the year", "Mon", "02", "Mar", 2, 3});
  for (auto _ : state) {
    DayCells cells = DayCellsOf(GenerateCalendar(3, 2026, false, 1));
    in.cells = &cells;
    OneMonthWithEventsX(printer, c, services, in);
    benchmark::DoNotOptimize(printer.Pages().size());
  }
}
BENCHMARK(BM_RecordMonthEvents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing

#include "printing/pages/YearCalendarPages.h"

namespace orbisal::printing {
namespace {

// "12 Month Calendar (A3)" recorded on A3 at both resolutions (budget: 50 ms).
void BM_RecordTwelveMonthCalendarA3(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  page.controls.printerDpi = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (state.range(0) == 300)
      OneYearCalendarClick(page.printer, page.controls, page.services, 2027);
    else
      OneYearCalendar360Click(page.printer, page.controls, page.services, 2027);
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordTwelveMonthCalendarA3)->Arg(300)->Arg(360)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing
