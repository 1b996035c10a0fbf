#include "tools/gui/ToolsMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "core/gui/PagesF.h"
#include "tools/PowerCommands.h"

namespace orbisal::tools {
namespace {

class FakePower : public PowerService {
 public:
  bool Can(PowerAction action) override { return action == PowerAction::kPowerOff || action == PowerAction::kLock; }
  bool Request(PowerAction action) override {
    requests.push_back(action);
    return true;
  }
  std::vector<PowerAction> requests;
};

QAction* Find(QMenu* menu, const char* name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

TEST(ToolsMenus, ItemsShowByWhatTheSessionOffers) {
  TForm1 form;
  auto power = std::make_shared<FakePower>();
  InstallToolsMenus(form, power);
  QMenu* tray = form.PopupMenu1();
  ASSERT_NE(tray, nullptr);
  EXPECT_NE(Find(tray, "Explorer1"), nullptr);  // the home folder opens anywhere
  EXPECT_NE(Find(form.MainMenu1(), "Explorer2"), nullptr);
  EXPECT_NE(Find(tray, "LockComputer1"), nullptr);
  EXPECT_EQ(Find(tray, "HibernateComputer1"), nullptr);
  EXPECT_EQ(Find(tray, "RestartWindows3"), nullptr);
  QAction* turnOff = Find(tray, "TurnOffComputer3");
  ASSERT_NE(turnOff, nullptr);
  form.settings.PromptOnRestart = false;  // acts at once
  turnOff->trigger();
  EXPECT_EQ(power->requests, std::vector<PowerAction>{PowerAction::kPowerOff});
  // The program's own items stay at the end.
  EXPECT_EQ(tray->actions().back()->text(), "Exit");
}

}  // namespace
}  // namespace orbisal::tools

#include <QTest>

#include "support/TempDir.h"
#include "tools/gui/SnapshotKeys.h"

namespace orbisal::tools {
namespace {

TEST(SnapshotKeys, EscapeAloneHidesTheWindow) {
  testing::TempDir dir;
  TForm1 form;
  InstallSnapshotKeys(form, dir.path());
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(!form.isVisible() || form.isMinimized());  // minimised where no tray takes it
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Snapshots"));
}

}  // namespace
}  // namespace orbisal::tools

#include <QPushButton>

#include "core/pages/TabPages.h"
#include "tools/gui/HelpTab.h"

namespace orbisal::tools {
namespace {

TEST(HelpTab, HoldsItsButtons) {
  testing::TempDir dir;
  TForm1 form;
  InstallHelpTab(form, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  for (const char* name : {"JvImgBtn3", "JvImgBtn60", "JvImgBtn55", "JvImgBtn56", "JvImgBtn57", "JvImgBtn53", "JvBitBtn34"})
    EXPECT_NE(sheet->findChild<QPushButton*>(name), nullptr) << name;
  QCoreApplication::processEvents();
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) form.grab().save(QString(folder) + "/help-tab.png");
}

}  // namespace
}  // namespace orbisal::tools

#include "tools/gui/ToolsInstall.h"

namespace orbisal::tools {
namespace {

TEST(ToolsInstall, TheConvertTabFitsItsPage) {
  testing::TempDir dir;
  TForm1 form;
  form.startCount = 5;  // not a first start: no launcher entry is written
  InstallTools(form, std::filesystem::path(ORBISAL_SHIPPED_DATA), std::filesystem::path(ORBISAL_SHIPPED_DATA));
  form.SetActivePage(static_cast<int>(TabPageIndex::Convert));
  form.show();
  QCoreApplication::processEvents();
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) form.grab().save(QString(folder) + "/convert-in-form.png");
}

}  // namespace
}  // namespace orbisal::tools
