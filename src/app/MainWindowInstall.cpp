#include "app/MainWindowInstall.h"

#include "calendar/MonthPictures.h"
#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarLinks.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/AstronomyStatusPanel.h"
#include "core/gui/FileOperationsWindow.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "core/system/Autostart.h"
#include "core/system/WindowsVersion.h"
#include "displays/gui/DisplaysInstall.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/EventsInstall.h"
#include "events/gui/EventsTabs.h"
#include "events/gui/OnThisDayTab.h"
#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/gui/WeatherTab.h"
#include "locations/gui/LocationsInstall.h"
#include "locations/gui/LocationsLinks.h"
#include "planets/gui/PlanetsInstall.h"
#include "platform/ProgramFolder.h"
#include "printing/link/ReportTabsLink.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "tools/SystemInfo.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/gui/MagnifierWindow.h"
#include "tools/gui/ToolsInstall.h"
#include "tools/gui/ToolsMenus.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace orbisal {

namespace {

// The start-up's values that the core, the window and the main timer keep.
void Apply(const StartupResult& r, TForm1& form, ProgramCore& core) {
  const Settings& s = r.settings;
  core.settings = s;
  core.selected = r.selected;
  form.setWindowTitle(QString::fromStdString(r.caption));
  form.SetOneClickOpen(s.OneClickOpen);
  form.SetAutoCentre(s.AutoCentre);
  form.SetExitRule({s.StartCount, s.RunAtStartup, GetWindowsVersion(), [] {
                      const FolderEnvironment env = FolderEnvironment::FromProcess();
                      WriteAutostartEntry(AutostartFolder(env.xdgConfigHome, env.home), env.executable, false);
                    }});

  MainTimerSettings& t = core.timer.settings;
  t.syncPcClock = s.SyncPcClock;
  t.preventRss = s.PreventRss;
  t.preventWeather = s.PreventWeather;
  t.preventCurrencies = s.PreventCurrencies;
  t.autoDetectNews = s.AutoDetectNews;
  t.nightDayIcon = s.NightDayIcon;
  t.chimeChoice = s.ChimeChoice;
  t.chimeSoundPath = s.ChimeSoundPath;
  t.daylightRule = s.DaylightRule;
  t.ramadanStart = s.News.RamadanStart;
  t.ramadanEnd = s.News.RamadanEnd;
  t.moroccoRamadanActive = s.News.MoroccoRamadanActive && s.News.RamadanRule;
}

// What the tools and the displays ask of each other and of the locations.
void JoinTools(const MainWindowParts& parts) {
  LocationsLinks& locations = *parts.locations;
  // The desk clock's converter and the desktop's date and time settings
  // (the Location tab's too); the Sundial tab's magnifier.
  locations.showCurrencyConverter = parts.tools->showCurrencyConverter;
  locations.openDateTimeSettings = [] { tools::SetDateTime1Click(); };
  parts.displays->openMagnifier = [](QWidget& window) { tools::SpeedButton15Click(window); };
}

// The feeds' weather on the desk clock, its forecast request, their rates in
// the conversions, their newsletter on the Help tab, their weather test on
// the About tab and their ticker on the Calendar tab.
void JoinFeeds(const MainWindowParts& parts) {
  LocationsLinks& locations = *parts.locations;
  tools::ToolsLinks& tools = *parts.tools;
  feeds::FeedsPages& feeds = *parts.feeds;
  // The forecast acts on the Weather tab, built for it if need be.
  locations.showForecast = [&feeds](int slot) {
    if (feeds::WeatherTab* weather = feeds.weatherTab ? feeds.weatherTab() : nullptr) weather->FiveDaysButtonClick(slot);
  };
  QPointer<LocationsLinks> desk(&locations);
  feeds.showDeskClockWeather = [desk](const QString& picture, const QString& summary, const QString& highLow,
                                      const QStringList& lines, unsigned text, unsigned back) {
    if (desk) desk->ShowDeskClockWeather(picture, summary, highLow, lines, text, back);
  };
  feeds.ratesWritten = tools.ratesWritten;
  feeds.showNewsPane = tools.showNewsPane;
  feeds.revealNewsPane = tools.revealNewsPane;
  QPointer<feeds::FeedsTimerServices> services(feeds.timer);
  tools.weatherTest = [services](std::function<void(bool, const std::string&)> done) {
    if (services) services->Button10Click(std::move(done));
  };
  parts.calendar->calendarWidget->SetNewsTicker(feeds.ticker);
}

// The On This Day tab's "Weather" pops up the feeds' weather maps; one
// brightness bar at a time: the Moon Phases tab's comes, the Events tab's goes.
void JoinEvents(TForm1& form, const MainWindowParts& parts) {
  feeds::FeedsPages& feeds = *parts.feeds;
  parts.events->onThisDay->showWeatherMaps = [&form, &feeds] { feeds::ShowWeatherMaps(form, feeds); };
  parts.displays->hideOtherBrightnessBar = [events = QPointer<EventsTabs>(parts.events->events)] {
    if (events) events->HideBrightnessBar();
  };
}

}  // namespace

MainWindowParts InstallMainWindow(TForm1& form, ProgramCore& core, const StartupResult& r,
                                  const std::filesystem::path& folder, const MainWindowEntry& entry) {
  const auto reporter = [&entry](const char* heading) {
    return [report = entry.reportProblem, heading](const std::string& text) {
      if (report) report(text, heading);
    };
  };
  Apply(r, form, core);
  InstallCore(form, core);
  MainWindowParts parts;
  LocationsLinks& locations = InstallLocations(form, core, r, folder);
  parts.locations = &locations;
  printing::ReportEngines& reports = printing::InstallReports(form, core, r, folder);
  parts.reports = &reports;
  CalendarTabs& calendar = InstallCalendarTabs(form, core, locations, reports, r, folder, reporter("Calendar"));
  parts.calendar = &calendar;
  LinkCalendarToOtherTabs(core, calendar, locations, [] { return tools::DiskSpaceLines(tools::FixedDrives()); });
  // The desk clock's information column follows the minute's sun and moon texts.
  InstallDeskClockInformation(core, locations);
  parts.displays = &InstallMoonDisplays(form, core, calendar, locations, folder, reporter("Moon"));
  core.timer.statusHooks.starSignName = [](int year, int dayOfYear) {
    std::string sign;
    StarSignName(year, dayOfYear, sign);
    return sign;
  };
  OptionsSections& options =
      InstallOptionsPage(form, core, folder, [save = entry.saveAllSettings](bool silent) { return save && save(silent); });
  parts.options = &options;
  QPushButton* backup = InstallHelpBackupControls(form, core, folder);
  parts.tools = &tools::InstallTools(form, core, options, *backup, r, folder, entry.installTree);
  JoinTools(parts);
  InstallLocationDisplayOptions(core, options, locations);
  parts.feeds = &feeds::InstallFeedsPages(form, core, folder);
  JoinFeeds(parts);
  if (entry.startWindow) entry.startWindow(r);
  auto* events = new EventsInstalled(
      InstallEvents(form, core, options, calendar, locations, folder, r.locations.home, reporter("Diary")));
  QObject::connect(&form, &QObject::destroyed, [events] { delete events; });
  parts.events = events;
  JoinEvents(form, parts);
  printing::LinkReportsToTabs(reports, core, calendar, *events->events, events->diary);
  reports.services.onMissingFile = [report = entry.reportProblem](const std::string& path) {
    if (report) report("The file \"" + path + "\" is missing.", "Reports");
  };
  QPointer<OnThisDayTab> editor(events->onThisDay);
  LinkQuotationsToCalendar(calendar, {[editor]() -> std::optional<std::pair<QString, QString>> {
                                        if (!editor) return std::nullopt;
                                        return editor->EditorQuotation();
                                      },
                                      [editor](std::function<void()> shown) {
                                        if (editor) editor->OnQuotationShown(std::move(shown));
                                      },
                                      [editor] {
                                        if (editor) editor->RandomButtonClick();
                                      }});
  parts.planets = &InstallPlanets(form, core, reports, r.locations.home, folder);
  // The status labels of the Astronomy and About tabs, and of every tab that
  // added its own.
  InstallStatusLabels(form, core, folder);
  return parts;
}

}  // namespace orbisal
