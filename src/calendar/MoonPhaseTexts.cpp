#include "calendar/MoonPhaseTexts.h"

#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/library/LunarLibrary.h"
#include "calendar/SunTexts.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

constexpr const char* kPhaseNames[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};

// Dynamical time minus universal time, in days, around the date.
double DeltaTDays(int month, int year) {
  double seconds = 0;
  lunar::EphemerisTime(month, year, seconds);
  return seconds / 86400.0;
}

DateTime ToHomeClock(DateTime dynamical, const RiseSetSettings& p) {
  const CivilDate d = DecodeDate(dynamical);
  DateTime local = dynamical - DeltaTDays(d.month, d.year) + p.timeZone / 24.0;
  const CivilDate ld = DecodeDate(local);
  const ClockTime lt = DecodeTime(local);
  if (DaylightInForce(p.daylightStartDay, p.daylightEndDay, p.daylightRule, p.dstStartHour, p.dstEndHour, ld.year,
                      ld.month, ld.day, lt.hour, lt.minute)) {
    local += 1.0 / 24.0;
  }
  return local;
}

}  // namespace

MoonPhaseInstant NextPrincipalPhase(CivilDate date, const RiseSetSettings& place) {
  const DateTime start =
      EncodeDate(date.year, date.month, date.day) - place.timeZone / 24.0 + DeltaTDays(date.month, date.year);
  MoonPhaseInstant best;
  double bestTime = 0;
  for (int k = 0; k < 4; ++k) {
    const double t = NextMoonPhase(static_cast<TMoonPhase>(2 * k), start);
    if (k == 0 || t < bestTime) {
      bestTime = t;
      best.kind = k;
    }
  }
  best.local = ToHomeClock(bestTime, place);
  return best;
}

std::string PhaseShortText(const MoonPhaseInstant& phase, bool hour24) {
  const ClockTime t = DecodeTime(phase.local + 0.5 / 1440.0);  // to the nearest minute
  const DateTime shownDay = phase.local + 0.5 / 1440.0;
  return std::string(kPhaseNames[phase.kind]) + ", " + FormatDateTime("ddd d mmm yyyy", shownDay) + " at " +
         ClockText(t.hour, t.minute, hour24);
}

std::vector<std::string> MonthPhaseLines(int year, int month, const RiseSetSettings& place) {
  std::vector<std::string> lines;
  CivilDate from{year, month, 1};
  for (int n = 0; n < 6; ++n) {
    const MoonPhaseInstant phase = NextPrincipalPhase(from, place);
    const CivilDate d = DecodeDate(phase.local);
    if (d.month != month || d.year != year) break;
    lines.push_back(PhaseShortText(phase, place.hour24Clock != 0));
    from = DecodeDate(phase.local + 1.0);
  }
  return lines;
}

void AstronomyMoonDisplays::MoonPhaseDisplayAX(int year, int month) {
  if (showMonthPhases) showMonthPhases(MonthPhaseLines(year, month, *place_));
}

std::string AstronomyMoonDisplays::LastNextPhaseTextForDate(CivilDate date) {
  return PhaseShortText(NextPrincipalPhase(date, *place_), place_->hour24Clock != 0);
}

}  // namespace orbisal
