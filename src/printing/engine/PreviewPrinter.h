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

// What the print dialog settled: the paper the printer now has, its
// unprintable border and how many copies. The host keeps the printer it
// opened for the job.
struct PrintChoice {
  PaperSize paper;
  SheetBorder border;
  int copies = 1;
};

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  // Some printer can be opened: a queue, or the PDF printer.
  virtual bool HasPrinter() const = 0;
  // The paper the current printer has now, and the border it cannot print
  // on with the sheet turned to `orientation`.
  virtual PaperSize CurrentPaper() const = 0;
  virtual SheetBorder CurrentBorder(Orientation orientation) const = 0;
  // The papers the current printer offers, its own default among them, and
  // putting one of them in: the next page records for it and the print
  // dialog opens on it.
  virtual std::vector<PaperSize> OfferedPapers() const = 0;
  virtual PaperSize DefaultPaper() const = 0;
  virtual void SetPaper(const PaperSize& paper) = 0;
  // The print dialog for pages 1 to `pageCount`, opened on the current
  // paper; nothing when cancelled. The paper chosen there is the current
  // paper afterwards.
  virtual std::optional<PrintChoice> RunPrintDialog(Orientation orientation, int pageCount) = 0;
  // Prints the pages on the printer the dialog chose.
  virtual void PrintPages(const std::vector<RecordedPage>& pages, const PrintChoice& choice,
                          Orientation orientation) = 0;
  virtual void ShowPreview(TPreviewPrinter& printer) = 0;
  virtual void Warn(const std::string& text, const std::string& caption) = 0;
};

// Puts the report's paper in the host's printer (ReportPaper): A3 for a
// report made for A3 when the printer offers it, its default otherwise.
void UseReportPaper(PrintHost& host, bool madeForA3);

class TPreviewPrinter {
 public:
  TPreviewPrinter(Orientation orientation, const TextMeasurer& measurer, PrintHost* host = nullptr);

  Orientation GetOrientation() const { return orientation_; }
  void SetHost(PrintHost* host) { host_ = host; }
  PrintHost* Host() const { return host_; }
  // Status texts ("Paginating page 1", "Pagination Complete").
  std::function<void(const std::string&)> onStatus;

  void BeginDoc();
  TCanvas& GetCanvas();
  void EndDoc();
  void Preview();
  // The print dialog, then the pages on the printer. When the paper chosen
  // there is not the one the pages were recorded for, they are recorded
  // again for it through `redraw` and those are printed; a preview on the
  // screen meanwhile is told so first. Without `redraw` nothing is printed.
  bool Print();
  // Records the document again from the start (set by whoever drew it,
  // while it can be called).
  std::function<void()> redraw;

  bool DocumentOpen() const { return open_; }
  // The reference page in 600-per-inch pixels, read when the page opened.
  int PhysicalPageWidth() const { return pixels_.width; }
  int PhysicalPageHeight() const { return pixels_.height; }
  PagePixels PhysicalPage() const { return pixels_; }
  // The sheet the page was opened on, in millimetres, as the page lies:
  // what the layout classes test.
  Sheet PageSheet() const { return TurnedSheet(paper_, orientation_); }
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
  bool previewing_ = false;
  PaperSize paper_ = kPaperScreenReference;
  SheetBorder border_;
  PagePixels pixels_;
  std::vector<RecordedPage> pages_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace orbisal::printing
