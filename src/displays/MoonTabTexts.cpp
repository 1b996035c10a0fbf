#include "displays/MoonTabTexts.h"

#include <array>
#include <cstdio>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTable.h"
#include "platform/ClassicFormat.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal {
namespace {

std::string Fixed3(double value) {
  return ClassicFormat("%3.3f", value);
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

MoonTabDayTexts MoonTabDayTextsAt(DateTime local, const RiseSetSettings& home, bool roundToMinute,
                                  int& daylightActive) {
  MoonTabDayTexts out;
  const CivilDate d = DecodeDate(local);

  // The moon: the table's three event lines come in the day's order, so
  // each is picked by what it holds.
  RiseSetTableResult table;
  RiseSetTable(Astronomy(), home, daylightActive, d.day, d.month, table, false, roundToMinute, home.hour24Clock,
               d.year);
  out.moonrise = "Moonrise: N/A";
  out.moonTransit = "Transit: N/A";
  out.moonset = "Moonset: N/A";
  for (std::size_t k = 4; k <= 6; ++k) {
    const std::string& line = table.texts[k];
    if (StartsWith(line, "Moonrise")) out.moonrise = line;
    if (StartsWith(line, "Transit")) out.moonTransit = line;
    if (StartsWith(line, "Moonset")) out.moonset = line;
  }

  // The sun's day.
  SunRiseSetResult sun;
  SunRiseSetText(home, daylightActive, WeekdayOfJanuaryFirst(d.year), d.day, d.month, d.year, 1, roundToMinute, sun);
  out.sunrise = "Sunrise: " + sun.rise;
  out.sunTransit = "Transit: " + sun.transit;
  out.sunset = "Sunset: " + sun.set;
  out.daylight = sun.rise == "Above Horizon"   ? "Daylight: Constant"
                 : sun.set == "Below Horizon" ? "Daylight: None"
                                               : "Daylight: " + sun.libraryText;

  // The sun's place now and a little over a minute later, for the word.
  const ClockTime t = DecodeTime(local);
  double jd = 0;
  lunar::GregToJul(d.month, d.year, jd, d.day + (t.hour + t.minute / 60.0 + t.second / 3600.0) / 24);
  double v0 = 0, later0 = 0;
  std::array<double, 9> v{}, later{};
  lunar::NowTimes(home.homeDstNow, 3, v0, jd, home.latitude, home.longitude, home.timeZone, v);
  lunar::NowTimes(home.homeDstNow, 3, later0, jd + 0.000783, home.latitude, home.longitude, home.timeZone, later);
  out.sunAzimuth = "Sun's Azimuth: " + Fixed3(v[4]) + "° " + CompassPoint(v[4]);
  out.sunAltitude = "Sun's Altitude: " + Fixed3(v[3]) + "° " + (later[3] > v[3] ? "Up" : "Down");
  return out;
}

std::string HomeZoneText(double utcOffset, const std::string& daylightText) {
  return "TZ: " + ClassicFormat("%s%.2f", utcOffset >= 0 ? "+" : "-", utcOffset >= 0 ? utcOffset : -utcOffset) +
         daylightText;
}

}  // namespace orbisal
