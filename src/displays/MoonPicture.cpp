#include "displays/MoonPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbisal {

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

bool IsBlack(std::uint32_t pixel) { return pixel == 0 || pixel == kBlack; }

}  // namespace

std::uint32_t MoonBackground(int scheme) {
  switch (scheme) {
    case 1:
      return 0xFF99CCFFu;  // RGB(153, 204, 255)
    case 2:
      return 0xFF000055u;  // RGB(0, 0, 85)
    default:
      return kBlack;
  }
}

void ShadeBase(MoonBitmap& base, double percent, double discRadius) {
  const double fraction = std::clamp(percent, 0.0, 100.0) / 100.0;
  const std::uint32_t colour = fraction <= 0.5 ? kBlack : kWhite;
  const double cx = base.width / 2.0, cy = base.height / 2.0;
  const double a = discRadius * std::abs(1.0 - 2.0 * fraction);  // half the width
  const double b = discRadius;                                    // half the height
  if (a <= 0) return;
  for (int y = 0; y < base.height; ++y) {
    const double dy = (y + 0.5 - cy) / b;
    if (dy * dy >= 1.0) continue;
    const double half = a * std::sqrt(1.0 - dy * dy);
    const int from = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
    const int to = std::min(base.width - 1, static_cast<int>(std::floor(cx + half - 0.5)));
    for (int x = from; x <= to; ++x) base.at(x, y) = colour;
  }
}

MoonBitmap ComposeMoonDisc(const MoonBitmap& shaded, const MoonBitmap& bright, const MoonBitmap& dark) {
  MoonBitmap out(shaded.width, shaded.height);
  const std::size_t n = std::min({shaded.pixels.size(), bright.pixels.size(), dark.pixels.size()});
  for (std::size_t i = 0; i < n; ++i) out.pixels[i] = IsBlack(shaded.pixels[i]) ? dark.pixels[i] : bright.pixels[i];
  return out;
}

double MoonTurningAngle(double tilt, double observerLatitude) {
  return -(observerLatitude < 0 ? tilt - 180.0 : tilt);
}

MoonBitmap TurnMoonPicture(const MoonBitmap& source, double degrees, std::uint32_t background) {
  MoonBitmap out(source.width, source.height, background);
  const double radians = degrees * std::numbers::pi / 180.0;
  const double s = std::sin(radians), k = std::cos(radians);
  const double cx = source.width / 2.0, cy = source.height / 2.0;
  // Each column's products, made once: the same values as made per pixel.
  std::vector<double> columnCos(static_cast<std::size_t>(out.width)), columnSin(columnCos.size());
  for (int x = 0; x < out.width; ++x) {
    const double dx = x + 0.5 - cx;
    columnCos[static_cast<std::size_t>(x)] = dx * k;
    columnSin[static_cast<std::size_t>(x)] = dx * s;
  }
  const std::uint32_t* in = source.pixels.data();
  const auto width = static_cast<std::size_t>(source.width);
  const double right = source.width, bottom = source.height;
  const double* columnCosAt = columnCos.data();
  const double* columnSinAt = columnSin.data();
  for (int y = 0; y < out.height; ++y) {
    const double dy = y + 0.5 - cy;
    const double rowSin = dy * s, rowCos = dy * k;
    std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
    for (int x = 0; x < out.width; ++x) {
      // The source pixel that lands here (the turn run backwards): its
      // column floor(tu) lies on the picture exactly when 0 <= tu < width,
      // and there the floor is the truncation; the same for the row.
      const double tu = columnCosAt[x] - rowSin + cx;
      const double tv = columnSinAt[x] + rowCos + cy;
      if (tu >= 0 && tu < right && tv >= 0 && tv < bottom)
        row[x] = in[static_cast<std::size_t>(tv) * width + static_cast<std::size_t>(tu)];
    }
  }
  return out;
}

MoonBitmap MoonImage(const MoonBitmap& base, const MoonBitmap& bright, const MoonBitmap& dark, double percent,
                     double tilt, double observerLatitude, int scheme) {
  MoonBitmap shaded = base;
  ShadeBase(shaded, percent);
  return TurnMoonPicture(ComposeMoonDisc(shaded, bright, dark), MoonTurningAngle(tilt, observerLatitude),
                         MoonBackground(scheme));
}

}  // namespace orbisal
