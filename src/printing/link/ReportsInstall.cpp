#include "printing/link/ReportsInstall.h"

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "printing/qt/ReportEngines.h"

#include <QObject>

#include <memory>

namespace orbisal::printing {

namespace {

// Keeps the engines as long as the window.
class EnginesHolder : public QObject {
 public:
  EnginesHolder(const std::filesystem::path& programFolder, QWidget* window)
      : QObject(window), engines(programFolder, window) {}
  ReportEngines engines;
};

}  // namespace

ReportsHome ReportsHomeOf(const HomeLocationState& home, const Settings& s) {
  ReportsHome r;
  r.seasons = {s.Hour24Clock ? 1 : 0, s.DistanceUnit, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, home.dstActive ? 1 : 0, 0};
  r.riseSet = {home.latitude, home.longitude, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, s.Hour24Clock ? 1 : 0, s.DistanceUnit};
  r.homeTimeZoneText = home.text5;
  return r;
}

ReportEngines& InstallReports(TForm1& form, ProgramCore& core, const StartupResult& started,
                              const std::filesystem::path& programFolder) {
  const HomeLocationState& home = started.locations.home;
  ReportEngines& engines = (new EnginesHolder(programFolder, &form))->engines;
  ReportsWiring wiring;
  wiring.year = [&core] { return core.selected.year; };
  wiring.month = [&core] { return core.selected.month; };
  wiring.setDate = [&core, &engines](int year, int month) {
    if (month < 1 || month > 12) return;
    core.selected.year = year;
    core.selected.month = month;
    if (engines.chooseDate) engines.chooseDate(year, month);
  };
  ReportsHome reportsHome = ReportsHomeOf(home, started.settings);
  reportsHome.seasons.selectedYear = started.selected.year;
  engines.home = reportsHome;
  wiring.homeLocationText6 = home.text6;
  wiring.homeDaylightText = home.daylightText;
  // The tab is made when first shown (or when another tab prints with its
  // page settings), for the home as it is then.
  const int reportsTab = static_cast<int>(TabPageIndex::Reports);
  form.AddPageBuilder(reportsTab, [&form, &core, &engines, wiring, reportsTab]() mutable {
    wiring.seasons = engines.home.seasons;
    wiring.riseSet = engines.home.riseSet;
    wiring.homeTimeZoneText = engines.home.homeTimeZoneText;
    InstallReportsTab(engines, form.Sheet(reportsTab), core.settings, wiring);
  });
  core.homeChanged.push_back([&core, &engines](const HomeLocationState& newHome) {
    ReportsHome reports = ReportsHomeOf(newHome, core.settings);
    reports.seasons.selectedYear = core.selected.year;
    engines.home = reports;
  });
  return engines;
}

}  // namespace orbisal::printing
