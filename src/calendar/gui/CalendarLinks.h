#pragma once

// What joins the installed Calendar tab to the rest of the window: the
// minute's sun countdown on its sun line, its home chooser with the Location
// tab's favourites menu, and its share of a new home (the form's
// `homeChanged`): the place, which the Sun, Moon and moon-phase tabs also
// read when shown.

#include <functional>
#include <string>
#include <vector>

namespace orbisal {

struct CalendarTabs;
class TForm1;

// After InstallCalendarTabs; the home chooser needs the Location tab (it is
// left out without one). `driveLines` fills the chooser's disk-space panel.
void LinkCalendarToOtherTabs(TForm1& form, CalendarTabs& tabs, std::function<std::vector<std::string>()> driveLines);

}  // namespace orbisal
