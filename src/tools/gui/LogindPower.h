#pragma once

// The power commands over D-Bus: systemd-logind for locking, sleeping,
// hibernating, restarting and powering off (every call interactive, so the
// system may ask for authorisation, and never forced), the desktop's
// session manager for logging off. A service that does not answer makes
// its items hidden.

#include <QDBusConnection>
#include <QString>

#include <memory>
#include <string>

#include "core/timer/AlarmClocks.h"
#include "tools/PowerCommands.h"

namespace orbisal::tools {

class LogindPower : public PowerService {
 public:
  explicit LogindPower(QDBusConnection system = QDBusConnection::systemBus(),
                       QDBusConnection session = QDBusConnection::sessionBus());
  bool Can(PowerAction action) override;
  bool Request(PowerAction action) override;

 private:
  bool LogindCan(const char* method);
  QDBusConnection system_;
  QDBusConnection session_;
};

// The alarm clocks' way of ending the session: the same power commands,
// by the old exit flags (ExitWindowsWithPrivilege), so an alarm asks just
// what a menu item would ask, and is never forced.
class PowerLoginManager : public LoginManager {
 public:
  explicit PowerLoginManager(std::shared_ptr<PowerService> power) : power_(std::move(power)) {}
  bool PowerOff(std::string& error) override;
  bool Hibernate(std::string& error) override;
  bool TerminateSession(std::string& error) override;

 private:
  static bool Sent(bool sent, std::string& error);
  std::shared_ptr<PowerService> power_;
};

}  // namespace orbisal::tools
