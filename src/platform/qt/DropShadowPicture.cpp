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
  // The columns that may hold anything but nought; those beside are clear.
  int left = 0;
  int right = 0;
  AlphaPlane(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h, 0), right(w) {}
  std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(y) * width; }
};

// One step of the blur's filter, a one-pole filter in fixed point (the
// coefficient with 12 fraction bits, the state with 10 more than a byte), as
// Qt's exponential blur has it.
inline std::uint8_t BlurStep(int& z, std::uint8_t value, int coefficient) {
  z += coefficient * ((static_cast<int>(value) << 10) - (z >> 12));
  return static_cast<std::uint8_t>(z >> 22);
}

// A row: a forward and then a backward pass, the state carried from one
// into the other. A clear start leaves the state at nought, so the forward
// pass begins at the first pixel that is not clear; once the backward pass
// is back over that start and gives nought, the state only shrinks and the
// clear pixels left stay clear.
void BlurRow(std::uint8_t* p, int count, int coefficient) {
  int first = 0;
  while (first < count && p[first] == 0) ++first;
  if (first == count) return;
  int z = 0;
  for (int i = first; i < count; ++i) p[i] = BlurStep(z, p[i], coefficient);
  for (int i = count - 2; i >= 0; --i) {
    p[i] = BlurStep(z, p[i], coefficient);
    if (i < first && p[i] == 0) break;
  }
}

// Qt blurs the rows, then the columns of the picture turned a quarter
// (which walks each column from its bottom up, and back). The columns go
// side by side, a row at a time.
void Blur(AlphaPlane& plane, qreal radius) {
  // Pixels at the radius from a full one keep no more than 2 of 255.
  const int coefficient = radius <= qreal(1e-5) ? (1 << 12) - 1
                                                : qRound((1 << 12) * (1 - qPow(2 / qreal(255), 1 / radius)));
  // The columns the rows' blur left anything in: a column clear after it
  // stays clear (its state stays nought), so the columns' passes leave the
  // others out.
  int left = plane.width;
  int right = 0;
  for (int y = 0; y < plane.height; ++y) {
    std::uint8_t* row = plane.Row(y);
    BlurRow(row, plane.width, coefficient);
    int x = 0;
    while (x < left && row[x] == 0) ++x;
    left = std::min(left, x);
    x = plane.width;
    while (x > right && row[x - 1] == 0) --x;
    right = std::max(right, x);
  }
  plane.left = std::min(left, right);
  plane.right = right;
  if (left >= right) return;
  std::vector<int> state(static_cast<std::size_t>(plane.width), 0);
  int* z = state.data();
  const auto pass = [&](int y) {
    std::uint8_t* row = plane.Row(y);
    for (int x = left; x < right; ++x) row[x] = BlurStep(z[x], row[x], coefficient);
  };
  for (int y = plane.height - 1; y >= 0; --y) pass(y);
  for (int y = 1; y < plane.height; ++y) pass(y);
}

// Each pixel of the half-size picture: the rounded-down mean of the rounded-down means of
// its two pairs, as Qt halves a premultiplied picture channel by channel.
AlphaPlane Halved(AlphaPlane& full) {
  AlphaPlane half(full.width / 2, full.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* p1 = full.Row(2 * y);
    const std::uint8_t* p2 = full.Row(2 * y + 1);
    std::uint8_t* q = half.Row(y);
    for (int x = 0; x < half.width; ++x)
      q[x] = static_cast<std::uint8_t>((((p1[2 * x] + p1[2 * x + 1]) >> 1) + ((p2[2 * x] + p2[2 * x + 1]) >> 1)) >> 1);
  }
  return half;
}

// A picture scaled up twice with Qt's smoothing samples each pixel's centre
// less half a unit of its 16.16 fixed point: pixel 2k + 1 lies between k and
// k + 1 with the second's weight 63 of 256, pixel 2k between k - 1 and k with
// the second's weight 191; beyond the edges the edge pixel stands in. Each
// sum is rounded down.
constexpr int kOddWeight = 63;
constexpr int kEvenWeight = 191;
inline int Between(int a, int b, int weightOfB) { return (a * (256 - weightOfB) + b * weightOfB) >> 8; }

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
  QImage shadow = WholePixelDropShadow(source.toImage(), offset, blurRadius, color);
  return shadow.isNull() ? QtDropShadowPicture(source, offset, blurRadius, color) : shadow;
}

QImage WholePixelDropShadow(const QImage& image, QPointF offset, qreal blurRadius, const QColor& color) {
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
    return QImage();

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
  // row. A last odd row or column stays clear, and so does every pixel
  // between two clear ones.
  const int w = plane.width;
  std::vector<int> column(static_cast<std::size_t>(w));
  int* c = column.data();
  for (int y = 0; y < 2 * plane.height; ++y) {
    const int k = y / 2;
    const std::uint8_t* upper = plane.Row(y % 2 ? k : std::max(k - 1, 0));
    const std::uint8_t* lower = plane.Row(y % 2 ? std::min(k + 1, plane.height - 1) : k);
    const int weight = y % 2 ? kOddWeight : kEvenWeight;
    // Beside the columns that hold anything, c stays nought.
    for (int x = plane.left; x < plane.right; ++x) c[x] = Between(upper[x], lower[x], weight);
    auto* to = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    if (c[0]) to[0] = tinted[static_cast<std::size_t>(c[0])];
    for (int x = std::max(plane.left - 1, 0); x + 1 < w && x < plane.right; ++x) {
      if ((c[x] | c[x + 1]) == 0) continue;
      to[2 * x + 1] = tinted[static_cast<std::size_t>(Between(c[x], c[x + 1], kOddWeight))];
      to[2 * x + 2] = tinted[static_cast<std::size_t>(Between(c[x], c[x + 1], kEvenWeight))];
    }
    if (c[w - 1]) to[2 * w - 1] = tinted[static_cast<std::size_t>(c[w - 1])];
  }
  return shadow;
}

}  // namespace orbisal
