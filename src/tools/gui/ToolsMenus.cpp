#include "tools/gui/ToolsMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/system/WebAddress.h"
#include "tools/Launchers.h"
#include "tools/PowerCommands.h"
#include "tools/ProgramShortcuts.h"
#include "tools/SystemInfo.h"
#include "tools/SystemRoutines.h"

namespace orbisal::tools {

namespace {

std::string FindOnPath(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

// Opens the tray of the optical drive: Shift the second, Ctrl the third.
void EjectCDClick() {
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  SetCDDoor(keys & Qt::ShiftModifier ? HasCDDrive() : keys & Qt::ControlModifier ? GetCDDriveLetter() : FindCDDrive());
}

QAction* InsertBefore(QMenu* menu, QAction* before, const QString& caption) {
  auto* action = new QAction(caption, menu);
  menu->insertAction(before, action);
  return action;
}

}  // namespace

void CreateShortcut1Click(QWidget& owner) {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const auto applications = ApplicationsFolder(dataHome.toStdString(), QDir::homePath().toStdString());
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  const std::filesystem::path desktopFolder =
      QDir(desktop).exists() && desktop != QDir::homePath() ? std::filesystem::path(desktop.toStdString())
                                                            : std::filesystem::path();
  const ShortcutsWritten written = GenerateXPShortcuts(
      applications, QCoreApplication::applicationFilePath().toStdString(), desktopFolder);
  const QString text = QString::fromStdString(written.message).replace('\r', '\n');
  if (written.ok) QMessageBox::information(&owner, "Orbisal", text);
  else QMessageBox::warning(&owner, "Orbisal", text);
}

void InstallToolsMenus(TForm1& form, std::shared_ptr<PowerService> power) {
  QMenu* tray = form.PopupMenu1();
  QMenu* window = form.MainMenu1();
  const int screenHeight = form.screen() ? form.screen()->size().height() : 768;
  const bool optical = !OpticalDrives().empty();
  const ExecutableFinder find = FindOnPath;

  auto launch = [&form](const LauncherEntry& entry) {
    switch (entry.kind) {
      case LaunchKind::kProgram:
        if (const auto command = ResolveLauncher(entry, FindOnPath)) {
          QStringList arguments;
          for (const std::string& a : command->arguments) arguments << QString::fromStdString(a);
          QProcess::startDetached(QString::fromStdString(command->program), arguments);
        }
        break;
      case LaunchKind::kFolder:
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::homePath()));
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

  for (QMenu* menu : {tray, window}) {
    if (!menu) continue;
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    bool any = false;
    for (const LauncherEntry& entry : LauncherTable()) {
      const bool inThisMenu = menu == tray ? entry.trayItem != nullptr : entry.windowItem != nullptr;
      if (!inThisMenu || !LauncherShown(entry, find, screenHeight, optical)) continue;
      QAction* action = InsertBefore(menu, first, entry.caption);
      action->setObjectName(menu == tray ? entry.trayItem : entry.windowItem);
      QObject::connect(action, &QAction::triggered, &form, [launch, &entry] { launch(entry); });
      any = true;
    }
    if (any) menu->insertSeparator(first);
  }

  // "Create Shortcuts/URLs": the launcher entry again, with a desktop copy.
  for (const auto& [menu, name] : {std::pair{tray, "CreateShortcut1"}, std::pair{window, "CreateShortcut2"}}) {
    if (!menu) continue;
    QAction* before = nullptr;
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
  if (!tray || !power) return;
  QAction* first = tray->actions().isEmpty() ? nullptr : tray->actions().front();
  auto ask = [&form](const std::string& question) {
    return QMessageBox::question(&form, "Orbisal", QString::fromStdString(question)) == QMessageBox::Yes;
  };
  auto prompt = [&form] { return form.settings.PromptOnRestart; };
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
      {"RestartWindows3", "Restart Windows", PowerAction::kReboot,
       [power, ask, prompt] { RestartComputer(prompt(), ask, *power); }},
      {"TurnOffComputer3", "Turn Off Computer", PowerAction::kPowerOff,
       [power, ask, prompt] { TurnOffComputer(prompt(), ask, *power); }},
  };
  bool any = false;
  for (const Power& c : commands) {
    if ((c.tallOnly && screenHeight <= 600) || !power->Can(c.action)) continue;
    QAction* action = InsertBefore(tray, first, c.caption);
    action->setObjectName(c.name);
    QObject::connect(action, &QAction::triggered, &form, c.run);
    any = true;
  }
  if (any) tray->insertSeparator(first);
}

}  // namespace orbisal::tools
