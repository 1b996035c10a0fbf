#include "planets/gui/PlanetsInstall.h"
#include "platform/qt/CivilClock.h"

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/HomeLocation.h"
#include "printing/qt/ReportEngines.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace orbisal {

planets::SkyPlace SkyPlaceOf(const HomeLocationState& home, const Settings& s) {
  return {home.latitude, -home.longitude, home.timeZone, home.daylightStartDay, home.daylightEndDay, s.DaylightRule,
          home.dstStartHour, home.dstEndHour};
}

PlanetsPages& InstallPlanets(TForm1& form, ProgramCore& core, printing::ReportEngines& reports,
                             const HomeLocationState& home, const std::filesystem::path& programFolder) {
  PlanetsPages& pages = InstallPlanetsPages(form, core.timer.links, SkyPlaceOf(home, core.settings), programFolder);
  // The perigee page puts the Planets tab back to now (a tab not made yet
  // shows now when it is); the phenomena reports first fill that tab's list.
  reports.refreshPlanets = [&pages] {
    PlanetsPage* p = pages.planets;
    if (!p) return;
    p->DateTimePicker6->setDate(CivilToday());
    p->DateTimePicker7->setTime(CivilTimeOfDay());
    p->DisplayPlanetsClick();
    p->DisplayPlanets2016();
  };
  reports.runPhenomenaList = [p = pages.phenomena](int kind, const std::string& yearText) {
    p->Edit2->setText(QString::fromStdString(yearText));
    p->ComboBox19->setCurrentIndex(kind);
    p->Button29Click();
  };
  core.homeChanged.push_back([&core, &pages](const HomeLocationState& newHome) {
    pages.SetHome(SkyPlaceOf(newHome, core.settings));
    if (PlanetsPage* p = pages.planets) {
      p->DisplayPlanetsClick();
      p->DisplayPlanets2016();
    }
  });
  return pages;
}

}  // namespace orbisal
