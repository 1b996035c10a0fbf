#include "astronomy/library/LunarLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/formulas/DeltaT.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "platform/DateTime.h"

namespace orbisal::lunar {

using astro::kDegToRad;
using astro::kRadToDeg;

void GregToJul(int month, int year, double& jd, double day) {
  const double whole = std::floor(day);
  jd = static_cast<double>(GregorianDateToJulianDay(year, month, static_cast<int>(whole))) + (day - whole);
}

void JulToGreg(int& day, int& month, int& year, double jd, double& fraction) {
  const double shifted = jd + 0.5;
  fraction = shifted - std::floor(shifted);
  const CivilDate date = JulianDayToGregorianDate(std::floor(shifted));  // noon of the civil day
  day = date.day;
  month = date.month;
  year = date.year;
}

void DateDifference(int day1, int month1, int year1, int day2, int month2, int year2, int& days) {
  days = DayNumber(year2, month2, day2) - DayNumber(year1, month1, day1);
}

namespace {

// A private object at a local date-time (date-time scale) and place.
TAstronomy AtLocal(double localDateTime, double latitude, double westLongitude, double zone, int daylightHours) {
  TAstronomy a;
  const double date = std::floor(localDateTime);
  a.SetDate(date);
  a.ZoneHours = zone;
  a.DaylightHours = daylightHours;
  a.SetHeight(0);
  a.SetLocation(SetCoordinatePair(-westLongitude, latitude));
  a.SetLocalTime(localDateTime - date);
  return a;
}

double DateTimeOfJulianDay(double jd) { return JulianDayToDateTime(jd); }

// The moon's lit fraction from the sun's and moon's places (Meeus AA 48.2
// and 48.3), unrounded: the astronomy object keeps only three decimals, too
// coarse for a per cent with decimals or for telling waxing from waning
// near the full moon.
double LitFraction(const TSunRec& sun, const TMoonRec& moon) {
  const double a0 = sun.ApparentEquatorial.First * 15.0 * kDegToRad, d0 = sun.ApparentEquatorial.Second * kDegToRad;
  const double a = moon.Equatorial.First * 15.0 * kDegToRad, d = moon.Equatorial.Second * kDegToRad;
  const double cosPsi =
      std::clamp(std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(a0 - a), -1.0, 1.0);
  const double psi = std::acos(cosPsi);
  const double sunKm = (sun.Distance > 0 ? sun.Distance : 1.0) * 149597870.7;
  const double moonKm = moon.Distance > 0 ? moon.Distance : 384400.0;
  const double i = std::atan2(sunKm * std::sin(psi), moonKm - sunKm * cosPsi);
  return (1.0 + std::cos(i)) / 2.0;
}

}  // namespace

void NowTimes(std::uint8_t daylightSaving, int /*mode*/, double& v0, double jd, double latitude, double longitude,
              double zone, std::array<double, 9>& v) {
  const TAstronomy a = AtLocal(DateTimeOfJulianDay(jd), latitude, longitude, zone, daylightSaving ? 1 : 0);
  TSunRec sun;
  a.SunPosition(sun);
  TMoonRec moon;
  a.MoonPosition(moon);
  v0 = sun.ApparentEquatorial.First * 15.0;
  v[0] = sun.ApparentEquatorial.Second;
  v[1] = moon.Equatorial.First * 15.0;
  v[2] = moon.Equatorial.Second;
  v[3] = sun.ApparentHorizontal.Second;
  v[4] = sun.ApparentHorizontal.First;
  v[5] = moon.Horizontal.Second;
  v[6] = moon.Horizontal.First;
  v[7] = LitFraction(sun, moon) * 100.0;
  // Parallactic angle (Meeus AA 14.1) from the moon's hour angle.
  const double h = (a.LST * 360.0 - moon.Equatorial.First * 15.0) * kDegToRad;
  const double dec = moon.Equatorial.Second * kDegToRad;
  v[8] = std::atan2(std::sin(h), std::tan(latitude * kDegToRad) * std::cos(dec) - std::sin(dec) * std::cos(h)) *
         kRadToDeg;
}

void Moons_Angle(double& angle, double sunRa, double sunDec, double moonRa, double moonDec) {
  const double a0 = sunRa * kDegToRad, d0 = sunDec * kDegToRad, a = moonRa * kDegToRad, d = moonDec * kDegToRad;
  const double chi = std::atan2(std::cos(d0) * std::sin(a0 - a),
                                std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a));
  angle = ReduceTo360(chi * kRadToDeg);
}

void CalcMoonsFraction(double& fraction, double jd) {
  const TAstronomy a = AtLocal(DateTimeOfJulianDay(jd), 0, 0, 0, 0);
  TMoonRec moon;
  a.MoonPosition(moon);
  TSunRec sun;
  a.SunPosition(sun);
  fraction = LitFraction(sun, moon);
}

namespace {

struct ClockEvent {
  bool exists = false;
  double hours = 0;  // local clock hours 0..24
};

void Split(const ClockEvent& e, int* hms) {
  if (!e.exists) {
    hms[0] = 88;
    hms[1] = hms[2] = 0;
    return;
  }
  long total = std::lround(e.hours * 3600.0);
  if (total >= 86400) total = 86399;
  if (total < 0) total = 0;
  hms[0] = static_cast<int>(total / 3600);
  hms[1] = static_cast<int>(total / 60 % 60);
  hms[2] = static_cast<int>(total % 60);
}

double LocalHours(const TAstronomy& a, double lstHours) {
  double gst = 0, local = 0, ut = 0;
  a.SiderealToTimes(gst, local, lstHours / 24.0, ut);
  return (local - std::floor(local)) * 24.0;
}

}  // namespace

void RiseAndSet(int body, int /*kind*/, int /*daylightActive*/, int day, int month, int year, double latitude,
                double longitude, double zone, int /*zero1*/, int /*daylightRule*/, std::uint8_t daylightSaving,
                std::uint8_t /*startDay*/, std::uint8_t /*endDay*/, int /*zero2*/, std::array<int, 9>& times,
                std::array<double, 9>& reals, std::string& text, int& code, std::uint8_t& above) {
  times.fill(0);
  reals.fill(0);
  text.clear();
  code = 0;
  above = 0;
  if (!IsValidDate(year, month, day)) {
    code = body == 1 ? 2 : 1;
    return;
  }
  TAstronomy a = AtLocal(EncodeDate(year, month, day) + 0.5, latitude, longitude, zone, daylightSaving ? 1 : 0);
  ClockEvent rise, transit, set;
  if (body == 1) {
    TCoordinatePair risePair, setPair;
    std::string status;
    double riseClock = 0, setClock = 0;
    a.SunRiseSetTwilight(0, risePair, status, setPair, riseClock, setClock);
    // The transit: the sun's right ascension at noon, then once more at the transit found.
    TSunRec sun;
    a.SunPosition(sun);
    a.SetLocalSiderealTime(sun.ApparentEquatorial.First / 24.0);
    a.SunPosition(sun);
    const double transitLst = sun.ApparentEquatorial.First;
    a.SetLocalTime(0.5);
    const double dec = sun.ApparentEquatorial.Second;
    reals[2] = dec;
    reals[4] = 90.0 - std::fabs(latitude - dec);
    transit = {true, LocalHours(a, transitLst)};
    Split(transit, &times[3]);
    if (!status.empty()) {
      // No rise and set; at a pole the declination's sign tells day from night.
      const bool up = status == "NEVER SETS" || (status != "NEVER RISES" && dec * latitude > 0);
      code = up ? 1 : 2;
      above = up ? 1 : 0;
      reals[5] = up ? 24 : 0;
      return;
    }
    rise = {true, riseClock * 24.0};
    set = {true, setClock * 24.0};
    Split(rise, &times[0]);
    Split(set, &times[6]);
    reals[0] = risePair.Second;
    reals[1] = setPair.Second;
    const double length = astro::Wrap24(setPair.First - risePair.First);
    reals[3] = length / 2.0 * 15.0;
    reals[5] = length * 0.9972695677;
    const long minutes = std::lround(reals[5] * 60.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%ldh %02ldm)", minutes / 60, minutes % 60);
    text = buffer;
    return;
  }
  TCoordinatePair risePair, setPair;
  double transitLst = 0, altitude = 0;
  TMoonEventClock clock;
  const MoonEventStatus status = a.RiseTransitSet(risePair, setPair, transitLst, altitude, clock);
  if (status == MoonEventStatus::kNeverSets || status == MoonEventStatus::kNeverRises ||
      status == MoonEventStatus::kNoLatitude) {
    TMoonRec moon;
    a.MoonPosition(moon);
    code = 1;
    above = status == MoonEventStatus::kNeverSets ||
                    (status != MoonEventStatus::kNeverRises && moon.Horizontal.Second > 0)
                ? 1
                : 0;
    times = {88, 0, 0, 88, 0, 0, 88, 0, 0};
    return;
  }
  rise = {status != MoonEventStatus::kRisesNextDay, clock.Rise * 24.0};
  set = {status != MoonEventStatus::kSetsNextDay, clock.Set * 24.0};
  transit = {status != MoonEventStatus::kNoTransit, clock.Transit * 24.0};
  reals[0] = risePair.Second;
  reals[1] = setPair.Second;
  const bool setFirst = !rise.exists || (set.exists && set.hours < rise.hours);
  const ClockEvent& first = setFirst ? set : rise;
  const bool transitFirst = transit.exists && first.exists && transit.hours < first.hours;
  code = setFirst ? (transitFirst ? 4 : 2) : (transitFirst ? 3 : 0);
  Split(rise, &times[0]);
  Split(transit, &times[3]);
  Split(set, &times[6]);
  // RiseAndSet lists the first event in the rise triple and the other in the set triple.
  if (setFirst) {
    for (int i = 0; i < 3; ++i) std::swap(times[i], times[6 + i]);
  }
}

void EphemerisTime(int month, int year, double& deltaT) { deltaT = DeltaTSeconds(year, month); }

namespace {

struct MonthPhase {
  double local;  // local standard date-time, rounded to the minute
  int kind;
};

// The phases of the kinds firstKind..lastKind that fall in the month, in
// the order searched (not yet sorted); at most 12.
int SearchMonthPhases(int month, int year, double zone, int firstKind, int lastKind,
                      std::array<MonthPhase, 12>& found) {
  int n = 0;
  const double first = EncodeDate(year, month, 1);
  const double after = first + DaysInMonth(year, month);
  static constexpr TMoonPhase kKinds[4] = {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter};
  for (int k = firstKind; k <= lastKind; ++k) {
    // A kind comes at most twice in a month; a third search passes the month's end.
    double from = first - zone / 24.0 - 1.0;
    for (int repeat = 0; repeat < 3; ++repeat) {
      const double td = NextMoonPhase(kKinds[k], from);
      const double ut = td - DeltaTSeconds(year, month) / 86400.0;
      const double local = std::nearbyint((ut + zone / 24.0) * 1440.0) / 1440.0;
      if (local >= after) break;
      if (local >= first && n < 12) found[static_cast<std::size_t>(n++)] = {local, k};
      from = td + 1.0;
    }
  }
  return n;
}

}  // namespace

int NewMoonDaysOfMonth(int month, int year, double zone, std::array<int, 6>& days) {
  days.fill(0);
  if (!IsValidDate(year, month, 1)) return 0;
  std::array<MonthPhase, 12> found{};
  const int n = SearchMonthPhases(month, year, zone, 0, 0, found);
  // One kind's searches run forward in time: already in date order.
  const int count = n < 6 ? n : 6;
  for (int i = 0; i < count; ++i)
    days[static_cast<std::size_t>(i)] =
        CivilFromDayNumber(static_cast<int>(std::floor(found[static_cast<std::size_t>(i)].local))).day;
  return count;
}

void CalcNextMoonPhases(int /*daylightActive*/, int month, int year, int /*jan1Weekday*/, double zone,
                        std::uint8_t /*option*/, int /*daylightRule*/, std::uint8_t hour24, std::array<int, 6>& days,
                        std::array<int, 6>& kinds, std::array<int, 6>& hours, std::array<int, 6>& minutes,
                        int& count, int& other1, int& other2, int& other3, std::array<std::string, 6>& texts) {
  days.fill(0);
  kinds.fill(0);
  hours.fill(0);
  minutes.fill(0);
  texts.fill("");
  count = other1 = other2 = other3 = 0;
  if (!IsValidDate(year, month, 1)) return;
  std::array<MonthPhase, 12> found{};
  const int n = SearchMonthPhases(month, year, zone, 0, 3, found);
  std::sort(found.begin(), found.begin() + n,
            [](const MonthPhase& a, const MonthPhase& b) { return a.local < b.local; });
  static const char* const kNames[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
  count = n < 6 ? n : 6;
  for (int i = 0; i < count; ++i) {
    const double day = std::floor(found[i].local);
    const long minuteOfDay = std::lround((found[i].local - day) * 1440.0) % 1440;
    days[i] = CivilFromDayNumber(static_cast<int>(day)).day;
    kinds[i] = found[i].kind;
    hours[i] = static_cast<int>(minuteOfDay / 60);
    minutes[i] = static_cast<int>(minuteOfDay % 60);
    texts[i] = std::string(kNames[found[i].kind]) + ": " + std::to_string(days[i]) + " at " +
               HourMinuteText(hours[i], minutes[i], hour24 ? 1 : 0);
  }
}

void EarthDistance(double& distance, double latitude1, double longitude1, double latitude2, double longitude2,
                   double unit) {
  const double p1 = latitude1 * kDegToRad, p2 = latitude2 * kDegToRad;
  const double dl = (longitude2 - longitude1) * kDegToRad;
  const double h = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
  const double km = 2.0 * 6371.0 * std::asin(std::sqrt(std::fmin(1.0, h)));
  const int u = static_cast<int>(unit);
  distance = u == 0 ? km * 0.6214 : u == 2 ? km / 6378.14 : u == 3 ? km / 149600000.0 : km;
}

void AstroExtras2(int /*distanceUnit*/, double& value, double /*x*/) { value = 0; }

}  // namespace orbisal::lunar
