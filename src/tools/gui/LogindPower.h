#pragma once

// The power commands over D-Bus: systemd-logind for locking, sleeping,
// hibernating, restarting and powering off (every call interactive, so the
// system may ask for authorisation, and never forced), the desktop's
// session manager for logging off. A service that does not answer makes
// its items hidden.

#include <QDBusConnection>
#include <QString>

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

}  // namespace orbisal::tools
