#pragma once

// The Moon tab's home and day lines: the sun's rise, transit, set, length
// of daylight, azimuth and altitude, and the moon's rise, transit and set,
// for the instant the tab shows; and the home zone line.

#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

struct MoonTabDayTexts {
  std::string sunrise, sunTransit, sunset;  // "Sunrise: 08:06:12"
  std::string daylight;                     // "Daylight: (7h 53m)", "Daylight: Constant", "Daylight: None"
  std::string sunAzimuth;                   // "Sun's Azimuth: 188.711° S"
  std::string sunAltitude;                  // "Sun's Altitude: 14.851° Down"
  std::string moonrise, moonTransit, moonset;  // "Moonrise: 23:28", "Transit: 04:41", "Moonset: 10:57"
};

// `local`: the home clock time shown. `roundToMinute`: the minute tick's
// refresh rounds the events to the minute; a chosen instant does not.
MoonTabDayTexts MoonTabDayTextsAt(DateTime local, const RiseSetSettings& home, bool roundToMinute,
                                  int& daylightActive);

// "TZ: +0.00" then the home's daylight-saving text: the offset in hours
// east of UTC, "+" also for 0.
std::string HomeZoneText(double utcOffset, const std::string& daylightText);

}  // namespace orbisal
