#pragma once

// The Sun tab's graph of one day at home: the altitude of the sun and of the
// moon every three minutes of the local clock, the scale that fits the
// highest of them, and the sky's night, twilight and day columns.

#include <array>
#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

// Column x of the graph is the local clock time x * 3 minutes, 0..480 for
// 00:00..24:00; the horizon is at y = 284 and y grows downward. The tables,
// the readouts and the time line all use this one rule.
inline constexpr int kGraphColumns = 481;
inline constexpr int kGraphHorizonY = 284;

struct SkyPoint {
  double altitude = 0, azimuth = 0;  // degrees
};
using AltitudeCurve = std::array<SkyPoint, kGraphColumns>;

// The sky's state at a column: by the sun's altitude against the horizon
// (refraction and the sun's radius) and the twilight depth of the setting.
enum class SkyBand { Night, Twilight, Day };

struct SunGraph {
  AltitudeCurve sun{}, moon{};
  int scale = 3;  // pixels per degree
  std::array<std::string, 6> scaleLabels;
  int sunTransitColumn = 0, moonTransitColumn = 0;
  std::array<SkyBand, kGraphColumns> sky{};
};

// Sampled every six minutes (the even columns), the odd columns midway.
SunGraph ComputeSunGraph(CivilDate date, const RiseSetSettings& home);

// The planets the graph can add (0 Mercury .. 7 Pluto; 8 none), as the
// chooser lists them.
inline constexpr const char* kGraphPlanets[] = {"Mercury", "Venus",   "Mars",  "Jupiter", "Saturn",
                                                "Uranus",  "Neptune", "Pluto", "N/A"};
// A planet's altitude and azimuth through the day at home, on the graph's
// columns (sampled every six minutes, the odd columns midway). Planet 8 or
// any other outside 0..7 gives an empty curve.
AltitudeCurve CalculateAltitudeCurve(int planet, CivilDate date, const RiseSetSettings& home);
// The highest column of a curve (the first of equals, from column 1).
int HighestCurveColumn(const AltitudeCurve& curve);

// Pixels per degree for the highest altitude drawn.
int GraphScale(double highest);
// The y of an altitude at a scale.
int GraphY(double altitude, int scale);
// "hh:nn" of a column (column 480 reads 00:00).
std::string ColumnTimeText(int column);
// The readouts at a column: "Sun Azimuth: 130.3° SE, Sun Altitude: 20.15°",
// "Moon Azimuth: ..., Moon Altitude: ...", "Time: 06:30".
std::string SunReadout(const SunGraph& graph, int column);
std::string MoonReadout(const SunGraph& graph, int column);
std::string TimeReadout(int column);
// "Sun's Transit: 12:03, Altitude: 61.92°, Azimuth: 180.1° S": the highest
// point of the day's curve, with the azimuth computed there.
std::string SunTransitText(const SunGraph& graph);

}  // namespace orbisal
