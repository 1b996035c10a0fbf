#include "core/gui/OptionsPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QPushButton>
#include <QWheelEvent>

#include "core/settings/SaveAll.h"
#include "core/settings/SettingsFiles.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::TempDir;

class SavingEffects : public OptionsEffects {
 public:
  explicit SavingEffects(SaveAllPlaces places, Settings& settings) : places_(std::move(places)), settings_(settings) {}
  bool SaveAllSettings(bool) override { return orbisal::SaveAllSettings(places_, settings_).ok(); }

 private:
  SaveAllPlaces places_;
  Settings& settings_;
};

bool FolderEmpty(const std::filesystem::path& folder) {
  return std::filesystem::directory_iterator(folder) == std::filesystem::directory_iterator();
}

// Each switch changes its setting at once and nothing is written until the
// save; after the save a fresh read of the files gives the same boxes.
TEST(OptionsPage, SwitchesChangeTheirSettingAndTheSaveKeepsThem) {
  TempDir dir;
  const SaveAllPlaces places{dir.path() / "program", dir.path() / "autostart", "/usr/bin/orbisal"};
  std::filesystem::create_directories(places.programFolder / "Data");
  std::filesystem::create_directories(places.autostartFolder);

  Settings settings;
  SavingEffects effects(places, settings);
  OptionsTab tab(settings, effects);
  OptionsPage page(tab);
  // Alternate switches on, so the saved state is not all one way.
  bool on = true;
  for (const OptionSwitch& option : OptionSwitches()) {
    SCOPED_TRACE(option.control);
    QCheckBox* box = page.Switch(option.control);
    ASSERT_NE(box, nullptr);
    if (on) {
      if (box->isHidden()) {
        tab.SwitchClicked(option, true);  // a box set from its setting only
      } else {
        box->click();
      }
      EXPECT_TRUE(option.get(settings));
    }
    on = !on;
  }
  page.DistanceBox->setCurrentIndex(3);
  emit page.DistanceBox->activated(3);
  EXPECT_EQ(settings.DistanceUnit, 3);
  EXPECT_TRUE(FolderEmpty(places.programFolder / "Data"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(places.programFolder),
                          std::filesystem::directory_iterator()),
            1);  // Data only

  page.BitBtnApply2010->click();
  Settings reread;
  ReadSettingsFiles(places.programFolder, reread);
  OptionsTab freshTab(reread, effects);
  OptionsPage fresh(freshTab);
  for (const OptionSwitch& option : OptionSwitches()) {
    EXPECT_EQ(fresh.Switch(option.control)->isChecked(), page.Switch(option.control)->isChecked()) << option.control;
  }
  EXPECT_EQ(fresh.DistanceBox->currentIndex(), 3);
}

TEST(OptionsPage, ChosenUserSoundShowsInTheChimeBox) {
  Settings settings;
  OptionsEffects effects;
  OptionsTab tab(settings, effects);
  OptionsPage page(tab);
  EXPECT_FALSE(page.SoundButton->isEnabled());
  page.ChimeComboBox->setCurrentIndex(3);
  emit page.ChimeComboBox->activated(3);
  EXPECT_TRUE(page.SoundButton->isEnabled());
  page.ChimeComboBox->setCurrentIndex(0);
  page.chooseSoundFile = [] { return std::string("/tmp/gong.wav"); };
  page.SoundButton->click();
  EXPECT_EQ(settings.ChimeChoice, 3);
  EXPECT_EQ(page.ChimeComboBox->currentIndex(), 3);
}

// A wheel turn over a list box the pointer merely crosses leaves the setting
// alone (it scrolls the page); once the box has the focus the wheel works.
TEST(OptionsPage, WheelOverAnUnfocusedListKeepsItsChoice) {
  Settings settings;
  OptionsEffects effects;
  OptionsTab tab(settings, effects);
  OptionsPage page(tab);
  page.resize(576, 400);
  page.show();
  page.PageShown();
  page.DistanceBox->setCurrentIndex(1);
  const auto turn = [&page] {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, page.DistanceBox->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(page.DistanceBox, &wheel);
  };
  turn();
  EXPECT_EQ(page.DistanceBox->currentIndex(), 1);
  EXPECT_EQ(page.DistanceBox->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace orbisal
