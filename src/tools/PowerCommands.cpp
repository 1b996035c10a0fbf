#include "tools/PowerCommands.h"

namespace orbisal::tools {

namespace {

bool RequestIfAble(PowerAction action, PowerService& power) { return power.Can(action) && power.Request(action); }

}  // namespace

bool ExitWindowsWithPrivilege(int flags, PowerService& power) {
  switch (flags) {
    case 0: return RequestIfAble(PowerAction::kLogOff, power);
    case 2: return RequestIfAble(PowerAction::kReboot, power);
    case 1:
    case 8: return RequestIfAble(PowerAction::kPowerOff, power);
    default: return false;
  }
}

bool SuspendComputer(bool hibernate, PowerService& power) {
  return RequestIfAble(hibernate ? PowerAction::kHibernate : PowerAction::kSuspend, power);
}

bool TurnOffComputer(bool promptOnRestart, const AskYesNo& ask, PowerService& power) {
  if (promptOnRestart && !ask(kTurnOffQuestion)) return false;
  return RequestIfAble(PowerAction::kPowerOff, power);
}

bool RestartComputer(bool promptOnRestart, const AskYesNo& ask, PowerService& power) {
  if (promptOnRestart && !ask(kRestartQuestion)) return false;
  return RequestIfAble(PowerAction::kReboot, power);
}

bool LogOff(const AskYesNo& ask, PowerService& power) {
  if (!ask(kLogOffQuestion)) return false;
  return RequestIfAble(PowerAction::kLogOff, power);
}

}  // namespace orbisal::tools
