#include "platform/qt/ScaledAheadLabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "support/WindowPicture.h"

namespace orbisal {
namespace {

// A photograph-like picture: smooth gradients and a sharp edge, so any
// other scaling shows.
QImage Photograph() {
  QImage picture(173, 97, QImage::Format_RGB888);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 173, 97);
  sky.setColorAt(0, QColor(20, 90, 200));
  sky.setColorAt(1, QColor(250, 230, 160));
  painter.fillRect(picture.rect(), sky);
  painter.fillRect(QRect(60, 40, 37, 21), QColor(200, 30, 30));
  return picture;
}

QImage Painted(QLabel& label, qreal ratio) { return testing::WidgetPicture(label, ratio); }

// Given the scaling made ahead, the label paints what a QLabel paints (at
// 100 % and, run again, at 200 %); made for another size (a label resized
// since, another scale) or from another picture it is left aside and the
// label scales as a QLabel does.
TEST(ScaledAheadLabel, PaintsAsAQLabelWithScaledContents) {
  const QImage picture = Photograph();
  const QSize size(300, 200);
  const struct {
    const char* what;
    QSize madeFor;  // in logical pixels
    qreal scale;    // of the device pixels it was made for, to the label's
    bool samePicture;
    bool drawsAhead;
  } cases[] = {
      {"the label's size", size, 1, true, true},
      {"another size", QSize(320, 200), 1, true, false},
      {"another scale", size, 2, true, false},
      {"another picture", size, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QLabel plain;
    ScaledAheadLabel ahead;
    for (QLabel* label : {&plain, static_cast<QLabel*>(&ahead)}) {
      label->setScaledContents(true);
      label->resize(size);
      label->setPixmap(QPixmap::fromImage(picture));
    }
    const qreal ratio = ahead.devicePixelRatio();
    const QImage held = picture.convertToFormat(ScaledAheadLabel::OpaquePixmapFormat());
    ahead.SetScaledAhead(ScaledAheadLabel::Scaled(held, c.madeFor * ratio * c.scale));
    if (!c.samePicture) {
      ahead.setPixmap(QPixmap::fromImage(picture.mirrored()));
      plain.setPixmap(QPixmap::fromImage(picture.mirrored()));
    }
    EXPECT_EQ(Painted(ahead, ratio), Painted(plain, ratio));
    EXPECT_EQ(ahead.DrewAhead(), c.drawsAhead);
  }
}

}  // namespace
}  // namespace orbisal
