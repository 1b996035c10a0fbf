#pragma once

#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/Flush.h"

namespace orbisal::testing {

// The window drawn whole, on white, into an image of the pixel kind its
// backing store holds: a picture made ahead on a helper is laid only on
// pixels of the window's own kind, so only such a drawing takes it.
inline QImage WindowPicture(QWidget& window) {
  const QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
  EXPECT_TRUE(device && device->devType() == QInternal::Image);
  if (!device || device->devType() != QInternal::Image) return {};
  QImage image(window.size(), static_cast<const QImage*>(device)->format());
  image.fill(Qt::white);
  window.render(&image);
  return image;
}

// What the screen shows of `part` once `window` and all its controls have
// repainted: its pixels in the window's backing store.
inline QImage ShownPixels(QWidget& window, const QWidget& part) {
  window.update();
  for (QWidget* child : window.findChildren<QWidget*>()) child->update();
  Flush();
  QPaintDevice* device = window.backingStore()->paintDevice();
  EXPECT_EQ(device->devType(), QInternal::Image);
  const qreal ratio = window.devicePixelRatio();
  const QRect place(part.mapTo(&window, QPoint()) * ratio, part.size() * ratio);
  return static_cast<QImage*>(device)->copy(place);
}

// `widget` drawn into a picture of its own at `ratio` pixels a point, on
// `ground` (clear unless given).
inline QImage WidgetPicture(QWidget& widget, qreal ratio, const QColor& ground = Qt::transparent) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(ground);
  widget.render(&image);
  return image;
}

}  // namespace orbisal::testing
