#include "tools/PowerCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbisal::tools {
namespace {

class RecordingPower : public PowerService {
 public:
  bool Can(PowerAction action) override { return action != PowerAction::kHibernate || canHibernate; }
  bool Request(PowerAction action) override {
    requests.push_back(action);
    return true;
  }
  bool canHibernate = false;
  std::vector<PowerAction> requests;
};

AskYesNo Answer(bool yes, std::vector<std::string>* asked) {
  return [yes, asked](const std::string& q) {
    asked->push_back(q);
    return yes;
  };
}

TEST(PowerCommands, AlarmExitFlagsMapToLogind) {
  const std::pair<int, std::vector<PowerAction>> cases[] = {
      {0, {PowerAction::kLogOff}}, {2, {PowerAction::kReboot}}, {1, {PowerAction::kPowerOff}},
      {8, {PowerAction::kPowerOff}}, {4, {}}, {-1, {}},
  };
  for (const auto& [flags, requests] : cases) {
    RecordingPower power;
    EXPECT_EQ(ExitWindowsWithPrivilege(flags, power), !requests.empty()) << flags;
    EXPECT_EQ(power.requests, requests) << flags;
  }
}

TEST(PowerCommands, NoMakesNoCall) {
  RecordingPower power;
  std::vector<std::string> asked;
  EXPECT_FALSE(TurnOffComputer(true, Answer(false, &asked), power));
  EXPECT_FALSE(RestartComputer(true, Answer(false, &asked), power));
  EXPECT_FALSE(LogOff(Answer(false, &asked), power));
  EXPECT_TRUE(power.requests.empty());
  EXPECT_EQ(asked, (std::vector<std::string>{kTurnOffQuestion, kRestartQuestion, kLogOffQuestion}));
}

TEST(PowerCommands, YesOrNoPromptGoesAhead) {
  RecordingPower power;
  std::vector<std::string> asked;
  EXPECT_TRUE(TurnOffComputer(false, Answer(false, &asked), power));
  EXPECT_TRUE(RestartComputer(true, Answer(true, &asked), power));
  EXPECT_TRUE(LogOff(Answer(true, &asked), power));
  EXPECT_EQ(power.requests,
            (std::vector<PowerAction>{PowerAction::kPowerOff, PowerAction::kReboot, PowerAction::kLogOff}));
  EXPECT_EQ(asked, (std::vector<std::string>{kRestartQuestion, kLogOffQuestion}));  // log off always asks
}

TEST(PowerCommands, HibernateOnlyWhereTheServiceCan) {
  RecordingPower power;
  EXPECT_FALSE(SuspendComputer(true, power));
  EXPECT_TRUE(SuspendComputer(false, power));
  power.canHibernate = true;
  EXPECT_TRUE(SuspendComputer(true, power));
  EXPECT_EQ(power.requests, (std::vector<PowerAction>{PowerAction::kSuspend, PowerAction::kHibernate}));
}

}  // namespace
}  // namespace orbisal::tools
