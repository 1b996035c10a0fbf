#include "displays/MoonPhaseInstants.h"

#include <cmath>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

PhaseCode KindOf(int phaseKind) {
  switch (phaseKind) {
    case kAllPhases:
    case kFullMoonsOnly:
      return kPhaseFull;
    case kNewMoonsOnly:
      return kPhaseNew;
    case kFirstQuartersOnly:
      return kPhaseFirstQuarter;
    default:
      return kPhaseLastQuarter;
  }
}

}  // namespace

DateTime PhaseClockTime(double dynamicalTime, double timeZone, const RiseSetSettings& home) {
  const CivilDate td = DecodeDate(dynamicalTime);
  double deltaT = 0;
  lunar::EphemerisTime(td.month, td.year, deltaT);
  double u = dynamicalTime - deltaT / kSecondsPerDay;
  // To the nearest minute by the whole seconds (milliseconds do not count).
  const ClockTime ut = DecodeTime(u);
  u += (ut.second < 30 ? -ut.second : 60 - ut.second) / kSecondsPerDay;
  const DateTime local = u + timeZone / kHoursPerDay;
  // Decoded half a second on, so that a sum a hair below a whole minute
  // keeps its minute (and its day, at midnight).
  const CivilDate d = DecodeDate(local + 0.5 / kSecondsPerDay);
  const ClockTime t = DecodeTime(local + 0.5 / kSecondsPerDay);
  int hour = t.hour;
  const int minute = t.minute;
  bool rolled = false;
  int day = d.day, month = d.month, year = d.year;
  ApplyDstHour(home.daylightStartDay, home.daylightEndDay, home.daylightRule, home.dstStartHour, home.dstEndHour,
               hour, 0, day, month, year, rolled);
  return EncodeDate(year, month, day) + (hour * 60 + minute) / kMinutesPerDay;
}

void MonthMoonPhases(int day, int month, int year, double timeZone, PhaseKind phaseKind, RangeMode rangeMode,
                     const RiseSetSettings& home, int& count, PhaseTimeList& list) {
  if (rangeMode == kYearRange) {
    day = 1;
    month = 1;
  }
  (void)day;
  double start = PreviousMoonPhase(kPhaseFull, EncodeDate(year, rangeMode == kYearRange ? 1 : month, 1)) - 1.0;
  count = 0;
  PhaseCode kind = KindOf(phaseKind);
  for (;;) {
    const double t = NextMoonPhase(kind, start);
    const DateTime local = PhaseClockTime(t, timeZone, home);
    const CivilDate d = DecodeDate(local);
    const bool after = rangeMode == kYearRange ? d.year > year : (d.year > year || (d.year == year && d.month > month));
    if (after) break;
    const bool inside = d.year == year && (rangeMode == kYearRange || d.month == month);
    if (inside && count + 1 < PhaseTimeList::kCapacity) {
      ++count;
      list.codes[count] = kind;
      list.instants[count] = local;
    }
    start = local + 1.0;
    if (phaseKind == kAllPhases) kind = static_cast<PhaseCode>((kind + 2) % 8);
  }
}

std::string PhaseTimeText(DateTime instant) {
  return FormatDateTime("hh:nn am/pm", ReencodeDateTimeByCalendar(instant));
}

std::string MonthNumberText(DateTime instant) {
  return FormatDateTime("m", ReencodeDateTimeByCalendar(instant));
}

}  // namespace orbisal
