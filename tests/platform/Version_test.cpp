#include "platform/IniFile.h"
#include "platform/Version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The shipped news file names the latest release; the program counts itself
// as the latest when its own texts match, so a release that changes one
// without the other would offer itself as an update at every start.
TEST(Version, TextsMatchTheShippedNewsFile) {
  const std::filesystem::path news = std::filesystem::path(ORBISAL_PROGRAM_DATA) / "News_2018_04.ini";
  ASSERT_TRUE(std::filesystem::is_regular_file(news)) << news;
  const orbisal::IniFile file(news);
  EXPECT_EQ(file.ReadString("Latest", "Version", "(none)"), orbisal::kVersionText);
  EXPECT_EQ(file.ReadString("Latest", "Build", "(none)"), orbisal::kBuildText);
}
