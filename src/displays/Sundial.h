#pragma once

// What the Sundial tab decides without drawing: the favourites' labels on
// the world map, the map's cursor readout, the region views and their
// scales, the time-travel instant and its caption, and the scale bar.

#include <optional>
#include <string>

#include "locations/world/GlobeProjection.h"
#include "platform/DateTime.h"

namespace orbisal {

// The width a map label gives a character, in pixels.
int LabelCharWidth(unsigned char c);

struct CityLabel {
  int top = 0, left = 0, width = 0;
  std::string caption;
};
// A favourite's label on the 566-pixel world map: latitude north and
// longitude west positive. The time text is not shown.
CityLabel CalculateLabelXY(const std::string& city, const std::string& timeText, double latitude,
                           double longitudeWest);

// The world map's readout at picture point (x, y): "51.50° N, 0.12° W".
std::string WorldMapReadout(int x, int y);

// A globe latitude or longitude (east positive) as degrees, minutes,
// seconds and hemisphere: "51° 30' 00\" N".
std::string GlobeAngleText(double degrees, bool latitude);

// "NEW YORK CITY" -> "New York City": lower case, with the text's first
// letter and every letter after a space in upper case (a to z only).
std::string TitleCaseWords(const std::string& text);

// Region codes of the Sundial's menu.
enum SundialRegion {
  kRegionHome = 0,
  kRegionEurope = 1,
  kRegionUsa = 2,
  kRegionAustralasia = 3,
  kRegionAsia = 4,
  kRegionMiddleEast = 5,
  kRegionAfrica = 6,
  kRegionSouthAmerica = 7,
  kRegionAtlantic = 8,
  kRegionIndian = 9,
  kRegionWorld = 10,
  kRegionCentralEurope = 11,
};
constexpr int kSundialRegionCount = 12;
const char* SundialRegionCaption(int code);

// A view in the globe component's terms: the centre (longitude east
// positive) and a scale in pixels per globe unit (5,400,000 to the degree);
// what is left out keeps its current value.
struct SundialViewSetting {
  bool moveCentre = true;
  double latitude = 0, longitudeEast = 0;
  std::optional<double> scale;
};

struct SundialScreen {
  int width = 1024, height = 768;
  bool enlarged = false;
};

// The view of a fixed region (1 to 9 and 11); none for Home and World.
std::optional<SundialViewSetting> FixedRegionView(int code, const SundialScreen& screen);

// Who applies the Home or World view: each sets it its own way.
enum class SundialApply { kMenu, kEnlargeToggle, kProjectionSwitch, kRightClick };
// The Home (0) or World (10) view; the home place north and west positive.
SundialViewSetting HomeWorldView(int code, SundialApply by, bool globe3D, const SundialScreen& screen,
                                 double homeLatitude, double homeLongitudeWest);

// The widget's zoom for a scale in pixels per globe unit, and back.
double ZoomForScale(double scale, GlobeProjectionKind kind, int width, int height);
double ScaleForZoom(double zoom, GlobeProjectionKind kind, int width, int height);

// The last position of the time-travel date bar: the year's last day.
int DateBarMaximum(int year);
// The instant the time-travel bars stand for (local time).
DateTime TimeTravelInstant(DateTime yearStart, int datePosition, int minutePosition);
// The caption while time travelling: the instant moved by whole hours for a
// picked longitude (east positive, 15° to the hour, toward zero).
std::string TimeTravelCaption(DateTime instant, double pickedLongitudeEast, bool hour24Clock);

// The scale bar's text for the ground one inch of screen covers.
std::string ScaleBarText(double metresPerInch);

}  // namespace orbisal
