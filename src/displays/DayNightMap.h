#pragma once

// The Sundial's day and night: every pixel of the globe or the map blends
// the day and the night picture of the Earth by the sun's altitude at that
// place, so the terminator follows the computed sun and the three twilights
// show as soft bands. The place under each pixel is worked out once per view
// and size; a new instant (the time-travel slider) only costs a dot product
// and a blend per pixel.

#include <cstdint>
#include <memory>
#include <vector>

#include "locations/world/GlobeProjection.h"

namespace orbisal {

// A picture of the whole Earth, equirectangular with 180°W at the left and
// the north pole at the top; pixels 0xAARRGGBB.
struct EarthPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  // Instead of `pixels`: width x height pixels held elsewhere (a file
  // mapped into memory), while any copy of the picture holds them.
  std::shared_ptr<const std::uint32_t> shared = nullptr;
  const std::uint32_t* data() const { return shared ? shared.get() : pixels.data(); }
  std::size_t count() const {
    return shared ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : pixels.size();
  }
};

// How much of the day picture shows at a sun altitude (degrees): all of it
// with the sun above the horizon, none once the sun is 18° below, falling
// through civil (to −6°), nautical (to −12°) and astronomical twilight.
double DaylightShare(double sunAltitudeDegrees);

class DayNightMap {
 public:
  // A night picture of another size is resampled to the day picture's; a
  // missing picture draws black.
  void SetPictures(EarthPicture day, EarthPicture night);

  // Draws the view at width x height into `out` (row `stride` pixels apart)
  // for the sun in the zenith at `subSolar`. Pixels off the Earth become 0
  // (transparent).
  void Render(const GlobeView& view, int width, int height, const GeoPoint& subSolar, std::uint32_t* out,
              int stride);

  // Whether Render can draw this view and size without the pictures: it
  // keeps, for the view last drawn, only the day and night pixel each screen
  // pixel shows, so the whole pictures can go until the view changes.
  bool Prepared(const GlobeView& view, int width, int height) const;
  // Works out the places and the pictures' pixels of a view ahead of Render
  // (which then only blends them); the pictures must be set.
  void Prepare(const GlobeView& view, int width, int height);
  bool HasPictures() const { return day_.width > 0; }
  // Whether the pictures' pixels are held elsewhere (EarthPicture::shared).
  bool PicturesMapped() const { return day_.shared || night_.shared; }
  // Lets the whole pictures go (the view last drawn still draws); they must
  // be set again before another view is drawn.
  void ReleasePictures();
  // The pixels held: the pictures' and the view's, for checks.
  std::size_t HeldPixels() const { return day_.count() + night_.count() + 2 * drawn_.size(); }

  // The day share drawn at a place for a sub-solar point (what a pixel there
  // is blended with), for checks.
  static double ShareAt(const GeoPoint& place, const GeoPoint& subSolar);

 private:
  struct Sample {
    float x, y, z;        // the place's unit vector
    std::int32_t source;  // index into the pictures' pixel grid, -1 off the Earth
  };
  struct Drawn {
    std::uint32_t day, night;  // the pictures' pixels this screen pixel shows
  };
  struct Place {
    float x, y, z;  // the unit vector, or x kOffEarth
  };
  static constexpr float kOffEarth = 2;
  void Gather(const GlobeView& view, int width, int height, const std::vector<Sample>& samples);

  EarthPicture day_, night_;  // the same size once set
  std::vector<std::uint16_t> share_;  // day share 0..256 by the sine of the sun's altitude
  std::vector<Place> places_;  // by screen pixel
  std::vector<Drawn> drawn_;   // by screen pixel
  GlobeView preparedView_{};
  int preparedWidth_ = -1, preparedHeight_ = -1;
};

}  // namespace orbisal
