#include "platform/AtomicFileWriter.h"

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Names in `folder`, to prove no temporary file is left behind.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileWriter, WritesNewAndReplacesOldFiles) {
  struct Case {
    const char* name;
    const char* oldContent;  // nullptr: no file before
    const char* relative;
    ParentFolders parents;
    std::string content;
  };
  const Case cases[] = {
      {"new file", nullptr, "DIARY2020.TXT", ParentFolders::kMustExist, "line 1\nline 2\n"},
      {"replace longer with shorter", "a much longer old content\n", "DIARY2020.TXT",
       ParentFolders::kMustExist, "short\n"},
      {"empty content", "old\n", "DIARY2020.TXT", ParentFolders::kMustExist, ""},
      {"missing folders created on request", nullptr, "Data/Diary/DIARY2020.TXT",
       ParentFolders::kCreate, "x"},
      {"binary bytes kept", nullptr, "DIARY2020.TXT", ParentFolders::kMustExist,
       std::string("a\0b\r\n\xff", 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / c.relative;
    if (c.oldContent) dir.Write(c.relative, c.oldContent);
    std::string error = "stale";
    ASSERT_TRUE(WriteFileAtomically(file, c.content, &error, c.parents)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadFile(file), c.content);
    EXPECT_EQ(Entries(file.parent_path()), std::vector<std::string>{file.filename().string()});
  }
}

TEST(AtomicFileWriter, RefusedWritesSayWhyAndKeepTheOldFile) {
  struct Case {
    const char* name;
    const char* target;     // below the temporary folder
    const char* reasonPart;  // expected inside the message
  };
  const Case cases[] = {
      {"folder missing", "NoSuchFolder/OR600.INI", "does not exist"},
      {"parent is a file", "KEEP.TXT/OR600.INI", "is not a folder"},
      {"target is a folder", "Data", "a folder of that name exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("KEEP.TXT", "precious");
    dir.Write("Data/EVENTS.TXT", "events");
    const fs::path target = dir.path() / c.target;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
    EXPECT_NE(error.find("Unable to write to " + target.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
    EXPECT_EQ(ReadFile(dir.path() / "KEEP.TXT"), "precious");
    EXPECT_EQ(ReadFile(dir.path() / "Data/EVENTS.TXT"), "events");
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"Data", "KEEP.TXT"}));
  }
}

TEST(AtomicFileWriter, FullDiskKeepsTheOldFileAndRemovesTheTemporaryOne) {
  TempDir dir;
  const fs::path file = dir.Write("CONTACTS.TXT", "Ann\nBob\n");
  std::string error;
  bool ok;
  {
    testing::ScopedFileSizeLimit limit(64);
    ok = WriteFileAtomically(file, std::string(4096, 'x'), &error);
  }
  EXPECT_FALSE(ok);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(file), "Ann\nBob\n");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"CONTACTS.TXT"});
}

TEST(AtomicFileWriter, KeepsPermissionsAndFollowsSymbolicLinks) {
  TempDir dir;
  const fs::path real = dir.Write("real/OR2004.INI", "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = dir.path() / "OR2004.INI";
  fs::create_symlink("real/OR2004.INI", link);

  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace orbisal
