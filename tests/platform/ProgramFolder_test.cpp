/*
 * Checks where the program's folders lie and how SeedProgramFolder fills the user's folder from
 * the install tree at a start. The folder rules are tested on an environment filled in by hand.
 * The seeding tests build an install tree and a home in temporary folders, seed, change files as a
 * user or an interrupted run would, seed again, and compare the SeedResult with what is on disk.
 * File times decide what counts as the user's own, so the tests set them explicitly where the
 * order matters instead of waiting.
 */
#include "platform/ProgramFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// One environment is built up step by step, so the later expectations rest on the fields set
// before them.
TEST(ProgramFolder, FoldersFollowTheEnvironment) {
  FolderEnvironment env;
  env.home = "/home/ann";
  env.executable = "/opt/orbisal/bin/orbisal";
  // The install tree is found from the program's place: bin/orbisal leads to share/orbisal beside
  // bin.
  EXPECT_EQ(InstallTree(env), fs::path("/opt/orbisal/share/orbisal"));
  EXPECT_EQ(UserProgramFolder(env), fs::path("/home/ann/.local/share/orbisal"));
  EXPECT_EQ(UserConfigFolder(env), fs::path("/home/ann/.config/orbisal"));

  env.xdgDataHome = "/data";
  env.xdgConfigHome = "/conf";
  EXPECT_EQ(UserProgramFolder(env), fs::path("/data/orbisal"));
  EXPECT_EQ(UserConfigFolder(env), fs::path("/conf/orbisal"));

  env.xdgDataHome = "relative";  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(UserProgramFolder(env), fs::path("/home/ann/.local/share/orbisal"));

  // These two are taken as they stand, with no "orbisal" added, and win over the folders derived
  // from the home and the executable.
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
  // home.Write takes paths below the home, so "orbisal/OR600.INI" there and folder / "OR600.INI"
  // here are the same file.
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
  // Five seconds ahead puts the file clearly after the first seeding, even where file times are
  // coarse.
  fs::last_write_time(install.path() / "NEWFILE.TXT", fs::file_time_type::clock::now() + std::chrono::seconds(5));
  SeedResult third = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(third.ok);
  EXPECT_TRUE(third.refreshed);
  // NEWFILE.TXT alone is copied; the two files seeded before are present and stay out of the
  // count.
  EXPECT_EQ(third.filesCopied, 1);
  EXPECT_EQ(ReadFile(folder / "OR600.INI"), "[Settings]\nuser=1\n");
  EXPECT_TRUE(fs::exists(folder / "NEWFILE.TXT"));
}

TEST(ProgramFolder, AFolderThatCannotBeMadeStopsWithAMessage) {
  TempDir install, home;
  install.Write("OR600.INI", "");
  home.Write("blocker", "a file, not a folder");
  // A path below a regular file cannot be created whatever the permissions, so this fails even
  // when the tests run as root.
  SeedResult result = SeedProgramFolder(install.path(), home.path() / "blocker" / "orbisal");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("cannot create its program folder"), std::string::npos) << result.message;

  SeedResult noInstall = SeedProgramFolder(home.path() / "absent", home.path() / "orbisal");
  EXPECT_FALSE(noInstall.ok);
  EXPECT_NE(noInstall.message.find("Please re-install Orbisal."), std::string::npos);
}


// Sets a file's time `seconds` from now.
void Age(const fs::path& file, int seconds) {
  fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

TEST(ProgramFolder, AnUnfinishedFirstSeedingIsRepairedByTheNextStart) {
  TempDir install, home;
  install.Write("OR600.INI", "[Settings]\nTimes Orbisal Used: =0\n");
  install.Write("Data/UK_4.TXT", "12\n");
  install.Write("Data/TimeZones.TXT", "(+00.00) London\n");
  // What a killed or disk-full first start of an earlier version left: an
  // empty file, a cut one and a missing one, and no record of a seeding.
  home.Write("orbisal/OR600.INI", "");
  home.Write("orbisal/Data/UK_4.TXT", "1");

  const fs::path folder = home.path() / "orbisal";
  SeedResult seed = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(seed.ok) << seed.message;
  // The folder and some files exist already, but without a record of a seeding this still counts
  // as the first run.
  EXPECT_TRUE(seed.firstRun);
  // TimeZones.TXT was missing and is copied; the empty OR600.INI and the cut UK_4.TXT were present
  // and are counted as repaired instead.
  EXPECT_EQ(seed.filesCopied, 1);
  EXPECT_EQ(seed.filesRepaired, 2);
  EXPECT_EQ(ReadFile(folder / "OR600.INI"), "[Settings]\nTimes Orbisal Used: =0\n");
  EXPECT_EQ(ReadFile(folder / "Data/UK_4.TXT"), "12\n");
  EXPECT_TRUE(fs::exists(folder / kSeedManifestName));
  // Seeding leaves no temporary file behind.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_FALSE(IsSaveTemporaryName(entry.path().filename().string())) << entry.path();
  }
}

TEST(ProgramFolder, EveryStartRepairsAnUntouchedShippedFileButNeverTheUsersOwn) {
  TempDir install, home;
  install.Write("Data/UK_4.TXT", "12\nLondon\n");
  install.Write("Data/Diary.TXT", "shipped\n");
  const fs::path folder = home.path() / "orbisal";
  ASSERT_TRUE(SeedProgramFolder(install.path(), folder).ok);

  // A shipped file cut short behind the program's back keeps its old time;
  // a file the user saved is newer than its seeding.
  const fs::path cut = folder / "Data/UK_4.TXT";
  // Cutting the file changes its time, so the time is taken before and put back after. What
  // remains is a file of 3 bytes instead of 10 that looks untouched since its seeding, which is
  // what marks it for repair.
  const auto seededTime = fs::last_write_time(cut);
  std::filesystem::resize_file(cut, 3);
  fs::last_write_time(cut, seededTime);
  home.Write("orbisal/Data/Diary.TXT", "the user's own notes\n");
  // Moves the saved diary clearly past the seeding; written within the same tick, it could pass
  // for an untouched shipped file and be replaced.
  Age(folder / "Data/Diary.TXT", 5);

  SeedResult start = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(start.ok) << start.message;
  EXPECT_FALSE(start.firstRun);
  EXPECT_FALSE(start.refreshed);
  EXPECT_EQ(start.filesRepaired, 1);
  EXPECT_EQ(ReadFile(cut), "12\nLondon\n");
  EXPECT_EQ(ReadFile(folder / "Data/Diary.TXT"), "the user's own notes\n");

  // A new install tree replaces neither the user's file nor a file of the
  // user's that the install now ships as well.
  home.Write("orbisal/Data/Extra.TXT", "mine");
  install.Write("Data/Extra.TXT", "shipped extra\n");
  // Ages the folder, not the new file: a later folder time is enough for the install tree to count
  // as changed.
  Age(install.path() / "Data", 10);
  SeedResult upgrade = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(upgrade.ok);
  EXPECT_TRUE(upgrade.refreshed);
  // Nothing is written although the tree was refreshed: the diary is newer than its seeding, and
  // Extra.TXT already exists as the user's file even though it was not seeded.
  EXPECT_EQ(upgrade.filesCopied + upgrade.filesRepaired, 0);
  EXPECT_EQ(ReadFile(folder / "Data/Diary.TXT"), "the user's own notes\n");
  EXPECT_EQ(ReadFile(folder / "Data/Extra.TXT"), "mine");
}

TEST(ProgramFolder, AFolderSeededByAnEarlierVersionKeepsWhatTheUserChanged) {
  TempDir install, home;
  install.Write("OR600.INI", "[Settings]\nTimes Orbisal Used: =0\n");
  install.Write("Data/UK_4.TXT", "12\nLondon\n");
  const fs::path folder = home.path() / "orbisal";
  home.Write("orbisal/Data/UK_4.TXT", "");  // cut when that version seeded
  home.Write("orbisal/.orbisal-seed", "an earlier version's stamp");
  // The stamp's time divides the files. UK_4.TXT, written about now, is older than the stamp at 2
  // seconds and is repaired; OR600.INI at 4 seconds is newer, counts as saved by the user and
  // stays.
  Age(folder / ".orbisal-seed", 2);
  home.Write("orbisal/OR600.INI", "[Settings]\nTimes Orbisal Used: =9\n");  // saved since
  Age(folder / "OR600.INI", 4);

  SeedResult seed = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(seed.ok) << seed.message;
  EXPECT_FALSE(seed.firstRun);
  EXPECT_EQ(ReadFile(folder / "Data/UK_4.TXT"), "12\nLondon\n");
  EXPECT_EQ(ReadFile(folder / "OR600.INI"), "[Settings]\nTimes Orbisal Used: =9\n");
  // The old stamp is removed once its folder has been taken over.
  EXPECT_FALSE(fs::exists(folder / ".orbisal-seed"));
}

TEST(ProgramFolder, LeftoversOfCutSavesGoAtTheNextStart) {
  TempDir install, home;
  install.Write("OR600.INI", "");
  const fs::path folder = home.path() / "orbisal";
  ASSERT_TRUE(SeedProgramFolder(install.path(), folder).ok);
  home.Write("orbisal/.OR600.INI.tmp-4242-0", "half a save");
  home.Write("orbisal/Data/.Diary 2024.TXT.tmp-17-12", "half");
  home.Write("orbisal/.hidden", "the user's");
  home.Write("orbisal/notes.tmp-1-2", "the user's");
  // The last three names each miss one part of the pattern: .hidden has no ".tmp-", notes.tmp-1-2
  // no leading dot, .x.tmp-1- no second number. They may be the user's files, so they must
  // survive.
  home.Write("orbisal/.x.tmp-1-", "the user's");

  SeedResult start = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(start.ok);
  EXPECT_EQ(start.temporariesRemoved, 2);
  EXPECT_FALSE(fs::exists(folder / ".OR600.INI.tmp-4242-0"));
  EXPECT_FALSE(fs::exists(folder / "Data/.Diary 2024.TXT.tmp-17-12"));
  EXPECT_TRUE(fs::exists(folder / ".hidden"));
  EXPECT_TRUE(fs::exists(folder / "notes.tmp-1-2"));
  EXPECT_TRUE(fs::exists(folder / ".x.tmp-1-"));
  // The file that tests whether the folder can be written to must not outlive the start either.
  EXPECT_FALSE(fs::exists(folder / ".orbisal-write-test"));
}

// However deep they lie; a folder the program folder only links to is not
// the program's, and what lies in it stays.
TEST(ProgramFolder, LeftoversGoFromEveryFolderButNotThroughALink) {
  TempDir install, home, elsewhere;
  install.Write("OR600.INI", "");
  const fs::path folder = home.path() / "orbisal";
  ASSERT_TRUE(SeedProgramFolder(install.path(), folder).ok);
  home.Write("orbisal/Data/DIARIES/.DIARY_2027.TXT.tmp-8-1", "half");
  home.Write("orbisal/Reports/Saved/Old/.page.txt.tmp-9-3", "half");
  // The name fits the pattern of a leftover, so nothing but the link stands between this file and
  // its removal.
  elsewhere.Write(".notes.txt.tmp-5-5", "someone else's");
  fs::create_directory_symlink(elsewhere.path(), folder / "Linked");

  SeedResult start = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(start.ok);
  EXPECT_EQ(start.temporariesRemoved, 2);
  EXPECT_FALSE(fs::exists(folder / "Data/DIARIES/.DIARY_2027.TXT.tmp-8-1"));
  EXPECT_FALSE(fs::exists(folder / "Reports/Saved/Old/.page.txt.tmp-9-3"));
  EXPECT_TRUE(fs::exists(elsewhere.path() / ".notes.txt.tmp-5-5"));
}

TEST(ProgramFolder, ACutManifestMeansTheSeedingIsDoneAgain) {
  TempDir install, home;
  install.Write("A.TXT", "a\n");
  install.Write("B.TXT", "b\n");
  const fs::path folder = home.path() / "orbisal";
  ASSERT_TRUE(SeedProgramFolder(install.path(), folder).ok);
  const std::string manifest = ReadFile(folder / kSeedManifestName);
  // Taking off the last four characters leaves a manifest that exists but is incomplete, as after
  // a write that broke off.
  home.Write(std::string("orbisal/") + kSeedManifestName, manifest.substr(0, manifest.size() - 4));
  fs::remove(folder / "B.TXT");

  SeedResult again = SeedProgramFolder(install.path(), folder);
  ASSERT_TRUE(again.ok);
  // A cut manifest still shows that the folder was seeded before, so this is no first run; yet the
  // seeding is done again although the install tree did not change. Only B.TXT is missing, hence
  // one copy.
  EXPECT_FALSE(again.firstRun);
  EXPECT_TRUE(again.refreshed);
  EXPECT_EQ(again.filesCopied, 1);
  // 17 is the length of the expected opening text, so this checks that a manifest with its proper
  // beginning is in place again.
  EXPECT_EQ(ReadFile(folder / kSeedManifestName).substr(0, 17), "orbisal seeding 1");
}


TEST(ProgramFolder, AFullDiskIsNamedAndTheProbeGoes) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  TempDir install, home;
  install.Write("OR600.INI", "");
  const fs::path folder = home.path() / "orbisal";
  fs::create_directories(folder);
  // The write probe lands on a device that is always full.
  fs::create_symlink("/dev/full", folder / ".orbisal-write-test");
  // /dev/full can be opened for writing, but writes to it fail with "no space left on device". The
  // probe therefore fails as on a full disk, and the message has to name that cause and the
  // folder.
  SeedResult result = SeedProgramFolder(install.path(), folder);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "The disk that holds Orbisal's program folder \"" + folder.string() +
                                "\" is full. Please free some space on it, then start Orbisal again.");
  // symlink_status looks at the link itself and not at the device behind it, so this shows that
  // the probe's own entry is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / ".orbisal-write-test")));
}

}  // namespace
}  // namespace orbisal
