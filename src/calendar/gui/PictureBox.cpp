#include "calendar/gui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbisal {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool PictureBox::Load(const QString& file) {
  QPixmap pixmap;
  const bool loaded = !file.isEmpty() && pixmap.load(file);
  SetPixmap(loaded ? pixmap : QPixmap());
  return loaded;
}

void PictureBox::SetPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(224, 224, 224));
  if (pixmap_.isNull()) return;
  const QSize fitted = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(target, pixmap_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  emit Pressed(event->button(), event->globalPosition().toPoint());
}

}  // namespace orbisal
