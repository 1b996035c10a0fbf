/*
 * Pins down how Windows-style relative paths map onto a folder tree whose file system tells upper
 * and lower case apart, and how files are copied by wildcard. The resolver tests share a fixture
 * that writes a small mixed-case tree; they ask for its files in other spellings and compare the
 * answer with the spelling on disk. The copy tests build their own temporary folders and check the
 * returned report as well as the files left behind. Some checks expect a differently spelled name
 * not to exist, so they need a case-sensitive file system.
 */
#include "platform/PathResolver.h"

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// GoogleTest builds a new fixture object for each test, so a test may rename or add files without
// disturbing the others.
class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Diagnostics/ORRUNLOG.TXT", "run\n");
    dir.Write("Data/Scheme600.TXT", "scheme\n");
    dir.Write("Backgrounds/Nature1/November.JPG", "jpg");
  }
  TempDir dir;
};

TEST_F(PathResolverTest, MatchesEachComponentWithoutCase) {
  PathResolver resolver(dir.path());
  struct Case {
    const char* relative;
    const char* expected;  // below the root
  } cases[] = {
      {"DIAGNOSTICS\\ORRUNLOG.TXT", "Diagnostics/ORRUNLOG.TXT"},
      {"diagnostics\\orrunlog.txt", "Diagnostics/ORRUNLOG.TXT"},
      {"\\Data\\SCHEME600.txt", "Data/Scheme600.TXT"},            // a leading "\" joins
      {"DATA/scheme600.TXT", "Data/Scheme600.TXT"},
      {"Backgrounds\\NATURE1\\November.jpg", "Backgrounds/Nature1/November.JPG"},
      {"DIAGNOSTICS\\ORERRLOG.TXT", "Diagnostics/ORERRLOG.TXT"},  // missing file keeps its spelling
      {"Data\\New Folder\\File.TXT", "Data/New Folder/File.TXT"},  // missing folder too
      {".\\Data\\.\\Scheme600.TXT", "Data/Scheme600.TXT"},
      {"", ""},
  };
  for (const Case& c : cases) {
    auto resolved = resolver.Resolve(c.relative);
    ASSERT_TRUE(resolved) << c.relative;
    // lexically_relative gives "." for two equal paths, so the row with the empty expected text is
    // compared with ".": an empty request resolves to the root itself.
    EXPECT_EQ(fs::path(*resolved).lexically_relative(dir.path()).generic_string(),
              std::string(c.expected).empty() ? "." : c.expected)
        << c.relative;
  }
}

// A folder's listing is kept between lookups; every change of its entries
// is still seen, also in a folder that had been still for a long time.
TEST_F(PathResolverTest, AFolderLookedUpBeforeShowsItsLaterChanges) {
  const fs::path data = dir.path() / "Data";
  // Sets the folder's own time back an hour, so that a following change of its entries moves that
  // time by far more than the clock's resolution.
  const auto stillForAnHour = [&data] {
    fs::last_write_time(data, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  PathResolver resolver(dir.path());
  stillForAnHour();
  // Nothing matches DIARIES yet, so the request's spelling comes back. The lookup also gives the
  // resolver a chance to keep the listing of Data before Diaries exists.
  ASSERT_EQ(resolver.Resolve("DATA\\DIARIES\\2027.TXT"), data / "DIARIES" / "2027.TXT");
  ASSERT_EQ(resolver.Resolve("data\\scheme600.txt"), data / "Scheme600.TXT");

  dir.Write("Data/Diaries/2027.txt", "diary\n");
  EXPECT_EQ(resolver.Resolve("DATA\\DIARIES\\2027.TXT"), data / "Diaries" / "2027.txt");

  // Backdates once more and looks a name up again, so that a listing taken in the still state may
  // be in use when the rename comes.
  stillForAnHour();
  ASSERT_EQ(resolver.Resolve("data\\scheme600.txt"), data / "Scheme600.TXT");
  fs::rename(data / "Scheme600.TXT", data / "scheme600.old");
  // The renamed file is now a missing one, so the answer takes the request's lower case; a stale
  // listing would still give Scheme600.TXT.
  EXPECT_EQ(resolver.Resolve("data\\scheme600.txt"), data / "scheme600.txt");
  EXPECT_EQ(resolver.Resolve("DATA\\SCHEME600.OLD"), data / "scheme600.old");
}

// "Data/../Data" would end inside the root, yet it is refused like the paths that climb out. A
// drive prefix is refused too, unlike the leading backslash accepted above.
TEST_F(PathResolverTest, RefusesPathsThatLeaveTheFolder) {
  PathResolver resolver(dir.path());
  for (const char* relative : {"..\\etc\\passwd", "Data\\..\\..\\x", "C:\\Windows\\win.ini", "Data/../Data"}) {
    EXPECT_FALSE(resolver.Resolve(relative)) << relative;
  }
}

TEST_F(PathResolverTest, ExistsAndResolveForWrite) {
  PathResolver resolver(dir.path());
  EXPECT_TRUE(resolver.Exists("data\\scheme600.txt"));
  EXPECT_FALSE(resolver.Exists("Data\\Scheme601.TXT"));
  // The missing folder Sub is created on the way, inside the existing Diagnostics; a second folder
  // spelled DIAGNOSTICS would split the tree in two.
  auto target = resolver.ResolveForWrite("DIAGNOSTICS\\Sub\\LOG.TXT");
  ASSERT_TRUE(target);
  EXPECT_TRUE(fs::is_directory(dir.path() / "Diagnostics" / "Sub"));
  EXPECT_FALSE(fs::exists(dir.path() / "DIAGNOSTICS"));
}

// "*.*" also matches a name without a dot, as on Windows. A "?" stands for exactly one character:
// after OR20, "OR200.INI" has one left where the pattern wants two.
TEST(WildcardMatch, CaseInsensitiveGlobs) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.INI", "or600.ini", true},     {"*.INI", "OR600.INI.bak", false}, {"*.*", "README", true},
      {"OR20??.INI", "or2004.INI", true}, {"OR20??.INI", "OR200.INI", false}, {"*", "", true},
      {"Scheme*.TXT", "Scheme600.txt", true}, {"a*b*c", "aXbYbZc", true},  {"a*b*c", "aXbYbZ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(CopyFilesSilently, CopiesMatchingFilesAndFoldersWithoutCase) {
  TempDir from, to;
  from.Write("OR600.INI", "new");
  from.Write("or2002.ini", "new");
  from.Write("NOTES.TXT", "new");
  from.Write("Data/SCHEMES.INI", "new");
  to.Write("or600.ini", "user's");  // exists in another case: kept unless overwriting

  CopyReport report = CopyFilesSilently(from.path(), "*.ini", to.path(), /*recursive=*/false, /*overwrite=*/false);
  EXPECT_TRUE(report.ok());
  // Just or2002.ini counts: OR600.INI matches but its target exists as or600.ini, NOTES.TXT does
  // not match, and Data is not entered without recursion. A kept file is no failure.
  EXPECT_EQ(report.copied, 1);
  EXPECT_EQ(testing::ReadFile(to.path() / "or600.ini"), "user's");
  EXPECT_FALSE(fs::exists(to.path() / "OR600.INI"));
  EXPECT_TRUE(fs::exists(to.path() / "or2002.ini"));
  EXPECT_FALSE(fs::exists(to.path() / "NOTES.TXT"));

  // Overwriting goes into the file that is there under its own spelling, so the new text is read
  // back from or600.ini.
  report = CopyFilesSilently(from.path(), "*.*", to.path(), /*recursive=*/true, /*overwrite=*/true);
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(testing::ReadFile(to.path() / "or600.ini"), "new");
  EXPECT_EQ(testing::ReadFile(to.path() / "Data" / "SCHEMES.INI"), "new");
}

TEST(CopyFilesSilently, AFailedOverwriteKeepsTheOldFile) {
  TempDir from, to;
  from.Write("OR2002.INI", std::string(4096, 'x'));
  to.Write("OR2002.INI", "user's settings");
  CopyReport report;
  {
    // 4096 bytes against a limit of 64 make the write break off midway. The inner block ends the
    // limit's lifetime before the results are checked.
    testing::ScopedFileSizeLimit limit(64);  // as a full disk
    report = CopyFilesSilently(from.path(), "*.ini", to.path(), /*recursive=*/false, /*overwrite=*/true);
  }
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_NE(report.failures[0].find("OR2002.INI"), std::string::npos) << report.failures[0];
  EXPECT_EQ(report.copied, 0);
  EXPECT_EQ(testing::ReadFile(to.path() / "OR2002.INI"), "user's settings");
  // Counts the entries of the target folder, hidden ones included: one means that no partial or
  // temporary copy stayed beside the old file.
  EXPECT_EQ(std::distance(fs::directory_iterator(to.path()), fs::directory_iterator()), 1);
}

TEST(CopyFilesSilently, ReportsAMissingSource) {
  TempDir to;
  CopyReport report = CopyFilesSilently(to.path() / "absent", "*", to.path() / "out", true, false);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.copied, 0);
}

}  // namespace
}  // namespace orbisal
