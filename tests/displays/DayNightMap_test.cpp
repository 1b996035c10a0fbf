#include "displays/DayNightMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astronomy/formulas/DeltaT.h"
#include "astronomy/formulas/Nutation.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "locations/world/SubSolarPoint.h"

namespace orbisal {
namespace {

constexpr double kRad = std::numbers::pi / 180;
constexpr std::uint32_t kDay = 0xFFFFFFFFu, kNight = 0xFF000000u;

EarthPicture Plain(std::uint32_t colour, int w = 360, int h = 180) {
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), colour)};
}

// The sun's altitude at a place, from its right ascension and declination
// and the Earth's turn.
double SunAltitude(DateTime utc, double latitude, double longitudeEast) {
  const CivilDate d = DecodeDate(utc);
  const TBodyPosition sun = SunCoordinates(utc + DeltaTSeconds(d.year, d.month) / kSecondsPerDay);
  const double hourAngle =
      static_cast<double>(GreenwichSiderealTime(utc)) + longitudeEast - static_cast<double>(sun.RightAscension);
  const double dec = static_cast<double>(sun.Declination) * kRad, lat = latitude * kRad;
  return std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle * kRad)) / kRad;
}

TEST(DaylightShare, FullDayAboveTheHorizonNoneBelowAstronomicalTwilight) {
  struct Case {
    double altitude, share;
  };
  for (const Case c : {Case{45, 1}, Case{0, 1}, Case{-3, 0.775}, Case{-6, 0.55}, Case{-12, 0.22}, Case{-18, 0},
                       Case{-60, 0}}) {
    EXPECT_NEAR(DaylightShare(c.altitude), c.share, 1e-9) << c.altitude;
  }
  // Darker all the way down: the bands never turn lighter again.
  for (double a = 0; a > -18; a -= 0.5) EXPECT_GT(DaylightShare(a), DaylightShare(a - 0.5)) << a;
}

// The whole map at 1000 x 500 for instants at both solstices and an
// equinox: every pixel with the sun clearly up shows the day picture, every
// pixel past astronomical twilight the night one, and the band between
// darkens with the sun's computed altitude.
TEST(DayNightMap, PixelsFollowTheComputedAltitude) {
  DayNightMap map;
  map.SetPictures(Plain(kDay), Plain(kNight));
  const int w = 1000, h = 500;
  const GlobeView view{GlobeProjectionKind::kEquirectangular, 0, 0, 1};
  const GlobeProjection projection(view, w, h);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
  for (const DateTime utc : {EncodeDateTime(2026, 6, 21, 8, 24, 0), EncodeDateTime(2026, 12, 21, 20, 50, 0),
                             EncodeDateTime(2026, 3, 20, 14, 46, 0)}) {
    map.Render(view, w, h, SubSolarPoint(utc), out.data(), w);
    int checked = 0;
    for (int y = 3; y < h; y += 17) {
      for (int x = 5; x < w; x += 23) {
        double lat = 0, lon = 0;
        ASSERT_TRUE(projection.Unproject({x + 0.5, y + 0.5}, lat, lon));
        const double altitude = SunAltitude(utc, lat, lon);
        const std::uint32_t grey = out[static_cast<std::size_t>(y * w + x)] & 0xFFu;
        if (altitude > 0.3) {
          EXPECT_EQ(grey, 255u) << lat << " " << lon << " " << altitude;
        } else if (altitude < -18.3) {
          EXPECT_EQ(grey, 0u) << lat << " " << lon << " " << altitude;
        } else {
          EXPECT_NEAR(grey / 255.0, DaylightShare(altitude), 0.03) << lat << " " << lon << " " << altitude;
        }
        ++checked;
      }
    }
    EXPECT_GT(checked, 1000);
  }
}

TEST(DayNightMap, SubSolarPointAgreesWithPublishedSeasons) {
  struct Case {
    DateTime utc;
    double latitude, longitude;
  };
  // June solstice, and the March equinox with the sun at the meridian
  // 7.45 minutes (the equation of time) after 12:00 at Greenwich.
  for (const Case c : {Case{EncodeDateTime(2026, 6, 21, 8, 24, 0), 23.44, 0},
                       Case{EncodeDateTime(2026, 3, 20, 14, 46, 0), 0, -39.64},
                       Case{EncodeDateTime(2026, 12, 21, 20, 50, 0), -23.44, 0}}) {
    const GeoPoint s = SubSolarPoint(c.utc);
    EXPECT_NEAR(s.latitude, c.latitude, 0.5);
    if (c.longitude != 0) {
      EXPECT_NEAR(s.longitude, c.longitude, 0.5);
    }
    EXPECT_NEAR(SunAltitude(c.utc, s.latitude, s.longitude), 90, 0.5);
    EXPECT_DOUBLE_EQ(DayNightMap::ShareAt(s, s), 1);
  }
}

TEST(DayNightMap, GlobeLeavesTheSkyClearAndNightFacesAway) {
  DayNightMap map;
  map.SetPictures(Plain(kDay), Plain(kNight, 100, 50));  // the night picture resampled
  const int n = 201;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(n * n), 0x12345678u);
  const GlobeView view{GlobeProjectionKind::kOrthographic, 0, 0, 1};
  map.Render(view, n, n, MakeGeoPoint(0, 0), out.data(), n);
  EXPECT_EQ(out[0], 0u);                           // a corner is off the Earth
  EXPECT_EQ(out[100 * n + 100], kDay);             // the sun in the zenith
  map.Render(view, n, n, MakeGeoPoint(0, 180), out.data(), n);
  EXPECT_EQ(out[100 * n + 100], kNight);           // the sun beneath the feet
  map.Render(view, n, n, MakeGeoPoint(0, 90), out.data(), n);
  EXPECT_EQ(out[100 * n + 190], kDay);             // eastern edge in sunlight
  EXPECT_EQ(out[100 * n + 10], kNight);            // western edge in the dark
}

// Once drawn, a view keeps only the pixels it shows: without the whole
// pictures it draws the same again, at any instant, and holds no more than
// its own size; another view needs the pictures back.
TEST(DayNightMap, KeepsOnlyThePixelsOfTheViewDrawn) {
  EarthPicture day = Plain(0, 720, 360), night = Plain(0, 720, 360);
  for (std::size_t i = 0; i < day.pixels.size(); ++i) {
    day.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    night.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 40503u);
  }
  const int w = 200, h = 100;
  const GlobeView view{GlobeProjectionKind::kOrthographic, 30, 10, 1};
  const DateTime instants[] = {EncodeDateTime(2026, 6, 21, 8, 24, 0), EncodeDateTime(2026, 12, 21, 20, 50, 0)};
  DayNightMap whole, drawn;
  whole.SetPictures(day, night);
  drawn.SetPictures(day, night);
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(w * h)), out(expected.size());
  drawn.Render(view, w, h, SubSolarPoint(instants[0]), out.data(), w);
  drawn.ReleasePictures();
  EXPECT_FALSE(drawn.HasPictures());
  EXPECT_TRUE(drawn.Prepared(view, w, h));
  EXPECT_EQ(drawn.HeldPixels(), 2u * w * h);
  for (const DateTime utc : instants) {
    whole.Render(view, w, h, SubSolarPoint(utc), expected.data(), w);
    drawn.Render(view, w, h, SubSolarPoint(utc), out.data(), w);
    EXPECT_EQ(out, expected);
  }
  GlobeView turned = view;
  turned.centreLongitude += 1;
  EXPECT_FALSE(drawn.Prepared(turned, w, h));
  EXPECT_FALSE(drawn.Prepared(view, w + 1, h));
}

TEST(DayNightMap, MissingPicturesDrawBlack) {
  DayNightMap map;
  map.SetPictures({}, {3, 1, {1, 2}});  // the night picture's size does not match its pixels
  std::uint32_t out[4] = {};
  map.Render({GlobeProjectionKind::kEquirectangular, 0, 0, 1}, 2, 2, MakeGeoPoint(0, 0), out, 2);
  for (std::uint32_t p : out) EXPECT_EQ(p, kNight);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// Every pixel of a large view (drawn in bands on a few threads) shows the
// pictures' pixel of the place under it, and the sky stays clear. With the
// same picture for day and night the blend is that pixel whatever the sun;
// each pixel of the picture holds its own column and row.
TEST(DayNightMap, EveryPixelOfALargeViewShowsThePlaceUnderIt) {
  constexpr int kW = 360, kH = 180;
  EarthPicture places{kW, kH, {}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) places.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x) << 12 | y);
  struct Case {
    const char* name;
    GlobeView view;
    int width, height;
  };
  for (const Case& c : {Case{"the map", {GlobeProjectionKind::kEquirectangular, 10, 30, 1.2}, 1100, 520},
                        Case{"the globe", {GlobeProjectionKind::kOrthographic, 35, -20, 1.1}, 700, 480}}) {
    SCOPED_TRACE(c.name);
    DayNightMap map;
    map.SetPictures(places, places);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.width * c.height), 0x12345678u);
    map.Render(c.view, c.width, c.height, MakeGeoPoint(5, 40), out.data(), c.width);
    const GlobeProjection projection(c.view, c.width, c.height);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t pixel = out[static_cast<std::size_t>(y * c.width + x)];
        double lat = 0, lon = 0;
        if (!projection.Unproject({x + 0.5, y + 0.5}, lat, lon)) {
          wrong += pixel != 0u;
          continue;
        }
        lon = std::remainder(lon, 360.0);
        const int column = static_cast<int>(pixel >> 12 & 0xFFFu), row = static_cast<int>(pixel & 0xFFFu);
        const double dx = std::remainder(column + 0.5 - (lon + 180), 360.0), dy = row + 0.5 - (90 - lat);
        wrong += (pixel >> 24) != 0xFFu || std::fabs(dx) > 1.01 || std::fabs(dy) > 1.01;
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace orbisal
