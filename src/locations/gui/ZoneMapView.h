#pragma once

// The Location tab's time-zone map (`Panel35` holding the picture `Image7`):
// the picture at its natural size, dragged with the left button, put back
// with the right.

#include <QImage>
#include <QWidget>

#include "locations/world/ZoneMapPan.h"

namespace orbisal {

class ZoneMapView : public QWidget {
  Q_OBJECT

 public:
  explicit ZoneMapView(QWidget* parent = nullptr);

  // The picture and its place (`ZoneMapLeft`, `ZoneMapTop`), which is also
  // where the right button puts it back.
  void SetPicture(const QImage& picture, int left, int top);
  // The picture of a file, decoded only when the map is first drawn (most
  // users never open it); its size, which the dragging needs, comes from the
  // file's header at once. An empty name, or a file that cannot be read,
  // draws the missing-picture text.
  void SetPictureFile(const QString& file, int left, int top);
  const ZoneMapPan& Pan() const { return pan_; }

  QSize sizeHint() const override { return {346, 278}; }

 signals:
  // The picture came to rest at a new place.
  void Moved(int left, int top);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QImage picture_;
  QString pictureFile_;  // still to be decoded into picture_
  ZoneMapPan pan_;
};

}  // namespace orbisal
