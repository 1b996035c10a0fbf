#include "displays/SunGraph.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "astronomy/library/LunarLibrary.h"

namespace orbisal {
namespace {

RiseSetSettings Place(double latitude, double longitude) {
  RiseSetSettings home;
  home.latitude = latitude;
  home.longitude = longitude;
  home.daylightRule = 2;
  return home;
}

TEST(GraphScale, BoundariesTakeTheSmallerScale) {
  struct Case {
    double highest;
    int scale;
  };
  for (const Case c : {Case{5, 15}, Case{17.99, 15}, Case{18, 9}, Case{29.9, 9}, Case{30, 4}, Case{60, 3}, Case{89, 3}}) {
    EXPECT_EQ(GraphScale(c.highest), c.scale) << c.highest;
  }
  EXPECT_EQ(GraphY(0, 3), kGraphHorizonY);
  EXPECT_EQ(GraphY(10, 4), kGraphHorizonY - 40);
}

TEST(SunGraph, ColumnsReadTheirOwnTime) {
  const RiseSetSettings london = Place(51.5, 0.12);
  const SunGraph g = ComputeSunGraph({2024, 6, 21}, london);
  // Column 240 is 12:00: the same instant the readout and the time line name.
  double jd = 0;
  lunar::GregToJul(6, 2024, jd, 21.5);
  double v0 = 0;
  std::array<double, 9> v{};
  lunar::NowTimes(0, 3, v0, jd, london.latitude, london.longitude, london.timeZone, v);
  EXPECT_DOUBLE_EQ(g.sun[240].altitude, v[3]);
  EXPECT_EQ(TimeReadout(240), "Time: 12:00");
  EXPECT_EQ(ColumnTimeText(480), "00:00");
  // Midsummer noon in London: about 62 degrees, due south, near 12:02 UTC.
  EXPECT_NEAR(g.sun[static_cast<std::size_t>(g.sunTransitColumn)].altitude, 61.9, 0.3);
  EXPECT_NEAR(g.sunTransitColumn, 240, 2);
  EXPECT_EQ(g.scale, 3);
  EXPECT_EQ(g.scaleLabels[0], "15°");
  EXPECT_EQ(g.sky[240], SkyBand::Day);
  // Midnight is 15 degrees below the horizon: night, with twilight either side of the day.
  EXPECT_EQ(g.sky[0], SkyBand::Night);
  EXPECT_NE(std::find(g.sky.begin(), g.sky.begin() + 240, SkyBand::Twilight), g.sky.begin() + 240);
  EXPECT_NE(SunReadout(g, 240).find("Sun Altitude:"), std::string::npos);
}

TEST(SunGraph, TransitAzimuthIsComputed) {
  // South of the tropic the sun transits in the north.
  const SunGraph sydney = ComputeSunGraph({2024, 6, 21}, Place(-33.9, -151.2));
  const std::string text = SunTransitText(sydney);
  EXPECT_EQ(text.substr(0, 15), "Sun's Transit: ");
  const double azimuth = sydney.sun[static_cast<std::size_t>(sydney.sunTransitColumn)].azimuth;
  EXPECT_TRUE(azimuth < 5 || azimuth > 355) << text;
  EXPECT_EQ(text.find("180.0"), std::string::npos);
}

TEST(SunGraph, PolarDayAndNight) {
  const RiseSetSettings svalbard = Place(78.2, -15.6);
  const SunGraph summer = ComputeSunGraph({2024, 6, 21}, svalbard);
  EXPECT_TRUE(std::all_of(summer.sky.begin(), summer.sky.end(), [](SkyBand b) { return b == SkyBand::Day; }));
  const SunGraph winter = ComputeSunGraph({2024, 12, 21}, svalbard);
  EXPECT_TRUE(std::all_of(winter.sky.begin(), winter.sky.end(), [](SkyBand b) { return b == SkyBand::Night; }));
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

TEST(CalculateAltitudeCurve, PlanetsRiseCulminateAndSet) {
  RiseSetSettings london;
  london.latitude = 51.5;
  london.longitude = 0.12;
  london.daylightRule = 2;
  // Jupiter near opposition, 7 December 2024: up all night, highest near
  // midnight at about 90 - 51.5 + 22 degrees.
  const AltitudeCurve jupiter = CalculateAltitudeCurve(3, {2024, 12, 7}, london);
  const int top = HighestCurveColumn(jupiter);
  EXPECT_TRUE(top < 40 || top > 440) << top;
  EXPECT_NEAR(jupiter[static_cast<std::size_t>(top)].altitude, 90 - 51.5 + 22, 1.5);
  EXPECT_NEAR(jupiter[static_cast<std::size_t>(top)].azimuth, 180, 3);
  EXPECT_LT(jupiter[240].altitude, 0);  // below the horizon at noon
  // Odd columns lie midway between their neighbours.
  EXPECT_DOUBLE_EQ(jupiter[101].altitude, (jupiter[100].altitude + jupiter[102].altitude) / 2);
  // No planet: nothing drawn.
  const AltitudeCurve none = CalculateAltitudeCurve(8, {2024, 12, 7}, london);
  for (const SkyPoint& p : none) EXPECT_EQ(p.altitude, 0);
}

}  // namespace
}  // namespace orbisal
