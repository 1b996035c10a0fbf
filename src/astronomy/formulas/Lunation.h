#pragma once

// Mean elements of a lunation, the starting point of the series for the
// phases and the eclipses (Meeus, Astronomical Algorithms, ch. 49, the
// constants of the first edition).

#include <cstdint>

namespace orbisal {

// Moon phase kinds: the moon's age is kind / 8 of a mean lunation.
using TMoonPhase = std::uint8_t;
inline constexpr TMoonPhase kNewMoon = 0;
inline constexpr TMoonPhase kFirstQuarter = 2;
inline constexpr TMoonPhase kFullMoon = 4;
inline constexpr TMoonPhase kLastQuarter = 6;

// Date-time values (days from 30 December 1899) of 1 January 2000 and of
// 1 January 1999, 0 h.
inline constexpr double Epoch2000 = 36526.0;
inline constexpr double Epoch1999 = 36161.0;

struct LunationElements {
  long double k;      // lunation number: whole for new moons, + kind / 8 for the others
  long double JDE;    // mean phase, Julian day in dynamical time
  long double M;      // sun's mean anomaly, degrees (not reduced)
  long double Mprime; // moon's mean anomaly, degrees
  long double F;      // moon's argument of latitude, degrees
  long double Omega;  // longitude of the ascending node, degrees
  long double E;      // eccentricity factor of the Earth's orbit at the mean phase
};

// The mean lunation of phase kind (0..7) nearest to the instant dateTime
// (date-time, TD): of all mean phases of that kind, the one closest in time,
// counted from the new moon of k = 0 (2000 January 6), ties to even k.
LunationElements MeanLunation(TMoonPhase kind, double dateTime);

}  // namespace orbisal
