#include "displays/MoonPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orbisal {
namespace {

constexpr std::uint32_t kBright = 0xFFEEEEEEu;
constexpr std::uint32_t kSky = 0xFF99CCFFu;
constexpr std::uint32_t kDark = 0xFF333333u;

bool InDisc(int x, int y) {
  const double dx = x + 0.5 - kMoonPictureSize / 2.0, dy = y + 0.5 - kMoonPictureSize / 2.0;
  return dx * dx + dy * dy <= kMoonDiscRadius * kMoonDiscRadius;
}

MoonBitmap Disc(std::uint32_t colour) {
  MoonBitmap b(kMoonPictureSize, kMoonPictureSize, 0xFF000000u);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (InDisc(x, y)) b.at(x, y) = colour;
  return b;
}

// Black over the unlit half: the left half while waxing, the right while waning.
MoonBitmap Base(bool waxing) {
  MoonBitmap b(kMoonPictureSize, kMoonPictureSize, 0xFFFFFFFFu);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (InDisc(x, y) && ((x < kMoonPictureSize / 2) == waxing)) b.at(x, y) = 0xFF000000u;
  return b;
}

double LitShare(const MoonBitmap& picture) {
  int lit = 0, disc = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (!InDisc(x, y)) continue;
      ++disc;
      if (picture.at(x, y) == kBright) ++lit;
    }
  return static_cast<double>(lit) / disc;
}

TEST(MoonPicture, ShadedAreaFollowsTheIlluminatedFraction) {
  const MoonBitmap bright = Disc(kBright), dark = Disc(kDark);
  for (bool waxing : {true, false}) {
    for (double percent : {0.0, 3.0, 12.5, 25.0, 40.0, 50.0, 50.4, 62.0, 75.0, 90.0, 99.0, 100.0}) {
      MoonBitmap shaded = Base(waxing);
      ShadeBase(shaded, percent);
      const double share = LitShare(ComposeMoonDisc(shaded, bright, dark));
      EXPECT_NEAR(share, percent / 100.0, 0.02) << (waxing ? "waxing " : "waning ") << percent;
    }
  }
}

TEST(MoonPicture, LitLimbFacesTheSunSide) {
  const MoonBitmap bright = Disc(kBright), dark = Disc(kDark);
  MoonBitmap shaded = Base(true);
  ShadeBase(shaded, 25);
  const MoonBitmap waxing = ComposeMoonDisc(shaded, bright, dark);
  EXPECT_EQ(waxing.at(kMoonPictureSize / 2 + 190, kMoonPictureSize / 2), kBright);
  EXPECT_EQ(waxing.at(kMoonPictureSize / 2 - 190, kMoonPictureSize / 2), kDark);
  EXPECT_EQ(waxing.at(kMoonPictureSize / 2 + 20, kMoonPictureSize / 2), kDark);
}

TEST(MoonPicture, TurningAngle) {
  // The tilt turns by itself (12.5 degrees, not 12.005), half a turn more in the south.
  EXPECT_DOUBLE_EQ(MoonTurningAngle(12.5, 51.5), -12.5);
  EXPECT_DOUBLE_EQ(MoonTurningAngle(0, 51.5), 0);
  EXPECT_DOUBLE_EQ(MoonTurningAngle(0, -33.9), 180);
}

TEST(MoonPicture, TurnMovesTheLitSideAndPaintsUncoveredCornersInTheBackground) {
  MoonBitmap source(kMoonPictureSize, kMoonPictureSize, kDark);
  for (int y = 0; y < source.height; ++y)
    for (int x = source.width / 2; x < source.width; ++x) source.at(x, y) = kBright;  // lit right half
  const std::uint32_t sky = MoonBackground(1);
  EXPECT_EQ(sky, 0xFF99CCFFu);
  const MoonBitmap same = TurnMoonPicture(source, 0, sky);
  EXPECT_EQ(same.pixels, source.pixels);
  const MoonBitmap half = TurnMoonPicture(source, 180, sky);
  EXPECT_EQ(half.at(10, 206), kBright);
  EXPECT_EQ(half.at(400, 206), kDark);
  // A quarter turn counter-clockwise puts the lit side on top.
  const MoonBitmap quarter = TurnMoonPicture(source, 90, sky);
  EXPECT_EQ(quarter.at(206, 10), kBright);
  EXPECT_EQ(quarter.at(206, 400), kDark);
  const MoonBitmap tilted = TurnMoonPicture(source, 45, sky);
  EXPECT_EQ(tilted.at(0, 0), sky);
  EXPECT_EQ(tilted.at(kMoonPictureSize - 1, kMoonPictureSize - 1), sky);
}

// Every pixel is the one a plain turn takes: the source pixel at the floor
// of the turned-back place, or the background off the picture; at angles
// that put places on the picture's edges and between pixels, for an even
// and an odd size.
TEST(MoonPicture, TurnTakesEachPixelFromTheFloorOfItsTurnedBackPlace) {
  for (const int size : {kMoonPictureSize, 37}) {
    MoonBitmap source(size, size + 4);
    for (int y = 0; y < source.height; ++y)
      for (int x = 0; x < source.width; ++x)
        source.at(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 977 + y * 131) % 0xFFFFFFu;
    for (const double degrees : {0.0, 12.5, -12.5, 45.0, 90.0, 137.3, 180.0, -90.0, 271.0}) {
      const MoonBitmap turned = TurnMoonPicture(source, degrees, kSky);
      const double radians = degrees * std::numbers::pi / 180.0;
      const double s = std::sin(radians), k = std::cos(radians);
      const double cx = source.width / 2.0, cy = source.height / 2.0;
      int differing = 0;
      for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
          const int u = static_cast<int>(std::floor(dx * k - dy * s + cx));
          const int v = static_cast<int>(std::floor(dx * s + dy * k + cy));
          const bool on = u >= 0 && u < source.width && v >= 0 && v < source.height;
          if (turned.at(x, y) != (on ? source.at(u, v) : kSky)) ++differing;
        }
      }
      EXPECT_EQ(differing, 0) << size << " at " << degrees;
    }
  }
}


// Pictures whose every pixel tells where it came from, with some black
// pixels of no alpha (black all the same) in the base.
MoonBitmap Numbered(int width, int height, std::uint32_t seed) {
  MoonBitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.at(x, y) = 0xFF000000u | ((static_cast<std::uint32_t>(x) * 977u + static_cast<std::uint32_t>(y) * 131u + seed) % 0xFFFFFFu);
  return b;
}

// The one pass gives the pixels of its three steps, shaded base, composed
// disc and turn, for lit parts at and around the half, tilts on and off the
// axes, both hemispheres and every scheme, and a dark disc shorter than the
// base (the composed disc's own black past its end).
TEST(MoonPicture, OnePassGivesThePixelsOfItsThreeSteps) {
  MoonBitmap base = Base(true);
  for (int y = 0; y < base.height; y += 7)
    for (int x = y % 5; x < base.width; x += 11)
      if (base.at(x, y) == 0xFF000000u) base.at(x, y) = 0;
  const MoonBitmap bright = Numbered(kMoonPictureSize, kMoonPictureSize, 17);
  const MoonBitmap dark = Numbered(kMoonPictureSize, kMoonPictureSize, 4242);
  const MoonBitmap shortDark = Numbered(kMoonPictureSize, kMoonPictureSize - 30, 99);
  struct Case {
    double percent, tilt, latitude;
    int scheme;
    const MoonBitmap* dark;
  };
  const Case cases[] = {
      {0.0, 0.0, 51.5, 0, &dark},        {3.0, 12.5, 51.5, 1, &dark},      {25.0, -33.3, 51.5, 2, &dark},
      {49.999, 90.0, -33.9, 0, &dark},   {50.0, 181.0, -33.9, 1, &dark},   {50.001, 45.0, 51.5, 2, &dark},
      {75.0, 271.25, -0.1, 0, &dark},    {100.0, -90.0, 51.5, 1, &dark},   {130.0, 7.0, 51.5, 0, &dark},
      {-4.0, 137.3, 51.5, 2, &dark},     {62.0, 12.5, 51.5, 1, &shortDark}, {12.0, 200.0, -45.0, 0, &shortDark},
      {33.0, 180.0, 51.5, 1, &dark},     {88.0, 270.0, -12.0, 2, &dark},   {50.0, 360.0, 51.5, 0, &dark},
      {97.0, 0.0, -51.5, 1, &dark},
  };
  for (const Case& c : cases) {
    MoonBitmap shaded = base;
    ShadeBase(shaded, c.percent);
    const MoonBitmap steps = TurnMoonPicture(ComposeMoonDisc(shaded, bright, *c.dark),
                                             MoonTurningAngle(c.tilt, c.latitude), MoonBackground(c.scheme));
    const MoonBitmap pass = MoonImage(base, bright, *c.dark, c.percent, c.tilt, c.latitude, c.scheme);
    ASSERT_EQ(pass.width, steps.width);
    ASSERT_EQ(pass.height, steps.height);
    int differing = 0;
    for (std::size_t i = 0; i < steps.pixels.size(); ++i) differing += pass.pixels[i] != steps.pixels[i];
    EXPECT_EQ(differing, 0) << c.percent << "% at " << c.tilt << " from " << c.latitude << ", scheme " << c.scheme;
  }
}

}  // namespace
}  // namespace orbisal
