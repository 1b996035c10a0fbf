#include "tools/Magnifier.h"

#include <cmath>

namespace orbisal::tools {

namespace {

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

MagnifierRect MagnifierSource(int cx, int cy, int w, int h, int p, int screenWidth, int screenHeight) {
  if (p < 1) p = 1;
  const int dx = RoundHalfEven(static_cast<double>(w) / (4.0 * p));
  const int dy = RoundHalfEven(static_cast<double>(h) / (4.0 * p));
  MagnifierRect s{cx - dx, cy - dy, cx + dx, cy + dy};
  auto moveX = [&s](int by) {
    s.left += by;
    s.right += by;
  };
  auto moveY = [&s](int by) {
    s.top += by;
    s.bottom += by;
  };
  if (s.left < 0) moveX(-s.left);
  if (s.top < 0) moveY(-s.top);
  if (s.right > screenWidth) moveX(screenWidth - s.right);
  if (s.bottom > screenHeight) moveY(screenHeight - s.bottom);
  return s;
}

CrosshairLines MagnifierCrosshair(int cx, int cy, const MagnifierRect& source, int w, int h, int p) {
  const int a = (cx - source.left) * MagnifierFactor(p);
  const int b = (cy - source.top) * MagnifierFactor(p);
  return {a - w / 4, b, a + w / 4, b, a, b - h / 4, a, b + h / 4};
}

}  // namespace orbisal::tools
