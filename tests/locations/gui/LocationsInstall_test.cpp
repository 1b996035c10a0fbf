#include "locations/gui/LocationsInstall.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "core/settings/Settings.h"

namespace orbisal {
namespace {

// The Options tab's daylight-saving mode and degrees-and-minutes switch
// write their settings and have the home described afresh each time;
// "Manual" is kept as "Automatic".
TEST(LocationDisplayGroup, WritesTheModeAndTheCoordinateFormAndTellsEachChange) {
  Settings s;
  s.DaylightRule = 2;
  int changes = 0;
  QGroupBox* group = LocationDisplayGroup(s, [&changes] { ++changes; });
  auto* daylight = group->findChild<QComboBox*>("DaylightCombo");
  auto* dms = group->findChild<QCheckBox*>("DMS_CheckBox");
  ASSERT_NE(daylight, nullptr);
  ASSERT_NE(dms, nullptr);
  EXPECT_EQ(daylight->currentText().toStdString(), "None");
  struct Case {
    int index, rule;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{1, 0}}) {
    emit daylight->activated(c.index);
    EXPECT_EQ(s.DaylightRule, c.rule) << c.index;
  }
  dms->setChecked(true);
  EXPECT_TRUE(s.ShowDegreesMinutes);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(group->findChild<QPushButton*>("AtomicClockButton"), nullptr);  // only with somewhere to go
  delete group;
}

// The Options tab's "Atomic Clock Synchronizer" button opens the sync window.
TEST(LocationDisplayGroup, TheAtomicClockButtonOpensTheSyncWindow) {
  Settings s;
  int opened = 0;
  QGroupBox* group = LocationDisplayGroup(s, [] {}, nullptr, [&opened] { ++opened; });
  auto* sync = group->findChild<QPushButton*>("AtomicClockButton");
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->toolTip().toStdString(), "Atomic Clock Synchronizer");
  sync->click();
  EXPECT_EQ(opened, 1);
  delete group;
}

}  // namespace
}  // namespace orbisal
