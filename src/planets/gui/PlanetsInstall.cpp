#include "planets/gui/PlanetsInstall.h"
#include "platform/qt/CivilClock.h"

#include "core/gui/PagesF.h"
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

PlanetsPages InstallPlanets(TForm1& form, const HomeLocationState& home, const Settings& settings) {
  const PlanetsPages pages = InstallPlanetsPages(form, SkyPlaceOf(home, settings));
  // The perigee page puts the Planets tab back to now; the phenomena
  // reports first fill that tab's list.
  form.reports->refreshPlanets = [p = pages.planets] {
    p->DateTimePicker6->setDate(CivilToday());
    p->DateTimePicker7->setTime(CivilTimeOfDay());
    p->DisplayPlanetsClick();
    p->DisplayPlanets2016();
  };
  form.reports->runPhenomenaList = [p = pages.phenomena](int kind, const std::string& yearText) {
    p->Edit2->setText(QString::fromStdString(yearText));
    p->ComboBox19->setCurrentIndex(kind);
    p->Button29Click();
  };
  form.homeChanged.push_back([&form](const HomeLocationState& newHome) {
    const planets::SkyPlace sky = SkyPlaceOf(newHome, form.settings);
    if (auto* planets = form.findChild<PlanetsPage*>()) {
      planets->SetHome(sky);
      planets->DisplayPlanetsClick();
      planets->DisplayPlanets2016();
    }
    if (auto* lists = form.findChild<AstronomyLists*>()) lists->SetHome(sky);
    if (auto* phenomena = form.findChild<PhenomenaControls*>()) phenomena->SetHome(sky);
  });
  return pages;
}

}  // namespace orbisal
