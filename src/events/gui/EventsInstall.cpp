#include "events/gui/EventsInstall.h"

#include "calendar/gui/CalendarInstall.h"
#include "core/gui/PagesF.h"
#include "core/startup/HomeLocation.h"
#include "events/gui/AlarmClockGroup.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/EventsTabs.h"
#include "events/gui/OnThisDayTab.h"
#include "events/gui/PimTab.h"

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

EventsInstalled InstallEvents(TForm1& form, const std::filesystem::path& programFolder, const HomeLocationState& home,
                              const Settings& settings, std::function<void(const std::string&)> reportDiary) {
  InstallAlarmClockGroup(form, programFolder);
  auto* events = new EventsTabs(form, programFolder, EventsHomeOf(home, settings), [&form](int year, int month, int day) {
    form.selectedYear = year;
    form.selectedMonth = month;
    form.selectedDay = day;
    form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
    if (CalendarTabs* tabs = CalendarTabsOf(form)) {
      tabs->calendar->LeftButtonCal({year, month, day});
    }
  });
  events->Start();
  CalendarDiaryPages* diary = LinkEventsAndDiaryToCalendar(form, programFolder, *events, std::move(reportDiary));
  const int contactFilter = settings.FavouriteContact;
  auto* pim = new PimTab(form, programFolder,
                         static_cast<ContactKindFilter>(contactFilter >= 0 && contactFilter <= 2 ? contactFilter : 2));
  pim->Start();
  auto* onThisDay = new OnThisDayTab(form, programFolder);
  onThisDay->Start();
  form.homeChanged.push_back([&form, events](const HomeLocationState& newHome) {
    events->Model().SetHome(EventsHomeOf(newHome, form.settings));
    events->Refresh();
  });
  return {events, diary};
}

}  // namespace orbisal
