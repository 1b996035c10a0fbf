#pragma once

// What joins the installed Calendar tab to the rest of the window: the
// minute's sun countdown on its sun line, its home chooser with the Location
// tab's favourites menu and the desk clock's opener beside it, and its share
// of a new home (the core's `homeChanged`): the place, which the Sun, Moon
// and moon-phase tabs also read when shown.

#include <functional>
#include <string>
#include <vector>

namespace orbisal {

struct CalendarTabs;
class LocationsLinks;
struct ProgramCore;

// After InstallCalendarTabs. `driveLines` fills the home chooser's
// disk-space panel.
void LinkCalendarToOtherTabs(ProgramCore& core, CalendarTabs& tabs, LocationsLinks& locations,
                             std::function<std::vector<std::string>()> driveLines);

}  // namespace orbisal
