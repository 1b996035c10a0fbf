#include "displays/Sundial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/ClassicFormat.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

constexpr double kUnitsPerDegree = 5400000.0;
constexpr double kNormalScale = 2.9e-07;

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

std::string Degrees(double value, const char* positive, const char* negative) {
  return ClassicFormat("%.2f° %s", std::fabs(value), value >= 0 ? positive : negative);
}

// The scale of Home and World in the enlarged layout, by screen size.
double NineRowScale(int w, int h) {
  if (w < 1024 && h < 768) return 4.1e-07;
  if (w <= 1024 && h <= 768) return 5.18525e-07;
  if (w <= 1280 && h <= 720) return 6.6105276371e-07;
  if (w <= 1280 && h <= 800) return 6.4995372698e-07;
  if (w <= 1366 && h <= 768) return 6.941054019e-07;
  if (w <= 1440 && h <= 900) return 7.3209637e-07;
  if (w <= 1600 && h <= 900) return 8.1423902922e-07;
  if (w <= 1680 && h <= 1050) return 8.5495098068e-07;
  return 9.78524e-07;
}

struct RegionRows {
  int code;
  SundialViewSetting a, b, c;
};
const RegionRows kRegions[] = {
    {1, {true, 49.91, 27.1, 1.3e-06}, {true, 52.46, 14.74, 1.89e-06}, {true, 53.95, 16.22, 2.3e-06}},
    {2, {true, 39, -93.21, 1.6e-06}, {true, 35.34, -93.41, 2.19e-06}, {true, 34.66, -92.79, 2.77e-06}},
    {3, {true, -30.67, 133.77, 1.1e-06}, {true, -31.67, 144.6, 1.91e-06}, {true, -30.87, 146.34, 2.56e-06}},
    {4, {true, 20.43, 102.29, 1.1e-06}, {true, 25.65, 106.44, 1.15e-06}, {true, 25.64, 106.89, 1.54e-06}},
    {5, {true, 27.85, 44.74, 1.5e-06}, {true, 27.9, 51.62, 2.51e-06}, {true, 27.7, 51.64, 3.2e-06}},
    {6, {true, 1.87, 16.15, 6e-07}, {true, 1.86, 18.63, 1.1e-06}, {true, 2.78, 17.67, 1.47e-06}},
    {7, {true, -20.9, -59.99, 5e-07}, {true, -18.4, -63.82, 8.8e-07}, {true, -20.44, -61.35, 1.24e-06}},
    {11, {true, 49.91, 27.1, 1.3e-06}, {true, 49.3, 20.23, 2.3e-06}, {true, 49.28, 19.52, 3.11e-06}},
};

}  // namespace

int LabelCharWidth(unsigned char c) {
  struct Row {
    int width;
    const char* characters;
  };
  static const Row kRows[] = {
      {3, "':Iil"},
      {5, "()*fjt"},
      {6, "Jkqr"},
      {7, "+0123456789EFHKLPTXYZabcdeghnopsuvxyz"},
      {8, "ABCDGNRSUV"},
      {9, "OQmw"},
      {10, "M"},
      {14, "W"},
  };
  for (const Row& row : kRows) {
    for (const char* p = row.characters; *p; ++p) {
      if (static_cast<unsigned char>(*p) == c) return row.width;
    }
  }
  return 4;
}

CityLabel CalculateLabelXY(const std::string& city, const std::string& /*timeText*/, double latitude,
                           double longitudeWest) {
  CityLabel label;
  int y = latitude >= 0 ? Nearest((87 - latitude) * 1.40555 + 83) : Nearest(-latitude * 1.40555 + 209.5);
  int x = longitudeWest >= 0 ? Nearest((180 - longitudeWest) * 1.57222) : Nearest(-longitudeWest * 1.57222 + 283);
  int w = 6;
  for (unsigned char c : "* " + city) w += LabelCharWidth(c);
  y -= 2;
  x -= 3;
  if (x + w <= 566) {
    x -= 3;
    label.caption = "' " + city;
  } else {
    x = x - w + 12;
    label.caption = city + "'";
  }
  label.top = y;
  label.left = x;
  label.width = w;
  return label;
}

std::string WorldMapReadout(int x, int y) {
  const double longitude = 180 - x * 0.636, latitude = 87 - y * 0.7015;
  return Degrees(latitude, "N", "S") + ", " + Degrees(longitude, "W", "E");
}

std::string GlobeAngleText(double degrees, bool latitude) {
  const long seconds = std::lround(std::fabs(degrees) * 3600);
  return ClassicFormat("%ld° %02ld' %02ld\" %s", seconds / 3600, seconds / 60 % 60, seconds % 60,
                       latitude ? (degrees >= 0 ? "N" : "S") : (degrees >= 0 ? "E" : "W"));
}

std::string TitleCaseWords(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    const bool first = i == 0 || out[i - 1] == ' ';
    if (first && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!first && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const char* SundialRegionCaption(int code) {
  static const char* const kCaptions[kSundialRegionCount] = {
      "Home", "Europe", "U.S.A.", "Australasia", "Asia", "Middle East", "Africa", "South America",
      "Atlantic Ocean", "Indian Ocean", "World", "Central Europe"};
  return code >= 0 && code < kSundialRegionCount ? kCaptions[code] : "";
}

std::optional<SundialViewSetting> FixedRegionView(int code, const SundialScreen& screen) {
  if (code == kRegionAtlantic || code == kRegionIndian) {
    SundialViewSetting v;
    v.latitude = code == kRegionAtlantic ? 21.41 : 26.42;
    v.longitudeEast = code == kRegionAtlantic ? -39.26 : 64.02;
    if (!screen.enlarged) v.scale = 5e-07;
    return v;
  }
  for (const RegionRows& r : kRegions) {
    if (r.code != code) continue;
    if (!screen.enlarged || (screen.width < 800 && screen.height < 600)) return r.a;
    if (screen.width < 1024 && screen.height < 768) return r.b;
    return r.c;
  }
  return std::nullopt;
}

SundialViewSetting HomeWorldView(int code, SundialApply by, bool globe3D, const SundialScreen& screen,
                                 double homeLatitude, double homeLongitudeWest) {
  const bool world = code == kRegionWorld;
  const int w = screen.width, h = screen.height;
  const double home = -homeLongitudeWest;
  SundialViewSetting v;
  const auto centre = [&v](double latitude, double longitude) {
    v.latitude = latitude;
    v.longitudeEast = longitude;
  };
  switch (by) {
    case SundialApply::kMenu:
      if (!globe3D) v.scale = kNormalScale;
      if (screen.enlarged) v.scale = NineRowScale(w, h);
      globe3D ? centre(homeLatitude, home) : centre(16, home);
      break;
    case SundialApply::kEnlargeToggle:
      if (world && globe3D) {
        v.moveCentre = false;
        break;
      }
      v.scale = screen.enlarged ? NineRowScale(w, h) : kNormalScale;
      world ? centre(16, 0) : centre(15.86, home);
      break;
    case SundialApply::kProjectionSwitch:
      if (globe3D) {
        if (world) {
          centre(16, 0);
        } else {
          v.scale = kNormalScale;
          centre(homeLatitude, home);
        }
        break;
      }
      if (world) {
        v.scale = kNormalScale;
        centre(16, 0);
      } else {
        v.scale = !screen.enlarged               ? kNormalScale
                  : (w < 1024 && h < 768)        ? 4.1e-07
                  : (w < 1440 && h < 900)        ? 5.18525e-07
                                                 : 7.3209637e-07;
        centre(15.86, home);
      }
      break;
    case SundialApply::kRightClick:
      if (globe3D) {
        centre(homeLatitude, home);
        break;
      }
      if (!screen.enlarged) {
        v.scale = kNormalScale;
      } else if (w < 1024 && h < 768) {
        v.scale = 4.1e-07;
      } else if (w < 1440 && h < 900) {
        v.scale = 5.18525e-07;
      } else if (!world && w < 1920 && h < 1080) {
        v.scale = 7.3209637e-07;
      } else {
        v.scale = 9.78524e-07;
      }
      world ? centre(16, 0) : centre(15.86, home);
      break;
  }
  return v;
}

double ZoomForScale(double scale, GlobeProjectionKind kind, int width, int height) {
  const double pixelsPerDegree = scale * kUnitsPerDegree;
  const GlobeProjection fit({kind, 0, 0, 1}, std::max(width, 1), std::max(height, 1));
  if (kind == GlobeProjectionKind::kOrthographic) return pixelsPerDegree * 180 / std::numbers::pi / fit.radius();
  return pixelsPerDegree / fit.pixelsPerDegree();
}

double ScaleForZoom(double zoom, GlobeProjectionKind kind, int width, int height) {
  return zoom / ZoomForScale(1, kind, width, height);
}

int DateBarMaximum(int year) { return IsLeapYear(year) ? 365 : 364; }

DateTime TimeTravelInstant(DateTime yearStart, int datePosition, int minutePosition) {
  return yearStart + datePosition + minutePosition / 1440.0;
}

std::string TimeTravelCaption(DateTime instant, double pickedLongitudeEast, bool hour24Clock) {
  const int hours = static_cast<int>(std::trunc(pickedLongitudeEast / 15));
  return FormatDateTime(hour24Clock ? "dddd, d mmmm yyyy \"at\" hh:mm:ss" : "dddd, d mmmm yyyy \"at\" h:nn am/pm",
                        instant + hours / 24.0);
}

std::string ScaleBarText(double metresPerInch) {
  char text[48];
  if (metresPerInch / 1000 >= 10) {
    std::snprintf(text, sizeof text, "%d KM", Nearest(metresPerInch / 1000));
  } else if (metresPerInch >= 10) {
    std::snprintf(text, sizeof text, "%d M", Nearest(metresPerInch));
  } else {
    std::snprintf(text, sizeof text, "%d CM", Nearest(metresPerInch * 100));
  }
  return text;
}

}  // namespace orbisal
