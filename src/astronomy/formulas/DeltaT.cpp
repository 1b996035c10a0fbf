#include "astronomy/formulas/DeltaT.h"

#include <limits>

#include "astronomy/DeltaTTable.h"

namespace orbisal {

double DeltaTSeconds(int year, int month) { return DeltaTSecondsAt(year + (month - 0.5) / 12.0); }

double DeltaTSecondsAt(double y) {
  // The polynomial of the span holding y, in Horner's form from the highest
  // power down, as the authors write it.
  for (const deltat::Piece& p : deltat::kPieces) {
    if (!(y < p.to)) continue;
    const double u = (y - p.origin) / p.scale;
    double inner = p.topDivisor != 0 ? u / p.topDivisor : u * p.c[p.degree];
    for (int i = p.degree - 1; i >= 1; --i) inner = u * (p.c[i] + inner);
    double value = p.c[0] + inner;
    if (p.toMinusYear != 0) value += p.toMinusYear * (p.to - y);
    return value;
  }
  return std::numeric_limits<double>::quiet_NaN();  // the last span has no end; y is NaN
}

}  // namespace orbisal
