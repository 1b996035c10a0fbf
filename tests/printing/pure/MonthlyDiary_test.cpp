#include "printing/pages/MonthlyDiary.h"

#include "FakeReportServices.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

struct FakeNotes : DiaryNotes {
  std::map<std::pair<int, int>, std::string> notes;
  std::string Note(int year, int day) const override {
    auto it = notes.find({year, day});
    return it == notes.end() ? std::string() : it->second;
  }
};

struct DiaryRun {
  FakeHost host;
  FakeServices services;
  FakeNotes notes;
  TPreviewPrinter printer{Orientation::kPortrait, kMeasurer, &host};
  ReportControls controls;
  DiaryRun() {
    controls.xOffsetText = "1.5";
    controls.yOffsetText = "2.0";
    controls.reportColourIndex = 9;  // red day numbers
    services.pictures["Backgrounds\\MyBrushBitmap2.bmp"] = SmallPicture();
  }
  const RecordedPage& Run(int year, int month, bool at360) {
    controls.pageYear = year;
    controls.selectedMonth = month;
    if (at360)
      ViewDiary360(printer, controls, services, notes);
    else
      ViewDiary(printer, controls, services, notes);
    return printer.Pages().at(0);
  }
};

std::vector<const FillItem*> PatternFills(const RecordedPage& page) {
  std::vector<const FillItem*> out;
  for (const auto& item : page.items)
    if (const auto* f = std::get_if<FillItem>(&item); f && f->brush.style == Brush::Style::kPattern) out.push_back(f);
  return out;
}

const TextItem* FindText(const RecordedPage& page, const std::string& text) {
  for (auto* t : TextsOf(page))
    if (t->text == text) return t;
  return nullptr;
}

TEST(MonthlyDiary, MonthsAtBothResolutions) {
  struct Case {
    int year, month;
    bool at360;
    int leading, trailing;  // filled rows before the 1st and after the last day
    int firstRow;           // row of the 1st
    int pitch, dayY;
  } cases[] = {
      {2015, 3, false, 6, 0, 6, 63, 240},  // starts on a Sunday and has 31 days: all 37 rows
      {2015, 3, true, 6, 0, 6, 70, 271},
      {2010, 2, false, 0, 9, 0, 63, 240},  // a common February from a Monday
      {2010, 2, true, 0, 9, 0, 70, 271},
      {2019, 7, false, 0, 6, 0, 63, 240},
      {2019, 7, true, 0, 6, 0, 70, 271},
  };
  for (const auto& k : cases) {
    DiaryRun run;
    const RecordedPage& page = run.Run(k.year, k.month, k.at360);
    auto fills = PatternFills(page);
    EXPECT_EQ(static_cast<int>(fills.size()), k.leading + k.trailing) << k.year << "-" << k.month;
    const TextItem* one = FindText(page, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 150 + 92);
    EXPECT_EQ(one->y, -200 - k.dayY - k.pitch * k.firstRow) << k.year << "-" << k.month;
    EXPECT_EQ(one->font.colour, kRed);
    EXPECT_EQ(one->font.EmHeight(), 45);  // size 9 at 360 on both layouts
    EXPECT_EQ(one->opaque, true);
    const TextItem* title = FindText(page, "Diary " + std::to_string(k.year));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 150);
    EXPECT_EQ(title->y, -200);
  }
}

TEST(MonthlyDiary, WeekendDaysStandOnSilver) {
  DiaryRun run;
  const RecordedPage& page = run.Run(2019, 7, true);  // 6 July 2019 is a Saturday
  EXPECT_EQ(FindText(page, "6")->background, kSilver);
  EXPECT_EQ(FindText(page, "8")->background, kWhite);
  EXPECT_NE(FindText(page, "July"), nullptr);
}

TEST(MonthlyDiary, LongNotesSplitAt128Characters) {
  DiaryRun run;
  // 1 to 3 July 2019 are days 182 to 184.
  run.notes.notes[{2019, 182}] = std::string(127, 'a');
  run.notes.notes[{2019, 183}] = std::string(128, 'b');
  run.notes.notes[{2019, 184}] = std::string(255, 'c');
  const RecordedPage& page = run.Run(2019, 7, false);
  std::vector<const TextItem*> notes;
  for (auto* t : TextsOf(page))
    if (t->font.size == 5) notes.push_back(t);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0]->text.size(), 127u);
  EXPECT_EQ(notes[0]->y, -200 - 237);
  EXPECT_EQ(notes[1]->text.size(), 128u);
  EXPECT_EQ(notes[1]->y, -200 - 236 - 63);
  EXPECT_EQ(notes[2]->text.size(), 0u);
  EXPECT_EQ(notes[2]->y, -200 - 266 - 63);
  EXPECT_EQ(notes[3]->text.size(), 128u);
  EXPECT_EQ(notes[4]->text.size(), 127u);
  EXPECT_EQ(notes[4]->x, 150 + 152);
}

TEST(MonthlyDiary, NotesFollowThePageYear) {
  DiaryRun run;
  run.notes.notes[{2015, 60}] = "page year";   // 1 March 2015
  run.notes.notes[{2016, 61}] = "selected year";  // 1 March 2016
  run.controls.selectedYear = 2016;
  const RecordedPage& page = run.Run(2015, 3, true);
  EXPECT_NE(FindText(page, "page year"), nullptr);
  EXPECT_EQ(FindText(page, "selected year"), nullptr);
}

TEST(MonthlyDiary, FullMonthEndsOnTheLastGridLine) {
  DiaryRun run;
  const RecordedPage& page = run.Run(2015, 3, false);
  bool found = false;
  for (const auto& item : page.items)
    if (const auto* l = std::get_if<LineItem>(&item); l && l->x1 == 150 + 84 && l->y1 == -200 - 233 - 63 * 37)
      found = true;
  EXPECT_TRUE(found);  // T - 2564: the grid's last horizontal line
}

TEST(MonthlyDiary, ShiftPictureAndMissingPicture) {
  DiaryRun run;
  run.controls.ReportPreviewFlag = 0;  // Shift: MyBrushBitmap.bmp, which is missing here
  const RecordedPage& page = run.Run(2015, 3, true);
  EXPECT_TRUE(PatternFills(page).empty());
  EXPECT_EQ(run.services.missing.front(), "Backgrounds\\MyBrushBitmap.bmp");
  int blackFills = 0;
  for (const auto& item : page.items)
    if (const auto* f = std::get_if<FillItem>(&item); f && f->brush.colour == kBlack) ++blackFills;
  EXPECT_EQ(blackFills, 6);
  EXPECT_EQ(run.host.previews, 1);
}

TEST(MonthlyDiary, BadMarginMakesNoPage) {
  DiaryRun run;
  run.controls.xOffsetText = "one";
  EXPECT_THROW(run.Run(2015, 3, true), ReportInputError);
  EXPECT_TRUE(run.printer.Pages().empty());
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
