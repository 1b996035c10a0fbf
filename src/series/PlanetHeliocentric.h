#pragma once
// The one way in to the planetary series: a planet's heliocentric ecliptic
// coordinates by planet index, none reduced to one turn. Mercury to Neptune
// are referred to the mean ecliptic and equinox of date; Pluto (index 8) to
// the mean ecliptic and equinox of J2000.0, about 1.4 degrees of longitude a
// century away from the others: series/EclipticPrecession.h carries its
// place to the equinox of date.
//
//   index  planet   t in                               L, B      R
//   0      Mercury  Julian millennia from J2000.0 TDB  radians   au
//   1      Venus    millennia                          radians   au
//   2      Earth    millennia                          radians   au
//   3      Mars     millennia                          radians   au
//   4      Jupiter  millennia                          radians   au
//   5      Saturn   millennia                          radians   au
//   6      Uranus   millennia                          radians   au
//   7      Neptune  millennia                          radians   au
//   8      Pluto    Julian centuries from J2000.0 TDB  degrees   au  (J2000.0)
//
// The caller scales t; it is passed on unchanged to the planet's routines
// (series/Vsop87.h, series/PlutoPosition.h), called in the order L, B, R
// (Saturn's R by Vsop87SaturnR then Vsop87SaturnRHigh on the same variable).
// An index outside 0..8, negative ones included, writes nothing: L, B and R
// keep what they held. Pure and re-entrant.

#include <cstdint>

namespace orbisal::series {

void PlanetHeliocentric(std::int32_t index, double& L, double& B, double t, double& R);

}  // namespace orbisal::series
