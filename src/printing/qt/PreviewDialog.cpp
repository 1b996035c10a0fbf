#include "printing/qt/PreviewDialog.h"

#include "printing/qt/QtPageRender.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orbisal::printing {

namespace {
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4.0;
const RecordedPage kBlankA4{2100, 2970, {}};
// The zoom steps: from a fitted size the next step up or down, so 100 % (the
// paper's own size on the screen) and 200 % are always reachable.
constexpr double kZoomSteps[] = {0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
}  // namespace

PreviewDialog::PreviewDialog(TPreviewPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setWindowTitle(tr("Print Preview"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto button = [&](const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    bar->addWidget(b);
    return b;
  };
  button(tr("Whole Page"), &PreviewDialog::FitPage);
  button(tr("Page Width"), &PreviewDialog::FitWidth);
  button(tr("Zoom In"), &PreviewDialog::ZoomIn);
  button(tr("Zoom Out"), &PreviewDialog::ZoomOut);
  zoomText_ = new QLabel(this);
  zoomText_->setMinimumWidth(zoomText_->fontMetrics().horizontalAdvance("0000 %"));
  bar->addWidget(zoomText_);
  bar->addStretch();
  button(tr("Print..."), &PreviewDialog::PrintClick);
  button(tr("Save..."), &PreviewDialog::SaveClick);
  button(tr("Close"), &QDialog::accept)->setDefault(true);
  layout->addLayout(bar);

  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  page_ = new QLabel;
  page_->setAlignment(Qt::AlignCenter);
  scroll_->setWidget(page_);
  layout->addWidget(scroll_, 1);
  // A tall window for a portrait page, but never taller or wider than the
  // screen it opens on (large scale factors, small screens).
  QSize size(760, 900);
  const QScreen* screen = parent ? parent->screen() : this->screen();
  if (screen) size = size.boundedTo(screen->availableGeometry().size() * 0.92);
  resize(size);
}

double PreviewDialog::PixelsPerUnitAtZoom1() const {
  // The screen's own inch: 100 % shows the page at its printed size.
  return logicalDpiY() / 254.0;
}

void PreviewDialog::Render() {
  const RecordedPage& page = printer_.Pages().empty() ? kBlankA4 : printer_.Pages().front();
  QSize viewport = scroll_->viewport()->size() - QSize(16, 16);
  double base = PixelsPerUnitAtZoom1();
  if (fit_ == Fit::kPage)
    zoom_ = std::min(viewport.width() / (page.widthUnits * base), viewport.height() / (page.heightUnits * base));
  else if (fit_ == Fit::kWidth)
    zoom_ = (viewport.width() - scroll_->verticalScrollBar()->sizeHint().width()) / (page.widthUnits * base);
  zoom_ = std::clamp(zoom_, kMinZoom, kMaxZoom);
  qreal ratio = devicePixelRatioF();
  double scale = base * zoom_ * ratio;
  QImage image(std::max(1, static_cast<int>(page.widthUnits * scale)),
               std::max(1, static_cast<int>(page.heightUnits * scale)), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ReplayPage(painter, page, scale);
  }
  image.setDevicePixelRatio(ratio);
  page_->setPixmap(QPixmap::fromImage(image));
  page_->resize(page_->sizeHint());
  zoomText_->setText(QString("%1 %").arg(std::lround(zoom_ * 100)));
}

void PreviewDialog::FitPage() {
  fit_ = Fit::kPage;
  Render();
}
void PreviewDialog::FitWidth() {
  fit_ = Fit::kWidth;
  Render();
}
void PreviewDialog::ZoomIn() {
  fit_ = Fit::kZoom;
  for (double step : kZoomSteps) {
    if (step > zoom_ + 1e-6) {
      zoom_ = step;
      break;
    }
  }
  Render();
}
void PreviewDialog::ZoomOut() {
  fit_ = Fit::kZoom;
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
    if (*it < zoom_ - 1e-6) {
      zoom_ = *it;
      break;
    }
  }
  Render();
}

void PreviewDialog::PrintClick() {
  try {
    printer_.Print();
  } catch (const PrintError& e) {
    QMessageBox::warning(this, tr("Print"), QString::fromUtf8(e.what()));
  }
  // Other paper chosen in the print dialog records the page again: show it.
  if (isVisible()) Render();
}

bool PreviewDialog::SaveTo(const QString& path) {
  if (printer_.Pages().empty()) return false;
  const RecordedPage& page = printer_.Pages().front();
  return path.endsWith(".pdf", Qt::CaseInsensitive) ? WritePagePdf(page, path) : WritePageImage(page, path);
}

void PreviewDialog::SaveClick() {
  QString path = askSavePath ? askSavePath()
                             : QFileDialog::getSaveFileName(this, tr("Save Page"), QString(),
                                                            tr("PDF (*.pdf);;PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)"));
  if (path.isEmpty()) return;
  if (!SaveTo(path)) QMessageBox::warning(this, tr("Save Page"), tr("The page could not be saved as %1.").arg(path));
}

void PreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (fit_ != Fit::kZoom) Render();
}

void PreviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Render();
}

}  // namespace orbisal::printing
