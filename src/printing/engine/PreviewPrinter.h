#pragma once

// The print engine: one document of recorded pages, shown in a modal
// preview or printed through a print dialog. The engine keeps the rules
// (what a document start frees, when a page counts as drawn, when printing
// is refused); the host does what needs a screen or a printer.

#include "printing/engine/DisplayList.h"
#include "printing/engine/PageCanvas.h"
#include "printing/engine/PaperSize.h"
#include "printing/engine/TextMeasurer.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbisal::printing {

class TPreviewPrinter;

// Raised by Print when no printer can be opened at all.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
inline constexpr const char* kNoPrintersText = "NO PRINTERS AVAILABLE";
inline constexpr const char* kPaperChangedText = "Printer paper dimensions have changed since last Preview!";
inline constexpr const char* kPreviewFormErrorText = "Error on getting preview form";

// What the print dialog settled: the paper the printer now has and how many
// copies. The host keeps the printer it opened for the job.
struct PrintChoice {
  PaperSize paper;
  int copies = 1;
};

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  // Some printer can be opened: a queue, or the PDF printer.
  virtual bool HasPrinter() const = 0;
  // The paper the current printer has now (the page-setup choice stays while
  // the program runs).
  virtual PaperSize CurrentPaper() const = 0;
  // The print dialog for pages 1 to `pageCount`; nothing when cancelled.
  virtual std::optional<PrintChoice> RunPrintDialog(Orientation orientation, int pageCount) = 0;
  // Prints the pages on the printer the dialog chose.
  virtual void PrintPages(const std::vector<RecordedPage>& pages, const PrintChoice& choice,
                          Orientation orientation) = 0;
  virtual void ShowPreview(TPreviewPrinter& printer) = 0;
  virtual void Warn(const std::string& text, const std::string& caption) = 0;
};

class TPreviewPrinter {
 public:
  TPreviewPrinter(Orientation orientation, const TextMeasurer& measurer, PrintHost* host = nullptr);

  Orientation GetOrientation() const { return orientation_; }
  void SetHost(PrintHost* host) { host_ = host; }
  // Status texts ("Paginating page 1", "Pagination Complete").
  std::function<void(const std::string&)> onStatus;

  void BeginDoc();
  TCanvas& GetCanvas();
  void EndDoc();
  void Preview();
  bool Print();

  bool DocumentOpen() const { return open_; }
  // The reference page in 600-per-inch pixels, read when the page opened.
  int PhysicalPageWidth() const { return pixels_.width; }
  int PhysicalPageHeight() const { return pixels_.height; }
  PagePixels PhysicalPage() const { return pixels_; }
  PaperSize RecordedPaper() const { return paper_; }
  // Set when Print found other paper than the pages were recorded for.
  bool PaperChanged() const { return paperChanged_; }
  const std::vector<RecordedPage>& Pages() const { return pages_; }

 private:
  Orientation orientation_;
  const TextMeasurer& measurer_;
  PrintHost* host_;
  bool open_ = false;
  bool drawn_ = false;
  bool paperChanged_ = false;
  PaperSize paper_ = kPaperScreenReference;
  PagePixels pixels_;
  std::vector<RecordedPage> pages_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace orbisal::printing
