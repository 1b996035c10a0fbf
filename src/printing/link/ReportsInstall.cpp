#include "printing/link/ReportsInstall.h"

#include "calendar/gui/CalendarInstall.h"
#include "core/gui/PagesF.h"
#include "core/startup/StartupSequence.h"
#include "printing/qt/ReportEngines.h"

namespace orbisal::printing {

ReportsHome ReportsHomeOf(const HomeLocationState& home, const Settings& s) {
  ReportsHome r;
  r.seasons = {s.Hour24Clock ? 1 : 0, s.DistanceUnit, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, home.dstActive ? 1 : 0, 0};
  r.riseSet = {home.latitude, home.longitude, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, s.Hour24Clock ? 1 : 0, s.DistanceUnit};
  r.homeTimeZoneText = home.text5;
  return r;
}

void InstallReports(TForm1& form, const StartupResult& started, const std::filesystem::path& programFolder) {
  const HomeLocationState& home = started.locations.home;
  form.reports = std::make_unique<ReportEngines>(programFolder, &form);
  ReportsWiring wiring;
  wiring.year = [&form] { return form.selectedYear; };
  wiring.month = [&form] { return form.selectedMonth; };
  wiring.setDate = [&form](int year, int month) { ShowReportsDate(form, year, month); };
  const ReportsHome reportsHome = ReportsHomeOf(home, started.settings);
  wiring.seasons = reportsHome.seasons;
  wiring.seasons.selectedYear = started.selected.year;
  wiring.riseSet = reportsHome.riseSet;
  wiring.homeTimeZoneText = reportsHome.homeTimeZoneText;
  wiring.homeLocationText6 = home.text6;
  wiring.homeDaylightText = home.daylightText;
  InstallReportsTab(*form.reports, form.Sheet(static_cast<int>(TabPageIndex::Reports)), form.settings,
                    std::move(wiring));
  form.homeChanged.push_back([&form](const HomeLocationState& newHome) {
    if (!form.reports) return;
    ReportsHome reports = ReportsHomeOf(newHome, form.settings);
    reports.seasons.selectedYear = form.selectedYear;
    form.reports->home = reports;
  });
}

}  // namespace orbisal::printing
