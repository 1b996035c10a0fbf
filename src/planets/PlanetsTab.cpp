#include "planets/PlanetsTab.h"

#include <cmath>
#include <cstdio>

#include "platform/Angles.h"
#include "platform/DateTimeFormat.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal::planets {

std::string RightAscensionText(double degrees) {
  // A turn added to the truncated remainder before the reduction, so the
  // seconds round as they always have.
  long total = std::lround(PutIn360(std::fmod(degrees, 360.0) + 360.0) * 240.0);  // seconds of time
  total %= 86400;
  char text[24];
  std::snprintf(text, sizeof text, "%02ldh %02ldm %02lds", total / 3600, total / 60 % 60, total % 60);
  return text;
}

std::string DeclinationText(double degrees) {
  const long total = std::lround(std::fabs(degrees) * 3600.0);  // arcseconds
  char text[32];
  std::snprintf(text, sizeof text, "%c%02ld\u00b0 %02ld\u00b4 %02ld\"", degrees < 0 && total > 0 ? '-' : '+',
                total / 3600, total / 60 % 60, total % 60);
  return text;
}

double LocalToUniversal(const SkyPlace& place, DateTime local) {
  const double standard = local - place.zoneHours / kHoursPerDay;
  // Saving in force one hour before: the clock was an hour ahead.
  if (LocalClockOffsetHours(place, standard - 1.0 / kHoursPerDay) > place.zoneHours) return standard - 1.0 / kHoursPerDay;
  return standard;
}

PlanetsTab::PlanetsTab(const SkyPlace& home) : home_(home) {}

void PlanetsTab::SetHome(const SkyPlace& home) {
  home_ = home;
  keptDay_ = -1000000000;
}

const std::array<PlanetRow, 8>& PlanetsTab::Display(DateTime local) {
  const CivilDate date = DecodeDate(local);
  const int day = DayNumberOf(DateOf(local));
  if (day != keptDay_) {
    for (std::size_t i = 0; i < kSkyPlanets.size(); ++i)
      events_[i] = PlanetRiseTransitSet(kSkyPlanets[i], home_, date.year, date.month, date.day);
    keptDay_ = day;
    ++computations_;
  }
  const double ut = LocalToUniversal(home_, local);
  const double tt = UniversalToTerrestrial(ut);
  for (std::size_t i = 0; i < kSkyPlanets.size(); ++i) {
    const ApparentPlace p = PlanetPlaceTT(kSkyPlanets[i], tt, SeriesSum::Truncated, lightTimes_[i]);
    const Horizontal h = ToHorizontal(home_, ut, p.rightAscension, p.declination);
    PlanetRow& row = rows_[i];
    row.name = PlanetName(kSkyPlanets[i]);
    row.rise = RiseText(events_[i].rise);
    row.transit = TransitText(events_[i].transit);
    row.set = SetText(events_[i].set);
    row.azimuth = FormatAzimuthDecimal(1, true, h.azimuth);
    row.altitude = FormatAzimuthDecimal(1, false, h.altitude);
    row.altitudeDegrees = h.altitude;
    row.rightAscension = RightAscensionText(p.rightAscension);
    row.declination = DeclinationText(p.declination);
  }
  return rows_;
}

std::string PlanetsTab::DateCaption(DateTime local) {
  return FormatDateTime("'Planets for 'dddd, d mmmm yyyy' at 'hh:nn", local);
}

}  // namespace orbisal::planets
