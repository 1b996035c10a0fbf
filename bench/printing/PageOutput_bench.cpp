// Output of a recorded page: PDF file written (budget 1 s) and replay into an
// A4 picture at 150 per inch (budget 200 ms); and pages recorded with the
// real fonts on their own paper, the words of each line kept apart by their
// glyphs (budget 20 ms).
#include "planets/Phenomena.h"
#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/GazettePage.h"
#include "printing/pages/MonthEventsPage.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/pages/PhenomenaPages.h"
#include "printing/pages/PlannerPages.h"
#include "printing/pages/TwoHundredYearPage.h"
#include "printing/pages/YearCalendarPages.h"
#include "printing/pages/YearViewPages.h"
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

// The pages with the most text, each at 360 dpi (its text is the largest
// and most often kept apart) in the shipped report font, on its own paper;
// the lists fit their fonts to their fields and set long names smaller.
struct FontPage {
  QtTextMeasurer measurer;
  BenchHost host;
  BenchServices services;
  TPreviewPrinter portrait{Orientation::kPortrait, measurer, &host};
  TPreviewPrinter landscape{Orientation::kLandscape, measurer, &host};
  ReportControls c;
  planets::PhenomenaTable phenomena;
  explicit FontPage(int which) {
    c.printerDpi = 360;
    c.fontBoxName = "DejaVu Sans";
    c.xOffsetText = c.yOffsetText = "0";
    c.selectedYear = c.reportYear = c.pageYear = 2026;
    c.selectedMonth = 3;
    host.paper = which == 2 || which == 3 || which == 8 || which == 9 ? kPaperA4 : kPaperA3;
    if (which == 3) planets::GeneratePhenomena(phenomena, 2026, 7, planets::SkyPlace{48.8567, 2.3508, 1});
    if (which == 9) planets::GeneratePhenomena(phenomena, 2026, 8, planets::SkyPlace{48.8567, 2.3508, 1});
  }
  TPreviewPrinter& Record(int which) {
    switch (which) {
      case 0:
        OneYearCalendar360Click(portrait, c, services, 2026);
        return portrait;
      case 1:
        TwoYearCalendarBClick(portrait, c, services, 2026);
        return portrait;
      case 2:
        TwoYearCalendarBClick2(portrait, c, services);
        return portrait;
      case 3:
        MoonPhaseCalendarClick5B(landscape, c, services, PhenomenaPageInput{&phenomena, "Paris, France: UTC+01:00"});
        return landscape;
      case 4: {
        GazetteInput in;
        in.events.assign(50, EventLine{"An event of the month", "Mon", "02", "Mar", 2, 3});
        ViewGazette360X(portrait, c, services, in);
        return portrait;
      }
      case 5:
        ViewPlanner360(portrait, c, services, PlannerInput{1, 12});
        return portrait;
      case 6: {
        DayCells cells;
        MonthEventsInput in;
        in.cells = &cells;
        for (int i = 0; i < 50; ++i)
          in.events.push_back({"Summer Bank Holiday (Scotland) " + std::to_string(i), "Mon", "31", "Aug", 31, 8});
        OneMonthWithEventsX(portrait, c, services, in);
        return portrait;
      }
      case 7: {
        YearEventsInput in;
        for (int i = 0; i < 50; ++i)
          in.events.push_back({"Summer Bank Holiday (Scotland) " + std::to_string(i), "Mon", "31", "Aug", 31, 8});
        TwoYearCalendarBClick3(portrait, c, services, in);
        return portrait;
      }
      case 8: {
        struct LongNotes : DiaryNotes {
          std::string Note(int, int) const override { return std::string(255, 'n'); }
        } notes;
        ViewDiary360(portrait, c, services, notes);
        return portrait;
      }
      default:
        MoonPhaseCalendarClick5(portrait, c, services, PhenomenaPageInput{&phenomena, "Paris, France: UTC+01:00"});
        return portrait;
    }
  }
};
const char* const kFontPages[] = {"12 months A3", "2 years A3",       "200 years A4", "phenomena A4",
                                  "gazette A3",   "planner A3",       "month events A3", "year events A3",
                                  "diary A4",     "moon phenomena A4"};

void BM_RecordWithFonts(benchmark::State& state) {
  FontPage page(static_cast<int>(state.range(0)));
  state.SetLabel(kFontPages[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(page.Record(static_cast<int>(state.range(0))).Pages().size());
}
BENCHMARK(BM_RecordWithFonts)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_PdfWithFonts(benchmark::State& state) {
  FontPage page(static_cast<int>(state.range(0)));
  state.SetLabel(kFontPages[state.range(0)]);
  const RecordedPage recorded = page.Record(static_cast<int>(state.range(0))).Pages().at(0);
  QString path = QDir::temp().filePath(QString("orbisal-bench-font-%1.pdf").arg(QCoreApplication::applicationPid()));
  for (auto _ : state) benchmark::DoNotOptimize(WritePagePdf(recorded, path));
  QFile::remove(path);
}
BENCHMARK(BM_PdfWithFonts)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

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
