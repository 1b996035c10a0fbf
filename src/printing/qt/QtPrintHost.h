#pragma once

// The print host of the desktop: the printer queues of the system and, always,
// a PDF printer, so a desktop without any queue still gets every layout. The
// printer chosen in the print dialog stays for the program's run; each report
// puts its own paper in before it records (UseReportPaper).

#include "printing/engine/PreviewPrinter.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace orbisal::printing {

class QtPrintHost : public PrintHost {
 public:
  explicit QtPrintHost(QWidget* parent = nullptr);
  ~QtPrintHost() override;

  bool HasPrinter() const override;
  PaperSize CurrentPaper() const override;
  SheetBorder CurrentBorder(Orientation orientation) const override;
  // A queue's own papers; the PDF printer offers A3, A4 and Letter.
  std::vector<PaperSize> OfferedPapers() const override;
  // A queue's default paper; the PDF printer's is the paper of the user's
  // country (Letter where the measures are American, else A4).
  PaperSize DefaultPaper() const override;
  void SetPaper(const PaperSize& paper) override;
  std::optional<PrintChoice> RunPrintDialog(Orientation orientation, int pageCount) override;
  void PrintPages(const std::vector<RecordedPage>& pages, const PrintChoice& choice, Orientation orientation) override;
  void ShowPreview(TPreviewPrinter& printer) override;
  void Warn(const std::string& text, const std::string& caption) override;

  QPrinter& Printer();
  // True when the system has a printer queue; otherwise the PDF printer is
  // the reference.
  bool HasQueue() const;
  // Replaced in tests: the print dialog (true when accepted), the message box,
  // and the preview window.
  std::function<bool(QPrinter&)> printDialog;
  std::function<void(const QString& text, const QString& caption)> warn;
  std::function<void(TPreviewPrinter&)> preview;
  // For tests: as if no printer of any kind could be opened.
  bool noPrinterAtAll = false;

 private:
  // The printer, opened at its first use.
  QPrinter& Opened() const;
  QWidget* parent_;
  mutable std::unique_ptr<QPrinter> printer_;
  mutable bool hasQueue_ = false;
  mutable PaperSize pdfDefault_ = kPaperA4;
};

}  // namespace orbisal::printing
