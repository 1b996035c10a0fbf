#include "printing/engine/PreviewPrinter.h"

#include <cmath>

namespace orbisal::printing {

void UseReportPaper(PrintHost& host, bool madeForA3) {
  if (!host.HasPrinter()) return;
  host.SetPaper(ReportPaper(madeForA3, host.OfferedPapers(), host.DefaultPaper()));
}

namespace {
int Units(double mm) { return static_cast<int>(std::lround(mm * 10)); }
}  // namespace

TPreviewPrinter::TPreviewPrinter(Orientation orientation, const TextMeasurer& measurer, PrintHost* host)
    : orientation_(orientation), measurer_(measurer), host_(host) {
  pixels_ = ReferencePixels(paper_, orientation_);
}

void TPreviewPrinter::BeginDoc() {
  canvas_.reset();
  pages_.clear();
  open_ = true;
  drawn_ = false;
  paperChanged_ = false;
  // With no printer at all the page is laid out for the screen's short page,
  // all of which shows.
  const bool printer = host_ && host_->HasPrinter();
  paper_ = printer ? host_->CurrentPaper() : kPaperScreenReference;
  border_ = printer ? host_->CurrentBorder(orientation_) : SheetBorder{};
  pixels_ = ReferencePixels(paper_, orientation_);
  PagePixels units = PageUnits(paper_, orientation_);
  RecordedPage page{units.width, units.height, {}};
  page.border = {Units(border_.left), Units(border_.top), Units(border_.right), Units(border_.bottom)};
  pages_.push_back(std::move(page));
  // The canvas font is reckoned at the reference device's resolution until a
  // page sets its own.
  canvas_ = std::make_unique<TCanvas>(pages_.back(), measurer_, 600);
  if (onStatus) onStatus("Paginating page 1");
}

TCanvas& TPreviewPrinter::GetCanvas() {
  if (!canvas_) {
    // Drawing outside a document still needs somewhere to go; it is dropped
    // at the next document start.
    pages_.push_back(RecordedPage{});
    canvas_ = std::make_unique<TCanvas>(pages_.back(), measurer_, 600);
  }
  drawn_ = true;
  return *canvas_;
}

void TPreviewPrinter::EndDoc() {
  if (!open_) return;
  open_ = false;
  canvas_.reset();
  if (!drawn_ && !pages_.empty()) pages_.pop_back();
  for (RecordedPage& page : pages_) KeepWordsApart(page, measurer_);
  if (onStatus) onStatus("Pagination Complete");
}

void TPreviewPrinter::Preview() {
  if (open_) {
    if (host_) host_->Warn(kPreviewFormErrorText, "Error");
    return;
  }
  if (!host_) return;
  previewing_ = true;
  struct Showing {
    bool& flag;
    ~Showing() { flag = false; }
  } showing{previewing_};
  host_->ShowPreview(*this);
}

bool TPreviewPrinter::Print() {
  if (!host_ || !host_->HasPrinter()) throw PrintError(kNoPrintersText);
  auto choice = host_->RunPrintDialog(orientation_, static_cast<int>(pages_.size()));
  if (!choice) return false;
  if (!SamePaper(choice->paper, paper_) || !SameBorder(choice->border, border_)) {
    // The pages were laid out for the paper before: said when a preview
    // shows them as they were, or when they cannot be laid out again.
    paperChanged_ = true;
    if (previewing_ || !redraw) host_->Warn(kPaperChangedText, "Warning");
    if (!redraw) return false;
    redraw();
    paperChanged_ = true;
  }
  host_->PrintPages(pages_, *choice, orientation_);
  return true;
}

}  // namespace orbisal::printing
