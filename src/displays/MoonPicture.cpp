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

namespace {

// The terminator's rows: row y of the base takes `colour` from column
// from[y] to to[y] (none where from[y] > to[y]).
struct Shading {
  std::uint32_t colour = kBlack;
  std::vector<int> from, to;
};

Shading ShadingFor(int width, int height, double percent, double discRadius) {
  Shading shading;
  shading.from.assign(static_cast<std::size_t>(std::max(height, 0)), 1);
  shading.to.assign(shading.from.size(), 0);
  const double fraction = std::clamp(percent, 0.0, 100.0) / 100.0;
  shading.colour = fraction <= 0.5 ? kBlack : kWhite;
  const double cx = width / 2.0, cy = height / 2.0;
  const double a = discRadius * std::abs(1.0 - 2.0 * fraction);  // half the width
  const double b = discRadius;                                    // half the height
  if (a <= 0) return shading;
  for (int y = 0; y < height; ++y) {
    const double dy = (y + 0.5 - cy) / b;
    if (dy * dy >= 1.0) continue;
    const double half = a * std::sqrt(1.0 - dy * dy);
    shading.from[static_cast<std::size_t>(y)] = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
    shading.to[static_cast<std::size_t>(y)] = std::min(width - 1, static_cast<int>(std::floor(cx + half - 0.5)));
  }
  return shading;
}

}  // namespace

void ShadeBase(MoonBitmap& base, double percent, double discRadius) {
  const Shading shading = ShadingFor(base.width, base.height, percent, discRadius);
  for (int y = 0; y < base.height; ++y)
    for (int x = shading.from[static_cast<std::size_t>(y)]; x <= shading.to[static_cast<std::size_t>(y)]; ++x)
      base.at(x, y) = shading.colour;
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

void DrawMoonImage(const MoonBitmap& base, const MoonBitmap& bright, const MoonBitmap& dark, double percent,
                   double tilt, double observerLatitude, int scheme, std::uint32_t* out) {
  const int width = base.width, height = base.height;
  if (width <= 0 || height <= 0) return;
  const auto w = static_cast<std::size_t>(width);
  // The composed disc, row by row: the dark disc's pixel where the base is
  // black, the bright disc's elsewhere, then the terminator's row in the
  // disc its colour takes; black past the end of the shortest picture.
  const Shading shading = ShadingFor(width, height, percent, kMoonDiscRadius);
  const std::uint32_t* shadeSource = IsBlack(shading.colour) ? dark.pixels.data() : bright.pixels.data();
  const std::size_t reach = std::min({base.pixels.size(), bright.pixels.size(), dark.pixels.size()});
  std::vector<std::uint32_t> composed(w * static_cast<std::size_t>(height), kBlack);
  for (int y = 0; y < height; ++y) {
    const std::size_t first = static_cast<std::size_t>(y) * w;
    if (first >= reach) break;
    const std::size_t end = std::min(first + w, reach);
    const std::uint32_t* b = base.pixels.data();
    const std::uint32_t* d = dark.pixels.data();
    const std::uint32_t* l = bright.pixels.data();
    std::uint32_t* c = composed.data();
    for (std::size_t i = first; i < end; ++i) c[i] = IsBlack(b[i]) ? d[i] : l[i];
    const auto from = static_cast<std::size_t>(shading.from[static_cast<std::size_t>(y)]);
    const auto to = static_cast<std::size_t>(shading.to[static_cast<std::size_t>(y)]);
    if (shading.from[static_cast<std::size_t>(y)] <= shading.to[static_cast<std::size_t>(y)] && first + from < end)
      std::copy(shadeSource + first + from, shadeSource + std::min(first + to + 1, end), c + first + from);
  }
  // The turn exactly as TurnMoonPicture makes it.
  const std::uint32_t background = MoonBackground(scheme);
  const double radians = MoonTurningAngle(tilt, observerLatitude) * std::numbers::pi / 180.0;
  const double s = std::sin(radians), k = std::cos(radians);
  const double cx = width / 2.0, cy = height / 2.0;
  std::vector<double> columnCos(w), columnSin(w);
  for (int x = 0; x < width; ++x) {
    const double dx = x + 0.5 - cx;
    columnCos[static_cast<std::size_t>(x)] = dx * k;
    columnSin[static_cast<std::size_t>(x)] = dx * s;
  }
  const double right = width, bottom = height;
  const double* columnCosAt = columnCos.data();
  const double* columnSinAt = columnSin.data();
  const std::uint32_t* in = composed.data();
  const std::size_t size = composed.size();
  for (int y = 0; y < height; ++y) {
    const double dy = y + 0.5 - cy;
    const double rowSin = dy * s, rowCos = dy * k;
    std::uint32_t* row = out + static_cast<std::size_t>(y) * w;
    const auto on = [&](int x) {
      const double tu = columnCosAt[x] - rowSin + cx;
      const double tv = columnSinAt[x] + rowCos + cy;
      return tu >= 0 && tu < right && tv >= 0 && tv < bottom;
    };
    // Along a row both turned-back coordinates only grow or only shrink
    // (each is made of products by one factor and sums with one term, and
    // rounding keeps their order), so the places that land on the picture
    // are one run: found from both ends, the run takes no tests.
    int from = 0, to = width;
    while (from < to && !on(from)) row[from++] = background;
    while (to > from && !on(to - 1)) row[--to] = background;
    for (int x = from; x < to; ++x) {
      const double tu = columnCosAt[x] - rowSin + cx;
      const double tv = columnSinAt[x] + rowCos + cy;
      const std::size_t i = static_cast<std::size_t>(static_cast<int>(tv)) * w + static_cast<std::size_t>(static_cast<int>(tu));
      row[x] = i < size ? in[i] : background;  // always on it; the test only guards the read
    }
  }
}

MoonBitmap MoonImage(const MoonBitmap& base, const MoonBitmap& bright, const MoonBitmap& dark, double percent,
                     double tilt, double observerLatitude, int scheme) {
  MoonBitmap out(base.width, base.height);
  DrawMoonImage(base, bright, dark, percent, tilt, observerLatitude, scheme, out.pixels.data());
  return out;
}

}  // namespace orbisal
