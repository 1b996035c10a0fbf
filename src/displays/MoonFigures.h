#pragma once

// What the Moon tab shows of the moon at one instant of the home clock: the
// lit part and whether it grows, the bright limb's angle, the cusps and the
// tilt the picture is turned by, the age, the place in the sky, the
// distance, and the last and next principal phase.

#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "displays/MoonPhaseInstants.h"
#include "platform/DateTime.h"

namespace orbisal {

struct MoonAgeParts {
  int days = 0, hours = 0, minutes = 0;
};

// 0 New Moon, 1 First Quarter, 2 Full Moon, 3 Last Quarter (for the phase pictures).
using PhaseIndex = int;

struct MoonFigures {
  double litPercent = 0;  // 0..100
  bool waxing = false;
  double moonAngle = 0, parallacticAngle = 0, cusp1 = 0, cusp2 = 0, tilt = 0;  // degrees
  double azimuth = 0, altitude = 0;                                            // degrees
  bool rising = false;
  double sunAltitude = 0;  // degrees, for the picture's colour scheme
  MoonAgeParts age;
  DateTime lastPhase = 0, nextPhase = 0;
  PhaseIndex lastIndex = 0, nextIndex = 0;

  std::string ageText;          // "Age: 5 days 1 hour 0 mins "
  std::string fractionText;     // "Illuminated Fraction: 45.123%"
  std::string tiltText, cusp1Text, cusp2Text, angleText, parallacticText;
  std::string azimuthText;      // "Azimuth: 130.300° SE"
  std::string altitudeText;     // "Altitude: 20.100° Up"
  std::string distanceText;     // "Distance: 384,400 km"
  std::string lastText, nextText;  // "Last Phase: Full Moon, Thu 25 Jan 2024 at 17:54 (-3 days)"
};

// The moon at `local` (home clock time) for the home place; `today` is the
// PC's date, from which the phases' day counts are taken.
MoonFigures ComputeMoonFigures(DateTime local, const RiseSetSettings& home, DateTime today);

// "Age: " + days, hours and minutes, each with its singular or plural word.
std::string MoonAgeText(const MoonAgeParts& age);
// The age at `local`: the time since the last new moon at or before it.
MoonAgeParts CalcMoonAge(DateTime local, const RiseSetSettings& home);

// The moon's azimuth and altitude at `local` (home clock time; `daylight`:
// saving in force) with the word for where it goes in the next 5 minutes.
struct MoonAzimuthAltitude {
  std::string fullText;              // "Moon's Azimuth: 130.300° SE, Moon's Altitude: 20.100° (Up)"
  std::string azimuthText;           // "Azimuth: 130.300° SE"
  std::string altitudeText;          // "Altitude: 20.100° Up"
  std::string azimuthShort;          // "130.3° SE"
  std::string altitudeDirText;       // "20.100° Up"
  std::string altitudeShortDirText;  // "20.1° Up"
  std::string altitudeValueText;     // "20.100°"
  std::string azimuthValueText;      // "130.300°"
  bool rising = true;
};
MoonAzimuthAltitude MoonAzimuthAltitudeText(DateTime local, bool daylight, const RiseSetSettings& home);

// The last and the next principal phase around an instant, with the day
// counts taken from `today`.
struct LastNextPhases {
  std::string lastText, nextText;  // "Last Phase: Full Moon, Thu 25 Jan 2024 at 17:54 (-3 days)"
  std::string nextShortText;       // "Full Moon, Thu 25 Jan 2024 at 17:54"
  DateTime lastTime = 0, nextTime = 0;
  PhaseIndex lastIndex = 0, nextIndex = 0;
};
LastNextPhases LastNextPhasesAt(DateTime local, const RiseSetSettings& home, DateTime today);
// The same for the present instant `now` (PC clock).
inline LastNextPhases LastNextPhaseText(DateTime now, const RiseSetSettings& home) {
  return LastNextPhasesAt(now, home, DateOf(now));
}

// The principal phases whose home clock date falls in the month of `start`
// or the month after it, in time order from entry 1; `zoneHours` is the
// home's standard offset.
void CalcPhaseTimes(CivilDate start, double zoneHours, const RiseSetSettings& home, int& count,
                    PhaseTimeList& list);

// The picture's colour scheme by the sun's altitude: 1 light blue by day,
// 2 dark blue in civil twilight, 0 black at night.
int MoonSchemeForSunAltitude(double altitude);

// The tilt from the cusps: -cusp1 while cusp1 is below 90, else 360 - cusp2.
double MoonTilt(double cusp1, double cusp2);

// The distance in the unit (0 miles, 1 km, 2 Earth radii, 3 AU).
double MoonDistanceInUnit(double kilometres, int unit);

}  // namespace orbisal
