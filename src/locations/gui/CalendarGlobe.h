#pragma once

// The Calendar tab's small globe of the home location (`Globe43`): the home
// ringed and named, day and night as they are now with the sun's place
// marked "S". It covers the month picture while the moon-phase side view is
// shown; the right button or a double click brings the home back to the
// centre, and it redraws every 40 seconds.

#include <QString>
#include <filesystem>

class QWidget;

namespace orbisal {

class GlobeWidget;

// Puts the globe over the widget whose hint is `pictureHint` inside
// `calendarTab`, shown while the checkable button hinted `moonViewHint` is
// down; null when the picture is not there.
GlobeWidget* InstallCalendarGlobe(QWidget& calendarTab, const QString& pictureHint, const QString& moonViewHint,
                                  const std::filesystem::path& dataFolder);

// The home the globe shows and centres on (latitude north, longitude east positive).
void SetCalendarGlobeHome(GlobeWidget& globe, double latitude, double eastLongitude, const QString& name);

}  // namespace orbisal
