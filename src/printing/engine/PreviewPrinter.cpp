#include "printing/engine/PreviewPrinter.h"

namespace orbisal::printing {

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
  // With no printer at all the page is laid out for the screen's short page.
  paper_ = host_ && host_->HasPrinter() ? host_->CurrentPaper() : kPaperScreenReference;
  pixels_ = ReferencePixels(paper_, orientation_);
  PagePixels units = PageUnits(paper_, orientation_);
  pages_.push_back(RecordedPage{units.width, units.height, {}});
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
  if (onStatus) onStatus("Pagination Complete");
}

void TPreviewPrinter::Preview() {
  if (open_) {
    if (host_) host_->Warn(kPreviewFormErrorText, "Error");
    return;
  }
  if (host_) host_->ShowPreview(*this);
}

bool TPreviewPrinter::Print() {
  if (!host_ || !host_->HasPrinter()) throw PrintError(kNoPrintersText);
  auto choice = host_->RunPrintDialog(orientation_, static_cast<int>(pages_.size()));
  if (!choice) return false;
  if (ReferencePixels(choice->paper, orientation_) != pixels_) {
    paperChanged_ = true;
    host_->Warn(kPaperChangedText, "Warning");
    return false;
  }
  host_->PrintPages(pages_, *choice, orientation_);
  return true;
}

}  // namespace orbisal::printing
