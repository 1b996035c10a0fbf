// Recording the calendar pages into their display lists, on A3 where they
// have a larger layout (budgets: 200 ms for the 200-year calendar, 50 ms for
// the others).
#include "printing/pages/GazettePage.h"
#include "printing/pages/MonthPicturePages.h"
#include "printing/pages/PlannerPages.h"
#include "printing/pages/MoonPhaseYearPages.h"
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

// The yearly moon phases on A3 with the year's phases worked out in the loop.
void BM_RecordYearlyMoonPhases(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  page.controls.reportYear = 2026;
  RiseSetSettings home;
  home.timeZone = 1;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      MoonPhaseCalendarClick3(page.printer, page.controls, page.services,
                              MoonPhaseYearInput{YearMoonPhases(2026, home), nullptr, "TZ: +1"});
    } else {
      MoonPhaseCalendarClick(page.printer, page.controls, page.services,
                             LibraryMoonPhaseInput{LibraryYearPhases(home, 2026), nullptr, "TZ: +1"});
    }
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordYearlyMoonPhases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The gazette on A3 with 50 events and the month's phases worked out in the loop.
void BM_RecordGazette(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  page.controls.printerDpi = 360;
  GazetteInput in;
  for (int i = 0; i < 50; ++i) in.events.push_back(EventLine{"An event of the month", "", "", "", 1 + i % 28, 3});
  RiseSetSettings home;
  home.timeZone = 1;
  for (auto _ : state) {
    in.phases = GazettePhases(3, 2026, home);
    ViewGazette360X(page.printer, page.controls, page.services, in);
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordGazette)->Unit(benchmark::kMillisecond);

// Each planner on A3 for twelve months (budget: 50 ms).
void BM_RecordPlanner(benchmark::State& state) {
  BenchPage page;
  page.host.paper = kPaperA3;
  page.controls.printerDpi = state.range(0) == 0 ? 300 : 360;
  TPreviewPrinter landscape{Orientation::kLandscape, page.measurer, &page.host};
  for (auto _ : state) {
    if (state.range(0) == 0)
      ViewPlanner(page.printer, page.controls, page.services, PlannerInput{1, 12});
    else if (state.range(0) == 1)
      ViewPlanner360(page.printer, page.controls, page.services, PlannerInput{1, 12});
    else
      ViewPlanner360X(landscape, page.controls, page.services, PlannerInput{1, 12});
    benchmark::DoNotOptimize(page.printer.Pages().size());
  }
}
BENCHMARK(BM_RecordPlanner)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing
