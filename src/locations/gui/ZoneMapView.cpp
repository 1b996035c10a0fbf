#include "locations/gui/ZoneMapView.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace orbisal {

ZoneMapView::ZoneMapView(QWidget* parent) : QWidget(parent) {
  setObjectName("Panel35");
  setMouseTracking(true);
}

void ZoneMapView::SetPicture(const QImage& picture, int left, int top) {
  picture_ = picture;
  pictureFile_.clear();
  pan_.pictureWidth = picture.width();
  pan_.pictureHeight = picture.height();
  pan_.left = pan_.homeLeft = left;
  pan_.top = pan_.homeTop = top;
  update();
}

void ZoneMapView::SetPictureFile(const QString& file, int left, int top) {
  const QSize size = file.isEmpty() ? QSize() : QImageReader(file).size();
  SetPicture(QImage(), left, top);
  if (!size.isValid()) return;
  pictureFile_ = file;
  pan_.pictureWidth = size.width();
  pan_.pictureHeight = size.height();
}

void ZoneMapView::resizeEvent(QResizeEvent*) {
  pan_.panelWidth = width();
  pan_.panelHeight = height();
}

void ZoneMapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (!pictureFile_.isEmpty()) {
    const QImage decoded(pictureFile_);
    pictureFile_.clear();
    picture_ = decoded;
    pan_.pictureWidth = decoded.width();
    pan_.pictureHeight = decoded.height();
  }
  if (picture_.isNull()) {
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, "The time-zone map picture is missing.");
    return;
  }
  p.drawImage(QPoint(pan_.left, pan_.top), picture_);
}

void ZoneMapView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  const bool wasHome = e->button() == Qt::RightButton;
  pan_.Press(wasHome, e->buttons() & Qt::LeftButton, e->buttons() & Qt::RightButton, at.x(), at.y());
  setCursor(Qt::ArrowCursor);
  if (wasHome) {
    update();
    emit Moved(pan_.left, pan_.top);
  }
}

void ZoneMapView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  if (pan_.Move(at.x(), at.y())) {
    setCursor(Qt::OpenHandCursor);
    update();
  } else {
    unsetCursor();
  }
}

void ZoneMapView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pan_.dragging) return;
  const QPoint at = e->position().toPoint();
  pan_.Release(at.x(), at.y());
  setCursor(Qt::ArrowCursor);
  update();
  emit Moved(pan_.left, pan_.top);
}

}  // namespace orbisal
