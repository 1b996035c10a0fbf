#pragma once

// The moon as the Moon tab draws it, shaded to its lit part and turned to
// its tilt, made from the Moons\ pictures of the program folder, each
// loaded once. The Moon tab, the Calendar tab's small moon and the desk
// clock share one maker, so the pictures are read once whichever draws
// first, and the small moon needs no Moon tab.

#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "displays/MoonPicture.h"

namespace orbisal {

class MoonPictures {
 public:
  explicit MoonPictures(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}

  // The moon for a lit per cent (0..100), a tilt (degrees), the observer's
  // latitude (degrees, north positive) and a colour scheme (0 night, 1 day,
  // 2 twilight); null when a picture file does not load, which `report`
  // is told of (each time: the next call tries the file again).
  QImage PictureFor(bool waxing, double percent, double tilt, double latitude, int scheme,
                    const std::function<void(const std::string&)>& report);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  const MoonBitmap* Bitmap(const std::string& path, const std::function<void(const std::string&)>& report);

  std::filesystem::path folder_;
  std::map<std::string, MoonBitmap> bitmaps_;
};

}  // namespace orbisal
