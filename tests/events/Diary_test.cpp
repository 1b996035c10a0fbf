#include "events/DiaryStore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "events/DiaryPanel.h"
#include "events/TextLines.h"
#include "platform/texts/Utf8Text.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

const fs::path kShipped = ORBISAL_SHIPPED_DATA;

std::string Lines(std::size_t count, const std::vector<std::pair<std::size_t, std::string>>& set = {}) {
  std::vector<std::string> lines(count);
  for (const auto& [line, text] : set) lines[line - 1] = text;
  std::string out;
  for (const std::string& l : lines) AppendRecordLine(out, l);
  return out;
}

std::vector<std::string> FileLines(const fs::path& file) { return SplitRecordLines(ReadFile(file)); }

// A program folder with the two shipped diary files, empty.
struct DiaryFolder {
  TempDir dir;
  DiaryFolder() {
    dir.Write("Data/DIARY.TXT", Lines(3660));
    dir.Write("Data/DIARY_2010.TXT", Lines(366));
  }
  fs::path Data(const std::string& name) const { return dir.path() / "Data" / name; }
};

TEST(DiaryStore, ShippedFilesLoadAndSaveBackToTheSameBytes) {
  TempDir dir;
  for (const char* name : {"DIARY.TXT", "DIARY_2010.TXT"})
    dir.Write(std::string("Data/") + name, ReadFile(kShipped / "Data" / name));
  DiaryStore store(dir.path());
  EXPECT_TRUE(store.Load().errors.empty());
  ASSERT_TRUE(store.SetNote({2005, 1, 5}, "x"));
  ASSERT_TRUE(store.SetNote({2005, 1, 5}, ""));
  ASSERT_TRUE(store.Save().ok);
  EXPECT_EQ(ReadFile(dir.path() / "Data/DIARY.TXT"), ReadFile(kShipped / "Data/DIARY.TXT"));
}

TEST(DiaryStore, NotesGoToTheLineOfTheirDayInTheirFile) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  ASSERT_TRUE(store.SetNote({2005, 1, 5}, "decade"));
  ASSERT_TRUE(store.SetNote({2004, 12, 31}, "leap day 366"));
  ASSERT_TRUE(store.SetNote({2010, 3, 1}, "2010"));
  ASSERT_TRUE(store.SetNote({2012, 3, 1}, "leap year"));
  ASSERT_TRUE(store.SetNote({2030, 12, 31}, "last"));
  const DiaryStore::SaveReport saved = store.Save();
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.filesWritten, 4);

  const auto decade = FileLines(folder.Data("DIARY.TXT"));
  ASSERT_EQ(decade.size(), 3660u);
  EXPECT_EQ(decade[45], "decade");               // line (5 - 1) x 10 + 5 + 1
  EXPECT_EQ(decade[365 * 10 + 4], "leap day 366");
  EXPECT_EQ(FileLines(folder.Data("DIARY_2010.TXT"))[59], "2010");  // 1 March of a common year is day 60
  const auto y2012 = FileLines(folder.Data("DIARIES/DIARY_2012.TXT"));
  ASSERT_EQ(y2012.size(), 366u);
  EXPECT_EQ(y2012[60], "leap year");  // day 61 of a leap year
  EXPECT_EQ(FileLines(folder.Data("DIARIES/DIARY_2030.TXT"))[364], "last");

  DiaryStore again(folder.dir.path());
  again.Load();
  EXPECT_EQ(again.Note({2004, 12, 31}), "leap day 366");
  EXPECT_EQ(again.Note({2012, 3, 1}), "leap year");
}

TEST(DiaryStore, LineBreaksAndAccentsSurviveAndNeverShiftOtherDays) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  const std::string note = Utf8ToCp1252("Caf\xC3\xA9 at 10\n\xE2\x82\xAC" "5 for two\r\nback by 12");
  ASSERT_TRUE(store.SetNote({2015, 6, 1}, note));
  ASSERT_TRUE(store.SetNote({2015, 6, 2}, "next day"));
  ASSERT_TRUE(store.Save().ok);
  const auto lines = FileLines(folder.Data("DIARIES/DIARY_2015.TXT"));
  ASSERT_EQ(lines.size(), 366u);
  EXPECT_EQ(lines[152], "next day");

  DiaryStore again(folder.dir.path());
  again.Load();
  EXPECT_EQ(Cp1252ToUtf8(again.Note({2015, 6, 1})),
            "Caf\xC3\xA9 at 10\n\xE2\x82\xAC" "5 for two\nback by 12");
  EXPECT_EQ(again.Note({2015, 6, 2}), "next day");
}

// Files written by hand or copied from elsewhere may spell the folders and
// names in another letter case than the program does; each is still the
// one its year reads.
TEST(DiaryStore, FilesInAnyLetterCaseAreTheirYearsFiles) {
  const struct {
    const char* file;
    CivilDate day;
  } cases[] = {
      {"data/diary.txt", {2005, 1, 5}},
      {"DATA/Diary_2010.txt", {2010, 3, 1}},
      {"Data/diaries/diary_2012.txt", {2012, 3, 1}},
      {"data/Diaries/DIARY_2030.TXT", {2030, 12, 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The year's file as the program writes it, put where the case says.
    DiaryFolder written;
    DiaryStore writer(written.dir.path());
    writer.Load();
    ASSERT_TRUE(writer.SetNote(c.day, "found"));
    ASSERT_TRUE(writer.Save().ok);
    std::string relative = DiaryFileOfYear(c.day.year);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::string bytes = ReadFile(written.dir.path() / "Data" / relative.substr(5));
    TempDir dir;
    dir.Write(c.file, bytes);
    DiaryStore store(dir.path());
    store.Load();
    EXPECT_EQ(store.Note(c.day), "found");
  }
}

TEST(DiaryStore, NotesAreCutTo255Characters) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  ASSERT_TRUE(store.SetNote({2020, 2, 29}, std::string(300, 'a')));
  EXPECT_EQ(store.Note({2020, 2, 29}), std::string(255, 'a'));
  folder.dir.Write("Data/DIARIES/DIARY_2021.TXT", Lines(10, {{1, std::string(300, 'b')}, {10, "ten"}}));
  store.Load();
  EXPECT_EQ(store.Note({2021, 1, 1}), std::string(255, 'b'));
  EXPECT_EQ(store.Note({2021, 1, 10}), "ten");
  EXPECT_EQ(store.Note({2021, 1, 11}), "");
}

TEST(DiaryStore, DaysOutside2000To2030AreNotStored) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  for (const CivilDate d : {CivilDate{1999, 12, 31}, CivilDate{2031, 1, 1}}) {
    EXPECT_FALSE(store.Editable(d));
    EXPECT_FALSE(store.SetNote(d, "lost?"));
  }
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(store.Save().filesWritten, 0);
}

TEST(DiaryStore, OnlyChangedFilesAreWritten) {
  DiaryFolder folder;
  const std::string before = ReadFile(folder.Data("DIARY.TXT"));
  DiaryStore store(folder.dir.path());
  store.Load();
  ASSERT_TRUE(store.SetNote({2013, 1, 1}, "new year"));
  const DiaryStore::SaveReport saved = store.Save();
  EXPECT_EQ(saved.filesWritten, 1);
  EXPECT_FALSE(fs::exists(folder.Data("DIARIES/DIARY_2012.TXT")));
  EXPECT_EQ(ReadFile(folder.Data("DIARY.TXT")), before);
}

TEST(DiaryStore, AFileThatFailedToLoadIsNeverSavedOver) {
  DiaryFolder folder;
  // A folder where the year's file should be cannot be read as a file.
  fs::create_directories(folder.Data("DIARIES/DIARY_2016.TXT"));
  DiaryStore store(folder.dir.path());
  const DiaryStore::LoadReport loaded = store.Load();
  ASSERT_EQ(loaded.errors.size(), 1u);
  EXPECT_NE(loaded.errors[0].find("DIARY_2016.TXT"), std::string::npos);
  EXPECT_FALSE(store.Editable({2016, 5, 5}));
  EXPECT_FALSE(store.SetNote({2016, 5, 5}, "x"));
  EXPECT_TRUE(store.SetNote({2017, 5, 5}, "other years go on"));
  EXPECT_TRUE(store.Save().ok);
  EXPECT_TRUE(fs::is_directory(folder.Data("DIARIES/DIARY_2016.TXT")));
}

// A file holding more than its days' notes loads what it can, says so, and
// is never saved over (a save would cut the rest); a short one is fine.
TEST(DiaryStore, AMalformedFileLoadsWhatItCanSaysSoAndIsKept) {
  struct Case {
    const char* what;
    std::string content;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"extra lines", Lines(370, {{1, "first"}, {370, "beyond"}}), true},
      {"a long note", Lines(366, {{1, "first"}, {9, std::string(300, 'x')}}), true},
      {"fewer lines", Lines(40, {{1, "first"}}), false},
  };
  for (const Case& c : cases) {
    DiaryFolder folder;
    folder.dir.Write("Data/DIARIES/DIARY_2016.TXT", c.content);
    DiaryStore store(folder.dir.path());
    const DiaryStore::LoadReport loaded = store.Load();
    ASSERT_EQ(loaded.errors.size(), c.reported ? 1u : 0u) << c.what;
    if (c.reported) {
      EXPECT_NE(loaded.errors[0].find("DIARY_2016.TXT"), std::string::npos) << c.what;
    }
    EXPECT_EQ(store.Note({2016, 1, 1}), "first") << c.what;
    EXPECT_EQ(store.SetNote({2016, 1, 2}, "typed"), !c.reported) << c.what;
    EXPECT_TRUE(store.Save().ok) << c.what;
    if (c.reported) {
      EXPECT_EQ(testing::ReadFile(folder.Data("DIARIES/DIARY_2016.TXT")), c.content) << c.what;
    }
  }
}

TEST(DiaryStore, LinesEndingInEitherWayFillTheirDaysAndAReloadForgetsTheOldOnes) {
  struct Case {
    const char* what;
    std::string content;
    std::string problem;  // what the damage report says, empty when nothing
  };
  const std::vector<Case> cases = {
      {"CR LF endings", "first\r\nsecond\r\n\r\nfourth\r\n", ""},
      {"no last newline", "first\nsecond\n\nfourth", ""},
      {"a long note", "first\nsecond\n\nfourth\n" + std::string(256, 'x') + "\n" + std::string(300, 'y'),
       "line 5 is longer than 255 characters"},
      {"extra lines", "first\nsecond\n\nfourth\n" + std::string(362, '\n') + "x\r\n",
       "it holds 367 lines where the diary has 366"},
  };
  for (const Case& c : cases) {
    DiaryFolder folder;
    folder.dir.Write("Data/DIARIES/DIARY_2016.TXT", Lines(366, {{5, "old fifth"}, {366, "old last"}}));
    DiaryStore store(folder.dir.path());
    ASSERT_TRUE(store.Load().damaged.empty()) << c.what;
    EXPECT_EQ(store.Note({2016, 12, 31}), "old last") << c.what;
    folder.dir.Write("Data/DIARIES/DIARY_2016.TXT", c.content);
    const DiaryStore::LoadReport loaded = store.Load();
    ASSERT_EQ(loaded.damaged.size(), c.problem.empty() ? 0u : 1u) << c.what;
    if (!c.problem.empty()) {
      EXPECT_EQ(loaded.damaged[0].reason, c.problem) << c.what;
    }
    EXPECT_EQ(store.Note({2016, 1, 1}), "first") << c.what;
    EXPECT_EQ(store.Note({2016, 1, 2}), "second") << c.what;
    EXPECT_EQ(store.Note({2016, 1, 3}), "") << c.what;
    EXPECT_EQ(store.Note({2016, 1, 4}), "fourth") << c.what;
    EXPECT_EQ(store.Note({2016, 1, 5}), c.what == std::string("a long note") ? std::string(255, 'x') : "")
        << c.what;
    EXPECT_EQ(store.Note({2016, 12, 31}), "") << c.what;
  }
}

TEST(DiaryStore, ASaveOnAFullDiskKeepsTheOldFileSaysSoAndTriesAgain) {
  DiaryFolder folder;
  folder.dir.Write("Data/DIARY_2010.TXT", Lines(366, {{1, "old"}}));
  DiaryStore store(folder.dir.path());
  store.Load();
  ASSERT_TRUE(store.SetNote({2010, 1, 1}, std::string(200, 'n')));
  DiaryStore::SaveReport failed;
  {
    testing::ScopedFileSizeLimit limit(100);
    failed = store.Save();
  }
  EXPECT_FALSE(failed.ok);
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_NE(failed.errors[0].find("DIARY_2010.TXT"), std::string::npos) << failed.errors[0];
  EXPECT_EQ(FileLines(folder.Data("DIARY_2010.TXT"))[0], "old");
  EXPECT_TRUE(store.Dirty());
  EXPECT_TRUE(store.Save().ok);
  EXPECT_EQ(FileLines(folder.Data("DIARY_2010.TXT"))[0], std::string(200, 'n'));
}

CivilDate Date(int y, int m, int d) { return {y, m, d}; }

TEST(DiaryPanel, CaptionsAndCounter) {
  EXPECT_EQ(DiaryDayCaption(Date(2010, 1, 5)), "Tuesday 5 January 2010");
  EXPECT_EQ(DiaryWeekdayCaption(Date(2009, 12, 28)), "Monday, 28 December 2009");
  EXPECT_EQ(DiaryCounterCaption("Tuesday 5 January 2010", "twelve chars"), "Tuesday 5 January 2010 (12/255)");
  EXPECT_EQ(DiaryCounterCaption("d", "a\r\nb\nc"), "d (7/255)");
}

TEST(DiaryPanel, TheWeekRunsMondayToSundayAcrossYearEnds) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  store.SetNote(Date(2001, 12, 31), "mon");
  store.SetNote(Date(2002, 1, 6), "sun");
  store.SetNote(Date(2010, 12, 31), "fri 2010");
  store.SetNote(Date(2011, 1, 1), "sat 2011");
  DiaryPanel panel(store, [] { return Date(2024, 1, 1); });
  for (const CivilDate selected : {Date(2001, 12, 31), Date(2002, 1, 3)}) {
    panel.Show(selected, DiaryView::kWeekly);
    ASSERT_EQ(panel.Memos().size(), 7u);
    EXPECT_EQ(panel.Memos()[0].text, "mon");
    EXPECT_EQ(panel.Memos()[6].text, "sun");
  }
  panel.Show(Date(2011, 1, 2), DiaryView::kWeekly);
  EXPECT_EQ(panel.Memos()[4].text, "fri 2010");
  EXPECT_EQ(panel.Memos()[5].text, "sat 2011");
  // The week of 27 December 1999: its 1999 days belong to no note.
  panel.Show(Date(2000, 1, 1), DiaryView::kWeekly);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_FALSE(panel.Memos()[k].editable) << k;
  EXPECT_TRUE(panel.Memos()[5].editable);
  EXPECT_EQ(panel.Memos()[5].caption, "Saturday, 1 January 2000");
}

TEST(DiaryPanel, TypedTextSurvivesDateChangesViewSwitchesAndMidnight) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  CivilDate today = Date(2024, 12, 31);
  DiaryPanel panel(store, [&] { return today; });

  panel.Show(Date(2024, 12, 31), DiaryView::kDaily);
  ASSERT_TRUE(panel.Edit(0, "typed on new year's eve"));
  panel.Show(Date(2024, 6, 1), DiaryView::kDaily);  // a date change
  panel.Show(Date(2024, 12, 31), DiaryView::kWeekly);  // a view switch
  EXPECT_EQ(panel.Memos()[1].text, "typed on new year's eve");
  ASSERT_TRUE(panel.Edit(2, "typed in the weekly view"));
  today = Date(2025, 1, 1);  // the clock passes midnight
  panel.ReturnToToday();
  EXPECT_EQ(panel.Selected(), Date(2025, 1, 1));
  EXPECT_EQ(panel.Memos()[2].text, "typed in the weekly view");
  EXPECT_TRUE(panel.Unsaved());

  ASSERT_TRUE(panel.Save().ok);
  EXPECT_FALSE(panel.Unsaved());
  DiaryStore again(folder.dir.path());
  again.Load();
  EXPECT_EQ(again.Note(Date(2024, 12, 31)), "typed on new year's eve");
  EXPECT_EQ(again.Note(Date(2025, 1, 1)), "typed in the weekly view");
}

TEST(DiaryPanel, DaysOutsideTheRangeAreEmptyAndReadOnly) {
  DiaryFolder folder;
  DiaryStore store(folder.dir.path());
  store.Load();
  DiaryPanel panel(store, [] { return Date(2030, 12, 30); });
  panel.ReturnToToday();
  panel.SetView(DiaryView::kWeekly);
  const auto& week = panel.Memos();
  EXPECT_TRUE(week[0].editable);   // Monday 30 December 2030
  EXPECT_TRUE(week[1].editable);   // Tuesday 31 December 2030
  EXPECT_FALSE(week[2].editable);  // 1 January 2031
  EXPECT_FALSE(panel.Edit(2, "no file shows it"));
}

}  // namespace
}  // namespace orbisal
