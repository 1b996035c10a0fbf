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
  std::optional<PrintChoice> dialogChoice = PrintChoice{kPaperA4, 1};
  int previews = 0;
  int printed = 0;
  std::vector<std::string> warnings;

  bool HasPrinter() const override { return hasPrinter; }
  PaperSize CurrentPaper() const override { return paper; }
  std::optional<PrintChoice> RunPrintDialog(Orientation, int) override { return dialogChoice; }
  void PrintPages(const std::vector<RecordedPage>&, const PrintChoice&, Orientation) override { ++printed; }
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
