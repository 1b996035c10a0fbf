#include "platform/ProgramFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

TEST(ProgramFolder, FoldersFollowTheEnvironment) {
  FolderEnvironment env;
  env.home = "/home/ann";
  env.executable = "/opt/orbisal/bin/orbisal";
  EXPECT_EQ(InstallTree(env), fs::path("/opt/orbisal/share/orbisal"));
  EXPECT_EQ(UserProgramFolder(env), fs::path("/home/ann/.local/share/orbisal"));
  EXPECT_EQ(UserConfigFolder(env), fs::path("/home/ann/.config/orbisal"));

  env.xdgDataHome = "/data";
  env.xdgConfigHome = "/conf";
  EXPECT_EQ(UserProgramFolder(env), fs::path("/data/orbisal"));
  EXPECT_EQ(UserConfigFolder(env), fs::path("/conf/orbisal"));

  env.xdgDataHome = "relative";  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(UserProgramFolder(env), fs::path("/home/ann/.local/share/orbisal"));

  env.orbisalHome = "/tmp/orb";
  env.orbisalInstall = "/tmp/inst";
  EXPECT_EQ(UserProgramFolder(env), fs::path("/tmp/orb"));
  EXPECT_EQ(InstallTree(env), fs::path("/tmp/inst"));
}

TEST(ProgramFolder, FirstRunSeedsAndLaterRunsKeepTheUsersFiles) {
  TempDir install, home;
  install.Write("OR600.INI", "[Settings]\n");
  install.Write("Data/SCHEMES.INI", "[Schemes]\n");
  fs::permissions(install.path() / "OR600.INI", fs::perms::owner_read | fs::perms::group_read);
  const fs::path folder = home.path() / "orbisal";

  SeedResult first = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_TRUE(first.firstRun);
  EXPECT_EQ(first.filesCopied, 2);
  EXPECT_EQ(ReadFile(folder / "Data" / "SCHEMES.INI"), "[Schemes]\n");
  // The copy of a read-only installed file is writable by its user.
  EXPECT_NE(fs::status(folder / "OR600.INI").permissions() & fs::perms::owner_write, fs::perms::none);

  home.Write("orbisal/OR600.INI", "[Settings]\nuser=1\n");
  SeedResult second = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(second.ok);
  EXPECT_FALSE(second.firstRun);
  EXPECT_FALSE(second.refreshed);  // nothing changed in the install tree

  // A newer install tree brings a new file; the user's settings stay.
  install.Write("NEWFILE.TXT", "new");
  fs::last_write_time(install.path() / "NEWFILE.TXT", fs::file_time_type::clock::now() + std::chrono::seconds(5));
  SeedResult third = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(third.ok);
  EXPECT_TRUE(third.refreshed);
  EXPECT_EQ(third.filesCopied, 1);
  EXPECT_EQ(ReadFile(folder / "OR600.INI"), "[Settings]\nuser=1\n");
  EXPECT_TRUE(fs::exists(folder / "NEWFILE.TXT"));
}

TEST(ProgramFolder, AFolderThatCannotBeMadeStopsWithAMessage) {
  TempDir install, home;
  install.Write("OR600.INI", "");
  home.Write("blocker", "a file, not a folder");
  SeedResult result = SeedProgramFolder(install.path(), home.path() / "blocker" / "orbisal");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("cannot create its program folder"), std::string::npos) << result.message;

  SeedResult noInstall = SeedProgramFolder(home.path() / "absent", home.path() / "orbisal");
  EXPECT_FALSE(noInstall.ok);
  EXPECT_NE(noInstall.message.find("Please re-install Orbisal."), std::string::npos);
}

}  // namespace
}  // namespace orbisal
