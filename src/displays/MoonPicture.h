#pragma once

// The moon as it looks at one instant: the lit and unlit discs of a colour
// scheme combined through a base picture shaded by the terminator ellipse,
// then turned by the moon's tilt. Pictures are 32-bit ARGB values
// (0xAARRGGBB) in rows, so a Qt image of that format can hold them as they are.

#include <cstdint>
#include <vector>

namespace orbisal {

struct MoonBitmap {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // row after row
  MoonBitmap() = default;
  MoonBitmap(int w, int h, std::uint32_t fill = 0xFF000000u)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// The shipped moon pictures are this size, the disc centred on them.
inline constexpr int kMoonPictureSize = 412;
// The disc's radius in the shipped pictures.
inline constexpr double kMoonDiscRadius = 0.485 * kMoonPictureSize;

// Colour schemes: 0 black (night), 1 light blue (day), 2 dark blue (twilight).
std::uint32_t MoonBackground(int scheme);

// Draws the terminator on a base picture (black where the unlit disc shows):
// an ellipse centred on the disc, as tall as the disc and as wide as the lit
// fraction gives (|1 - 2f| of the disc's width), black up to half lit, white
// above. `percent` is the lit part of the disc, 0..100.
void ShadeBase(MoonBitmap& base, double percent, double discRadius = kMoonDiscRadius);

// Every pixel black in the shaded base (0 or only the alpha byte set) takes
// the dark disc's pixel, every other one the bright disc's.
MoonBitmap ComposeMoonDisc(const MoonBitmap& shaded, const MoonBitmap& bright, const MoonBitmap& dark);

// The angle the picture turns by, in degrees: the tilt itself, half a turn
// more for observers south of the equator; TurnMoonPicture counts it
// counter-clockwise on the screen.
double MoonTurningAngle(double tilt, double observerLatitude);

// The picture turned about its centre by `degrees`; pixels whose source lies
// outside it take `background`.
MoonBitmap TurnMoonPicture(const MoonBitmap& source, double degrees, std::uint32_t background);

// The three steps in one: `base` is the waxing or waning base picture (its
// copy is shaded), the result is turned.
MoonBitmap MoonImage(const MoonBitmap& base, const MoonBitmap& bright, const MoonBitmap& dark, double percent,
                     double tilt, double observerLatitude, int scheme);
// The same pixels written to `out`, the base's width times its height in
// rows, in one pass with no pictures in between.
void DrawMoonImage(const MoonBitmap& base, const MoonBitmap& bright, const MoonBitmap& dark, double percent,
                   double tilt, double observerLatitude, int scheme, std::uint32_t* out);

}  // namespace orbisal
