/*
 * Paints a label's picture from a pixmap scaled beforehand, and falls back to QLabel's own
 * painting whenever that pixmap does not match the present picture, size or state.
 */
#include "platform/qt/ScaledAheadLabel.h"

#include <QPainter>
#include <QStyle>

namespace orbisal {

void ScaledAheadLabel::SetScaledAhead(const QImage& scaled) {
  ahead_ = QPixmap::fromImage(scaled);
  // Names the picture shown at this moment, so set the label's picture first; a later change makes
  // the key differ.
  aheadOf_ = pixmap().cacheKey();
}

QImage ScaledAheadLabel::Scaled(const QImage& picture, QSize size) {
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage::Format ScaledAheadLabel::OpaquePixmapFormat() {
  return QPixmap::fromImage(QImage(1, 1, QImage::Format_RGB888)).toImage().format();
}

void ScaledAheadLabel::paintEvent(QPaintEvent* event) {
  // The rectangle and alignment QLabel draws its picture in.
  QRect contents = contentsRect();
  contents.adjust(margin(), margin(), -margin(), -margin());
  const qreal ratio = devicePixelRatio();
  // Contents of 100 x 50 at ratio 2 need an ahead_ of 200 x 100.
  drewAhead_ = hasScaledContents() && isEnabled() && !pixmap().isNull() && !ahead_.isNull() &&
               aheadOf_ == pixmap().cacheKey() && ahead_.size() == contents.size() * ratio;
  if (!drewAhead_) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  QPixmap shown = ahead_;
  shown.setDevicePixelRatio(ratio);
  style()->drawItemPixmap(&painter, contents, QStyle::visualAlignment(layoutDirection(), alignment()), shown);
}

}  // namespace orbisal
