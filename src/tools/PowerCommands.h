#pragma once

// Locking, logging off, suspending, restarting and turning off, asked of
// the session and power services (systemd-logind and the desktop's session
// manager in the program; a recording fake in tests). Every request is
// interactive: the services may ask for authorisation, and running
// programs may refuse a shut-down; nothing is ever forced.

#include <functional>
#include <string>

namespace orbisal::tools {

enum class PowerAction { kLock, kLogOff, kSwitchUser, kSuspend, kHibernate, kReboot, kPowerOff };

class PowerService {
 public:
  virtual ~PowerService() = default;
  // Whether the action can be asked for here (a hidden item otherwise).
  virtual bool Can(PowerAction action) = 0;
  // True when the service accepted the request.
  virtual bool Request(PowerAction action) = 0;
};

// A Yes/No question; true for Yes.
using AskYesNo = std::function<bool(const std::string& question)>;

inline constexpr const char* kTurnOffQuestion = "Are you sure you want to turn off your computer?";
inline constexpr const char* kRestartQuestion = "Are you sure you want to restart your computer?";
inline constexpr const char* kLogOffQuestion = "Are you sure you want to log off?";

// The exit the alarm clocks ask for by its old flags: 0 logs off, 2
// restarts, 1 and 8 power off; any other value does nothing.
bool ExitWindowsWithPrivilege(int flags, PowerService& power);
// Sleep, or hibernation when `hibernate`; false when the service cannot.
bool SuspendComputer(bool hibernate, PowerService& power);

// The menu commands. Turning off and restarting ask first when
// `promptOnRestart` is set; logging off always asks. A No makes no request.
bool TurnOffComputer(bool promptOnRestart, const AskYesNo& ask, PowerService& power);
bool RestartComputer(bool promptOnRestart, const AskYesNo& ask, PowerService& power);
bool LogOff(const AskYesNo& ask, PowerService& power);

}  // namespace orbisal::tools
