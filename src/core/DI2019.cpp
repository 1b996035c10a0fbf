// Program entry: one copy per user, the maintenance actions chosen at start,
// then the main form and its message loop.
#include "calendar/MonthPictures.h"
#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarLinks.h"
#include "core/diagnostics/Logs.h"
#include "core/diagnostics/Stop.h"
#include "core/gui/AstronomyStatusPanel.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/FileOperationsWindow.h"
#include "core/gui/FormStartupHost.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/SaveSettings.h"
#include "core/gui/PagesF.h"
#include "core/gui/TrayPictures.h"
#include "core/startup/RunFirst.h"
#include "core/startup/StartupSequence.h"
#include "core/system/Autostart.h"
#include "core/system/RegistryHelpers.h"
#include "core/system/WindowsVersion.h"
#include "displays/gui/DisplaysInstall.h"
#include "events/gui/EventsInstall.h"
#include "feeds/gui/FeedsInstall.h"
#include "locations/gui/LocationsInstall.h"
#include "planets/gui/PlanetsInstall.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/HeldKeysQuery.h"
#include "platform/qt/QuitOnSignal.h"
#include "platform/qt/SingleInstance.h"
#include "printing/link/ReportTabsLink.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "tools/SystemInfo.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/gui/ToolsInstall.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMessageBox>
#include <QScreen>

namespace {

using orbisal::EntryAction;
using orbisal::kProgramTitle;

// The start-up's values that the window and the main timer keep.
void Apply(const orbisal::StartupResult& r, const std::filesystem::path& folder, orbisal::TForm1& form) {
  const orbisal::Settings& s = r.settings;
  form.settings = s;
  form.selectedYear = r.selected.year;
  form.selectedMonth = r.selected.month;
  form.selectedDay = r.selected.day;
  form.setWindowTitle(QString::fromStdString(r.caption));
  form.startCount = s.StartCount;
  form.runAtStartup = s.RunAtStartup;
  form.oneClickOpen = s.OneClickOpen;
  form.autoCentre = s.AutoCentre;
  form.windowsVersionIndex = orbisal::GetWindowsVersion();
  form.writeRunAtStartValue = [] {
    const orbisal::FolderEnvironment env = orbisal::FolderEnvironment::FromProcess();
    orbisal::WriteAutostartEntry(orbisal::AutostartFolder(env.xdgConfigHome, env.home), env.executable, false);
  };
  form.SetVersionTexts(QString::fromStdString(r.about83), QString::fromStdString(r.help19));
  if (const auto about = orbisal::PathResolver(folder).Resolve("Backgrounds\\Orbisal 2001 About.JPG")) {
    const QImage picture(QString::fromStdString(about->string()));
    if (!picture.isNull()) form.SetAboutPicture(picture);
  }

  orbisal::MainTimerSettings& t = form.timerSettings;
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
  orbisal::InstallLocations(form, r, folder);
  orbisal::printing::InstallReports(form, r, folder);
}


int AskAndStoreSwitches(const std::filesystem::path& folder, const char* question, bool searches) {
  const auto answer = QMessageBox::question(nullptr, kProgramTitle, question,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (!orbisal::WriteStartSwitches(folder, searches, answer == QMessageBox::Yes)) {
    QMessageBox::warning(nullptr, kProgramTitle, "Your answer could not be stored in OR2018.INI.");
  }
  return 0;
}

int Restore(const std::filesystem::path& folder, const char* question, bool factory) {
  if (QMessageBox::warning(nullptr, kProgramTitle, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return 0;
  }
  orbisal::RestoreReport report =
      factory ? orbisal::RestoreFactorySettings(folder) : orbisal::RestoreDefaultLocations(folder);
  if (factory) {
    // The install values go too, so the next start is a first run again.
    orbisal::RegistryStore registry = orbisal::RegistryStore::ForCurrentUser();
    for (const orbisal::InstallValue& value : orbisal::kInstallValues) {
      if (registry.DeleteValue(orbisal::RegistryRoot::kLocalMachine, orbisal::kProgramRegistryKey, value.name) == 2) {
        report.failures.push_back(std::string("install value ") + value.name + ": " + registry.LastError());
      }
    }
  }
  const std::string text = orbisal::RestoreOutcomeText(
      report, factory ? orbisal::kFactoryRestoredText : orbisal::kLocationsRestoredText);
  QMessageBox::warning(nullptr, kProgramTitle, QString::fromStdString(text));
  return 0;
}

}  // namespace

namespace orbisal {

// The program's entry: decides whether the program starts at all, then
// creates the main form and runs the message loop.
int MainProgram(int argc, char** argv) {
  // An error that escapes a handler is reported and the program goes on.
  orbisal::OrbisalApplication app(argc, argv);
  QApplication::setApplicationName("orbisal");
  // The windows are laid out for an 11-pixel sans serif, the classic desktop
  // dialog size; the desktop's larger default would push every page's
  // controls past the fixed client area.
  QFont windowFont(QStringLiteral("Liberation Sans"));
  windowFont.setPixelSize(11);
  QApplication::setFont(windowFont);
  // Every window takes the program's icon, the message boxes shown before
  // the main window (the held keys, a running copy, a failed start) too.
  QApplication::setWindowIcon(orbisal::TrayPicture("NADICON"));
  // Closing the main window only hides it; the program ends by its Exit
  // command or with the session.
  QApplication::setQuitOnLastWindowClosed(false);
  orbisal::QuitOnTerminationSignals();

  const orbisal::StartParameter parameter =
      orbisal::ParseStartParameter(argc > 1 ? std::string_view(argv[1]) : std::string_view());

  // The single-instance lock comes before any file is touched.
  orbisal::SingleInstance instance;
  orbisal::OtherInstance other = orbisal::OtherInstance::None;
  switch (instance.ClaimInstance()) {
    case orbisal::SingleInstance::Claim::Primary: break;
    case orbisal::SingleInstance::Claim::OtherAnswered: other = orbisal::OtherInstance::Answered; break;
    case orbisal::SingleInstance::Claim::OtherSilent: other = orbisal::OtherInstance::Silent; break;
  }
  // Without its socket this copy runs, but a later start cannot bring it to
  // the front: said on stderr now, and in the run log once it is open.
  const std::string listenError = instance.ListenError().toStdString();
  if (!listenError.empty()) qWarning("Single instance: %s", listenError.c_str());
  const orbisal::HeldKeys keys =
      other == orbisal::OtherInstance::None ? orbisal::QueryHeldKeys() : orbisal::HeldKeys{};
  const orbisal::EntryDecision decision = orbisal::DecideEntry(parameter, other, keys);

  switch (decision.action) {
    case EntryAction::ShowRunning:
      return 0;
    case EntryAction::RunningMessage:
      if (!decision.message.empty()) {
        QMessageBox::warning(nullptr, kProgramTitle, QString::fromStdString(decision.message));
      }
      return 0;
    case EntryAction::AltAbort:
      QMessageBox::information(nullptr, kProgramTitle, QString::fromStdString(decision.message));
      return 0;
    default:
      break;
  }

  // The program works in its per-user folder; without one it cannot keep a
  // single setting or note, so it says why and does not start.
  const auto env = orbisal::FolderEnvironment::FromProcess();
  const std::filesystem::path folder = orbisal::UserProgramFolder(env);
  const orbisal::SeedResult seed = orbisal::SeedProgramFolder(orbisal::InstallTree(env), folder);
  // The registry stand-in is saved the same way as the program folder's files.
  orbisal::RemoveSaveTemporaries(orbisal::UserConfigFolder(env));
  if (!seed.ok) {
    QMessageBox::critical(nullptr, kProgramTitle, QString::fromStdString(seed.message));
    return 1;
  }

  switch (decision.action) {
    case EntryAction::AskStopDownloads:
      return AskAndStoreSwitches(folder, orbisal::kAskStopDownloadsText, false);
    case EntryAction::AskStopSearches:
      return AskAndStoreSwitches(folder, orbisal::kAskStopSearchesText, true);
    case EntryAction::FactoryRestore:
      return Restore(folder, orbisal::kAskFactoryRestoreText, true);
    case EntryAction::LocationsRestore:
      return Restore(folder, orbisal::kAskLocationsRestoreText, false);
    default:
      break;
  }

  orbisal::TForm1 form;
  orbisal::FormStartupHost host(form);
  orbisal::StopHandler errors(folder, host);
  app.SetErrorHandler([&errors](const std::exception& error) { errors.AppException(error); });
  orbisal::RegistryStore registry = orbisal::RegistryStore::ForCurrentUser();
  orbisal::StartupInputs inputs;
  inputs.programFolder = folder;
  inputs.executable = QCoreApplication::applicationFilePath().toStdString();
  inputs.parameter = parameter;
  inputs.firstView = [&](const orbisal::StartupResult& r) {
    Apply(r, folder, form);
    orbisal::CalendarTabs* calendarTabs = orbisal::InstallCalendarTabs(
        form, r, folder, [&errors](const std::string& text) { errors.ReportProblems({text}, "Calendar"); });
    orbisal::LinkCalendarToOtherTabs(form, *calendarTabs, [] {
      return orbisal::tools::DiskSpaceLines(orbisal::tools::FixedDrives());
    });
    // The desk clock's information column follows the minute's sun and moon texts.
    orbisal::InstallDeskClockInformation(form);
    orbisal::InstallMoonDisplays(form, folder,
                                 [&errors](const std::string& text) { errors.ReportProblems({text}, "Moon"); });
    form.statusHooks.starSignName = [](int year, int dayOfYear) {
      std::string sign;
      orbisal::StarSignName(year, dayOfYear, sign);
      return sign;
    };
    orbisal::tools::InstallTools(form, folder, orbisal::InstallTree(env));
    if (!listenError.empty()) orbisal::WriteRunLog("FormCreate: SINGLE INSTANCE NOT LISTENING, " + listenError);
    const orbisal::SaveAllPlaces places{folder, orbisal::AutostartFolder(env.xdgConfigHome, env.home), env.executable};
    orbisal::InstallOptionsPage(form, folder, [&form, &errors, &host, places, folder](bool silent) {
      const auto playSaveSound = [&host, &folder] {
        if (const auto snap = orbisal::PathResolver(folder).Resolve("Sounds\\SNAP.WAV")) {
          std::error_code ec;
          if (std::filesystem::is_regular_file(*snap, ec)) host.PlaySound(*snap);
        }
      };
      return orbisal::SaveAllSettingsOnDesktop(places, form.settings, errors, silent, playSaveSound).ok();
    });
    orbisal::InstallHelpBackupControls(form, folder);
    orbisal::tools::InstallToolsAfterCore(form, folder);
    orbisal::InstallLocationDisplayOptions(form);
    orbisal::feeds::InstallFeedsPages(form, folder, form.settings);
    QObject::connect(&instance, &orbisal::SingleInstance::ShowRequested, &form,
                     &orbisal::TForm1::ShowFromOtherInstance);
    // The window's first place: centred for its design width of 536.
    if (const QScreen* screen = form.screen()) {
      const QRect area = screen->geometry();
      form.PlaceWindow(area.x() + (area.width() - 536) / 2,
                       area.y() + (area.height() + form.screenYOffset - 480) / 2);
    }
    // Where no tray takes the icon yet, the main timer's re-add every 20
    // seconds is the later attempt; the start does not wait for it.
    form.trayIconAddedLate = !form.AddTrayIcon();
    std::array<orbisal::AlarmClockSlot, 4> alarms;
    for (std::size_t k = 1; k < r.settings.AlarmClocks.size(); ++k) alarms[k - 1] = r.settings.AlarmClocks[k];
    form.StartMainTimer(folder, alarms);
    const orbisal::EventsInstalled events =
        orbisal::InstallEvents(form, folder, r.locations.home, r.settings, [&errors](const std::string& text) {
          errors.ReportProblems({text}, "Diary");
        });
    orbisal::printing::LinkReportsToTabs(form, *events.events, events.diary);
    form.reports->services.onMissingFile = [&errors](const std::string& path) {
      errors.ReportProblems({"The file \"" + path + "\" is missing."}, "Reports");
    };
    orbisal::InstallCalendarQuotations(form);
    orbisal::InstallPlanets(form, r.locations.home, r.settings);
    // The status labels of the Astronomy, Calendar, Events and About tabs,
    // once those tabs are built.
    orbisal::InstallStatusLabels(form);
    form.SetActivePage(r.settings.StartPageIndex);
    // Without "Show at start-up" the program starts in the tray only.
    form.tabShowGuard = !r.showWindow && form.TrayAvailable();
    form.Details1Click();
  };
  const orbisal::StartupResult started = orbisal::RunStartupSequence(inputs, host, registry);
  // "Run once at start" means once: its entry goes at the next start.
  orbisal::ConsumeAutostartOnceEntry(orbisal::AutostartFolder(env.xdgConfigHome, env.home));
  if (started.stopped) return 1;
  if (!started.problems.empty()) errors.LogProblems(started.problems);
  // A welcome question answered Yes opens its page in the shown window.
  if (started.openPage >= 0) {
    form.SetActivePage(started.openPage);
    form.Details1Click();
  }
  // Every 21st start backs up the data.
  if (orbisal::PeriodicBackupDue(form.settings.StartCount)) {
    orbisal::TForm5& backup = orbisal::FileOperationsWindow(form, folder);
    backup.Select(orbisal::FileOperation::BackupToFolder);
    backup.Button2Click();
  }
  if (!orbisal::TerminationRequested()) QApplication::exec();
  // Every end once the main form exists (Exit, end of the session) has code 1.
  return 1;
}

}  // namespace orbisal

int main(int argc, char** argv) { return orbisal::MainProgram(argc, argv); }
