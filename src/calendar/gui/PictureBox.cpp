#include "calendar/gui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbisal {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureBox::Load(const QString& file) {
  SetPixmap(QPixmap());
  file_ = file;
}

void PictureBox::SetPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  file_.clear();
  update();
}

const QPixmap& PictureBox::Pixmap() const {
  if (!file_.isEmpty() && !pixmap_.load(file_)) pixmap_ = QPixmap();
  file_.clear();
  return pixmap_;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(224, 224, 224));
  const QPixmap& pixmap = Pixmap();
  if (pixmap.isNull()) return;
  const QSize fitted = pixmap.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(target, pixmap);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  emit Pressed(event->button(), event->globalPosition().toPoint());
}

}  // namespace orbisal
