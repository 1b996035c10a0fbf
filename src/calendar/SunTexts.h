#pragma once

// The sun's day for the selected date at the home location: the Calendar
// tab's sun line (rise and set, the countdown to the next solar event, or a
// layout picked by a held key) and the Julian tab's fuller sun texts.

#include <optional>
#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

struct ModifierKeys {
  bool shift = false, ctrl = false, alt = false;
};

struct SunTextInputs {
  CivilDate date;
  // Home location and display settings; daylightStartDay/EndDay are the
  // selected year's.
  RiseSetSettings place;
  bool ShowSunriseTimes = true;
  bool SolarCountdown = false;
  bool isReferenceDate = false;   // the date is the statistics reference date (normally today)
  bool returnToToday = false;     // the date came from the return to today
  double nowHomeHours = 0;        // the home location's clock now, hours + minutes / 60
  int pcWeekday = 0;              // weekday of the PC's date, 0 = Monday (a code the library ignores)
  ModifierKeys keys;
};

struct SunTextResult {
  std::optional<std::string> sunLine;  // Label487; unset: keep what it shows
  std::string julianSunLine;           // Label448
  std::string julianTransit;           // Label490
  std::string julianTwilight;          // Label492
};

inline constexpr const char* kSunAlwaysAbove = ">> Sun constantly above the horizon! <<";
inline constexpr const char* kSunAlwaysBelow = ">> Sun constantly below the horizon! <<";

// daylightActive: the shared flag; set on days when saving is in force at noon.
SunTextResult SunTexts(const SunTextInputs& in, int& daylightActive);

// "Twilight: 06:12, 21:40" from the rounded rise and set and the twilight
// length in hours; a dawn before midnight or a dusk after it reads "N/A",
// a length of 0 the whole text "Twilight: N/A". Minutes round half to even.
std::string TwilightText(int riseHour, int riseMinute, int setHour, int setMinute, double lengthHours,
                         bool hour24);

// The countdown to the next of rise, transit and set, or the time since the set.
std::string SolarCountdownText(double nowHours, int riseHour, int riseMinute, int transitHour, int transitMinute,
                               int setHour, int setMinute, const std::string& rise, const std::string& transit,
                               const std::string& set);

// A clock time "hh:mm" or "h:mm am" by the 24-hour option.
std::string ClockText(int hour, int minute, bool hour24);

}  // namespace orbisal
