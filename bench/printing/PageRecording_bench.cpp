// Recording a page into its display list (budget: 20 ms for the diary).
#include "printing/pages/MonthlyDiary.h"

#include <benchmark/benchmark.h>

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

void BM_RecordMonthlyDiary(benchmark::State& state) {
  FixedAdvanceMeasurer measurer;
  Host host;
  Services services;
  Notes notes;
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
  Host host;
  Services services;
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
