#include "platform/qt/DropShadowPicture.h"

#include <QPainter>
#include <QSizeF>
#include <QtWidgets/qtwidgetsglobal.h>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// Qt's own blur, the one its drop shadow uses (exported by Qt Widgets).
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace orbisal {

namespace {

// One byte a pixel, row by row.
struct AlphaPlane {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
  AlphaPlane(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h, 0) {}
  std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(y) * width; }
};

// The blur's filter: a forward and then a backward pass of a one-pole
// filter along a line, the state carried from one pass into the other, in
// fixed point (the coefficient with 12 fraction bits, the state with 10
// more than a byte), as Qt's exponential blur has it.
void BlurLine(std::uint8_t* p, int count, std::ptrdiff_t step, int coefficient) {
  int z = 0;
  for (int i = 0; i < count; ++i, p += step) {
    z += coefficient * ((static_cast<int>(*p) << 10) - (z >> 12));
    *p = static_cast<std::uint8_t>(z >> 22);
  }
  p -= step;
  for (int i = count - 2; i >= 0; --i) {
    p -= step;
    z += coefficient * ((static_cast<int>(*p) << 10) - (z >> 12));
    *p = static_cast<std::uint8_t>(z >> 22);
  }
}

// Qt blurs the rows, then the columns of the picture turned a quarter
// (which walks each column from its bottom up).
void Blur(AlphaPlane& plane, qreal radius) {
  // Pixels at the radius from a full one keep no more than 2 of 255.
  const int coefficient = radius <= qreal(1e-5) ? (1 << 12) - 1
                                                : qRound((1 << 12) * (1 - qPow(2 / qreal(255), 1 / radius)));
  for (int y = 0; y < plane.height; ++y) BlurLine(plane.Row(y), plane.width, 1, coefficient);
  if (plane.height == 0) return;
  for (int x = 0; x < plane.width; ++x)
    BlurLine(plane.Row(plane.height - 1) + x, plane.height, -static_cast<std::ptrdiff_t>(plane.width), coefficient);
}

// Each pixel of the half-size picture: the rounded-down mean of the rounded-down means of
// its two pairs, as Qt halves a premultiplied picture channel by channel.
AlphaPlane Halved(AlphaPlane& full) {
  AlphaPlane half(full.width / 2, full.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* p1 = full.Row(2 * y);
    const std::uint8_t* p2 = full.Row(2 * y + 1);
    std::uint8_t* q = half.Row(y);
    for (int x = 0; x < half.width; ++x, p1 += 2, p2 += 2)
      q[x] = static_cast<std::uint8_t>((((p1[0] + p1[1]) >> 1) + ((p2[0] + p2[1]) >> 1)) >> 1);
  }
  return half;
}

// Where pixel `i` of a picture scaled up twice samples the `n` pixels it
// came from: the two it lies between and the second one's weight in 256ths.
// Qt samples each pixel's centre less half a unit of its 16.16 fixed point,
// so the weights are 63 and 191 rather than a quarter and three quarters;
// beyond the edges the edge pixel stands in.
struct Sample {
  int first;
  int second;
  int weight;
};
Sample UpscaleSample(int i, int n) {
  if (i % 2) return {i / 2, std::min(i / 2 + 1, n - 1), 63};
  return {std::max(i / 2 - 1, 0), i / 2, 191};
}

}  // namespace

QImage QtDropShadowPicture(const QPixmap& source, QPointF offset, qreal blurRadius, const QColor& color) {
  QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
  shadow.setDevicePixelRatio(source.devicePixelRatio());
  shadow.fill(0);
  QPainter shadowPainter(&shadow);
  shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
  shadowPainter.drawPixmap(offset, source);
  shadowPainter.end();
  QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
  blurred.setDevicePixelRatio(source.devicePixelRatio());
  blurred.fill(0);
  QPainter blurPainter(&blurred);
  qt_blurImage(&blurPainter, shadow, blurRadius, false, true);
  blurPainter.end();
  shadow = std::move(blurred);
  shadowPainter.begin(&shadow);
  shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  shadowPainter.fillRect(shadow.rect(), color);
  shadowPainter.end();
  return shadow;
}

QImage DropShadowPicture(const QPixmap& source, QPointF offset, qreal blurRadius, const QColor& color) {
  const QImage image = source.toImage();
  const qreal ratio = image.devicePixelRatio();
  const QPointF deviceOffset = offset * ratio;
  const QPoint shift = deviceOffset.toPoint();
  const int width = image.width();
  const int height = image.height();
  const bool halve = blurRadius >= 4 && width >= 2 && height >= 2;
  // Qt draws the blurred picture over a rectangle of whole logical pixels:
  // the copy is one of whole pixels only where that rectangle is the
  // picture's own.
  const QSize drawn = halve ? QSize(width / 2, height / 2) : QSize(width, height);
  const QSize logical = (QSizeF(drawn) / ratio).toSize();
  if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || QPointF(shift) != deviceOffset ||
      QSizeF(logical) * ratio != QSizeF(drawn))
    return QtDropShadowPicture(source, offset, blurRadius, color);

  // The alpha moved by the offset.
  AlphaPlane plane(width, height);
  for (int y = std::max(0, shift.y()); y < std::min(height, height + shift.y()); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y - shift.y()));
    std::uint8_t* to = plane.Row(y);
    for (int x = std::max(0, shift.x()); x < std::min(width, width + shift.x()); ++x)
      to[x] = static_cast<std::uint8_t>(qAlpha(from[x - shift.x()]));
  }
  qreal radius = blurRadius;
  if (halve) {
    plane = Halved(plane);
    radius *= qreal(0.5);
  }
  Blur(plane, radius);

  // The colour through each alpha, as the paint engine multiplies a
  // premultiplied colour by a byte.
  const QRgb premultiplied = qPremultiply(color.rgba());
  std::array<QRgb, 256> tinted;
  for (int a = 0; a < 256; ++a) {
    const auto times = [a](int channel) {
      const int t = channel * a;
      return (t + (t >> 8) + 0x80) >> 8;
    };
    tinted[a] = qRgba(times(qRed(premultiplied)), times(qGreen(premultiplied)), times(qBlue(premultiplied)),
                      times(qAlpha(premultiplied)));
  }

  QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
  shadow.setDevicePixelRatio(ratio);
  shadow.fill(0);
  if (!halve) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* from = plane.Row(y);
      auto* to = reinterpret_cast<QRgb*>(shadow.scanLine(y));
      for (int x = 0; x < width; ++x) to[x] = tinted[from[x]];
    }
    return shadow;
  }
  // Scaled back up twice, smoothed: down each column first, then along the
  // row, each rounded down. A last odd row or column stays clear.
  std::vector<int> column(static_cast<std::size_t>(plane.width));
  std::vector<Sample> across(static_cast<std::size_t>(2 * plane.width));
  for (int x = 0; x < 2 * plane.width; ++x) across[static_cast<std::size_t>(x)] = UpscaleSample(x, plane.width);
  for (int y = 0; y < 2 * plane.height; ++y) {
    const Sample down = UpscaleSample(y, plane.height);
    const std::uint8_t* upper = plane.Row(down.first);
    const std::uint8_t* lower = plane.Row(down.second);
    for (int x = 0; x < plane.width; ++x)
      column[static_cast<std::size_t>(x)] = (upper[x] * (256 - down.weight) + lower[x] * down.weight) >> 8;
    auto* to = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < 2 * plane.width; ++x) {
      const Sample& s = across[static_cast<std::size_t>(x)];
      to[x] = tinted[static_cast<std::size_t>(
          (column[static_cast<std::size_t>(s.first)] * (256 - s.weight) + column[static_cast<std::size_t>(s.second)] * s.weight) >>
          8)];
    }
  }
  return shadow;
}

}  // namespace orbisal
