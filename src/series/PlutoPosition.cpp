#include "series/PlutoPosition.h"

#include "series/ExtendedCosine.h"
#include "series/PlutoTermTable.h"

namespace orbisal::series {

void PlutoPosition(double& l, double& b, double& r, double t) {
  const long double tl = t;
  // Mean longitudes, degrees: product first, then the value at J2000.0.
  const double jupiter = static_cast<double>(3034.9057L * tl + 34.35L);
  const double saturn = static_cast<double>(1222.1138L * tl + 50.08L);
  const double pluto = static_cast<double>(144.96L * tl + 238.96L);

  double longitude = 0.0;
  double latitude = 0.0;
  double radius = 0.0;
  for (const PlutoTerm& row : PlutoTermTable) {
    const double alpha = static_cast<double>(
        (static_cast<long double>(row.j) * jupiter + static_cast<long double>(row.s) * saturn) +
        static_cast<long double>(row.p) * pluto);
    const long double x = 0.01745329252049885L * alpha;
    const long double sine = ExtendedSin(x);
    const long double cosine = ExtendedCos(x);
    longitude = static_cast<double>((row.lonSin * sine + longitude) + row.lonCos * cosine);
    latitude = static_cast<double>((row.latSin * sine + latitude) + row.latCos * cosine);
    radius = static_cast<double>((row.radSin * sine + radius) + row.radCos * cosine);
  }

  // The secular part of the longitude starts from 238.956785, not from P's
  // 238.96.
  l = static_cast<double>((144.96L * tl + 238.956785L) + longitude);
  b = static_cast<double>(-3.908202L + latitude);
  r = static_cast<double>(40.7247248L + radius);
}

}  // namespace orbisal::series
