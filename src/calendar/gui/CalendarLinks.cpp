#include "calendar/gui/CalendarLinks.h"

#include <QToolButton>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/startup/HomeLocation.h"
#include "locations/gui/LocationPage.h"

namespace orbisal {

void LinkCalendarToOtherTabs(TForm1& form, CalendarTabs& tabs, std::function<std::vector<std::string>()> driveLines) {
  // The minute's sun countdown replaces the Calendar tab's sun line while
  // the calendar shows today.
  form.minuteStatusShown = [calendar = tabs.calendarWidget,
                            previous = form.minuteStatusShown](const MinuteStatus& status) {
    if (previous) previous(status);
    if (status.sunLineForSelectedDay && calendar) calendar->ShowSunLine(status.texts.Label487);
  };
  // The Calendar tab's home chooser pops up the Location tab's favourites menu.
  if (auto* locationPage = form.findChild<LocationPage*>()) {
    QToolButton* home =
        InstallHomeChooser(*tabs.calendarWidget, *locationPage, "Julian Calendar", std::move(driveLines));
    InstallDeskClockOpener(*tabs.calendarWidget, home);
    QObject::connect(locationPage, &LocationPage::HomeChosenFromMenu, &form, [&form] {
      if (CalendarTabs* installed = CalendarTabsOf(form)) installed->calendar->RightButtonCal();
    });
  }
  form.homeChanged.push_back([&form](const HomeLocationState& home) {
    CalendarTabs* installed = CalendarTabsOf(form);
    if (!installed || !installed->calendar) return;
    CalendarOptions& o = installed->calendar->Options();
    SetCalendarHome(o, home);
    // The same view again redraws the moon-phase side view in the new zone and
    // refreshes the date, with the new home's summer-time days.
    installed->calendar->ForgetDaylightDays();
    installed->calendar->SetMiniCalendarMode(o.MiniCalendarMode);
  });
}

}  // namespace orbisal
