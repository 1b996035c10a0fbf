#include "calendar/gui/CalendarLinks.h"

#include <QToolButton>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/HomeLocation.h"
#include "locations/gui/LocationsLinks.h"

namespace orbisal {

void LinkCalendarToOtherTabs(ProgramCore& core, CalendarTabs& tabs, LocationsLinks& locations,
                             std::function<std::vector<std::string>()> driveLines) {
  // The minute's sun countdown replaces the Calendar tab's sun line while
  // the calendar shows today.
  core.timer.links.minuteStatusShown.push_back([calendar = tabs.calendarWidget](const MinuteStatus& status) {
    if (status.sunLineForSelectedDay && calendar) calendar->ShowSunLine(status.texts.Label487);
  });
  // The Calendar tab's home chooser pops up the Location tab's favourites menu.
  CalendarTab& tab = *tabs.calendarWidget;
  QToolButton* home = InstallHomeChooser(tab, tab.JulianButton(), locations, std::move(driveLines));
  InstallDeskClockOpener(tab, home, locations);
  QObject::connect(&locations, &LocationsLinks::HomeChosenFromMenu, &tab,
                   [&tabs] { tabs.calendar->RightButtonCal(); });
  core.homeChanged.push_back([&tabs](const HomeLocationState& home) {
    CalendarOptions& o = tabs.calendar->Options();
    SetCalendarHome(o, home);
    // The same view again redraws the moon-phase side view in the new zone and
    // refreshes the date, with the new home's summer-time days.
    tabs.calendar->ForgetDaylightDays();
    tabs.calendar->SetMiniCalendarMode(o.MiniCalendarMode);
  });
}

}  // namespace orbisal
