#include "events/SchemeManager.h"

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

std::string SchemeOf(const std::string& marker) {
  return FormatEventScheme({EventRecord{marker, "1", "7", "0", "0", "0", "True", "False", "2", "False", "2015"}});
}

// A program folder with the master scheme and `count` user schemes named
// S1, S2, ... whose files hold one event named after their number.
struct Folder {
  TempDir dir;
  explicit Folder(int count) {
    dir.Write("Data/Scheme600.TXT", SchemeOf("master"));
    SchemeList list;
    list.count = count;
    list.names[0] = kMasterSchemeName;
    for (int n = 1; n <= count; ++n) {
      dir.Write("Data/" + SchemeFileTitle(n), SchemeOf("file " + std::to_string(n)));
      list.names[static_cast<std::size_t>(n)] = "S" + std::to_string(n);
    }
    EXPECT_TRUE(WriteSchemeList(dir.path(), list, false));
  }
  std::string EventOf(int scheme) const {
    const SchemeReadResult r = ReadEventSchemeFile(SchemeFilePath(dir.path(), scheme));
    return r.ok && !r.scheme.records.empty() ? r.scheme.records[0].Name : "(none)";
  }
};

TEST(SchemeManager, NewSchemesCopyTheMasterAndAreChosen) {
  Folder f(2);
  SchemeList list = ReadSchemeList(f.dir.path());
  list.chosen = 2;
  const SchemeChange made = NewScheme(f.dir.path(), list, "Holidays");
  ASSERT_TRUE(made.ok) << made.message;
  EXPECT_EQ(made.list.count, 3);
  EXPECT_EQ(made.list.chosen, 3);
  EXPECT_EQ(f.EventOf(3), "master");
  EXPECT_EQ(ReadSchemeList(f.dir.path()), made.list);
  EXPECT_EQ(IniFile(f.dir.path() / "OR600.INI").ReadString("Events", "Scheme Name: 3", ""), "Holidays");

  EXPECT_EQ(NewScheme(f.dir.path(), list, "").message, "You must give your event scheme a name!");
  Folder full(25);
  EXPECT_EQ(NewScheme(full.dir.path(), ReadSchemeList(full.dir.path()), "One more").message,
            "Maximum of 25 Event Schemes allowed!");
}

TEST(SchemeManager, DeletingMovesTheLastSchemeIntoTheFreedNumber) {
  Folder f(5);
  const SchemeChange deleted = DeleteScheme(f.dir.path(), ReadSchemeList(f.dir.path()), 3);
  ASSERT_TRUE(deleted.ok) << deleted.message;
  const SchemeList list = ReadSchemeList(f.dir.path());
  EXPECT_EQ(list.count, 4);
  EXPECT_EQ(list.chosen, 0);
  EXPECT_EQ((std::vector<std::string>(list.names.begin() + 1, list.names.begin() + 5)),
            (std::vector<std::string>{"S1", "S2", "S5", "S4"}));
  EXPECT_EQ(f.EventOf(3), "file 5");
  EXPECT_FALSE(fs::exists(SchemeFilePath(f.dir.path(), 5)));

  ASSERT_TRUE(DeleteScheme(f.dir.path(), list, 4).ok);  // the last only goes
  EXPECT_EQ(ReadSchemeList(f.dir.path()).count, 3);
  EXPECT_EQ(f.EventOf(3), "file 5");
}

TEST(SchemeManager, RefusalsChangeNothing) {
  Folder f(2);
  const SchemeList list = ReadSchemeList(f.dir.path());
  EXPECT_FALSE(DeleteScheme(f.dir.path(), list, 0).ok);
  EXPECT_FALSE(RenameScheme(f.dir.path(), list, 0, "x").ok);
  EXPECT_FALSE(RenameScheme(f.dir.path(), list, 1, "").ok);
  EXPECT_EQ(ReadSchemeList(f.dir.path()), list);

  // The last scheme's file is gone: the delete of scheme 1 cannot move it
  // and leaves names and files as they were.
  fs::remove(SchemeFilePath(f.dir.path(), 2));
  const SchemeChange failed = DeleteScheme(f.dir.path(), list, 1);
  EXPECT_FALSE(failed.ok);
  EXPECT_FALSE(failed.message.empty());
  EXPECT_EQ(f.EventOf(1), "file 1");
}

TEST(SchemeManager, AListedSchemeWithoutItsFileIsNotOffered) {
  Folder f(3);
  fs::remove(SchemeFilePath(f.dir.path(), 2));
  EXPECT_EQ(ReadSchemeList(f.dir.path()).count, 1);
}

TEST(SchemeManager, RenameKeepsTheFileAndCopiesTheNames) {
  Folder f(2);
  const SchemeChange renamed = RenameScheme(f.dir.path(), ReadSchemeList(f.dir.path()), 2, "Family");
  ASSERT_TRUE(renamed.ok);
  EXPECT_EQ(ReadSchemeList(f.dir.path()).names[2], "Family");
  EXPECT_EQ(IniFile(f.dir.path() / "OR600.INI").ReadString("Events", "Scheme Name: 2", ""), "Family");
  EXPECT_EQ(f.EventOf(2), "file 2");
}

TEST(SchemeManager, MigrationListsOnlySchemesWhoseFilesMoved) {
  Folder f(22);
  for (int k = 1; k <= 6; ++k) f.dir.Write("Data/Scheme90" + std::to_string(k) + ".TXT", SchemeOf("region " + std::to_string(k)));
  f.dir.Write("Data/Scheme623.TXT", SchemeOf("stray"));  // a file no list names
  const MigrationReport report = MigrateEventSchemes(f.dir.path());
  EXPECT_EQ(report.added, 3);
  const SchemeList list = ReadSchemeList(f.dir.path());
  EXPECT_EQ(list.count, 25);
  EXPECT_EQ(list.names[23], "GREAT BRITAIN");
  EXPECT_EQ(list.names[25], "USA");
  EXPECT_EQ(f.EventOf(23), "region 1");
  EXPECT_EQ(ReadFile(f.dir.path() / "Data/~Scheme623.TXT"), SchemeOf("stray"));
  EXPECT_TRUE(fs::exists(f.dir.path() / "Data/Scheme904.TXT"));  // no number left for it

  Folder missing(0);
  missing.dir.Write("Data/Scheme902.TXT", SchemeOf("europe"));
  const MigrationReport some = MigrateEventSchemes(missing.dir.path());
  EXPECT_EQ(some.added, 1);
  EXPECT_EQ(ReadSchemeList(missing.dir.path()).names[1], "EUROPE");
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

TEST(SchemeManager, OldSchemesAreConvertedWithTheExtraEventsAndABackup) {
  Folder f(2);
  EventRecord dst{"US DST Begins (02:00, US)", "1", "6", "3", "0", "0", "True", "False", "11", "False", "2015"};
  EventRecord zed{"Zed", "1", "7", "0", "0", "0", "True", "False", "2", "False", "2015"};
  std::string old = "3.00\r\n2\r\n\r\n";
  for (const EventRecord& r : {zed, dst}) {
    for (const std::string* field : r.Fields()) old += *field + "\r\n";
    old += "\r\n";
  }
  f.dir.Write("Data/Scheme302.txt", old);
  f.dir.Write("Data/Scheme303.txt", "6.00\r\n0\r\n\r\n");  // not an old file: left alone
  std::string extras;
  for (const char* name : {"Extra B", "Extra A"}) {
    EventRecord e = zed;
    e.Name = name;
    for (const std::string* field : e.Fields()) extras += *field + "\r\n";
    extras += "\r\n";
  }
  f.dir.Write("Data/v6 Extra Events.TXT", extras);

  EXPECT_EQ(OldSchemesToConvert(f.dir.path()), (std::vector<int>{2}));
  std::string error;
  ASSERT_TRUE(ConvertOldScheme(f.dir.path(), 2, error)) << error;
  const SchemeReadResult converted = ReadEventSchemeFile(SchemeFilePath(f.dir.path(), 2));
  ASSERT_EQ(converted.scheme.records.size(), 4u);
  EXPECT_EQ(converted.scheme.version, "7.00");
  EXPECT_EQ(converted.scheme.records[0].Name, "Extra A");
  EXPECT_EQ(converted.scheme.records[2].Name, "US DST Begins (02:00, US)");
  EXPECT_EQ(converted.scheme.records[2].Day, "2");  // second Sunday of March
  EXPECT_EQ(ReadFile(f.dir.path() / "Data/Scheme602.BAK"), SchemeOf("file 2"));
  EXPECT_FALSE(ConvertOldScheme(f.dir.path(), 3, error));
}

}  // namespace
}  // namespace orbisal
