#include "tools/LinksBackup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LinksBackup, CopiesTheLinksFolderIntoTheFolderOfTheDay) {
  testing::TempDir dir;
  dir.Write("Orbisal 2019 URLs/Sky.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
  dir.Write("Orbisal 2019 URLs/News/Daily.url", "first");
  const LinksBackup backup = BackupInternetLinks(dir.path(), 5, 7, 2019);
  ASSERT_TRUE(backup.ok) << backup.message;
  EXPECT_EQ(backup.folder, dir.path() / "Internet Favorites" / "05_07_2019");
  EXPECT_EQ(Read(backup.folder / "Orbisal 2019 URLs/News/Daily.url"), "first");
  EXPECT_EQ(backup.message, "Orbisal Internet links copied successfully to:\r" + (dir.path() / "Internet Favorites").string());

  // The same day again: the same folder, the newer copy replaces the older.
  dir.Write("Orbisal 2019 URLs/News/Daily.url", "second");
  ASSERT_TRUE(BackupInternetLinks(dir.path(), 5, 7, 2019).ok);
  EXPECT_EQ(Read(backup.folder / "Orbisal 2019 URLs/News/Daily.url"), "second");
  EXPECT_TRUE(std::filesystem::exists(backup.folder / "Orbisal 2019 URLs/Sky.url"));
}

TEST(LinksBackup, AMissingLinksFolderOrAFailedCopyIsReported) {
  testing::TempDir dir;
  LinksBackup backup = BackupInternetLinks(dir.path(), 1, 12, 2026);
  EXPECT_FALSE(backup.ok);
  EXPECT_NE(backup.message.find("not copied"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Internet Favorites"));

  dir.Write("Orbisal 2019 URLs/a.url", "x");
  dir.Write("Internet Favorites", "a file where the folder should be");
  backup = BackupInternetLinks(dir.path(), 1, 12, 2026);
  EXPECT_FALSE(backup.ok);
  EXPECT_NE(backup.message.find("could not be copied"), std::string::npos);
}

TEST(LinksBackup, NamesTheDayWithTwoDigitDayAndMonth) {
  EXPECT_EQ(LinksBackupDayName(5, 7, 2019), "05_07_2019");
  EXPECT_EQ(LinksBackupDayName(31, 12, 999), "31_12_0999");
}

}  // namespace
}  // namespace orbisal::tools
