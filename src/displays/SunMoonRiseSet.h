#pragma once

// The Sun tab's day panel for one date at home: the sun's rise, transit and
// set with their azimuths and its altitude at transit, the twilight's start
// and end, the moon's rise, transit and set, its altitude at transit and its
// lit fraction at noon, the days the sun or moon stays up or down, and the
// columns of the twilight start, sunrise and sunset on the altitude graph.

#include <string>

#include "astronomy/texts/RiseSetTexts.h"

namespace orbisal {

struct SunMoonDayTexts {
  std::string twilight;  // "Twilight Start: 07:22, Civil Twilight: (0h 40m), Twilight End: 16:38"
  std::string sunrise, transit, sunset;
  std::string moonRiseTransitSet, moonAltitudeAtTransit, moonFractionAtNoon;
  std::string sunStatus, moonStatus;  // ">> Sun constantly above the horizon! <<", or empty
  std::string sunShortAltitudeAtTransit, sunAltitudeAtTransit;
  std::string sunRiseAzimuth, sunSetAzimuth;  // "128° SE"; empty when the sun does not rise and set
  // Graph columns, 480 to the day; written only when there is a twilight.
  bool columnsWritten = false;
  int twilightStartColumn = 0, sunriseColumn = 0, sunsetColumn = 0;
  // Fractions of the day the twilight starts and ends (0 and 1 when it
  // starts before midnight or ends after it); unchanged without a twilight.
  bool fractionsWritten = false;
  double twilightStartFraction = 0, twilightEndFraction = 1;
};

// `home`: the place, its zone and daylight-saving period this year, the
// clock, distance unit and twilight kind. `daylightActive`: the shared flag
// the rise and set computation reads, set on the day saving starts where
// the clocks change at 01:00 UTC (zone 0 between latitudes 49 and 62).
SunMoonDayTexts SunMoonRiseSetTexts(int day, int month, int year, const RiseSetSettings& home, int& daylightActive);

// The sun tab's sunrise line: the status when the sun stays up or down,
// else "Sunrise: 08:06 (128° SE), Transit: 12:03 , Sunset: 15:59 (232° SW)".
std::string SunRiseTransitSetLine(const SunMoonDayTexts& texts);

}  // namespace orbisal
