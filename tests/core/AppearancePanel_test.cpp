#include "core/gui/AppearancePanel.h"
#include "core/gui/OptionsPage.h"
#include "core/settings/SettingsFiles.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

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

// The calendar font's list is made as the panel is first shown, where its
// stand-in lay: the panel then lies, looks and tabs as one made with it, it
// shows the font in force, and the page's wheel guard covers it.
TEST(AppearancePanel, TheFontListMadeAtTheFirstShowTakesItsPlace) {
  Settings s;
  s.FontSchemeSlots[11] = {"DejaVu Serif", 12, 0x0000FF, 0x000000, 0xFFFFFF, 0x008000};
  PreviewEffects effects;
  CalendarAppearance look(s, effects);
  AppearancePanel early(look);
  effects.panel = &early;
  ASSERT_NE(early.FontList(), nullptr);  // made before any layout
  AppearancePanel late(look);
  EXPECT_EQ(late.ComboBox1, nullptr);
  for (AppearancePanel* panel : {&early, &late}) {
    panel->resize(560, 700);
    panel->show();
  }
  ASSERT_NE(late.ComboBox1, nullptr);
  EXPECT_EQ(late.ComboBox1->currentFont().family(), "DejaVu Serif");
  EXPECT_EQ(late.findChildren<QComboBox*>().size(), early.findChildren<QComboBox*>().size());
  const QList<QWidget*> earlyWidgets = early.findChildren<QWidget*>();
  const QList<QWidget*> lateWidgets = late.findChildren<QWidget*>();
  ASSERT_EQ(lateWidgets.size(), earlyWidgets.size());
  for (QWidget* widget : lateWidgets) {
    if (widget->objectName().isEmpty()) continue;
    SCOPED_TRACE(widget->objectName().toStdString());
    QWidget* twin = early.findChild<QWidget*>(widget->objectName());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(widget->geometry(), twin->geometry());
    EXPECT_EQ(widget->isVisible(), twin->isVisible());
  }
  EXPECT_EQ(late.grab().toImage(), early.grab().toImage());
  // The focus passes from the font list to the size box, as it did.
  QWidget* after = late.ComboBox1;
  while (after == late.ComboBox1 || late.ComboBox1->isAncestorOf(after)) after = after->nextInFocusChain();
  EXPECT_TRUE(after == late.Edit1 || late.Edit1->isAncestorOf(after)) << after->objectName().toStdString();

  // On the page, held out of view until it has been painted: a wheel turn over
  // the font list scrolls the page and leaves the font alone.
  OptionsEffects optionEffects;
  OptionsTab tab(s, optionEffects);
  OptionsPage page(tab);
  auto* panel = new AppearancePanel(look);
  page.AddSection(panel);
  page.HoldSectionsOutOfView();
  page.resize(576, 400);
  page.show();
  page.PageShown();
  for (int turn = 0; turn < 50 && !panel->isVisible(); ++turn) QApplication::processEvents();
  ASSERT_TRUE(panel->isVisible());
  ASSERT_NE(panel->ComboBox1, nullptr);
  const int index = panel->ComboBox1->currentIndex();
  const QPointF at(5, 5);
  QWheelEvent wheel(at, panel->ComboBox1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(panel->ComboBox1, &wheel);
  EXPECT_EQ(panel->ComboBox1->currentIndex(), index);
  EXPECT_EQ(panel->ComboBox1->focusPolicy(), Qt::StrongFocus);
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
