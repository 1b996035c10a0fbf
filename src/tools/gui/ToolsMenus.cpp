/*
 * Fills the tray menu and the window menu and carries out what their items do. InstallToolsMenus
 * runs once per form: it puts launcher entries ahead of what each menu already holds, then the
 * screen saver and shortcut items, then the power commands if a power service was given. Launcher
 * clicks go by the entry's kind to StartLauncher, ExploreFolder, the web opener or the disc tray.
 * Items meant for tall screens are gathered in one shared list, and a single callback shows or
 * hides them whenever a screen changes.
 */
#include "tools/gui/ToolsMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <tuple>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/settings/Settings.h"
#include "core/system/WebAddress.h"
#include "platform/qt/ScreenSaver.h"
#include "tools/Launchers.h"
#include "tools/PowerCommands.h"
#include "tools/ProgramShortcuts.h"
#include "tools/SystemInfo.h"
#include "tools/SystemRoutines.h"

namespace orbisal::tools {

namespace {

// Gives an empty string when the program isn't found, since findExecutable then returns an empty
// QString.
std::string FindOnPath(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

// Opens the tray of the optical drive: Shift the second, Ctrl the third.
void EjectCDClick() {
  // Asks for the keys held down at this moment; the state kept from the last event may be stale by
  // the time the menu item runs. Shift is tested first, so Shift and Ctrl together count as Shift.
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  SetCDDoor(keys & Qt::ShiftModifier ? HasCDDrive() : keys & Qt::ControlModifier ? GetCDDriveLetter() : FindCDDrive());
}

// The menu owns the new action. With a null `before` the action goes to the end, and repeated
// calls with the same `before` keep the order of the calls.
QAction* InsertBefore(QMenu* menu, QAction* before, const QString& caption) {
  auto* action = new QAction(caption, menu);
  menu->insertAction(before, action);
  return action;
}

// Any height above this is a tall screen.
constexpr int kTallScreen = 768;

// Runs `follow` whenever a screen changes its size or the window moves to
// another screen (the main timer's every-tick pass, without polling).
void FollowScreenHeight(TForm1& form, const std::function<void()>& follow) {
  // `follow` is copied into each connection, and `form` as the context object ends the connections
  // when the window is destroyed.
  auto watch = [&form, follow](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &form, follow);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  // A screen plugged in later gets the same watch, as the signal hands the new screen to it.
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &form, watch);
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &form, follow);
}

}  // namespace

bool StartLauncher(const LauncherEntry& entry) {
  const auto command = ResolveLauncher(entry, FindOnPath);
  if (!command) return false;
  QStringList arguments;
  for (const std::string& a : command->arguments) arguments << QString::fromStdString(a);
  // Started detached, so the program goes on running after this one quits. The result is false
  // also when a program was found but could not be started.
  return QProcess::startDetached(QString::fromStdString(command->program), arguments);
}

bool ExploreFolder(const std::string& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
}

bool SetDateTime1Click() {
  // The lookup goes by caption, so this text must match the table's entry exactly; without a match
  // the result is false.
  const LauncherEntry* entry = FindLauncher("Set Date/Time ...");
  return entry && StartLauncher(*entry);
}

// The limit itself is not tall: 600 gives false, 601 gives true.
bool TallScreenItemShown(int screenHeight) { return screenHeight > 600; }

void ActivateScreenSaverClick(TForm1& form) {
  if (QAction* prevent = form.PreventScreenSaver1Item(); prevent && prevent->isChecked()) form.PreventScreenSaver1Click();
  ScreenSaver::SetActive(true);
}

void CreateShortcut1Click(QWidget& owner) {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const auto applications = ApplicationsFolder(dataHome.toStdString(), QDir::homePath().toStdString());
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // Qt gives the home folder where no separate desktop folder is set up, so that answer is turned
  // into an empty path and no shortcut lands loose in the home folder.
  const std::filesystem::path desktopFolder =
      QDir(desktop).exists() && desktop != QDir::homePath() ? std::filesystem::path(desktop.toStdString())
                                                            : std::filesystem::path();
  const ShortcutsWritten written = GenerateXPShortcuts(
      applications, QCoreApplication::applicationFilePath().toStdString(), desktopFolder);
  const QString text = QString::fromStdString(written.message).replace('\r', '\n');
  if (written.ok) QMessageBox::information(&owner, "Orbisal", text);
  else QMessageBox::warning(&owner, "Orbisal", text);
}

// `settings` is kept by reference for later clicks and must outlive the menu items; `power` is
// shared with them. A null `power` leaves out the power commands, and a null menu is skipped.
void InstallToolsMenus(TForm1& form, const Settings& settings, std::shared_ptr<PowerService> power) {
  QMenu* tray = form.PopupMenu1();
  QMenu* window = form.MainMenu1();
  const bool optical = !OpticalDrives().empty();
  const ExecutableFinder find = FindOnPath;

  auto launch = [&form](const LauncherEntry& entry) {
    switch (entry.kind) {
      case LaunchKind::kProgram:
        StartLauncher(entry);
        break;
      case LaunchKind::kFolder:
        ExploreFolder(QDir::homePath().toStdString());
        break;
      case LaunchKind::kWeb: {
        DesktopWebOpener opener(&form);
        OpenWebSite(kSearchEngineAddress, {}, opener);
        break;
      }
      case LaunchKind::kEjectCd:
        EjectCDClick();
        break;
    }
  };

  // The items that only a tall screen shows come and go with the screen's
  // height; the rest are decided once, by what is installed.
  auto tallOnly = std::make_shared<std::vector<QPointer<QAction>>>();
  for (QMenu* menu : {tray, window}) {
    if (!menu) continue;
    // Taken before anything is inserted, so the new items stand above the old ones in the table's
    // order.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    bool any = false;
    for (const LauncherEntry& entry : LauncherTable()) {
      const bool inThisMenu = menu == tray ? entry.trayItem != nullptr : entry.windowItem != nullptr;
      // A fixed height is passed instead of the screen's own, so a low screen at the start doesn't
      // drop an entry for good; `follow` hides it instead.
      if (!inThisMenu || !LauncherShown(entry, find, kTallScreen, optical)) continue;
      QAction* action = InsertBefore(menu, first, entry.caption);
      action->setObjectName(menu == tray ? entry.trayItem : entry.windowItem);
      // The handler holds a reference to the entry, so the table must last as long as the menu
      // items.
      QObject::connect(action, &QAction::triggered, &form, [launch, &entry] { launch(entry); });
      // Held as a QPointer, which turns null if the menu deletes the action; `follow` checks for
      // that.
      if (entry.tallScreenOnly) tallOnly->push_back(action);
      any = true;
    }
    if (any) menu->insertSeparator(first);
  }

  // "Activate Screen Saver" beside "Prevent Screen Saver": a screen saver
  // held off by the program is let go first, then the desktop starts it.
  if (ScreenSaver::Available()) {
    for (const auto& [menu, name, prevent] :
         {std::tuple{tray, "ActivateScreenSaver", form.PreventScreenSaver1Item()},
          std::tuple{window, "ActivateScreenSaver1", form.PreventScreenSaver2Item()}}) {
      if (!menu) continue;
      QAction* action = InsertBefore(menu, prevent, "Activate Screen Saver");
      action->setObjectName(name);
      QObject::connect(action, &QAction::triggered, &form, [&form] { ActivateScreenSaverClick(form); });
    }
  }

  // "Create Shortcuts/URLs": the launcher entry again, with a desktop copy.
  for (const auto& [menu, name] : {std::pair{tray, "CreateShortcut1"}, std::pair{window, "CreateShortcut2"}}) {
    if (!menu) continue;
    QAction* before = nullptr;
    // Stops at the first of the two captions; with neither present the new item goes to the end of
    // the menu.
    for (QAction* a : menu->actions())
      if (a->text() == "Reset TaskBar Icon" || a->text() == kProgramTitle) {
        before = a;
        break;
      }
    QAction* action = InsertBefore(menu, before, "Create Shortcuts/URLs");
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &form, [&form] { CreateShortcut1Click(form); });
  }

  // The power commands, asked of the session's services.
  auto follow = [&form, tallOnly] {
    // Without a screen the height counts as 768, which is over 600, so the items show.
    const int height = form.screen() ? form.screen()->size().height() : kTallScreen;
    for (QAction* action : *tallOnly)
      if (action) action->setVisible(TallScreenItemShown(height));
  };
  // Connected before the power commands exist, which works because `follow` shares the list and
  // sees actions added to it later.
  FollowScreenHeight(form, follow);
  if (!power) {
    // The early return needs its own call, or the launcher items would keep their default
    // visibility until a screen changed.
    follow();
    return;
  }
  auto ask = [&form](const std::string& question) {
    return QMessageBox::question(&form, "Orbisal", QString::fromStdString(question)) == QMessageBox::Yes;
  };
  // Read at each click, so a changed setting counts without building the menus again.
  auto prompt = [&settings] { return settings.PromptOnRestart; };
  struct Power {
    const char* name;
    const char* caption;
    PowerAction action;
    std::function<void()> run;
    bool tallOnly = false;
  };
  const Power commands[] = {
      {"LockComputer1", "Lock Computer", PowerAction::kLock, [power] { power->Request(PowerAction::kLock); }},
      {"LogOff1", "Log Off", PowerAction::kLogOff, [power, ask] { LogOff(ask, *power); }},
      {"HibernateComputer1", "Hibernate Computer", PowerAction::kHibernate,
       [power] { SuspendComputer(true, *power); }, true},
      {"EnterSleepMode1", "Enter Sleep Mode", PowerAction::kSuspend, [power] { SuspendComputer(false, *power); }},
      {"RestartWindows3", "Restart", PowerAction::kReboot,
       [power, ask, prompt] { RestartComputer(prompt(), ask, *power); }},
      {"TurnOffComputer3", "Turn Off Computer", PowerAction::kPowerOff,
       [power, ask, prompt] { TurnOffComputer(prompt(), ask, *power); }},
  };
  if (tray) {
    // Read afresh, as the launchers now lead the menu: the power commands end up above them.
    QAction* first = tray->actions().isEmpty() ? nullptr : tray->actions().front();
    bool any = false;
    for (const Power& c : commands) {
      if (!power->Can(c.action)) continue;
      QAction* action = InsertBefore(tray, first, c.caption);
      action->setObjectName(c.name);
      // The connection copies `run`, so it doesn't matter that `commands` ends with this function.
      QObject::connect(action, &QAction::triggered, &form, c.run);
      if (c.tallOnly) tallOnly->push_back(action);
      any = true;
      // "Switch User" after "Log Off", where the display manager offers it.
      if (c.action == PowerAction::kLogOff) {
        // Resolved here only to decide whether the item appears; the click resolves it again. It
        // sits inside the loop after the `Can` check, so without "Log Off" there is no "Switch
        // User".
        if (const auto command = ResolveLauncher(SwitchUserLauncher(), FindOnPath)) {
          QAction* switchUser = InsertBefore(tray, first, "Switch User");
          switchUser->setObjectName("SwitchUser1");
          QObject::connect(switchUser, &QAction::triggered, &form, [] { StartLauncher(SwitchUserLauncher()); });
        }
      }
    }
    if (any) tray->insertSeparator(first);
  }
  // The window menu's copies of "Restart" and "Turn Off Computer",
  // before the program's own items.
  if (window) {
    QAction* before = nullptr;
    for (QAction* a : window->actions())
      if (a->text() == kProgramTitle) {
        before = a;
        break;
      }
    bool any = false;
    for (const Power& c : commands) {
      // A null name leaves the command out of this menu. The names differ from the tray's, so a
      // lookup by object name can tell the copies apart.
      const char* name = c.action == PowerAction::kReboot     ? "RestartWindows1"
                         : c.action == PowerAction::kPowerOff ? "TurnOffComputer1"
                                                              : nullptr;
      if (!name || !power->Can(c.action)) continue;
      QAction* action = InsertBefore(window, before, c.caption);
      action->setObjectName(name);
      QObject::connect(action, &QAction::triggered, &form, c.run);
      any = true;
    }
    if (any) window->insertSeparator(before);
  }
  // Sets the first visibility once the list is complete, "Hibernate Computer" included.
  follow();
}

}  // namespace orbisal::tools
