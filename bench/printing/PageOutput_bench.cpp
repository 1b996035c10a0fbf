// Output of a recorded page: PDF file written (budget 1 s) and replay into an
// A4 picture at 150 per inch (budget 200 ms).
#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/pages/PlannerPages.h"
#include "printing/pages/TwoHundredYearPage.h"
#include "printing/qt/QtPageRender.h"

#include "BenchFakes.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>

namespace orbisal::printing {
namespace {

RecordedPage DiaryPage() {
  static QtTextMeasurer measurer;
  BenchHost host;
  BenchServices services;
  BenchNotes notes;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.pageYear = 2015;
  c.selectedMonth = 3;
  ViewDiary(printer, c, services, notes);
  return printer.Pages().at(0);
}

// The page with the most text: "1 Month Grid Rise/Set" for March.
RecordedPage RiseSetPage() {
  static QtTextMeasurer measurer;
  BenchHost host;
  BenchServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.selectedYear = 2026;
  c.selectedMonth = 3;
  RiseSetSettings place;
  place.latitude = 48.8567;
  place.longitude = -2.3508;
  place.timeZone = 1;
  AstronomyRiseSetSources sources(place, false);
  DayCells cells = DayCellsOf(GenerateCalendar(3, 2026, false, 1));
  RiseSetPageInput in;
  in.phases = ProgramPhaseMarks(place, 3, 2026, true);
  in.cells = &cells;
  in.sources = &sources;
  OneMonthWithAstroPDSX(printer, c, services, in);
  return printer.Pages().at(0);
}

void BM_RiseSetPdf(benchmark::State& state) {
  RecordedPage page = RiseSetPage();
  QString path = QDir::temp().filePath(QString("orbisal-bench-rs-%1.pdf").arg(QCoreApplication::applicationPid()));
  for (auto _ : state) benchmark::DoNotOptimize(WritePagePdf(page, path));
  QFile::remove(path);
}
BENCHMARK(BM_RiseSetPdf)->Unit(benchmark::kMillisecond);

void BM_RiseSetImage150(benchmark::State& state) {
  RecordedPage page = RiseSetPage();
  for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(page, 150).width());
}
BENCHMARK(BM_RiseSetImage150)->Unit(benchmark::kMillisecond);

void BM_DiaryPdf(benchmark::State& state) {
  RecordedPage page = DiaryPage();
  QString path = QDir::temp().filePath(QString("orbisal-bench-%1.pdf").arg(QCoreApplication::applicationPid()));
  for (auto _ : state) benchmark::DoNotOptimize(WritePagePdf(page, path));
  QFile::remove(path);
}
BENCHMARK(BM_DiaryPdf)->Unit(benchmark::kMillisecond);

void BM_DiaryImage150(benchmark::State& state) {
  RecordedPage page = DiaryPage();
  for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(page, 150).width());
}
BENCHMARK(BM_DiaryImage150)->Unit(benchmark::kMillisecond);

// The calendar pages with the most items: the 200-year calendar (about a
// thousand texts) and the portrait planner (every day of a year on a
// patterned fill), each written as a PDF file.
void BM_CalendarPdf(benchmark::State& state) {
  static QtTextMeasurer measurer;
  BenchHost host;
  BenchServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.pageYear = 2026;
  if (state.range(0) == 0)
    TwoYearCalendarBClick2(printer, c, services);
  else
    ViewPlanner(printer, c, services, PlannerInput{1, 12});
  const RecordedPage page = printer.Pages().at(0);
  QString path = QDir::temp().filePath(QString("orbisal-bench-cal-%1.pdf").arg(QCoreApplication::applicationPid()));
  for (auto _ : state) benchmark::DoNotOptimize(WritePagePdf(page, path));
  QFile::remove(path);
}
BENCHMARK(BM_CalendarPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal::printing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
