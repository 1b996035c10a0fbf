#include "displays/MoonFigures.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "astronomy/formulas/SunMoonPositions.h"
#include "astronomy/library/LunarLibrary.h"
#include "core/texts/DateTexts.h"
#include "displays/MoonPhaseInstants.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/ClassicFormat.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal {

namespace {

constexpr const char* kPhaseNames[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kAstronomicalUnitKm = 149600000.0;

std::string Fixed(double value, int decimals) {
  return ClassicFormat("%3.*f", decimals, value);
}

// The principal phases from the month before `local` to the month after it.
struct PhaseRun {
  std::array<PhaseCode, 20> codes{};
  std::array<DateTime, 20> instants{};
  int count = 0;
};

PhaseRun PhasesAround(DateTime local, const RiseSetSettings& home, int kind) {
  PhaseRun run;
  CivilDate d = DecodeDate(local);
  int month = d.month - 1, year = d.year;
  if (month < 1) {
    month = 12;
    --year;
  }
  for (int step = 0; step < 3; ++step) {
    int count = 0;
    PhaseTimeList list;
    MonthMoonPhases(1, month, year, home.timeZone, kind, kMonthRange, home, count, list);
    for (int i = 1; i <= count && run.count < static_cast<int>(run.codes.size()); ++i) {
      run.codes[static_cast<std::size_t>(run.count)] = list.codes[i];
      run.instants[static_cast<std::size_t>(run.count)] = list.instants[i];
      ++run.count;
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return run;
}

double JulianDayOf(DateTime local) {
  const CivilDate d = DecodeDate(local);
  double jd = 0;
  lunar::GregToJul(d.month, d.year, jd, d.day + (local - std::floor(local)));
  return jd;
}

std::string DayCount(DateTime today, DateTime phase) {
  const CivilDate a = DecodeDate(today), b = DecodeDate(phase);
  int days = 0;
  lunar::DateDifference(a.day, a.month, a.year, b.day, b.month, b.year, days);
  return std::to_string(days) + (days == 1 || days == -1 ? " day" : " days");
}

}  // namespace

int MoonSchemeForSunAltitude(double altitude) { return altitude > 0 ? 1 : altitude > -6 ? 2 : 0; }

double MoonTilt(double cusp1, double cusp2) { return cusp1 < 90 ? -cusp1 : 360 - cusp2; }

double MoonDistanceInUnit(double kilometres, int unit) {
  switch (unit) {
    case 0:
      return kilometres * 0.6214;
    case 2:
      return kilometres / kEarthRadiusKm;
    case 3:
      return kilometres / kAstronomicalUnitKm;
    default:
      return kilometres;
  }
}

MoonAgeParts CalcMoonAge(DateTime local, const RiseSetSettings& home) {
  const PhaseRun run = PhasesAround(local, home, kNewMoonsOnly);
  DateTime last = 0;
  for (int i = 0; i < run.count; ++i) {
    if (run.instants[static_cast<std::size_t>(i)] <= local) last = run.instants[static_cast<std::size_t>(i)];
  }
  MoonAgeParts age;
  if (last == 0) return age;
  // Whole minutes: both instants lie on a minute, so round away float noise.
  const long minutes = std::lround((local - last) * kMinutesPerDay - 0.4999);
  age.days = static_cast<int>(minutes / 1440);
  age.hours = static_cast<int>(minutes % 1440 / 60);
  age.minutes = static_cast<int>(minutes % 60);
  return age;
}

std::string MoonAgeText(const MoonAgeParts& age) {
  const auto part = [](int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); };
  return "Age: " + part(age.days, " day ", " days ") + part(age.hours, " hour ", " hours ") +
         part(age.minutes, " min ", " mins ");
}

MoonAzimuthAltitude MoonAzimuthAltitudeText(DateTime local, bool daylight, const RiseSetSettings& home) {
  const double jd = JulianDayOf(local);
  double v0 = 0, soon0 = 0;
  std::array<double, 9> v{}, soon{};
  lunar::NowTimes(daylight ? 1 : 0, 3, v0, jd, home.latitude, home.longitude, home.timeZone, v);
  lunar::NowTimes(daylight ? 1 : 0, 3, soon0, jd + 1.0 / 288.0, home.latitude, home.longitude, home.timeZone, soon);
  const double azimuth = v[6], altitude = v[5];
  // Level in five minutes counts as climbing.
  const std::string direction = altitude > soon[5] ? "Down" : "Up";
  MoonAzimuthAltitude t;
  t.rising = direction == "Up";
  const std::string az3 = FormatAzimuthDecimal(3, true, azimuth), alt3 = FormatAzimuthDecimal(3, false, altitude);
  t.fullText = "Moon's Azimuth: " + az3 + ", Moon's Altitude: " + alt3 + " (" + direction + ")";
  t.azimuthText = "Azimuth: " + az3;
  t.altitudeText = "Altitude: " + alt3 + " " + direction;
  t.azimuthShort = FormatAzimuthDecimal(1, true, azimuth);
  t.altitudeDirText = alt3 + " " + direction;
  t.altitudeShortDirText = FormatAzimuthDecimal(1, false, altitude) + " " + direction;
  t.altitudeValueText = alt3;
  t.azimuthValueText = FormatAzimuthDecimal(3, false, azimuth);
  return t;
}

LastNextPhases LastNextPhasesAt(DateTime local, const RiseSetSettings& home, DateTime today) {
  LastNextPhases out;
  // From the month before to the month after, so a next phase always exists.
  const PhaseRun run = PhasesAround(local, home, kAllPhases);
  for (int i = 0; i < run.count; ++i) {
    if (run.instants[static_cast<std::size_t>(i)] < local) continue;
    const std::size_t next = static_cast<std::size_t>(i);
    const std::size_t last = next > 0 ? next - 1 : next;
    out.nextTime = run.instants[next];
    out.lastTime = run.instants[last];
    out.nextIndex = run.codes[next] / 2;
    out.lastIndex = run.codes[last] / 2;
    const int clock = home.hour24Clock;
    out.nextShortText = std::string(kPhaseNames[out.nextIndex]) + ", " + FormatShortDateAt(clock, out.nextTime);
    out.lastText = std::string("Last Phase: ") + kPhaseNames[out.lastIndex] + ", " +
                   FormatShortDateAt(clock, out.lastTime) + " (" + DayCount(today, out.lastTime) + ")";
    out.nextText = "Next Phase: " + out.nextShortText + " (" + DayCount(today, out.nextTime) + ")";
    break;
  }
  return out;
}

void CalcPhaseTimes(CivilDate start, double zoneHours, const RiseSetSettings& home, int& count, PhaseTimeList& list) {
  count = 0;
  int month = start.month, year = start.year;
  for (int step = 0; step < 2; ++step) {
    int found = 0;
    PhaseTimeList part;
    MonthMoonPhases(1, month, year, zoneHours, kAllPhases, kMonthRange, home, found, part);
    for (int i = 1; i <= found && count + 1 < PhaseTimeList::kCapacity; ++i) {
      ++count;
      list.codes[static_cast<std::size_t>(count)] = part.codes[static_cast<std::size_t>(i)];
      list.instants[static_cast<std::size_t>(count)] = part.instants[static_cast<std::size_t>(i)];
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

MoonFigures ComputeMoonFigures(DateTime local, const RiseSetSettings& home, DateTime today) {
  MoonFigures f;
  const CivilDate d = DecodeDate(local);
  const ClockTime t = DecodeTime(local);
  const bool daylight = DaylightInForce(home.daylightStartDay, home.daylightEndDay, home.daylightRule,
                                        home.dstStartHour, home.dstEndHour, d.year, d.month, d.day, t.hour, t.minute);
  const double jd = JulianDayOf(local);
  double v0 = 0;
  std::array<double, 9> v{};
  lunar::NowTimes(daylight ? 1 : 0, 3, v0, jd, home.latitude, home.longitude, home.timeZone, v);
  double now = 0, later = 0;
  lunar::CalcMoonsFraction(now, jd);
  lunar::CalcMoonsFraction(later, jd + 0.1);
  f.waxing = later > now;
  f.litPercent = v[7];
  lunar::Moons_Angle(f.moonAngle, v0, v[0], v[1], v[2]);
  f.parallacticAngle = v[8];
  f.cusp1 = f.moonAngle - f.parallacticAngle - 90;
  f.cusp2 = f.moonAngle - f.parallacticAngle + 90;
  f.tilt = MoonTilt(f.cusp1, f.cusp2);
  f.fractionText = "Illuminated Fraction: " + Fixed(f.litPercent, 3) + "%";
  f.cusp1Text = "Cusp 1: " + Fixed(f.cusp1, 3) + "°";
  f.cusp2Text = "Cusp 2: " + Fixed(f.cusp2, 3) + "°";
  f.angleText = "Moon Angle: " + Fixed(f.moonAngle, 3) + "°";
  f.parallacticText = "Parallactic Angle: " + Fixed(f.parallacticAngle, 2) + "°";
  f.tiltText = "Tilt: " + Fixed(f.tilt, 3);

  f.sunAltitude = v[3];
  f.altitude = v[5];
  f.azimuth = v[6];
  const MoonAzimuthAltitude position = MoonAzimuthAltitudeText(local, daylight, home);
  f.rising = position.rising;
  f.azimuthText = position.azimuthText;
  f.altitudeText = position.altitudeText;

  f.age = CalcMoonAge(local, home);
  f.ageText = MoonAgeText(f.age);

  const double universal = local - (home.timeZone + (daylight ? 1 : 0)) / kHoursPerDay;
  const double km = static_cast<double>(MoonDistanceKm(universal));
  f.distanceText = "Distance: " + MoonDistanceText(MoonDistanceInUnit(km, home.distanceUnit), home.distanceUnit);

  const LastNextPhases phases = LastNextPhasesAt(local, home, today);
  f.lastPhase = phases.lastTime;
  f.nextPhase = phases.nextTime;
  f.lastIndex = phases.lastIndex;
  f.nextIndex = phases.nextIndex;
  f.lastText = phases.lastText;
  f.nextText = phases.nextText;
  return f;
}

}  // namespace orbisal
