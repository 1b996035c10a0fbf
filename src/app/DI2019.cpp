// Program entry: one copy per user, the maintenance actions chosen at start,
// then the main form and its message loop.
#include "core/diagnostics/Logs.h"
#include "core/diagnostics/Stop.h"
#include "app/MainWindowInstall.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/FileOperationsWindow.h"
#include "core/gui/FormStartupHost.h"
#include "core/gui/SaveSettings.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/gui/StartProbe.h"
#include "core/gui/TrayPictures.h"
#include "core/startup/RunFirst.h"
#include "core/startup/StartupSequence.h"
#include "core/system/Autostart.h"
#include "core/system/RegistryHelpers.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/CaretBlink.h"
#include "platform/qt/FontConfigurationAhead.h"
#include "platform/qt/HeldKeysQuery.h"
#include "platform/qt/JpegReaderAhead.h"
#include "platform/qt/QuitOnSignal.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowFont.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orbisal::EntryAction;
using orbisal::kProgramTitle;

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
  // Read, and Qt's font database filled, while the program connects to the
  // display and reads its files; waited for before the main window's first
  // text.
  orbisal::FontConfigurationAhead fontConfiguration;
  // An error that escapes a handler is reported and the program goes on.
  orbisal::OrbisalApplication app(argc, argv);
  // The helper fills the application's font database: it ends first.
  const auto endFontHelper = qScopeGuard([&fontConfiguration] { fontConfiguration.Wait(); });
  // Qt has set the C locale from the environment; numbers the C library
  // writes or reads (ours, and those of the libraries underneath) keep "."
  // for the decimal point, as the program's files and addresses need.
  std::setlocale(LC_NUMERIC, "C");
  fontConfiguration.FillFontDatabase();
  // Loaded while the program reads its files; waited for before the
  // application goes.
  const orbisal::JpegReaderAhead jpegReader;
  QApplication::setApplicationName("orbisal");
  // The installed menu entry's name (data/desktop): on Wayland the window's
  // application id, by which the desktop finds the entry and its icon.
  QGuiApplication::setDesktopFileName("io.github.orbisal.Orbisal");
  QApplication::setFont(orbisal::ProgramWindowFont());
  // Every window takes the program's icon, the message boxes shown before
  // the main window (the held keys, a running copy, a failed start) too.
  QApplication::setWindowIcon(orbisal::DrawnTrayPicture("NADICON"));
  // Closing the main window only hides it; the program ends by its Exit
  // command or with the session.
  QApplication::setQuitOnLastWindowClosed(false);
  orbisal::QuitOnTerminationSignals();
  // An idle program wakes for nothing: not even a text cursor blinking on
  // with nobody at the keyboard.
  orbisal::StopCaretBlinkWhenIdle(app);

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

  fontConfiguration.Wait();
  // The core outlives the window, whose children hold parts of it.
  orbisal::ProgramCore core;
  orbisal::TForm1 form;
  // Off unless ORBISAL_PROBE asks for the start-up benchmark's instruments.
  orbisal::InstallStartProbe(form, {orbisal::kTabPageCount, [&form] { return form.ActivePageIndex(); },
                                    [&form](int page) { form.SetActivePage(page); },
                                    [&form](int page) -> QWidget* { return form.Sheet(page); }});
  orbisal::FormStartupHost host(form);
  orbisal::StopHandler errors(folder, host);
  app.SetErrorHandler([&errors](const std::exception& error) { errors.AppException(error); });
  orbisal::RegistryStore registry = orbisal::RegistryStore::ForCurrentUser();
  orbisal::StartupInputs inputs;
  inputs.programFolder = folder;
  inputs.executable = QCoreApplication::applicationFilePath().toStdString();
  inputs.parameter = parameter;
  inputs.firstView = [&](const orbisal::StartupResult& r) {
    if (!listenError.empty()) orbisal::WriteRunLog("FormCreate: SINGLE INSTANCE NOT LISTENING, " + listenError);
    orbisal::MainWindowEntry entry;
    entry.installTree = orbisal::InstallTree(env);
    entry.reportProblem = [&errors](const std::string& text, const std::string& heading) {
      errors.ReportProblems({text}, heading);
    };
    const orbisal::SaveAllPlaces places{folder, orbisal::AutostartFolder(env.xdgConfigHome, env.home), env.executable};
    entry.saveAllSettings = [&core, &errors, &host, places, folder](bool silent) {
      const auto playSaveSound = [&host, &folder] {
        if (const auto snap = orbisal::PathResolver(folder).Resolve("Sounds\\SNAP.WAV")) {
          std::error_code ec;
          if (std::filesystem::is_regular_file(*snap, ec)) host.PlaySound(*snap);
        }
      };
      return orbisal::SaveAllSettingsOnDesktop(places, core.settings, errors, silent, playSaveSound).ok();
    };
    entry.startWindow = [&](const orbisal::StartupResult& started) {
      QObject::connect(&instance, &orbisal::SingleInstance::ShowRequested, &form,
                       &orbisal::TForm1::ShowFromOtherInstance);
      // The window's first place: centred for its design width of 536.
      if (const QScreen* screen = form.screen()) {
        const QRect area = screen->geometry();
        form.PlaceWindow(area.x() + (area.width() - 536) / 2,
                         area.y() + (area.height() + form.ScreenYOffset() - 480) / 2);
      }
      // Where no tray takes the icon yet, the main timer's re-add every 20
      // seconds is the later attempt; the start does not wait for it.
      form.SetTrayIconAddedLate(!form.AddTrayIcon());
      std::array<orbisal::AlarmClockSlot, 4> alarms;
      for (std::size_t k = 1; k < started.settings.AlarmClocks.size(); ++k) {
        alarms[k - 1] = started.settings.AlarmClocks[k];
      }
      core.timer.Start(form, core, folder, alarms);
    };
    orbisal::InstallMainWindow(form, core, r, folder, entry);
    form.SetActivePage(r.settings.StartPageIndex);
    // Without "Show at start-up" the program starts in the tray only.
    form.SetTabShowGuard(!r.showWindow && form.TrayAvailable());
    form.Details1Click();
  };
  // The start's save of its settings (the start count) flushes a file to the
  // disk; the window's first picture does not wait for it.
  std::function<std::vector<std::string>()> startSave;
  inputs.saveLater = [&startSave](std::function<std::vector<std::string>()> save) { startSave = std::move(save); };
  const auto saveStartSettings = [&startSave, &errors] {
    if (!startSave) return;
    const std::vector<std::string> problems = std::exchange(startSave, nullptr)();
    if (!problems.empty()) errors.LogProblems(problems);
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
  // Every 21st start backs up the data, with this start's count saved.
  if (orbisal::PeriodicBackupDue(core.settings.StartCount)) {
    saveStartSettings();
    orbisal::TForm5& backup = orbisal::FileOperationsWindow(form, core, folder);
    backup.Select(orbisal::FileOperation::BackupToFolder);
    backup.Button2Click();
  }
  form.AfterFirstPaint(saveStartSettings);
  // A start in the tray paints no window: the tray takes the theme's icon,
  // and what waits for the first paint runs, as soon as the program waits
  // for events.
  if (!form.isVisible()) {
    QTimer::singleShot(0, &form, [&form] {
      form.UseThemedProgramIcon();
      form.RunAfterFirstPaint();
    });
  }
  if (!orbisal::TerminationRequested()) QApplication::exec();
  // An end before the first picture still leaves the count saved.
  saveStartSettings();
  // Every end once the main form exists (Exit, end of the session) has code 1.
  return 1;
}

}  // namespace orbisal

int main(int argc, char** argv) { return orbisal::MainProgram(argc, argv); }
