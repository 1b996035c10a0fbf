#include "astronomy/texts/AstronomySetup.h"

#include <cmath>

#include "astronomy/epoch1900/AstronomyMath.h"

namespace orbisal {

namespace {

int DayOfYearOf(DateTime value) {
  const CivilDate d = CivilFromDayNumber(static_cast<int>(std::floor(value)));
  return DayNumber(d.year, d.month, d.day) - DayNumber(d.year, 1, 1) + 1;
}

// The common sequence: date, zone, height, place, no daylight hours, then
// the clock value c through ConvertTime to the local time.
int Setup(TAstronomy& a, DateTime date, double zone, double eastLongitude, double latitude, double clock,
          int fromKind) {
  a.SetDate(date);
  const int dayOfYear = DayOfYearOf(a.GetDate());
  a.ZoneHours = zone;
  a.SetHeight(0);
  a.SetLocation(SetCoordinatePair(eastLongitude, latitude));
  a.DaylightHours = 0;
  double local = 0;
  std::string text;
  a.ConvertTime(fromKind, 0, clock, false, local, text);
  a.SetLocalTime(local);
  return dayOfYear;
}

double ClockValue(DateTime date, DateTime time) { return std::trunc(date) + astro::Frac(time); }

}  // namespace

int GetBaseData(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  return GetBaseData2(a, home, date, time);
}

int GetBaseData2(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  return Setup(a, std::trunc(date), home.timeZone, -home.longitude, home.latitude, ClockValue(date, time), 0);
}

int GetBaseData2a(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  const double earlier = std::trunc(date) + astro::Frac(time) - 1.0 / 24.0;
  return Setup(a, earlier, home.timeZone, -home.longitude, home.latitude, earlier, 0);
}

int GetBaseData2Minus1(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  return Setup(a, std::trunc(date) - 1, home.timeZone, -home.longitude, home.latitude, ClockValue(date, time), 0);
}

int GetBaseData2Plus1(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  return Setup(a, std::trunc(date) + 1, home.timeZone, -home.longitude, home.latitude, ClockValue(date, time), 0);
}

int GetBaseData4(TAstronomy& a, const HomePlace& home, DateTime date) {
  return Setup(a, std::trunc(date), home.timeZone, -home.longitude, home.latitude, std::trunc(date), 0);
}

int GetBaseDataEclipses(TAstronomy& a, const HomePlace& home, DateTime instant) {
  return Setup(a, instant, home.timeZone, -home.longitude, home.latitude, instant, 0);
}

int GetBaseDataPlanetRiseSet(TAstronomy& a, const HomePlace& home, DateTime date, DateTime time) {
  return Setup(a, date, home.timeZone, -home.longitude, home.latitude, ClockValue(date, time), 0);
}

int GETBASEDATA_DATE(TAstronomy& a, DateTime date, DateTime time, double latitude, double longitude, double zone) {
  return Setup(a, date, zone, longitude, latitude, ClockValue(date, time), 1);
}

}  // namespace orbisal
