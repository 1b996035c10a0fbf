/*
 * Copies the start-up's result onto the main form, then installs the tabs and windows one after
 * another. Apply goes first because later steps read what it leaves on the form, such as
 * form.settings for the feeds pages. Some installs hand objects on: the calendar tabs go to the
 * calendar links, and the events and diary to the report links. Problems found by the installs
 * come back through callbacks made from the entry's reportProblem.
 */
#include "core/entry/MainWindowInstall.h"

#include "calendar/MonthPictures.h"
#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarLinks.h"
#include "core/gui/AstronomyStatusPanel.h"
#include "core/gui/FileOperationsWindow.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/startup/StartupSequence.h"
#include "core/system/Autostart.h"
#include "core/system/WindowsVersion.h"
#include "displays/gui/DisplaysInstall.h"
#include "events/gui/EventsInstall.h"
#include "feeds/gui/FeedsInstall.h"
#include "locations/gui/LocationsInstall.h"
#include "planets/gui/PlanetsInstall.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "printing/link/ReportTabsLink.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "tools/SystemInfo.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/gui/ToolsInstall.h"

#include <QImage>

namespace orbisal {

namespace {

// The start-up's values that the window and the main timer keep.
void Apply(const StartupResult& r, const std::filesystem::path& folder, TForm1& form) {
  const Settings& s = r.settings;
  form.settings = s;
  form.selectedYear = r.selected.year;
  form.selectedMonth = r.selected.month;
  form.selectedDay = r.selected.day;
  form.setWindowTitle(QString::fromStdString(r.caption));
  form.startCount = s.StartCount;
  form.runAtStartup = s.RunAtStartup;
  form.oneClickOpen = s.OneClickOpen;
  form.autoCentre = s.AutoCentre;
  form.windowsVersionIndex = GetWindowsVersion();
  // Captures nothing: the environment is read when the hook is called, not now, and the entry is
  // written with false each time.
  form.writeRunAtStartValue = [] {
    const FolderEnvironment env = FolderEnvironment::FromProcess();
    WriteAutostartEntry(AutostartFolder(env.xdgConfigHome, env.home), env.executable, false);
  };
  form.SetVersionTexts(QString::fromStdString(r.about83), QString::fromStdString(r.help19));
  if (const auto about = PathResolver(folder).Resolve("Backgrounds\\Orbisal 2001 About.JPG")) {
    const QImage picture(QString::fromStdString(about->string()));
    // A picture that cannot be read leaves the form's About picture as it was.
    if (!picture.isNull()) form.SetAboutPicture(picture);
  }

  MainTimerSettings& t = form.timerSettings;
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
  // Both flags are needed: an active Morocco Ramadan without the Ramadan rule gives false.
  t.moroccoRamadanActive = s.News.MoroccoRamadanActive && s.News.RamadanRule;
  // These two installs run at the end of Apply, when the settings and timer values are on the
  // form, and so before every install in InstallMainWindow.
  InstallLocations(form, r, folder);
  printing::InstallReports(form, r, folder);
}

}  // namespace

void InstallMainWindow(TForm1& form, const StartupResult& r, const std::filesystem::path& folder,
                       const MainWindowEntry& entry) {
  // The outer lambda refers to the entry and is used only during this call. The inner one copies
  // the callback, so it can be kept after the entry is gone. It keeps the heading as a bare
  // pointer, so pass a string literal. Without a callback the problem is dropped quietly.
  const auto reporter = [&entry](const char* heading) {
    return [report = entry.reportProblem, heading](const std::string& text) {
      if (report) report(text, heading);
    };
  };
  Apply(r, folder, form);
  CalendarTabs* calendarTabs = InstallCalendarTabs(form, r, folder, reporter("Calendar"));
  LinkCalendarToOtherTabs(form, *calendarTabs, [] { return tools::DiskSpaceLines(tools::FixedDrives()); });
  // The desk clock's information column follows the minute's sun and moon texts.
  InstallDeskClockInformation(form);
  InstallMoonDisplays(form, folder, reporter("Moon"));
  // Adapts a function that fills a string argument to a hook that returns one; if nothing is
  // written, the hook gives an empty string.
  form.statusHooks.starSignName = [](int year, int dayOfYear) {
    std::string sign;
    StarSignName(year, dayOfYear, sign);
    return sign;
  };
  tools::InstallTools(form, folder, entry.installTree);
  // Without a save callback the page is told false, the same answer as for a refused save.
  InstallOptionsPage(form, folder, [save = entry.saveAllSettings](bool silent) { return save && save(silent); });
  InstallHelpBackupControls(form, folder);
  tools::InstallToolsAfterCore(form, folder);
  InstallLocationDisplayOptions(form);
  feeds::InstallFeedsPages(form, folder, form.settings);
  if (entry.startWindow) entry.startWindow(r);
  const EventsInstalled events = InstallEvents(form, folder, r.locations.home, r.settings, reporter("Diary"));
  printing::LinkReportsToTabs(form, *events.events, events.diary);
  // form.reports must be set by now, so this cannot move ahead of the reports' install in Apply.
  // The callback is copied, as in the reporter above.
  form.reports->services.onMissingFile = [report = entry.reportProblem](const std::string& path) {
    if (report) report("The file \"" + path + "\" is missing.", "Reports");
  };
  InstallCalendarQuotations(form);
  InstallPlanets(form, r.locations.home, r.settings);
  // The status labels of the Astronomy, Calendar, Events and About tabs,
  // once those tabs are built.
  InstallStatusLabels(form);
}

}  // namespace orbisal
