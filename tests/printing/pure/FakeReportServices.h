#pragma once

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportContext.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbisal::printing {

// A print host and report services that remember what they were asked.
struct FakeHost : PrintHost {
  bool hasPrinter = true;
  PaperSize paper = kPaperA4;
  SheetBorder border;
  std::vector<PaperSize> offered = {kPaperA3, kPaperA4, kPaperLetter};
  PaperSize defaultPaper = kPaperA4;
  // The print dialog: accepted on the paper it opened on, or on
  // `dialogPaper` when the user picks another there.
  bool dialogAccepted = true;
  std::optional<PaperSize> dialogPaper;
  int copies = 1;
  std::vector<PaperSize> dialogsOpenedOn;
  int previews = 0;
  int printed = 0;
  std::vector<RecordedPage> printedPages;
  std::vector<std::string> warnings;

  bool HasPrinter() const override { return hasPrinter; }
  PaperSize CurrentPaper() const override { return paper; }
  SheetBorder CurrentBorder(Orientation) const override { return border; }
  std::vector<PaperSize> OfferedPapers() const override { return offered; }
  PaperSize DefaultPaper() const override { return defaultPaper; }
  void SetPaper(const PaperSize& p) override { paper = p; }
  std::optional<PrintChoice> RunPrintDialog(Orientation, int) override {
    dialogsOpenedOn.push_back(paper);
    if (!dialogAccepted) return std::nullopt;
    if (dialogPaper) paper = *dialogPaper;
    return PrintChoice{paper, border, copies};
  }
  void PrintPages(const std::vector<RecordedPage>& pages, const PrintChoice&, Orientation) override {
    ++printed;
    printedPages = pages;
  }
  void ShowPreview(TPreviewPrinter&) override { ++previews; }
  void Warn(const std::string& text, const std::string&) override { warnings.push_back(text); }
};

struct FakeServices : ReportServices {
  std::vector<std::string> warnings;
  std::vector<std::string> missing;
  std::vector<std::string> loaded;
  std::map<std::string, PictureRef> pictures;

  void Warn(const std::string& text) override { warnings.push_back(text); }
  PictureRef LoadPicture(const std::string& path) override {
    loaded.push_back(path);
    auto it = pictures.find(path);
    return it == pictures.end() ? nullptr : it->second;
  }
  void ReportMissingFile(const std::string& path) override { missing.push_back(path); }
};

inline PictureRef SmallPicture(int w = 4, int h = 4) {
  auto p = std::make_shared<Picture>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<std::size_t>(w * h), 0xFF808080u);
  return p;
}

}  // namespace orbisal::printing
