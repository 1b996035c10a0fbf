#include "events/OnThisDay.h"

#include <gtest/gtest.h>

#include "events/TextLines.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

TEST(OnThisDay, EveryDateMapsToItsLeapYearDayFile) {
  struct Case {
    int y, m, d;
    const char* base;
  } const cases[] = {
      {2023, 1, 1, "On This Day\\001 - 031 January\\001JAN01"},
      {2024, 2, 29, "On This Day\\032 - 060 February\\060FEB29"},
      {2023, 3, 1, "On This Day\\061 - 091 March\\061MAR01"},
      {2024, 3, 1, "On This Day\\061 - 091 March\\061MAR01"},
      {2023, 12, 31, "On This Day\\336 - 366 December\\366DEC31"},
  };
  for (const Case& c : cases) EXPECT_EQ(OnThisDayBase(c.y, c.m, c.d), c.base);
}

// The shipped day files are what the lookup finds for every date, each
// holding its ten lines of the shipped source; late December is not blank.
TEST(OnThisDay, EveryDateOfTheShippedFolderFindsItsDayOfTheSource) {
  const fs::path shipped = ORBISAL_SHIPPED_DATA;
  const std::vector<std::string> source = SplitRecordLines(ReadFile(shipped / "Data/OTHISDAY.TXT"));
  ASSERT_EQ(source.size(), 3660u);
  for (const int year : {2024, 2026}) {
    for (int n = DayNumber(year, 1, 1); CivilFromDayNumber(n).year == year; ++n) {
      const CivilDate d = CivilFromDayNumber(n);
      const int number = OnThisDayNumber(d.year, d.month, d.day);
      const OnThisDayText day = LoadOnThisDay(shipped, OnThisDayBase(d.year, d.month, d.day));
      ASSERT_FALSE(day.missing) << d.year << "-" << d.month << "-" << d.day;
      const std::vector<std::string> lines = SplitRecordLines(day.text);
      ASSERT_EQ(lines.size(), 10u) << number;
      for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(lines[k], source[static_cast<std::size_t>(number - 1) * 10 + k]) << number;
    }
  }
  EXPECT_NE(LoadOnThisDay(shipped, OnThisDayBase(2026, 12, 29)).text.find("Becket"), std::string::npos);
}

TEST(OnThisDay, TheSourceIsSplitIntoTenLinesADayAndBackupsAreKept) {
  TempDir dir;
  std::string source;
  for (int d = 1; d <= 366; ++d)
    for (int k = 0; k < 10; ++k) AppendRecordLine(source, "day " + std::to_string(d) + " line " + std::to_string(k));
  dir.Write("Data/OTHISDAY.TXT", source);
  dir.Write("On This Day/061 - 091 March/061MAR01.BAK", "kept");
  const OnThisDayBuild built = SplitOnThisDay(dir.path());
  EXPECT_EQ(built.filesWritten, 366);
  EXPECT_TRUE(built.errors.empty());
  const std::vector<std::string> march1 =
      SplitRecordLines(ReadFile(dir.path() / "On This Day/061 - 091 March/061MAR01.TXT"));
  ASSERT_EQ(march1.size(), 10u);
  EXPECT_EQ(march1[0], "day 61 line 0");
  EXPECT_EQ(ReadFile(dir.path() / "On This Day/061 - 091 March/061MAR01.BAK"), "kept");
}

TEST(OnThisDay, SaveKeepsTheFirstBackupAndRestoreBringsItBackOnce) {
  TempDir dir;
  const std::string base = OnThisDayBase(2024, 7, 4);
  dir.Write("On This Day/183 - 213 July/186JUL04.TXT", "as shipped\r\n");
  std::string error, text;
  ASSERT_TRUE(SaveOnThisDay(dir.path(), base, "first edit\r\n", error)) << error;
  ASSERT_TRUE(SaveOnThisDay(dir.path(), base, "second edit\r\n", error)) << error;
  EXPECT_EQ(LoadOnThisDay(dir.path(), base).text, "second edit\r\n");
  EXPECT_EQ(RestoreOnThisDay(dir.path(), base, text, error), RestoreResult::kRestored);
  EXPECT_EQ(text, "as shipped\r\n");
  EXPECT_EQ(LoadOnThisDay(dir.path(), base).text, "as shipped\r\n");
  EXPECT_EQ(RestoreOnThisDay(dir.path(), base, text, error), RestoreResult::kNoBackup);
}

TEST(OnThisDay, AFailedSaveLeavesTheDayFileWholeAndAMissingOneReadsEmpty) {
  TempDir dir;
  const std::string base = OnThisDayBase(2024, 1, 2);
  const fs::path file = dir.Write("On This Day/001 - 031 January/002JAN02.TXT", "old text\r\n");
  std::string error;
  bool saved = true;
  {
    testing::ScopedFileSizeLimit limit(32);
    saved = SaveOnThisDay(dir.path(), base, std::string(100, 'x'), error);
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFile(file), "old text\r\n");

  const OnThisDayText missing = LoadOnThisDay(dir.path(), OnThisDayBase(2024, 5, 5));
  EXPECT_TRUE(missing.missing);
  EXPECT_TRUE(missing.text.empty());
  EXPECT_TRUE(missing.error.empty());
}

TEST(OnThisDay, LinkButtonsChooseTheirNewsFileKeys) {
  struct Case {
    OnThisDayLink link;
    bool left, usa;
    const char* key;
  } cases[] = {
      {OnThisDayLink::kNews, true, false, "News"},        {OnThisDayLink::kNews, true, true, "NewsUS"},
      {OnThisDayLink::kNews, false, false, "NewsUS"},     {OnThisDayLink::kSport, true, false, "Sports"},
      {OnThisDayLink::kTV, false, false, "TVUS"},         {OnThisDayLink::kFinance, true, true, "FinanceUS"},
      {OnThisDayLink::kBirthdays, true, true, "History2"}, {OnThisDayLink::kBirthdays, false, false, ""},
      {OnThisDayLink::kChronicle, true, false, "Chronicle"}, {OnThisDayLink::kChronicle, false, true, "Chronicle2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnThisDayLinkKey(c.link, c.left, c.usa), c.key) << static_cast<int>(c.link) << c.left << c.usa;
  }
  EXPECT_EQ(ChronicleDayPath({2024, 12, 4}), "december/4/default.stm");
}

TEST(OnThisDay, ThePicturesFramesNameTheirPortraitsBoundsIncluded) {
  struct Case {
    int x, y;
    const char* article;  // nullptr: between the frames
  } const cases[] = {
      {0, 0, "Isaac_Newton"},       {68, 102, "Isaac_Newton"},    {69, 50, nullptr},  // the gap of the top band
      {70, 0, "Galileo_Galilei"},   {300, 50, nullptr},                             // the calendar leaf
      {570, 102, "Abraham_Lincoln"}, {503, 104, "Queen_Victoria"}, {570, 284, "Charles_Dickens"},
      {0, 193, "Wolfgang_Amadeus_Mozart"}, {68, 195, "James_Watt"}, {30, 290, nullptr},
      {110, 307, "Elizabeth_I"},    {111, 350, nullptr},          {459, 307, "Thomas_Becket"},
      {5000, 5000, "Thomas_Becket"},  // the last frame has no right or lower bound
      {300, 200, nullptr},
  };
  for (const Case& c : cases) {
    const Portrait* p = OnThisDayPortraitAt(c.x, c.y);
    if (c.article == nullptr) {
      EXPECT_EQ(p, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(p, nullptr) << c.x << "," << c.y;
      EXPECT_STREQ(p->article, c.article) << c.x << "," << c.y;
    }
  }
}

TEST(OnThisDay, HoroscopePathOfEachSignAndDate) {
  EXPECT_EQ(HoroscopePath(0, {2024, 1, 5}), "/style/horoscope/capricorn/daily-20240105.html");
  EXPECT_EQ(HoroscopePath(7, {2024, 8, 4}), "/style/horoscope/leo/daily-20240804.html");
  EXPECT_EQ(HoroscopePath(11, {1999, 12, 31}), "/style/horoscope/sagittarius/daily-19991231.html");
  EXPECT_EQ(HoroscopePath(12, {2024, 8, 4}), "");
  EXPECT_EQ(HoroscopePath(-1, {2024, 8, 4}), "");
}

}  // namespace
}  // namespace orbisal
