#include "platform/qt/DropShadowPicture.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

#include <string>

namespace orbisal {
namespace {

struct PictureCase {
  const char* what;
  QSize size;  // logical pixels
  qreal pixelRatio;
  QPointF offset;
  qreal blurRadius;
  QColor color;
  bool textAlone = false;  // no specks, no corner pixels: clear columns beside the text
  Qt::Alignment align = Qt::AlignCenter;
  const char* text = "Whit Monday 25 May";
};

// A label's picture: bold text on a clear ground, with some half-clear
// specks of colour (so every alpha and every channel occurs) and one pixel
// hard against each corner (so the edges' samples matter).
QPixmap Source(const PictureCase& c, quint32 seed) {
  QImage image(c.size * c.pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(c.pixelRatio);
  image.fill(0);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPointSize(8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(QPointF(0, 0), QSizeF(c.size)), c.align | Qt::AlignVCenter, c.text);
  if (c.textAlone) return QPixmap::fromImage(image);
  QRandomGenerator random(seed);
  for (int i = 0; i < 40; ++i)
    painter.fillRect(QRectF(random.bounded(c.size.width()), random.bounded(c.size.height()), 2, 1),
                     QColor(random.bounded(256), random.bounded(256), random.bounded(256), random.bounded(256)));
  painter.end();
  const QRgb corner = qRgba(200, 40, 40, 255);
  image.setPixel(0, 0, corner);
  image.setPixel(image.width() - 1, 0, corner);
  image.setPixel(0, image.height() - 1, corner);
  image.setPixel(image.width() - 1, image.height() - 1, corner);
  return QPixmap::fromImage(image);
}

// Whatever the sizes, scales, offsets, radii and colours, the shadow is
// Qt's to the pixel: the whole-pixel cases made the fast way, the others
// (a fractional offset or scale, an odd halved size at 200 %) by Qt.
TEST(DropShadowPicture, EqualsQtsDropShadowPixelForPixel) {
  const QColor shadow(0, 0, 0, 220);
  const PictureCase cases[] = {
      {"a row's name", {209, 22}, 1.0, {1, 1}, 4, shadow},
      {"odd width and height", {84, 21}, 1.0, {1, 1}, 4, shadow},
      {"even width and height", {60, 22}, 1.0, {1, 1}, 4, shadow},
      {"200 %, even halves", {60, 22}, 2.0, {1, 1}, 4, shadow},
      {"200 %, odd halves", {61, 23}, 2.0, {1, 1}, 4, shadow},
      {"a wider blur", {120, 30}, 1.0, {1, 1}, 9, shadow},
      {"a blur not halved", {90, 20}, 1.0, {1, 1}, 2.5, shadow},
      {"a blur not halved at 200 %", {45, 15}, 2.0, {1, 1}, 2.5, shadow},
      {"no blur", {40, 15}, 1.0, {2, 2}, 0, Qt::black},
      {"a coloured shadow", {100, 25}, 1.0, {1, 1}, 4, QColor(30, 60, 200, 160)},
      {"an offset up and to the left", {70, 24}, 1.0, {-2, -3}, 4, shadow},
      {"an offset of half a pixel", {70, 24}, 1.0, {0.5, 0.5}, 4, shadow},
      {"150 %", {70, 24}, 1.5, {1, 1}, 4, shadow},
      {"two pixels", {2, 2}, 1.0, {1, 1}, 4, shadow},
      {"one row", {30, 1}, 1.0, {1, 0}, 4, shadow},
      {"a wide label's centred text alone", {564, 21}, 1.0, {1, 1}, 4, shadow, true},
      {"a name's text alone at the right", {203, 21}, 1.0, {1, 1}, 4, shadow, true, Qt::AlignRight},
      {"a date's text alone at the left, 200 %", {160, 21}, 2.0, {1, 1}, 4, shadow, true, Qt::AlignLeft},
      {"an odd width, text alone at the left", {161, 21}, 1.0, {1, 1}, 4, shadow, true, Qt::AlignLeft},
      {"a clear picture", {40, 21}, 1.0, {1, 1}, 4, shadow, true, Qt::AlignLeft, ""},
  };
  quint32 seed = 1;
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QPixmap source = Source(c, seed++);
    const QImage expected = QtDropShadowPicture(source, c.offset, c.blurRadius, c.color);
    const QImage ours = DropShadowPicture(source, c.offset, c.blurRadius, c.color);
    EXPECT_EQ(ours.devicePixelRatio(), expected.devicePixelRatio());
    ASSERT_EQ(ours.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y)
      for (int x = 0; x < ours.width(); ++x) differing += ours.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace orbisal
