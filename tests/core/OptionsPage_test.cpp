#include "core/gui/OptionsPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "core/settings/SaveAll.h"
#include "platform/qt/SharedPrimitiveStyle.h"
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

// Each show takes the statistics picker's date again, but only once the page
// has been painted: the settings' followers hear of it after that.
TEST(OptionsPage, TheStatisticsDateIsTakenAfterThePageIsPainted) {
  struct Recording : OptionsEffects {
    std::vector<std::string>* heard = nullptr;
    void SettingsChanged(const Settings&) override { heard->push_back("settings"); }
  };
  struct PaintWatch : QObject {
    std::vector<std::string>* heard = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) heard->push_back("paint");
      return false;
    }
  };
  std::vector<std::string> heard;
  Settings settings;
  settings.StatisticsChosenDate = EncodeDate(2026, 3, 1);
  Recording effects;
  effects.heard = &heard;
  OptionsTab tab(settings, effects);
  OptionsPage page(tab);
  page.resize(576, 400);
  page.show();
  for (int turn = 0; turn < 20; ++turn) QApplication::processEvents();
  {
    const QSignalBlocker block(page.DateTimePicker2);
    page.DateTimePicker2->setDate(QDate(2026, 7, 4));
  }
  PaintWatch watch;
  watch.heard = &heard;
  page.installEventFilter(&watch);
  heard.clear();
  page.update();
  page.PageShown();
  page.PageShown();  // shown twice before a paint: taken once
  EXPECT_EQ(settings.StatisticsChosenDate, EncodeDate(2026, 3, 1));
  for (int turn = 0; turn < 50 && std::find(heard.begin(), heard.end(), "settings") == heard.end(); ++turn)
    QApplication::processEvents();
  EXPECT_EQ(settings.StatisticsChosenDate, EncodeDate(2026, 7, 4));
  ASSERT_EQ(std::count(heard.begin(), heard.end(), "settings"), 1);
  EXPECT_EQ(heard.front(), "paint");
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

// The switches and round buttons share their indicators' drawing: the page
// looks as drawn with the application's own style, whichever are checked.
TEST(OptionsPage, SharedIndicatorsLookAsTheApplicationsOwn) {
  Settings settings;
  OptionsEffects effects;
  OptionsTab tab(settings, effects);
  OptionsPage page(tab);
  page.resize(576, 900);
  page.show();
  QApplication::processEvents();
  auto* shared = page.findChild<SharedPrimitiveStyle*>();
  ASSERT_NE(shared, nullptr);
  const auto shot = [&page] {
    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    page.render(&image);
    return image;
  };
  std::vector<QWidget*> indicators;
  for (const OptionSwitch& option : OptionSwitches()) indicators.push_back(page.Switch(option.control));
  indicators.push_back(page.CurrentdateButton1);
  indicators.push_back(page.CurrentDateButton2);
  const auto styled = [&](QStyle* style) {
    for (QWidget* widget : indicators) widget->setStyle(style);
  };
  for (const bool alternate : {false, true}) {
    SCOPED_TRACE(alternate);
    if (alternate) {
      bool on = true;
      for (const OptionSwitch& option : OptionSwitches()) {
        page.Switch(option.control)->setChecked(on);
        on = !on;
      }
      page.CurrentDateButton2->setChecked(true);
    }
    styled(shared);
    const QImage sharing = shot();
    styled(QApplication::style());
    EXPECT_TRUE(shot() == sharing);
  }
  EXPECT_GT(shared->Copied(), 0);
}

// A section another part of the program adds, as the installers do.
QGroupBox* AddedSection() {
  auto* group = new QGroupBox("Added Section");
  group->setObjectName("AddedSection");
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(new QLabel("A line of the added section"));
  return group;
}

// The page's first show lays every section out where it belongs and shows
// those in view at once; the others follow its first paint, and the page then
// lies and looks as one shown whole from the start, scrolled to any place.
TEST(OptionsPage, SectionsOutOfViewFollowTheFirstPaintWhereTheyBelong) {
  Settings settings;
  OptionsEffects effects;
  OptionsTab tab(settings, effects);
  OptionsPage whole(tab);
  whole.AddSection(AddedSection());
  OptionsPage held(tab);
  held.HoldSectionsOutOfView();
  held.AddSection(AddedSection());  // added after the hold, before the show
  for (OptionsPage* page : {&whole, &held}) {
    page->resize(576, 400);
    page->show();
  }
  QScrollArea* wholeArea = whole.findChild<QScrollArea*>();
  QScrollArea* heldArea = held.findChild<QScrollArea*>();
  const auto sections = [](QScrollArea* area) {
    return area->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  };
  ASSERT_EQ(sections(heldArea).size(), sections(wholeArea).size());
  // Shown, before any paint: every section where it belongs, the page as long.
  EXPECT_EQ(heldArea->verticalScrollBar()->maximum(), wholeArea->verticalScrollBar()->maximum());
  EXPECT_GT(heldArea->verticalScrollBar()->maximum(), 0);
  for (qsizetype k = 0; k < sections(heldArea).size(); ++k) {
    EXPECT_EQ(sections(heldArea)[k]->geometry(), sections(wholeArea)[k]->geometry()) << k;
  }
  EXPECT_TRUE(held.findChild<QWidget*>("CalendarGroup")->isVisible());
  EXPECT_FALSE(held.findChild<QWidget*>("AddedSection")->isVisible());
  // Painted: the rest follows.
  for (int turn = 0; turn < 50 && !held.findChild<QWidget*>("AddedSection")->isVisible(); ++turn) {
    QApplication::processEvents();
  }
  QApplication::processEvents();
  const QList<QWidget*> wholeWidgets = whole.findChildren<QWidget*>();
  const QList<QWidget*> heldWidgets = held.findChildren<QWidget*>();
  ASSERT_EQ(heldWidgets.size(), wholeWidgets.size());
  for (qsizetype k = 0; k < heldWidgets.size(); ++k) {
    SCOPED_TRACE(heldWidgets[k]->objectName().toStdString());
    EXPECT_EQ(heldWidgets[k]->isVisible(), wholeWidgets[k]->isVisible());
    EXPECT_EQ(heldWidgets[k]->geometry(), wholeWidgets[k]->geometry());
    EXPECT_EQ(heldWidgets[k]->sizePolicy(), wholeWidgets[k]->sizePolicy());
  }
  for (const int at : {0, heldArea->verticalScrollBar()->maximum() / 2, heldArea->verticalScrollBar()->maximum()}) {
    SCOPED_TRACE(at);
    wholeArea->verticalScrollBar()->setValue(at);
    heldArea->verticalScrollBar()->setValue(at);
    EXPECT_EQ(held.grab().toImage(), whole.grab().toImage());
  }
}

}  // namespace
}  // namespace orbisal
