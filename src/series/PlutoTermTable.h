#pragma once
// Pluto's 43 periodic terms, generated at build time from
// data/pluto/PlutoTerms.txt. Row i contributes, with a = j*J + s*S + p*P
// degrees: lonSin*sin(a) + lonCos*cos(a) degrees of longitude, the same with
// the latitude pair (degrees) and the radius pair (astronomical units).
// Each value is the double nearest to the decimal of the data file.

#include <array>

namespace orbisal::series {

struct PlutoTerm {
  double j, s, p;          // multipliers of J, S, P (whole numbers)
  double lonSin, lonCos;   // degrees
  double latSin, latCos;   // degrees
  double radSin, radCos;   // astronomical units
};

extern const std::array<PlutoTerm, 43> PlutoTermTable;

}  // namespace orbisal::series
