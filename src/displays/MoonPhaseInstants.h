#pragma once

// The principal moon phases that fall inside one calendar month or year in
// the home location's clock time: the one source of phase dates for the moon
// displays and the printed pages.

#include <array>
#include <cstdint>
#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

// The astronomy routines' phase numbers; only the principal (even) ones are listed.
using PhaseCode = std::uint8_t;
inline constexpr PhaseCode kPhaseNew = 0;
inline constexpr PhaseCode kPhaseFirstQuarter = 2;
inline constexpr PhaseCode kPhaseFull = 4;
inline constexpr PhaseCode kPhaseLastQuarter = 6;

// Which phases are listed (`PhaseKind`): 0 all four, 1 new, 2 first quarter, 3 full, any
// other value last quarter.
using PhaseKind = int;
inline constexpr int kAllPhases = 0;
inline constexpr int kNewMoonsOnly = 1;
inline constexpr int kFirstQuartersOnly = 2;
inline constexpr int kFullMoonsOnly = 3;

// The range (`RangeMode`): the calendar month, or the calendar year.
using RangeMode = int;
inline constexpr int kMonthRange = 0;
inline constexpr int kYearRange = 2;

// The result; entries are numbered from 1 (index 0 is unused), in time order.
// A calendar year holds at most 50 principal phases.
struct PhaseTimeList {
  static constexpr int kCapacity = 53;
  std::array<PhaseCode, kCapacity> codes{};
  std::array<DateTime, kCapacity> instants{};  // home clock time, on a whole minute
};

// Fills entries 1..count with the phases of the kind `phaseKind` whose date
// in the home location's clock time (standard time `timeZone` hours east of
// UTC, plus the daylight-saving hour of `home`) lies inside the month
// `month` of `year` (rangeMode 0) or inside `year` (rangeMode 2). Errors of
// the phase routines pass to the caller; entries already filled stay.
void MonthMoonPhases(int day, int month, int year, double timeZone, PhaseKind phaseKind, RangeMode rangeMode,
                     const RiseSetSettings& home, int& count, PhaseTimeList& list);

// "03:07 pm", "12:30 am": always the 12-hour form.
std::string PhaseTimeText(DateTime instant);
// The month number without a leading zero ("9").
std::string MonthNumberText(DateTime instant);

// The local clock instant of a dynamical-time instant: universal time put on
// the nearest whole minute, the zone added, then the daylight-saving hour.
DateTime PhaseClockTime(double dynamicalTime, double timeZone, const RiseSetSettings& home);

}  // namespace orbisal
