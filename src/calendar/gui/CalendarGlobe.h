#pragma once

// The Calendar tab's small globe (Globe43): the home location ringed in
// white with its name beside it, and the sun's place with day and night
// shading. It covers the month picture while the side panel shows the moon
// phases; the sea colour and the graticule follow the Location tab's globe
// menu, and a right press or a double click centres it on home again.

#include <filesystem>
#include <string>
#include <vector>

#include "locations/gui/GlobeWidget.h"

namespace orbisal {

class LocationsLinks;
struct CalendarTabs;

// What the globe marks: the home (latitude north positive, longitude west
// positive, as the home location keeps it) and the sub-solar point.
std::vector<GlobeMarker> CalendarGlobeMarkers(double homeLatitude, double homeLongitudeWest,
                                              const std::string& homeCityName, GeoPoint subSolar);

// The view centred on home: longitudes on the globe are east positive.
GlobeView CalendarGlobeHomeView(double homeLatitude, double homeLongitudeWest);

// Makes the globe from the program folder's layers and hands it to the
// Calendar tab; its sea colour and graticule follow the Location tab's
// look (the settings' while there is no Location tab).
GlobeWidget* InstallCalendarGlobe(CalendarTabs& tabs, LocationsLinks& locations,
                                  const std::filesystem::path& programFolder);

}  // namespace orbisal
