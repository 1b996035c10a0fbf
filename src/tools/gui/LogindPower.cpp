#include "tools/gui/LogindPower.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace orbisal::tools {

namespace {

constexpr const char* kLogind = "org.freedesktop.login1";
constexpr const char* kLogindPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";
constexpr const char* kGnomeSession = "org.gnome.SessionManager";
constexpr const char* kKdeShutdown = "org.kde.Shutdown";

bool HasService(const QDBusConnection& bus, const char* name) {
  const QDBusConnectionInterface* names = bus.interface();
  return names && names->isServiceRegistered(name).value();
}

}  // namespace

LogindPower::LogindPower(QDBusConnection system, QDBusConnection session)
    : system_(std::move(system)), session_(std::move(session)) {}

bool LogindPower::LogindCan(const char* method) {
  QDBusInterface manager(kLogind, kLogindPath, kManager, system_);
  // Asked while the menus are built: a bus that does not answer must not
  // hold up the start for long.
  manager.setTimeout(1000);
  const QDBusReply<QString> reply = manager.call(method);
  // "challenge" means the system will ask for authorisation first.
  return reply.isValid() && (reply.value() == "yes" || reply.value() == "challenge");
}

bool LogindPower::Can(PowerAction action) {
  switch (action) {
    case PowerAction::kLock: return HasService(system_, kLogind);
    case PowerAction::kLogOff: return HasService(session_, kGnomeSession) || HasService(session_, kKdeShutdown);
    case PowerAction::kSwitchUser: return false;  // offered by the display manager, not asked here
    case PowerAction::kSuspend: return LogindCan("CanSuspend");
    case PowerAction::kHibernate: return LogindCan("CanHibernate");
    case PowerAction::kReboot: return LogindCan("CanReboot");
    case PowerAction::kPowerOff: return LogindCan("CanPowerOff");
  }
  return false;
}

bool LogindPower::Request(PowerAction action) {
  QDBusInterface manager(kLogind, kLogindPath, kManager, system_);
  const bool interactive = true;
  QDBusMessage reply;
  switch (action) {
    case PowerAction::kLock: {
      const QByteArray session = qgetenv("XDG_SESSION_ID");
      if (session.isEmpty()) return false;
      reply = manager.call("LockSession", QString::fromLocal8Bit(session));
      break;
    }
    case PowerAction::kLogOff:
      if (HasService(session_, kGnomeSession)) {
        // 0: the desktop's own log-off dialog, nothing forced.
        QDBusInterface gnome(kGnomeSession, "/org/gnome/SessionManager", kGnomeSession, session_);
        reply = gnome.call("Logout", 0u);
      } else {
        QDBusInterface kde(kKdeShutdown, "/Shutdown", kKdeShutdown, session_);
        reply = kde.call("logout");
      }
      break;
    case PowerAction::kSwitchUser: return false;
    case PowerAction::kSuspend: reply = manager.call("Suspend", interactive); break;
    case PowerAction::kHibernate: reply = manager.call("Hibernate", interactive); break;
    case PowerAction::kReboot: reply = manager.call("Reboot", interactive); break;
    case PowerAction::kPowerOff: reply = manager.call("PowerOff", interactive); break;
  }
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool PowerLoginManager::Sent(bool sent, std::string& error) {
  error = sent ? std::string() : "the session's services did not accept the request";
  return sent;
}

bool PowerLoginManager::PowerOff(std::string& error) { return Sent(ExitWindowsWithPrivilege(8, *power_), error); }

bool PowerLoginManager::Hibernate(std::string& error) { return Sent(SuspendComputer(true, *power_), error); }

bool PowerLoginManager::TerminateSession(std::string& error) {
  return Sent(ExitWindowsWithPrivilege(0, *power_), error);
}

}  // namespace orbisal::tools
