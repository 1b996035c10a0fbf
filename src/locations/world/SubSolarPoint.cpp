#include "locations/world/SubSolarPoint.h"

#include <cmath>

#include "astronomy/formulas/DeltaT.h"
#include "astronomy/formulas/Nutation.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/Angles.h"

namespace orbisal {

GeoPoint SubSolarPoint(DateTime utc) {
  const CivilDate d = DecodeDate(utc);
  // The sun's place wants dynamical time; the Earth's turn universal time.
  const double td = utc + DeltaTSeconds(d.year, d.month) / kSecondsPerDay;
  const TBodyPosition sun = SunCoordinates(td);
  double longitude = static_cast<double>(sun.RightAscension - GreenwichSiderealTime(utc));
  longitude = PutIn360(longitude + 540.0) - 180.0;
  return MakeGeoPoint(static_cast<double>(sun.Declination), longitude);
}

}  // namespace orbisal
