#include "displays/SunGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astronomy/epoch1900/U_Astronomy.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/ClassicFormat.h"
#include "platform/Angles.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal {

namespace {

// The sun's centre at the horizon when its upper limb rises, refraction included.
constexpr double kSunriseAltitude = -0.833;

double TwilightDepth(int kind) { return kind == 1 ? -12.0 : kind == 2 ? -18.0 : -6.0; }

std::string Fixed(double value, int decimals) {
  return ClassicFormat("%3.*f", decimals, value);
}

int HighestColumn(const AltitudeCurve& curve) {
  int best = 1;
  for (int i = 1; i < kGraphColumns; ++i) {
    if (curve[static_cast<std::size_t>(i)].altitude > curve[static_cast<std::size_t>(best)].altitude) best = i;
  }
  return best;
}

SkyPoint Midway(const SkyPoint& a, const SkyPoint& b) {
  // Azimuths are averaged the short way round north.
  double az = (a.azimuth + b.azimuth) / 2;
  if (std::abs(a.azimuth - b.azimuth) > 180) az = PutIn360(az + 180);
  return {(a.altitude + b.altitude) / 2, az};
}

}  // namespace

int HighestCurveColumn(const AltitudeCurve& curve) { return HighestColumn(curve); }

AltitudeCurve CalculateAltitudeCurve(int planet, CivilDate date, const RiseSetSettings& home) {
  AltitudeCurve curve{};
  if (planet < 0 || planet > 7) return curve;
  // A private astronomy object: the shared one keeps what its own callers set.
  TAstronomy a;
  a.ZoneHours = home.timeZone;
  a.DaylightHours = 0;
  a.SetHeight(0);
  TCoordinatePair place;
  place.First = -home.longitude;
  place.Second = home.latitude;
  a.SetLocation(place);
  const bool daylight = DaylightInForce(home.daylightStartDay, home.daylightEndDay, home.daylightRule,
                                        home.dstStartHour, home.dstEndHour, date.year, date.month, date.day, 0, 0);
  const DateTime midnight = EncodeDate(date.year, date.month, date.day);
  for (int k = 0; k <= 240; ++k) {
    // The standard-time instant of the clock time k x 6 minutes (24:00 is
    // the next day's midnight; in summer time the clock is an hour ahead).
    const DateTime standard = midnight + k / 240.0 - (daylight ? 1.0 / 24.0 : 0.0);
    a.SetDate(std::floor(standard));
    a.SetLocalTime(standard - std::floor(standard));
    TPlanetLocRec rec;
    a.PlanetPosition(planet, rec);
    TCoordinatePair ecliptic = rec.Geocentric;
    ecliptic.System = 2;
    TCoordinatePair horizontal;
    a.ConvertCoordinates(2, 1, ecliptic, horizontal);
    curve[static_cast<std::size_t>(2 * k)] = {horizontal.Second, horizontal.First};
  }
  for (int i = 1; i < kGraphColumns; i += 2) {
    const auto n = static_cast<std::size_t>(i);
    curve[n] = Midway(curve[n - 1], curve[n + 1]);
  }
  return curve;
}

int GraphScale(double highest) {
  if (highest < 18) return 15;
  if (highest < 30) return 9;
  if (highest < 60) return 4;
  return 3;
}

int GraphY(double altitude, int scale) {
  return kGraphHorizonY - static_cast<int>(std::nearbyint(altitude * scale));
}

SunGraph ComputeSunGraph(CivilDate date, const RiseSetSettings& home) {
  SunGraph g;
  // The daylight-saving state of the day's noon holds for the whole day.
  const bool daylight = DaylightInForce(home.daylightStartDay, home.daylightEndDay, home.daylightRule,
                                        home.dstStartHour, home.dstEndHour, date.year, date.month, date.day, 12, 0);
  double jd0 = 0;
  lunar::GregToJul(date.month, date.year, jd0, date.day);
  for (int k = 0; k <= 240; ++k) {
    double v0 = 0;
    std::array<double, 9> v{};
    lunar::NowTimes(daylight ? 1 : 0, 3, v0, jd0 + k / 240.0, home.latitude, home.longitude, home.timeZone, v);
    g.sun[static_cast<std::size_t>(2 * k)] = {v[3], v[4]};
    g.moon[static_cast<std::size_t>(2 * k)] = {v[5], v[6]};
  }
  for (int i = 1; i < kGraphColumns; i += 2) {
    const auto n = static_cast<std::size_t>(i);
    g.sun[n] = Midway(g.sun[n - 1], g.sun[n + 1]);
    g.moon[n] = Midway(g.moon[n - 1], g.moon[n + 1]);
  }
  g.sunTransitColumn = HighestColumn(g.sun);
  g.moonTransitColumn = HighestColumn(g.moon);
  const double highest = std::max(g.sun[static_cast<std::size_t>(g.sunTransitColumn)].altitude,
                                  g.moon[static_cast<std::size_t>(g.moonTransitColumn)].altitude);
  g.scale = GraphScale(highest);
  const int step = g.scale == 15 ? 3 : g.scale == 9 ? 5 : g.scale == 4 ? 10 : 15;
  for (int k = 0; k < 6; ++k) g.scaleLabels[static_cast<std::size_t>(k)] = std::to_string(step * (k + 1)) + "°";
  const double depth = TwilightDepth(home.twilightKind);
  for (int i = 0; i < kGraphColumns; ++i) {
    const double a = g.sun[static_cast<std::size_t>(i)].altitude;
    g.sky[static_cast<std::size_t>(i)] = a >= kSunriseAltitude ? SkyBand::Day : a >= depth ? SkyBand::Twilight : SkyBand::Night;
  }
  return g;
}

std::string ColumnTimeText(int column) {
  const int minutes = (column * 3) % 1440;
  return ClassicFormat("%02d:%02d", minutes / 60, minutes % 60);
}

std::string SunTransitText(const SunGraph& graph) {
  const SkyPoint& p = graph.sun[static_cast<std::size_t>(graph.sunTransitColumn)];
  return "Sun's Transit: " + ColumnTimeText(graph.sunTransitColumn) + ", Altitude: " + Fixed(p.altitude, 2) +
         "°, Azimuth: " + Fixed(p.azimuth, 1) + "° " + CompassPoint(p.azimuth);
}

std::string TimeReadout(int column) { return "Time: " + ColumnTimeText(column); }

std::string SunReadout(const SunGraph& graph, int column) {
  const SkyPoint& p = graph.sun[static_cast<std::size_t>(std::clamp(column, 0, kGraphColumns - 1))];
  return "Sun Azimuth: " + Fixed(p.azimuth, 1) + "° " + CompassPoint(p.azimuth) + ", Sun Altitude: " +
         Fixed(p.altitude, 2) + "°";
}

std::string MoonReadout(const SunGraph& graph, int column) {
  const SkyPoint& p = graph.moon[static_cast<std::size_t>(std::clamp(column, 0, kGraphColumns - 1))];
  return "Moon Azimuth: " + Fixed(p.azimuth, 1) + "° " + CompassPoint(p.azimuth) + ", Moon Altitude: " +
         Fixed(p.altitude, 2) + "°";
}

}  // namespace orbisal
