#include "printing/link/ReportTabsLink.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSpinBox>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "core/startup/StartupSequence.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/EventsTabs.h"
#include "printing/qt/ReportEngines.h"
#include "support/TempDir.h"

#include <algorithm>

namespace orbisal::printing {
namespace {

namespace fs = std::filesystem;

// The main window with the Calendar, Events and Reports tabs on a copy of
// the shipped program folder, linked as the program links them.
struct ReportWindow {
  orbisal::testing::TempDir dir;
  TForm1 form;
  EventsTabs* events = nullptr;
  CalendarDiaryPages* diary = nullptr;

  ReportWindow() {
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    StartupResult started;
    started.selected = {2026, 3, 10};
    started.settings.MiniCalendarMode = kViewDailyDiary;
    form.selectedYear = 2026;
    form.selectedMonth = 3;
    form.selectedDay = 10;
    form.reports = std::make_unique<ReportEngines>(dir.path(), &form);
    ReportsWiring wiring;
    wiring.year = [this] { return form.selectedYear; };
    wiring.month = [this] { return form.selectedMonth; };
    InstallReportsTab(*form.reports, form.Sheet(static_cast<int>(TabPageIndex::Reports)), form.settings, wiring);
    InstallCalendarTabs(form, started, dir.path(), {});
    events = new EventsTabs(form, dir.path(), EventsHome{}, {});
    events->Start();
    diary = LinkEventsAndDiaryToCalendar(form, dir.path(), *events, {});
    LinkReportsToTabs(form, *events, diary);
  }
  ReportEngines::TabInputs& Inputs() { return form.reports->inputs; }
};

TEST(ReportTabsLink, DayCellsOfTheCalendarsMonthOnly) {
  ReportWindow w;
  ASSERT_TRUE(w.Inputs().dayCells);
  auto march = w.Inputs().dayCells(3, 2026);
  ASSERT_TRUE(march.has_value());
  // 1 March 2026 is a Sunday: the Monday-first grid shows it in cell 7; the
  // selected 10 March (cell 16) carries the selection's colour.
  EXPECT_EQ(march->text[6], "1");
  EXPECT_EQ(march->text[15], "10");
  EXPECT_TRUE(march->colour[15] == kWhite || march->colour[15] == kNavy);
  EXPECT_FALSE(w.Inputs().dayCells(4, 2026).has_value());
  EXPECT_FALSE(w.Inputs().dayCells(3, 2025).has_value());
}

TEST(ReportTabsLink, ThisYearsEventsSchemeAndTheEventsYear) {
  ReportWindow w;
  ASSERT_TRUE(w.Inputs().activeEvents && w.Inputs().schemeName && w.Inputs().setEventsYear);
  std::vector<EventLine> lines = w.Inputs().activeEvents(2026);
  EXPECT_EQ(lines.size(), 50u);
  auto christmas = std::find_if(lines.begin(), lines.end(), [](const EventLine& e) { return e.name == "Christmas Day"; });
  ASSERT_NE(christmas, lines.end());
  EXPECT_EQ(christmas->day, 25);
  EXPECT_EQ(christmas->month, 12);
  ASSERT_TRUE(w.Inputs().schemeName().has_value());
  EXPECT_FALSE(w.Inputs().schemeName()->empty());
  // The Reports tab's year buttons move the Events tab's year with them.
  w.Inputs().setEventsYear(2027);
  EXPECT_EQ(w.Inputs().eventsYear(), 2027);
  EXPECT_EQ(w.form.findChild<QSpinBox*>("UpDown5")->value(), 2027);
  // Another year's table is read for a page of that year.
  EXPECT_EQ(w.events->Model().Year(), 2027);
  w.Inputs().activeEvents(2028);
  EXPECT_EQ(w.events->Model().Year(), 2028);
}

TEST(ReportTabsLink, TheDiaryPrintsWhatIsTypedBeforeItIsSaved) {
  ReportWindow w;
  ASSERT_NE(w.diary, nullptr);
  auto* memo = w.form.findChild<QPlainTextEdit*>("TransMemo2_2010");
  ASSERT_NE(memo, nullptr);
  memo->insertPlainText("dentist at nine");
  ASSERT_TRUE(w.Inputs().diaryStore && w.Inputs().typedDiaryNotes);
  DiaryStoreNotes notes(*w.Inputs().diaryStore(), w.Inputs().typedDiaryNotes());
  EXPECT_EQ(notes.Note(2026, 69), "dentist at nine");  // 10 March
  // The files on disk do not hold it yet.
  DiaryStore saved(w.dir.path());
  saved.Load();
  EXPECT_EQ(DiaryStoreNotes(saved).Note(2026, 69), "");
}

}  // namespace
}  // namespace orbisal::printing
