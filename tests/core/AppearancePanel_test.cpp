#include "core/gui/AppearancePanel.h"
#include "core/settings/SettingsFiles.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QSpinBox>

namespace orbisal {
namespace {

class PreviewEffects : public AppearanceEffects {
 public:
  AppearancePanel* panel = nullptr;
  void PaintText(ColourGroup g, BgrColour c) override { panel->PaintPreview(g, true, c); }
  void PaintBackground(ColourGroup g, BgrColour c) override { panel->PaintPreview(g, false, c); }
  std::string font;
  void SetCalendarFont(const std::string& name, int size) override { font = name + " " + std::to_string(size); }
};

TEST(AppearancePanel, ChoosingASavedSchemeShowsItEverywhere) {
  Settings s;
  s.NextFontSchemeSlot = 3;
  s.FontSchemeSlots[1] = {"DejaVu Serif", 12, 0x0000FF, 0x000000, 0xFFFFFF, 0x008000};
  s.FontSchemeSlots[2] = {"DejaVu Sans", 14, 0x00FFFF, 0x800000, 0x000000, 0xFFFFFF};
  PreviewEffects effects;
  CalendarAppearance look(s, effects);
  AppearancePanel panel(look);
  effects.panel = &panel;
  ASSERT_EQ(panel.ComboBox3->count(), 2);  // the filled slots only
  EXPECT_EQ(panel.ComboBox3->itemText(1), "DejaVu Sans (14)");
  panel.ComboBox3->setCurrentIndex(1);
  emit panel.ComboBox3->activated(1);
  EXPECT_EQ(effects.font, "DejaVu Sans 14");
  EXPECT_EQ(panel.Edit1->value(), 14);
  EXPECT_EQ(panel.Label70->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(panel.Label70->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(s.FontSchemeSlots[11].Name, "DejaVu Sans");
}

TEST(AppearancePanel, FreshFolderPreviewIsReadable) {
  Settings s;  // what a program folder without settings files reads
  ApplyStartupRules(s);
  PreviewEffects effects;
  CalendarAppearance look(s, effects);
  AppearancePanel panel(look);
  for (QLabel* line : {panel.Label70, panel.Label71}) {
    EXPECT_NE(line->palette().color(QPalette::WindowText), line->palette().color(QPalette::Window));
  }
  EXPECT_NE(look.TopTextColour, look.TopBackColour);
  EXPECT_NE(look.BottomTextColour, look.BottomBackColour);
}

TEST(AppearancePanel, SavedBlackColoursAreKept) {
  Settings s;
  s.FontSchemeSlots[11] = {"DejaVu Sans", 10, 0, 0, 0, 0};
  PreviewEffects effects;
  CalendarAppearance look(s, effects);
  AppearancePanel panel(look);
  EXPECT_EQ(look.TopTextColour, 0);
  EXPECT_EQ(look.BottomBackColour, 0);
}

TEST(AppearancePanel, PreviewMonthCellsByWeekStart) {
  // December 2026 begins on a Tuesday.
  const MonthGridCells monday = PreviewMonthCells(2026, 12, false);
  EXPECT_EQ(monday[0].DayText, "30");
  EXPECT_EQ(monday[0].Colour, kGridOtherMonthColour);
  EXPECT_EQ(monday[1].DayText, "1");
  EXPECT_EQ(monday[5].Colour, kGridWeekendColour);  // Saturday 5th
  const MonthGridCells sunday = PreviewMonthCells(2026, 12, true);
  EXPECT_EQ(sunday[2].DayText, "1");
  EXPECT_EQ(sunday[6].Colour, kGridWeekendColour);  // Saturday 5th
  EXPECT_EQ(sunday[7].DayText, "6");
  EXPECT_EQ(sunday[7].Colour, kGridWeekendColour);  // Sunday 6th
}

}  // namespace
}  // namespace orbisal
