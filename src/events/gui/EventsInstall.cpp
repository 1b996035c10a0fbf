#include "events/gui/EventsInstall.h"

#include "calendar/gui/CalendarInstall.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/HomeLocation.h"
#include "events/gui/AlarmClockGroup.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/EventsTabs.h"
#include "events/gui/OnThisDayTab.h"
#include "events/gui/PimTab.h"
#include "locations/gui/LocationsLinks.h"
#include "core/texts/NameTexts.h"

#include <QPointer>

namespace orbisal {

EventsHome EventsHomeOf(const HomeLocationState& home, const Settings& s) {
  EventsHome events;
  events.latitude = home.latitude;
  events.seasons.timeZone = home.timeZone;
  events.seasons.daylightRule = s.DaylightRule;
  events.seasons.daylightStartDay = home.daylightStartDay;
  events.seasons.daylightEndDay = home.daylightEndDay;
  events.seasons.dstStartHour = home.dstStartHour;
  events.seasons.dstEndHour = home.dstEndHour;
  return events;
}

EventsInstalled InstallEvents(TForm1& form, ProgramCore& core, OptionsSections& options, CalendarTabs& calendar,
                              LocationsLinks& locations, const std::filesystem::path& programFolder,
                              const HomeLocationState& home, std::function<void(const std::string&)> reportDiary) {
  InstallAlarmClockGroup(core, options, programFolder);
  auto* events = new EventsTabs(form, core, programFolder, EventsHomeOf(home, core.settings),
                                [&form, &core, &calendar](CivilDate date) {
                                  core.selected = date;
                                  form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
                                  calendar.calendar->LeftButtonCal(date);
                                });
  // The window's caption while the Events tab is shown names the selected date.
  const int eventsPage = static_cast<int>(TabPageIndex::Events);
  form.AddPageBuilder(eventsPage, [&form, &core, eventsPage] { core.statusLabels.Collect(form.Sheet(eventsPage)); });
  form.SetPageShowHook(eventsPage, [&form, &core] {
    std::string month;
    if (MonthName(core.selected.month, month)) {
      form.setWindowTitle(QString("Selected Date: %1 %2 %3")
                              .arg(core.selected.day)
                              .arg(QString::fromStdString(month))
                              .arg(core.selected.year));
    }
  });
  events->Start();
  EventsInstalled installed;
  installed.events = events;
  installed.diary = &LinkEventsAndDiaryToCalendar(form, core, calendar, programFolder, *events, std::move(reportDiary));
  // The PIM tab, with its contacts read, when first shown.
  form.AddPageBuilder(static_cast<int>(TabPageIndex::Pim), [&form, &core, programFolder] {
    const int contactFilter = core.settings.FavouriteContact;
    auto* pim = new PimTab(form, core, programFolder,
                           static_cast<ContactKindFilter>(contactFilter >= 0 && contactFilter <= 2 ? contactFilter : 2));
    pim->Start();
  });
  installed.onThisDay = new OnThisDayTab(form, core, programFolder);
  // "USA" means what the Location tab's country field reads now.
  QPointer<LocationsLinks> where(&locations);
  installed.onThisDay->homeIsUsa = [where] { return where && where->CountryText() == "USA"; };
  installed.onThisDay->Start();
  core.homeChanged.push_back([&core, events](const HomeLocationState& newHome) {
    events->Model().SetHome(EventsHomeOf(newHome, core.settings));
    events->Refresh();
  });
  return installed;
}

}  // namespace orbisal
