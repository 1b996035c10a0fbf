#include "printing/qt/QtPrintHost.h"

#include "printing/qt/PreviewDialog.h"
#include "printing/qt/QtPageRender.h"

#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace orbisal::printing {

QtPrintHost::QtPrintHost(QWidget* parent) : parent_(parent) {}

// The system's queues are asked for (the print system's plugin loaded) only
// when a report first needs the printer, not when the program starts.
QPrinter& QtPrintHost::Opened() const {
  if (printer_) return *printer_;
  hasQueue_ = !QPrinterInfo::availablePrinters().isEmpty();
  if (hasQueue_) {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter().isNull() ? QPrinterInfo::availablePrinters().first()
                                                                                   : QPrinterInfo::defaultPrinter(),
                                          QPrinter::HighResolution);
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    pdfDefault_ = us ? kPaperLetter : kPaperA4;
    printer_->setPageSize(QPageSize(QSizeF(pdfDefault_.widthMm, pdfDefault_.heightMm), QPageSize::Millimeter, QString(),
                                    QPageSize::FuzzyMatch));
  }
  return *printer_;
}

QPrinter& QtPrintHost::Printer() { return Opened(); }

bool QtPrintHost::HasQueue() const {
  Opened();
  return hasQueue_;
}

QtPrintHost::~QtPrintHost() = default;

bool QtPrintHost::HasPrinter() const { return !noPrinterAtAll; }

PaperSize QtPrintHost::CurrentPaper() const {
  QSizeF mm = Opened().pageLayout().pageSize().size(QPageSize::Millimeter);
  return PaperSize{mm.width(), mm.height()};
}

namespace {
PaperSize PaperOf(const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  return PaperSize{mm.width(), mm.height()};
}
}  // namespace

SheetBorder QtPrintHost::CurrentBorder(Orientation orientation) const {
  QPageLayout layout = Opened().pageLayout();
  layout.setOrientation(orientation == Orientation::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  return SheetBorder{m.left(), m.top(), m.right(), m.bottom()};
}

std::vector<PaperSize> QtPrintHost::OfferedPapers() const {
  if (!HasQueue()) return {kPaperA3, kPaperA4, kPaperLetter};
  std::vector<PaperSize> papers;
  for (const QPageSize& size : QPrinterInfo(Opened()).supportedPageSizes()) papers.push_back(PaperOf(size));
  return papers;
}

PaperSize QtPrintHost::DefaultPaper() const {
  if (!HasQueue()) return pdfDefault_;
  const QPageSize size = QPrinterInfo(Opened()).defaultPageSize();
  return size.isValid() ? PaperOf(size) : CurrentPaper();
}

void QtPrintHost::SetPaper(const PaperSize& paper) {
  // A queue's own size keeps its name for the printer; otherwise the
  // nearest standard size.
  if (HasQueue()) {
    for (const QPageSize& size : QPrinterInfo(Opened()).supportedPageSizes()) {
      if (SamePaper(PaperOf(size), paper)) {
        Opened().setPageSize(size);
        return;
      }
    }
  }
  Opened().setPageSize(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, QString(),
                                  QPageSize::FuzzyMatch));
}

std::optional<PrintChoice> QtPrintHost::RunPrintDialog(Orientation orientation, int pageCount) {
  Opened().setPageOrientation(orientation == Orientation::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  Opened().setFromTo(1, std::max(1, pageCount));
  bool accepted = false;
  if (printDialog) {
    accepted = printDialog(Opened());
  } else {
    QPrintDialog dialog(&Opened(), parent_);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (!accepted) return std::nullopt;
  return PrintChoice{CurrentPaper(), CurrentBorder(orientation), Opened().copyCount()};
}

void QtPrintHost::PrintPages(const std::vector<RecordedPage>& pages, const PrintChoice& choice, Orientation) {
  // A queue makes the copies itself; the PDF printer gets each copy drawn.
  if (choice.copies <= 1 || Opened().supportsMultipleCopies()) {
    PaintPages(Opened(), pages);
    return;
  }
  std::vector<RecordedPage> copies;
  for (int copy = 0; copy < choice.copies; ++copy) copies.insert(copies.end(), pages.begin(), pages.end());
  PaintPages(Opened(), copies);
}

void QtPrintHost::ShowPreview(TPreviewPrinter& printer) {
  if (preview) {
    preview(printer);
    return;
  }
  PreviewDialog dialog(printer, parent_);
  dialog.exec();
}

void QtPrintHost::Warn(const std::string& text, const std::string& caption) {
  QString t = QString::fromStdString(text);
  t.replace('\r', '\n');
  if (warn) {
    warn(t, QString::fromStdString(caption));
    return;
  }
  QMessageBox::warning(parent_, QString::fromStdString(caption), t);
}

}  // namespace orbisal::printing
