#pragma once

// The Sundial's day and night: every pixel of the globe or the map blends
// the day and the night picture of the Earth by the sun's altitude at that
// place, so the terminator follows the computed sun and the three twilights
// show as soft bands. The place under each pixel is worked out once per view
// and size; a new instant (the time-travel slider) only costs a dot product
// and a blend per pixel.

#include <cstdint>
#include <vector>

#include "locations/world/GlobeProjection.h"

namespace orbisal {

// A picture of the whole Earth, equirectangular with 180°W at the left and
// the north pole at the top; pixels 0xAARRGGBB.
struct EarthPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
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

  // The day share drawn at a place for a sub-solar point (what a pixel there
  // is blended with), for checks.
  static double ShareAt(const GeoPoint& place, const GeoPoint& subSolar);

 private:
  struct Sample {
    float x, y, z;        // the place's unit vector
    std::int32_t source;  // index into the pictures' pixel grid, -1 off the Earth
  };
  void Prepare(const GlobeView& view, int width, int height);

  EarthPicture day_, night_;  // the same size once set
  std::vector<std::uint16_t> share_;  // day share 0..256 by the sine of the sun's altitude
  std::vector<Sample> samples_;
  GlobeView preparedView_{};
  int preparedWidth_ = -1, preparedHeight_ = -1;
};

}  // namespace orbisal
