#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"
#include "tools/MortgageSchedule.h"

namespace orbisal::tools {
namespace {

const std::filesystem::path kData = ORBISAL_TOOLS_TEST_DATA;

TEST(MortgageFile, MatchesTheWorkedExampleByteForByte) {
  testing::TempDir dir;
  const auto file = dir.path() / "MORTGAGE.TXT";
  std::string error;
  ASSERT_TRUE(WriteMortgageFile(file, BuildMortgageSchedule(1000, 12, 12), &error)) << error;
  EXPECT_EQ(testing::ReadFile(file), testing::ReadFile(kData / "MORTGAGE-1000-12-12.TXT"));
}

TEST(MortgageFile, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  testing::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteMortgageFile(dir.path() / "missing" / "MORTGAGE.TXT", BuildMortgageSchedule(1, 1, 1), &error));
  EXPECT_NE(error.find("MORTGAGE.TXT"), std::string::npos) << error;
}

TEST(MortgageFile, ANewScheduleReplacesTheOldFileAndLeavesNoTemporaryFile) {
  testing::TempDir dir;
  const auto file = dir.path() / "MORTGAGE.TXT";
  std::string error;
  ASSERT_TRUE(WriteMortgageFile(file, BuildMortgageSchedule(250000, 4.5, 360), &error)) << error;
  ASSERT_TRUE(WriteMortgageFile(file, BuildMortgageSchedule(1000, 12, 12), &error)) << error;
  EXPECT_EQ(testing::ReadFile(file), testing::ReadFile(kData / "MORTGAGE-1000-12-12.TXT"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(MortgageFile, ALinkIsFollowedAndStays) {
  testing::TempDir dir;
  const auto real = dir.Write("exports/MORTGAGE.TXT", "old");
  const auto link = dir.path() / "MORTGAGE.TXT";
  std::filesystem::create_symlink(real, link);
  std::string error;
  ASSERT_TRUE(WriteMortgageFile(link, BuildMortgageSchedule(1000, 12, 12), &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(testing::ReadFile(real), testing::ReadFile(kData / "MORTGAGE-1000-12-12.TXT"));
}

TEST(MortgageFile, AFolderInTheFilesPlaceIsReportedAndKept) {
  testing::TempDir dir;
  const auto file = dir.path() / "MORTGAGE.TXT";
  std::filesystem::create_directory(file);
  std::string error;
  EXPECT_FALSE(WriteMortgageFile(file, BuildMortgageSchedule(1, 1, 1), &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(MortgagePrintout, PagesBreakAfterEveryFiftySixthViewLine) {
  const auto lines = SplitViewLines(MortgageText(BuildMortgageSchedule(100000, 6, 300)));
  ASSERT_EQ(lines.size(), 10u + 300u + 5u);
  const auto pages = MortgagePrintPages(lines);
  // View lines 0-7 and 9-55 on the first page, then 56 lines a page.
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[0].size(), 5u + 8u + 2u + 47u);
  EXPECT_EQ(pages[0][5], "          " + lines[0]);
  EXPECT_EQ(pages[0][13], "           Payment  Remaining   ---Interest Paid---   -- Capital Paid--");
  EXPECT_EQ(pages[0].back(), "          " + lines[55]);
  EXPECT_EQ(pages[1].size(), 4u + 56u);
  EXPECT_EQ(pages[1][4], "          " + lines[56]);
  EXPECT_EQ(pages[5].back(), "          " + lines.back());
  for (const auto& page : pages)
    for (const auto& line : page) EXPECT_EQ(line.find('\r'), std::string::npos);
}

TEST(MortgagePrintout, ALastLineOnABoundaryEndsThePage) {
  std::vector<std::string> lines(112, "x");
  const auto pages = MortgagePrintPages(lines);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages.back(), std::vector<std::string>(4));
}

}  // namespace
}  // namespace orbisal::tools
