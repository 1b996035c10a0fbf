#include "events/gui/CalendarDiaryPages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "calendar/CalendarFakes.h"
#include "calendar/gui/CalendarTab.h"
#include "events/TextLines.h"
#include "platform/texts/Utf8Text.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

std::string EmptyLines(std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count; ++k) AppendRecordLine(out, "");
  return out;
}

std::string StoredLine(const fs::path& file, std::size_t line) {
  const std::vector<std::string> lines = SplitRecordLines(testing::ReadFile(file));
  return line <= lines.size() ? lines[line - 1] : std::string("<missing>");
}

// The Calendar tab with its controller and the real diary memos on a
// program folder of its own; the PC's clock reads 10 March 2026, 10:00.
class CalendarDiaryTest : public ::testing::Test {
 protected:
  CalendarDiaryTest()
      : services(log),
        controller(tab, services.All(), test::AmsterdamOptions(), clock),
        store((Folder(), dir.path())),
        pages(store, [] { return CivilDate{2026, 3, 10}; }, &tab) {
    store.Load();
    tab.SetController(&controller);
    tab.SetDiaryPages(pages.DailyPage(), pages.WeeklyPage(), pages.WeekendPage());
    tab.reportProblem = [this](const std::string& text) { problems.push_back(text); };
    CalendarCollaborators diary;
    diary.diary = &pages;
    controller.Connect(diary);
    controller.Options().MiniCalendarMode = kViewDailyDiary;
    tab.ShowSidePanel(kViewDailyDiary);
    controller.DateTimePicker1Change({2026, 3, 10});
  }

  void Folder() {
    dir.Write("Data/DIARY.TXT", EmptyLines(3660));
    dir.Write("Data/DIARY_2010.TXT", EmptyLines(366));
  }
  fs::path YearFile(int year) const {
    return dir.path() / "Data" / "DIARIES" / ("DIARY_" + std::to_string(year) + ".TXT");
  }
  void Type(QPlainTextEdit* memo, const QString& text) {
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(text);
  }

  testing::TempDir dir;
  test::StepLog log;
  test::RecordingServices services;
  FixedClock clock{EncodeDateTime(2026, 3, 10, 10, 0, 0)};
  CalendarTab tab;
  CalendarController controller;
  DiaryStore store;
  CalendarDiaryPages pages;
  std::vector<std::string> problems;
};

// Every way the memos move on keeps what was typed: it is on disk before
// they show other dates.
TEST_F(CalendarDiaryTest, TypedTextIsSavedBeforeTheMemosMoveOn) {
  struct Case {
    const char* name;
    std::function<void(CalendarController&)> move;
  };
  const Case cases[] = {
      {"date change", [](CalendarController& c) { c.DateTimePicker1Change({2026, 4, 2}); }},
      {"view switch", [](CalendarController& c) { c.SetMiniCalendarMode(kViewMoonPhases); }},
      {"return to today", [](CalendarController& c) { c.RightButtonCal(); }},
      {"midnight", [](CalendarController& c) { c.DayChanged(); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller.Options().MiniCalendarMode = kViewDailyDiary;
    controller.DateTimePicker1Change({2026, 3, 10});
    const QString text = QString("note %1 ü").arg(++n);
    pages.DailyMemo()->clear();
    Type(pages.DailyMemo(), text);
    EXPECT_TRUE(pages.HasUnsavedText());
    c.move(controller);
    EXPECT_FALSE(pages.HasUnsavedText());
    EXPECT_EQ(StoredLine(YearFile(2026), 69), Utf8ToCp1252(text.toStdString()));  // 10 March = day 69
  }
  EXPECT_TRUE(problems.empty());
}

TEST_F(CalendarDiaryTest, TheMidnightRefreshLeavesTheCursorWhereTheUserIsTyping) {
  Type(pages.DailyMemo(), "late night");
  pages.DailyMemo()->moveCursor(QTextCursor::Start);
  controller.DayChanged();
  EXPECT_EQ(pages.DailyMemo()->toPlainText(), "late night");
  EXPECT_EQ(pages.DailyMemo()->textCursor().position(), 0);
}

TEST_F(CalendarDiaryTest, AFailedSaveSaysSoAndKeepsTheTextAndItsDate) {
  Type(pages.DailyMemo(), std::string(300, 'x').c_str());
  {
    testing::ScopedFileSizeLimit limit(100);
    controller.DateTimePicker1Change({2026, 4, 2});
  }
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("could not be saved"), std::string::npos);
  EXPECT_EQ(pages.DailyMemo()->toPlainText().size(), 300);
  EXPECT_EQ(pages.Panel().Selected(), (CivilDate{2026, 3, 10}));
  // Once the disk takes it, the next date change saves it (cut to 255).
  controller.DateTimePicker1Change({2026, 4, 3});
  EXPECT_EQ(StoredLine(YearFile(2026), 69), std::string(255, 'x'));
  EXPECT_EQ(pages.Panel().Selected(), (CivilDate{2026, 4, 3}));
}

TEST_F(CalendarDiaryTest, WeeklyMemosKeepTheirOwnDatesAcrossTheYearEnd) {
  controller.Options().MiniCalendarMode = kViewWeeklyDiary;
  tab.ShowSidePanel(kViewWeeklyDiary);
  controller.DateTimePicker1Change({2026, 12, 31});  // a Thursday: Monday is 28 December
  Type(pages.WeeklyMemo(0), "monday");
  Type(pages.WeeklyMemo(6), "sunday\nsecond line");
  controller.SetMiniCalendarMode(kViewDailyDiary);
  controller.DateTimePicker1Change({2027, 1, 3});
  EXPECT_EQ(pages.DailyMemo()->toPlainText(), "sunday\nsecond line");
  EXPECT_EQ(StoredLine(YearFile(2026), 362), "monday");
  EXPECT_EQ(pages.DailyHeading()->text(), "Sunday 3 January 2027");
}

// The week's memos are made only when the week is first wanted; what the
// daily memo saved is in them then, and they take typing.
TEST_F(CalendarDiaryTest, TheWeekMadeLateShowsWhatIsStored) {
  Type(pages.DailyMemo(), "tuesday");
  controller.SetMiniCalendarMode(kViewWeeklyDiary);
  tab.ShowSidePanel(kViewWeeklyDiary);
  EXPECT_EQ(pages.WeeklyMemo(1)->toPlainText(), "tuesday");
  EXPECT_FALSE(pages.WeeklyMemo(1)->isReadOnly());
  EXPECT_TRUE(pages.WeeklyMemo(0)->toPlainText().isEmpty());
  Type(pages.WeeklyMemo(3), "thursday");
  controller.SetMiniCalendarMode(kViewDailyDiary);
  EXPECT_EQ(StoredLine(YearFile(2026), 71), "thursday");
}

// A week page shown before anything filled it has its memos at once.
TEST_F(CalendarDiaryTest, AWeekPageShownFirstHasItsMemos) {
  tab.resize(800, 600);
  tab.show();
  tab.ShowSidePanel(kViewWeeklyDiary);
  const auto weekdays = pages.WeeklyPage()->findChildren<QPlainTextEdit*>();
  const auto weekend = pages.WeekendPage()->findChildren<QPlainTextEdit*>();
  EXPECT_EQ(weekdays.size(), 5);
  EXPECT_EQ(weekend.size(), 2);
  for (const QPlainTextEdit* memo : weekdays) EXPECT_TRUE(memo->isVisible());
  for (const QPlainTextEdit* memo : weekend) EXPECT_TRUE(memo->isVisible());
}

TEST_F(CalendarDiaryTest, OutsideTheDiaryYearsTheMemosAreEmptyAndReadOnly) {
  Type(pages.DailyMemo(), "kept");
  controller.UpDown7Click(2031);
  EXPECT_EQ(StoredLine(YearFile(2026), 69), "kept");
  EXPECT_TRUE(pages.DailyMemo()->toPlainText().isEmpty());
  EXPECT_TRUE(pages.DailyMemo()->isReadOnly());
  controller.UpDown7Click(2026);
  EXPECT_FALSE(pages.DailyMemo()->isReadOnly());
  EXPECT_EQ(pages.DailyMemo()->toPlainText(), "kept");
}

TEST_F(CalendarDiaryTest, TheHeadingCountsWhatIsTyped) {
  EXPECT_EQ(pages.DailyHeading()->text(), "Tuesday 10 March 2026");
  Type(pages.DailyMemo(), "ab\ncd");
  EXPECT_EQ(pages.DailyHeading()->text(), "Tuesday 10 March 2026 (6/255)");
}

}  // namespace
}  // namespace orbisal
