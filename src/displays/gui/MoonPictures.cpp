/*
 * Makes the picture of the moon from three bitmaps: a base chosen by waxing or waning, which also
 * sets the size, and the bright and dark discs of a colour scheme. PictureFor gets them through
 * Bitmap, which loads a file on first use and keeps it in bitmaps_, and then has the result drawn
 * into a QImage. An empty image tells the caller that nothing could be drawn.
 */
#include "displays/gui/MoonPictures.h"

#include <algorithm>
#include <cstdint>

#include "displays/MoonBitmapFile.h"
#include "platform/PathResolver.h"

namespace orbisal {

namespace {

// The scheme's bright and dark discs.
const char* BrightPicture(int scheme) {
  // Any scheme but 1 and 2 gets the black moon; DarkPicture has to choose by the same numbers.
  return scheme == 1 ? "Moons\\Light_Blue_Moon_Bright1x.bmp"
         : scheme == 2 ? "Moons\\Dark_Blue_Moon_Brightx.bmp"
                       : "Moons\\Black_Moon_Brightx.bmp";
}
const char* DarkPicture(int scheme) {
  return scheme == 1 ? "Moons\\Light_Blue_Moon_Dark1x.bmp"
         : scheme == 2 ? "Moons\\Dark_Blue_Moon_Dark2x.bmp"
                       : "Moons\\Black_Moon_Darkx.bmp";
}

}  // namespace

const MoonBitmap* MoonPictures::Bitmap(const std::string& path,
                                       const std::function<void(const std::string&)>& report) {
  // PictureFor holds three of these pointers at once, so bitmaps_ must be a container that leaves
  // its elements in place as others are added.
  if (auto found = bitmaps_.find(path); found != bitmaps_.end()) return &found->second;
  const auto file = PathResolver(folder_).Resolve(path);
  // The shipped pictures are plain 24-bit bitmaps, read directly; any other
  // picture put in their place goes through the general image reader.
  if (file) {
    if (std::optional<MoonBitmap> plain = ReadPlainBmp(*file)) {
      return &bitmaps_.emplace(path, std::move(*plain)).first->second;
    }
  }
  QImage image;
  if (file) image.load(QString::fromStdString(file->string()));
  if (image.isNull()) {
    // The last picture stays on the screen; the next redraw tries again.
    if (report) report("The moon picture " + path + " is missing or does not read.");
    return nullptr;
  }
  image = image.convertToFormat(QImage::Format_ARGB32);
  MoonBitmap bitmap(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
  }
  return &bitmaps_.emplace(path, std::move(bitmap)).first->second;
}

QImage MoonPictures::PictureFor(bool waxing, double percent, double tilt, double latitude, int scheme,
                                const std::function<void(const std::string&)>& report) {
  const MoonBitmap* bright = Bitmap(BrightPicture(scheme), report);
  const MoonBitmap* dark = Bitmap(DarkPicture(scheme), report);
  const MoonBitmap* base = Bitmap(waxing ? "Moons\\Leftmoon2x.bmp" : "Moons\\Rightmoon2x.bmp", report);
  // Checked after all three loads, so that each missing picture is reported in the same call.
  if (!bright || !dark || !base) return {};
  QImage image(base->width, base->height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  // Drawn straight into the image's rows when they lie end to end.
  if (image.bytesPerLine() == static_cast<qsizetype>(base->width) * 4) {
    DrawMoonImage(*base, *bright, *dark, percent, tilt, latitude, scheme, reinterpret_cast<std::uint32_t*>(image.bits()));
    return image;
  }
  const MoonBitmap out = MoonImage(*base, *bright, *dark, percent, tilt, latitude, scheme);
  for (int y = 0; y < out.height; ++y) {
    std::copy(out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width,
              out.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * out.width,
              reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
  }
  return image;
}

}  // namespace orbisal
