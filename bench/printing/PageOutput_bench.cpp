// Output of a recorded page: PDF file written (budget 1 s) and replay into an
// A4 picture at 150 per inch (budget 200 ms).
#include "printing/pages/MonthlyDiary.h"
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
