#pragma once

// The moon's rise, transit and set for one date at the home location as
// fourteen ready-made texts (short cells, sentences, azimuth and altitude
// lines), with the days on which the moon does not rise, does not set, has no
// transit, stays above or below the horizon, or whose event passes midnight
// on a daylight-saving change day. Drives the shared astronomy object and
// leaves it set to the date (or the next date), the home place and the last
// time computed.

#include <array>
#include <cstdint>
#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/epoch1900/U_Astronomy.h"

namespace orbisal {

struct RiseSetTableResult {
  // texts[n - 1] is text n. Text 9 is written only with the altitude flag.
  std::array<std::string, 14> texts;
  std::uint8_t flag = 0;  // always 1
  std::string moonTransitAltitudeText;
  int state = 0;  // 1..8, which table of texts was used
};

// settings: latitude, west-positive longitude, zone and the daylight-saving
// period of the home location. clockFlag non-zero: "hh:mm" texts, zero
// "h:mm am/pm". daylightActive is the shared flag, set on saving days.
void RiseSetTable(TAstronomy& astronomy, const RiseSetSettings& settings, int& daylightActive, int day, int month,
                  RiseSetTableResult& result, bool altitudeFlag, bool roundFlag, int clockFlag, int year);

}  // namespace orbisal
