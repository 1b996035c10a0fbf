#pragma once

// Whether the new moon (solar eclipse) or full moon (lunar eclipse) of a
// lunation brings an eclipse, of which kind, when its maximum falls, and the
// shadow radii and semidurations, after Meeus, Astronomical Algorithms, ch. 54.
// Date-times are days from 30 December 1899 in dynamical time (TD); nothing
// here depends on the observer's place.

#include <cstdint>

namespace orbisal {

// Eclipse kinds. Solar: 1 partial, 2 non-central (axis misses the Earth),
// 3 annular, 4 annular-total, 5 total. Lunar: 1 partial (umbral), 5 total,
// 6 penumbral. 0: no eclipse.
using EclipseKind = std::uint8_t;
inline constexpr EclipseKind kNoEclipse = 0;
inline constexpr EclipseKind kPartialEclipse = 1;
inline constexpr EclipseKind kNonCentralEclipse = 2;
inline constexpr EclipseKind kAnnularEclipse = 3;
inline constexpr EclipseKind kAnnularTotalEclipse = 4;
inline constexpr EclipseKind kTotalEclipse = 5;
inline constexpr EclipseKind kPenumbralEclipse = 6;

struct EclipseCircumstances {
  long double P = 0;                // radius of the partial-phase zone (Earth radii): 1.0157 - u
  long double Tr = 0;               // radius of the total-phase zone: 0.4707 - u
  long double n = 0;                // moon's relative hourly motion factor: 0.5458 + 0.04 cos M'
  long double PartialMinutes = 0;   // semiduration of the partial phase
  long double TotalMinutes = 0;     // semiduration of the total phase
  long double H = 0;                // radius of the penumbral zone: 1.571 + u
  long double PenumbralMinutes = 0; // semiduration of the penumbral phase
};

// The eclipse at the new moon (solar) or full moon (lunar) nearest dateTime.
// dateTime becomes the instant of maximum eclipse, or the mean phase when the
// moon is too far from its node (then c is left as it was). When the kind is
// 0 otherwise, every field of c but H is set to 0.
EclipseKind EclipseAtLunation(double& dateTime, bool solar, EclipseCircumstances& c);

// The kind of the first new (solar) or full (lunar) moon at or after dateTime,
// eclipse or not; dateTime becomes that lunation's instant.
EclipseKind NextEclipse(double& dateTime, bool solar, EclipseCircumstances& c);

}  // namespace orbisal
