#include "events/gui/CalendarLink.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "calendar/gui/MonthGridWidget.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "locations/gui/LocationsLinks.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "events/TextLines.h"
#include "events/gui/EventsTabs.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// The main window with the Calendar and Events tabs on a copy of the
// shipped program folder, linked as the program links them.
struct LinkedWindow {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  LocationsLinks locations;
  EventsTabs* events = nullptr;
  CalendarTabs* tabs = nullptr;
  std::vector<std::string> problems;

  // `built`: the Events and Event Editor tabs are built (shown once).
  explicit LinkedWindow(bool built = true) {
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    StartupResult started;
    started.selected = {2026, 3, 10};
    started.settings.MiniCalendarMode = kViewDailyDiary;
    core.selected = {2026, 3, 10};
    printing::ReportEngines& reports = printing::InstallReports(form, core, started, dir.path());
    tabs = &InstallCalendarTabs(form, core, locations, reports, started, dir.path(), {});
    events = new EventsTabs(form, core, dir.path(), EventsHome{}, {});
    events->Start();
    LinkEventsAndDiaryToCalendar(form, core, *tabs, dir.path(), *events,
                                 [this](const std::string& text) { problems.push_back(text); });
    if (built) BuildEventsTabs();
  }
  void BuildEventsTabs() {
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Events));
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::EventEditor));
  }
  CalendarController& Calendar() { return *tabs->calendar; }
  CalendarTab& Tab() { return *tabs->calendarWidget; }
};

TEST(CalendarLink, TheEventsFollowTheCalendarsYearAndTheDayTextsEveryDate) {
  LinkedWindow w;
  ASSERT_NE(w.tabs, nullptr);
  w.Calendar().DateTimePicker1Change({2025, 12, 24});
  EXPECT_EQ(w.events->Model().Year(), 2025);
  EXPECT_EQ(w.core.selected.year, 2025);
  // The year up-down shows the calendar's year.
  auto* year = w.form.findChild<QSpinBox*>("UpDown5");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->value(), 2025);
  EXPECT_EQ(w.form.findChild<QLabel*>("Label195")->text(), "2025");
  EXPECT_TRUE(w.Tab().EventLine()->text().startsWith("Event - Christmas Eve"))
      << w.Tab().EventLine()->text().toStdString();
  EXPECT_TRUE(w.Tab().CountdownLine()->text().contains("Christmas Day"))
      << w.Tab().CountdownLine()->text().toStdString();
  // Another day of the same year: the texts follow without a new year.
  w.Calendar().DateTimePicker1Change({2025, 12, 25});
  EXPECT_TRUE(w.Tab().EventLine()->text().startsWith("Event - Christmas Day"));
  // The Events tab's year spinner moves the calendar with it.
  year->setValue(2027);
  EXPECT_EQ(w.Calendar().Selected(), (CivilDate{2027, 12, 25}));
  EXPECT_EQ(w.events->Model().Year(), 2027);
}

// The Events tabs are made when first shown; made after the calendar moved,
// they show what they would have shown had they been there all along.
TEST(CalendarLink, TheEventsTabsBuiltLaterShowTheCalendarsDate) {
  LinkedWindow w(false);
  ASSERT_NE(w.tabs, nullptr);
  EXPECT_EQ(w.form.findChild<QSpinBox*>("UpDown5"), nullptr);
  EXPECT_EQ(w.form.findChild<QListWidget*>("EventEditorListBox"), nullptr);
  w.Calendar().DateTimePicker1Change({2027, 1, 15});
  w.BuildEventsTabs();
  auto* year = w.form.findChild<QSpinBox*>("UpDown5");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->value(), 2027);
  EXPECT_EQ(w.form.findChild<QLabel*>("Label195")->text(), "2027");
  auto* eventsCountdown = w.form.findChild<QLabel*>("RXEventlabel368");
  ASSERT_NE(eventsCountdown, nullptr);
  EXPECT_TRUE(eventsCountdown->text().startsWith("Next event in 10 days >> Burns Night"))
      << eventsCountdown->text().toStdString();
  auto* editor = w.form.findChild<QListWidget*>("EventEditorListBox");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->count(), static_cast<int>(w.events->Model().Records().size()));
  EXPECT_GT(editor->count(), 0);
  // Built once: the same widgets stay as the calendar moves on.
  w.BuildEventsTabs();
  w.Calendar().DateTimePicker1Change({2027, 2, 12});
  EXPECT_EQ(w.form.findChild<QSpinBox*>("UpDown5"), year);
  EXPECT_EQ(eventsCountdown->text().toStdString(), w.Tab().CountdownLine()->text().toStdString());
}

// Both countdown lines hold the same text on every date, within a year too.
TEST(CalendarLink, TheEventsTabsCountdownFollowsEveryDate) {
  LinkedWindow w;
  ASSERT_NE(w.tabs, nullptr);
  auto* eventsCountdown = w.form.findChild<QLabel*>("RXEventlabel368");
  ASSERT_NE(eventsCountdown, nullptr);
  w.Calendar().DateTimePicker1Change({2027, 1, 15});
  EXPECT_TRUE(eventsCountdown->text().startsWith("Next event in 10 days >> Burns Night"))
      << eventsCountdown->text().toStdString();
  w.Calendar().DateTimePicker1Change({2027, 2, 12});
  EXPECT_TRUE(w.Tab().CountdownLine()->text().startsWith("Next event in 2 days >> Valentine's Day"))
      << w.Tab().CountdownLine()->text().toStdString();
  EXPECT_EQ(eventsCountdown->text().toStdString(), w.Tab().CountdownLine()->text().toStdString());
}

TEST(CalendarLink, TheGridMarksTheHolidaysOfTheSelectedYear) {
  LinkedWindow w;
  ASSERT_NE(w.tabs, nullptr);
  // A new year: the events of that year are loaded before the grid is drawn.
  w.Calendar().DateTimePicker1Change({2026, 12, 1});
  const MonthGridPicture& grid = w.Tab().Grid()->Picture();
  // December 2026 begins on a Tuesday: the 25th, a Friday, is cell 25.
  ASSERT_EQ(grid.cells[25].DayText, "25");
  EXPECT_TRUE(grid.marks[25] & kGridMarkEvent);
  EXPECT_NE(grid.notes[25].find("Christmas Day"), std::string::npos) << grid.notes[25];
  EXPECT_EQ(grid.cells[25].Colour, kGridWeekdayColour);
  EXPECT_FALSE(grid.marks[2] & kGridMarkEvent);  // 2 December
}

TEST(CalendarLink, TheSaveButtonAndTheDayChangeWriteTheDiary) {
  LinkedWindow w;
  ASSERT_NE(w.tabs, nullptr);
  auto* memo = w.Tab().findChild<QPlainTextEdit*>("TransMemo2_2010");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisibleTo(&w.Tab()));
  memo->insertPlainText("dentist at nine");
  ASSERT_TRUE(w.Tab().saveDiary);
  w.Tab().saveDiary();
  const fs::path year = w.dir.path() / "Data" / "DIARIES" / "DIARY_2026.TXT";
  EXPECT_EQ(SplitRecordLines(testing::ReadFile(year)).at(68), "dentist at nine");  // 10 March, day 69

  memo->insertPlainText(", then lunch");
  w.core.timer.links.dayChanged();
  EXPECT_EQ(SplitRecordLines(testing::ReadFile(year)).at(68), "dentist at nine, then lunch");
  EXPECT_EQ(memo->toPlainText(), "dentist at nine, then lunch");
  EXPECT_TRUE(w.problems.empty());
}

}  // namespace
}  // namespace orbisal
