// What the pages are given of the rest of the program: the month's phases
// from the program's own routine, and the diary as the memos hold it.

#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/DiaryStoreNotes.h"
#include "printing/pages/MonthlyDiary.h"

#include "FakeReportServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace orbisal::printing {
namespace {

TEST(PageSources, ProgramPhasesAgreeWithTheLibrarysOnAPlainZone) {
  RiseSetSettings utc;  // no daylight saving
  utc.daylightRule = 2;
  for (auto [month, year] : {std::pair{3, 2026}, {8, 2021}, {2, 2015}, {12, 2030}}) {
    SCOPED_TRACE(::testing::Message() << month << "/" << year);
    auto program = ProgramPhaseMarks(utc, month, year, true);
    auto library = LibraryPhaseMarks(utc, month, year, true);
    ASSERT_GE(program.size(), 3u);
    ASSERT_EQ(program.size(), library.size());
    for (std::size_t n = 0; n < program.size(); ++n) {
      EXPECT_EQ(program[n].day, library[n].day);
      EXPECT_EQ(program[n].icon, library[n].icon);
      EXPECT_EQ(program[n].time.size(), 5u);  // "hh:nn"
    }
  }
}

TEST(PageSources, TypedDiaryTextIsPrintedOverTheStoredNote) {
  orbisal::testing::TempDir dir;
  DiaryStore store(dir.path());
  store.Load();
  ASSERT_TRUE(store.SetNote({2015, 3, 1}, "stored first"));
  ASSERT_TRUE(store.SetNote({2015, 3, 2}, "stored second"));
  ASSERT_TRUE(store.SetNote({2025, 3, 2}, "another year"));
  DiaryStoreNotes notes(store, {{{2015, 3, 1}, "typed\nover two lines"}, {{2015, 3, 3}, std::string(300, 'x')}});
  EXPECT_EQ(notes.Note(2015, 60), "typed over two lines");  // 1 March 2015
  EXPECT_EQ(notes.Note(2015, 61), "stored second");
  EXPECT_EQ(notes.Note(2015, 62), std::string(255, 'x'));  // cut as the save cuts it
  EXPECT_EQ(notes.Note(2025, 61), "another year");
  EXPECT_EQ(notes.Note(2031, 1), "");
}

TEST(PageSources, TheDiaryPagePrintsNotesFromEveryDiaryFile) {
  // One note in each file generation: the decade file of 2000 to 2009, the
  // 2010 file and the year files up to 2030, written and read back from disk.
  orbisal::testing::TempDir dir;
  struct Case {
    CivilDate date;
    const char* note;
  } cases[] = {{{2005, 3, 1}, "decade file"}, {{2010, 3, 1}, "file of 2010"}, {{2019, 7, 4}, "year file"},
               {{2025, 2, 28}, "after 2020"}, {{2030, 12, 31}, "last year kept"}};
  {
    DiaryStore store(dir.path());
    store.Load();
    for (const auto& k : cases) ASSERT_TRUE(store.SetNote(k.date, k.note));
    ASSERT_TRUE(store.Save().ok);
  }
  DiaryStore saved(dir.path());
  saved.Load();
  DiaryStoreNotes notes(saved);
  const FixedAdvanceMeasurer measurer;
  for (const auto& k : cases) {
    for (bool at360 : {false, true}) {
      FakeHost host;
      FakeServices services;
      TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
      ReportControls controls;
      controls.pageYear = k.date.year;
      controls.selectedMonth = k.date.month;
      if (at360)
        ViewDiary360(printer, controls, services, notes);
      else
        ViewDiary(printer, controls, services, notes);
      int found = 0;
      for (const TextItem* t : TextsOf(printer.Pages().at(0))) found += t->text == k.note;
      EXPECT_EQ(found, 1) << k.note << (at360 ? " at 360" : " at 300");
    }
  }
}

}  // namespace
}  // namespace orbisal::printing
