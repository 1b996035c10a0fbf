#include "calendar/gui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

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

void PictureBox::LoadWhenNeeded(const QString& file) {
  SetPixmap(QPixmap());
  pending_ = file;
}

void PictureBox::SetPixmap(const QPixmap& pixmap) {
  pending_.clear();
  pixmap_ = pixmap;
  update();
}

const QPixmap& PictureBox::Pixmap() const {
  if (!pending_.isEmpty()) {
    const QString file = std::exchange(pending_, QString());
    if (!pixmap_.load(file)) pixmap_ = QPixmap();
  }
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
