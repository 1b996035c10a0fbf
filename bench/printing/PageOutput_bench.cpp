// Output of a recorded page: PDF file written (budget 1 s) and replay into an
// A4 picture at 150 per inch (budget 200 ms).
#include "printing/pages/MonthlyDiary.h"
#include "printing/qt/QtPageRender.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>

namespace orbisal::printing {
namespace {

struct Host : PrintHost {
  bool HasPrinter() const override { return true; }
  PaperSize CurrentPaper() const override { return kPaperA4; }
  std::optional<PrintChoice> RunPrintDialog(Orientation, int) override { return std::nullopt; }
  void PrintPages(const std::vector<RecordedPage>&, const PrintChoice&, Orientation) override {}
  void ShowPreview(TPreviewPrinter&) override {}
  void Warn(const std::string&, const std::string&) override {}
};
struct Services : ReportServices {
  void Warn(const std::string&) override {}
  PictureRef LoadPicture(const std::string&) override { return nullptr; }
  void ReportMissingFile(const std::string&) override {}
};
struct Notes : DiaryNotes {
  std::string Note(int, int day) const override { return std::string(static_cast<std::size_t>(day % 200), 'n'); }
};

RecordedPage DiaryPage() {
  static QtTextMeasurer measurer;
  Host host;
  Services services;
  Notes notes;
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
