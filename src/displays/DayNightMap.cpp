/*
 * Draws the Earth partly in daylight by blending a day and a night picture pixel by pixel. Setting
 * the pictures brings them to one size and drops the prepared view; preparing finds the place
 * under each screen pixel and gathers its unit vector and its two colours; rendering takes the dot
 * product with the sun's vector, looks up the day share and blends. As the gathered colours are
 * copies, the same view can be drawn for other instants after the pictures are released. Larger
 * jobs are cut into bands of rows that write to separate parts of the output.
 */
#include "displays/DayNightMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Angles.h"

namespace orbisal {
namespace {

// Multiplying by this turns degrees into radians; dividing turns radians into degrees.
constexpr double kRad = std::numbers::pi / 180;
// Steps of the share table over the sine of the altitude, -1 to 1: about
// 0.03° near the horizon, finer than a pixel of any view.
constexpr int kShareSteps = 4096;

// The day share's corners: the horizon, then the ends of civil, nautical
// and astronomical twilight. The steps between them keep the bands apart
// while the blend stays smooth.
struct Corner {
  double altitude, share;
};
// Altitudes must fall strictly from row to row: DaylightShare takes the first step that fits and
// divides by the difference between neighbours.
constexpr Corner kCorners[] = {{0, 1}, {-6, 0.55}, {-12, 0.22}, {-18, 0}};

// Takes the nearest source pixel without averaging, measured from pixel centres. Going from 4
// columns to 2, column 0 reads 0.5 * 4 / 2 = 1 and column 1 reads 1.5 * 4 / 2 = 3. The minimum
// keeps a rounded-up result inside the source.
EarthPicture Resampled(const EarthPicture& p, int width, int height) {
  EarthPicture out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::uint32_t* source = p.data();
  for (int y = 0; y < height; ++y) {
    const int sy = std::min(p.height - 1, static_cast<int>((y + 0.5) * p.height / height));
    for (int x = 0; x < width; ++x) {
      const int sx = std::min(p.width - 1, static_cast<int>((x + 0.5) * p.width / width));
      out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          source[static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(sx)];
    }
  }
  return out;
}

// For a picture with `shared` pixels the count is itself worked out from the sides, so the
// comparison says nothing about how much memory is really held; whoever fills `shared` must have
// checked that.
bool Usable(const EarthPicture& p) {
  return p.width > 0 && p.height > 0 &&
         p.count() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

// Runs `work(first, last)` over rows [0, rows) in bands, a few of them on
// threads of their own: each row's pixels depend on that row alone, so the
// picture is the same however it is cut. A small picture stays on the
// calling thread, where starting a thread would cost more than it saves.
template <typename Work>
void InBands(int rows, int width, const Work& work) {
  constexpr int kMaxBands = 4;
  constexpr long kPixelsPerBand = 40000;
  const long pixels = static_cast<long>(rows) * std::max(width, 1);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // At 500 x 400 there are 200000 pixels, which would make 5 bands and is cut to 4, or to the
  // number of cores if lower. At 300 x 200 the division gives 1 and no thread is started. The core
  // count may be reported as 0, hence the minimum of 1 above.
  const int bands = static_cast<int>(std::clamp<long>(pixels / kPixelsPerBand, 1, std::min(kMaxBands, cores)));
  if (bands <= 1) {
    work(0, rows);
    return;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(bands - 1));
  // Band 0 belongs to the calling thread. If starting a thread fails, this is left at the first
  // band nobody has taken, and the loop after the catch works from there.
  int handedOut = 1;
  try {
    // The band number is captured by value because the counter moves on while the thread runs.
    // Neighbouring bands use the same expression for their shared edge, so no row is missed or
    // done twice: 10 rows in 4 bands give 0-2, 2-5, 5-7 and 7-10, the end excluded.
    for (; handedOut < bands; ++handedOut)
      helpers.emplace_back([&work, rows, bands, b = handedOut] { work(rows * b / bands, rows * (b + 1) / bands); });
  } catch (const std::system_error&) {
    // No thread to be had: the bands not handed out are worked here.
  }
  work(0, rows / bands);
  for (int b = handedOut; b < bands; ++b) work(rows * b / bands, rows * (b + 1) / bands);
  // The helpers refer to `work` and, through it, to the caller's local variables, so they must
  // finish before this returns.
  for (std::thread& t : helpers) t.join();
}

// The share runs from 0 to 256, so the two weights add up to 256 and the shift by 8 divides
// exactly. Red and blue are weighted in one multiplication: each sum is at most 255 * 256, which
// fits the 16 bits between them, so blue can't carry into red. With day 200, night 40 and share
// 128 a channel becomes (25600 + 5120) >> 8 = 120. The result is opaque whatever alpha the
// pictures had.
inline std::uint32_t Blend(std::uint32_t day, std::uint32_t night, std::uint32_t share) {
  const std::uint32_t rest = 256 - share;
  const std::uint32_t rb = ((day & 0xFF00FFu) * share + (night & 0xFF00FFu) * rest) >> 8;
  const std::uint32_t g = ((day & 0x00FF00u) * share + (night & 0x00FF00u) * rest) >> 8;
  return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

}  // namespace

// Interpolates linearly between the two corners around the altitude. At −3° that is 0.55 + 0.45 *
// 3 / 6 = 0.775; at −18° and below it is 0.
double DaylightShare(double altitude) {
  if (altitude >= kCorners[0].altitude) return 1;
  for (std::size_t k = 1; k < std::size(kCorners); ++k) {
    const Corner &a = kCorners[k - 1], &b = kCorners[k];
    if (altitude >= b.altitude) return b.share + (a.share - b.share) * (altitude - b.altitude) / (a.altitude - b.altitude);
  }
  return 0;
}

double DayNightMap::ShareAt(const GeoPoint& place, const GeoPoint& subSolar) {
  // For unit vectors the dot product is the sine of the sun's altitude at the place. Rounding can
  // push it just past 1, where asin would give NaN, hence the clamp.
  const double s = std::clamp(place.x * subSolar.x + place.y * subSolar.y + place.z * subSolar.z, -1.0, 1.0);
  return DaylightShare(std::asin(s) / kRad);
}

// Whatever comes in, both pictures end up with the same non-zero size, so one index serves both.
// The day picture's size wins when both are usable; a missing one becomes black at the other's
// size, and with both missing each is a single black pixel.
void DayNightMap::SetPictures(EarthPicture day, EarthPicture night) {
  if (!Usable(day)) day = {};
  if (!Usable(night)) night = {};
  if (day.width == 0 && night.width == 0) {
    day = night = {1, 1, {0xFF000000u}};
  } else if (day.width == 0) {
    day = {night.width, night.height, std::vector<std::uint32_t>(night.count(), 0xFF000000u)};
  } else if (night.width == 0) {
    night = {day.width, day.height, std::vector<std::uint32_t>(day.count(), 0xFF000000u)};
  } else if (night.width != day.width || night.height != day.height) {
    night = Resampled(night, day.width, day.height);
  }
  day_ = std::move(day);
  night_ = std::move(night);
  preparedWidth_ = -1;  // the sources index the new grid
}

void DayNightMap::Prepare(const GlobeView& view, int width, int height) {
  if (share_.empty()) {
    // One entry more than there are steps, so both ends have their own: entry 0 is the sun at the
    // nadir, 2048 the horizon and 4096 the zenith.
    share_.resize(kShareSteps + 1);
    for (int i = 0; i <= kShareSteps; ++i) {
      const double s = -1 + 2.0 * i / kShareSteps;
      share_[static_cast<std::size_t>(i)] =
          static_cast<std::uint16_t>(std::lround(256 * DaylightShare(std::asin(s) / kRad)));
    }
  }
  if (Prepared(view, width, height)) return;
  const GlobeProjection projection(view, width, height);
  // Every sample starts as off the Earth; the loops below skip pixels that don't unproject and so
  // leave them that way.
  std::vector<Sample> samples(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Sample{0, 0, 0, -1});
  const int w = day_.width, h = day_.height;
  const auto sample = [w, h](double lat, double lon) {
    // Brings the longitude into the range that starts at −180: 190 becomes 730, then 10, then
    // −170. In a picture 3600 pixels wide that is column 10 / 360 * 3600 = 100. The clamp on the
    // row matters at the south pole, where the division gives exactly `h`.
    lon = PutIn360(lon + 540.0) - 180.0;
    const double cl = std::cos(lat * kRad);
    const int px = std::clamp(static_cast<int>((lon + 180) / 360 * w), 0, w - 1);
    const int py = std::clamp(static_cast<int>((90 - lat) / 180 * h), 0, h - 1);
    // The axes point to 0° longitude on the equator, to 90° E on the equator and to the north
    // pole. The sub-solar vector must use the same ones.
    return Sample{static_cast<float>(cl * std::cos(lon * kRad)), static_cast<float>(cl * std::sin(lon * kRad)),
                  static_cast<float>(std::sin(lat * kRad)), py * w + px};
  };
  if (view.kind == GlobeProjectionKind::kEquirectangular) {
    // Latitude goes with the row and longitude with the column: the
    // trigonometry is done once per row and column, not per pixel.
    const ScreenPoint c = projection.centre();
    std::vector<double> lats(static_cast<std::size_t>(height)), lons(static_cast<std::size_t>(width));
    std::vector<char> rowOn(static_cast<std::size_t>(height)), columnOn(static_cast<std::size_t>(width));
    std::vector<double> sinLon(static_cast<std::size_t>(width)), cosLon(static_cast<std::size_t>(width));
    std::vector<int> px(static_cast<std::size_t>(width));
    double unused = 0;
    for (int y = 0; y < height; ++y)
      rowOn[static_cast<std::size_t>(y)] = projection.Unproject({c.x, y + 0.5}, lats[static_cast<std::size_t>(y)], unused);
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<std::size_t>(x);
      columnOn[i] = projection.Unproject({x + 0.5, c.y}, unused, lons[i]);
      // At latitude 0 the cosine of the latitude is 1, so x and y are the bare cosine and sine of
      // the longitude, ready to be scaled by each row's own cosine.
      const Sample s = sample(0, lons[i]);
      cosLon[i] = s.x;
      sinLon[i] = s.y;
      px[i] = s.source % w;  // the column in the pictures
    }
    InBands(height, width, [&](int first, int last) {
      for (int y = first; y < last; ++y) {
        if (!rowOn[static_cast<std::size_t>(y)]) continue;
        // Only the row and z, the sine of the latitude, are wanted here; the longitude passed is
        // just a filler.
        const Sample r = sample(lats[static_cast<std::size_t>(y)], -180);
        const double cl = std::cos(lats[static_cast<std::size_t>(y)] * kRad);
        const int rowStart = r.source - r.source % w;  // the row in the pictures
        Sample* row = samples.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
          const auto i = static_cast<std::size_t>(x);
          if (!columnOn[i]) continue;
          row[x] = {static_cast<float>(cl * cosLon[i]), static_cast<float>(cl * sinLon[i]), r.z, rowStart + px[i]};
        }
      }
    });
    Gather(view, width, height, samples);
    return;
  }
  InBands(height, width, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      Sample* row = samples.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      for (int x = 0; x < width; ++x) {
        double lat = 0, lon = 0;
        if (!projection.Unproject({x + 0.5, y + 0.5}, lat, lon)) continue;
        row[x] = sample(lat, lon);
      }
    }
  });
  Gather(view, width, height, samples);
}

// Needs the pictures in place, since it copies colours out of them by index.
void DayNightMap::Gather(const GlobeView& view, int width, int height, const std::vector<Sample>& samples) {
  // Kept per screen pixel: the place's vector and the two pictures' pixels;
  // the index into the pictures is not needed again.
  drawn_.resize(samples.size());
  places_.resize(samples.size());
  const std::uint32_t* day = day_.data();
  const std::uint32_t* night = night_.data();
  const auto w = static_cast<std::size_t>(width);
  InBands(height, width, [&](int first, int last) {
    for (std::size_t i = static_cast<std::size_t>(first) * w; i < static_cast<std::size_t>(last) * w; ++i) {
      const Sample& s = samples[i];
      drawn_[i] = s.source < 0 ? Drawn{0, 0} : Drawn{day[s.source], night[s.source]};
      // No component of a unit vector reaches 2, so this value can mark a pixel off the Earth and
      // be tested by exact comparison.
      places_[i] = s.source < 0 ? Place{kOffEarth, 0, 0} : Place{s.x, s.y, s.z};
    }
  });
  // Recorded once the arrays are filled; from here on Prepared answers true for this view and
  // Prepare returns early.
  preparedView_ = view;
  preparedWidth_ = width;
  preparedHeight_ = height;
}

// The comparison is exact, so the slightest change of centre or zoom counts as another view. The
// width of −1, set at the start and by SetPictures, matches no real size.
bool DayNightMap::Prepared(const GlobeView& view, int width, int height) const {
  return width == preparedWidth_ && height == preparedHeight_ && view.kind == preparedView_.kind &&
         view.centreLatitude == preparedView_.centreLatitude && view.centreLongitude == preparedView_.centreLongitude &&
         view.zoom == preparedView_.zoom;
}

// The gathered arrays and the record of the prepared view stay, which is what lets Render go on
// drawing that view.
void DayNightMap::ReleasePictures() {
  day_ = {};
  night_ = {};
}

void DayNightMap::Render(const GlobeView& view, int width, int height, const GeoPoint& subSolar, std::uint32_t* out,
                         int stride) {
  if (width <= 0 || height <= 0 || !out) return;
  if (day_.width == 0 && !Prepared(view, width, height)) SetPictures({}, {});
  Prepare(view, width, height);
  const float sx = static_cast<float>(subSolar.x), sy = static_cast<float>(subSolar.y),
              sz = static_cast<float>(subSolar.z);
  const float scale = kShareSteps / 2.0f;
  const std::uint16_t* share = share_.data();
  InBands(height, width, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const Place* row = places_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      const Drawn* drawn = drawn_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      // The stride counts pixels, not bytes, and the offset is signed; columns beyond `width` are
      // left untouched.
      std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        const Place& s = row[x];
        if (s.x == kOffEarth) {
          line[x] = 0;
          continue;
        }
        const float dot = s.x * sx + s.y * sy + s.z * sz;
        // Adding 0.5 rounds to the nearest table entry. With the sun on the horizon the dot
        // product is 0 and the entry is 2048, full day; at −6° it is about −0.1045, giving entry
        // 1834 and a share of 141 out of 256. The clamp catches float rounding at the two ends.
        const int i = std::clamp(static_cast<int>((dot + 1.0f) * scale + 0.5f), 0, kShareSteps);
        line[x] = Blend(drawn[x].day, drawn[x].night, share[i]);
      }
    }
  });
}

}  // namespace orbisal
