// Recording the calendar pages into their display lists, on A3 where they
// have a larger layout (budgets: 200 ms for the 200-year calendar, 50 ms for
// the others).
#include "printing/pages/MonthPicturePages.h"
#include "printing/pages/TwoHundredYearPage.h"
#include "printing/pages/YearViewPages.h"

#include "BenchFakes.h"

#include <benchmark/benchmark.h>

namespace orbisal::printing {
namespace {

void BM_RecordTwoHundredYearCalendar(benchmark::State& state) {
  BenchPage page;
  for (auto _ : state) {
    TwoYearCalendarBClick2(page.printer, page.controls, page.services);
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordTwoHundredYearCalendar)->Unit(benchmark::kMillisecond);

void BM_RecordYearWithView(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  for (auto _ : state) {
    TwoYearCalendarBClick4(page.printer, page.controls, page.services, nullptr);
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordYearWithView)->Unit(benchmark::kMillisecond);

// With 50 events and the year's phases worked out in the loop, as a click does.
void BM_RecordYearWithEvents(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  page.controls.printerLanguage = 1;
  YearEventsInput in;
  in.events.assign(50, EventLine{"An event of the year", "Mon", "02", "Mar", 2, 3});
  RiseSetSettings home;
  home.timeZone = 1;
  for (auto _ : state) {
    in.phases = YearMoonPhases(2026, home);
    TwoYearCalendarBClick3X(page.printer, page.controls, page.services, in);
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordYearWithEvents)->Unit(benchmark::kMillisecond);

void BM_RecordThreeMonthPage(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  for (auto _ : state) {
    DayCells cells = DayCellsOf(GenerateCalendar(3, 2026, false, 1));
    ThreeMonthNoViewClick(page.printer, page.controls, page.services, ThreeMonthInput{&cells, 2, false, nullptr});
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordThreeMonthPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing
