#pragma once

// The point of the Earth with the sun in its zenith at an instant, for the
// day and night shading of the globe and the map.

#include "locations/world/GlobeLayer.h"
#include "platform/DateTime.h"

namespace orbisal {

// `utc` is a UTC date-time; latitude north and longitude east positive.
GeoPoint SubSolarPoint(DateTime utc);

}  // namespace orbisal
