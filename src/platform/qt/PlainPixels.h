#pragma once

// Reading a screen's pixels back, for the controls that keep or share what
// their drawing left: `place` lies inside `screen`, an image of 32-bit
// pixels.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace orbisal {

// Whether the pixels at `place` are all one colour (a page's plain ground
// beneath a control, say), and which: the first row is read pixel by pixel,
// every other row compared with it whole.
inline bool OneColour(const QImage& screen, QRect place, QRgb* colour) {
  const auto* first = reinterpret_cast<const QRgb*>(screen.constScanLine(place.top())) + place.left();
  *colour = *first;
  if (std::any_of(first, first + place.width(), [c = *colour](QRgb p) { return p != c; })) return false;
  const auto bytes = static_cast<std::size_t>(place.width()) * sizeof(QRgb);
  for (int y = place.top() + 1; y <= place.bottom(); ++y)
    if (std::memcmp(screen.constScanLine(y) + place.left() * sizeof(QRgb), first, bytes) != 0) return false;
  return true;
}

// Whether the pixels at `place` are those of `kept` (an image of its size).
inline bool SamePixels(const QImage& screen, QRect place, const QImage& kept) {
  const auto bytes = static_cast<std::size_t>(place.width()) * sizeof(QRgb);
  for (int y = 0; y < place.height(); ++y)
    if (std::memcmp(screen.constScanLine(place.top() + y) + place.left() * sizeof(QRgb), kept.constScanLine(y),
                    bytes) != 0)
      return false;
  return true;
}

}  // namespace orbisal
