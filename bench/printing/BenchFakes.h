#pragma once

// A print host that shows and prints nothing, services without pictures and
// diary notes of many lengths: the pages' own work is what is measured.

#include "printing/engine/PreviewPrinter.h"
#include "printing/pages/MonthlyDiary.h"

namespace orbisal::printing {

struct BenchHost : PrintHost {
  bool HasPrinter() const override { return true; }
  PaperSize paper = kPaperA4;
  PaperSize CurrentPaper() const override { return paper; }
  SheetBorder CurrentBorder(Orientation) const override { return {}; }
  std::vector<PaperSize> OfferedPapers() const override { return {paper}; }
  PaperSize DefaultPaper() const override { return paper; }
  void SetPaper(const PaperSize& p) override { paper = p; }
  std::optional<PrintChoice> RunPrintDialog(Orientation, int) override { return std::nullopt; }
  void PrintPages(const std::vector<RecordedPage>&, const PrintChoice&, Orientation) override {}
  void ShowPreview(TPreviewPrinter&) override {}
  void Warn(const std::string&, const std::string&) override {}
};
struct BenchServices : ReportServices {
  void Warn(const std::string&) override {}
  PictureRef LoadPicture(const std::string&) override { return nullptr; }
  void ReportMissingFile(const std::string&) override {}
};
struct BenchNotes : DiaryNotes {
  std::string Note(int, int day) const override { return std::string(static_cast<std::size_t>(day % 200), 'n'); }
};

// A portrait engine on those fakes, with fixed text advances, and the
// controls of March 2026.
struct BenchPage {
  FixedAdvanceMeasurer measurer;
  BenchHost host;
  BenchServices services;
  TPreviewPrinter printer{Orientation::kPortrait, measurer, &host};
  ReportControls controls;
  BenchPage() {
    controls.selectedYear = 2026;
    controls.selectedMonth = 3;
    controls.pageYear = 2026;
  }
};

}  // namespace orbisal::printing
