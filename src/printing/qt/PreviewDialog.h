#pragma once

// The modal preview of a recorded report page: zoom to the whole page, to
// the width or in steps; print through the engine's Print; save the page as
// PDF, PNG or JPEG.

#include "printing/engine/PreviewPrinter.h"

#include <QDialog>

#include <functional>

class QLabel;
class QScrollArea;
class QComboBox;

namespace orbisal::printing {

class PreviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PreviewDialog(TPreviewPrinter& printer, QWidget* parent = nullptr);

  enum class Fit { kPage, kWidth, kZoom };
  void FitPage();
  void FitWidth();
  void ZoomIn();
  void ZoomOut();
  double Zoom() const { return zoom_; }
  void PrintClick();
  // Saves as PDF, PNG or JPEG by the file's suffix; false when it failed.
  bool SaveTo(const QString& path);
  // Replaced in tests: the save dialog.
  std::function<QString()> askSavePath;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SaveClick();
  void Render();
  double PixelsPerUnitAtZoom1() const;

  TPreviewPrinter& printer_;
  QScrollArea* scroll_ = nullptr;
  QLabel* page_ = nullptr;
  QLabel* zoomText_ = nullptr;
  Fit fit_ = Fit::kPage;
  double zoom_ = 1.0;
};

}  // namespace orbisal::printing
