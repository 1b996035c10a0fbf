/*
 * Runs backup and restore on real files in a temporary folder and compares whole folder trees. A
 * backup copies Data, moves the generation before it to Previous and writes a stamp with the date,
 * which later questions and messages read back. The FileOperations tests sit one level higher:
 * they run an operation by its enum value and observe the dialogs, diary reloads and exit code
 * through a scripted services object. Times are passed in or come from that object, so the
 * expected texts are fixed.
 */
#include "core/backup/DataBackup.h"
#include "core/backup/FileOperations.h"
#include "events/DiaryStore.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

// Every file below `folder`, by its relative path, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // The directory iterator would throw on a missing folder; an empty map lets a comparison fail
  // normally instead.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Keys use forward slashes and are relative, so trees under different roots compare equal when
    // their files match. Empty folders do not appear.
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).generic_string()] = ReadFile(entry.path());
  }
  return files;
}

// The length is given because the first byte is NUL, where construction from a plain C string
// would stop. The line-ending and control bytes would reveal a copy made in text mode.
const std::string kBinary("\x00\x01\xff\r\n\x1a end", 10);

// A program folder with a few data files (one binary, diaries in both places).
struct Program {
  // Must stay the first member: members are initialised in order of declaration, and both paths
  // below are built from it.
  TempDir dir;
  fs::path folder = dir.path() / "orbisal";
  fs::path backup = dir.path() / "orbisal-backup";
  Program() {
    dir.Write("orbisal/Data/Scheme600.TXT", "events\r\n");
    dir.Write("orbisal/Data/DIARY.TXT", "12/03/2024 a note\r\n");
    dir.Write("orbisal/Data/DIARIES/DIARY_2024.TXT", "diary 2024\r\n");
    dir.Write("orbisal/Data/World.dat", kBinary);
    // A stamp template with empty date and time; preparing the first backup puts it in the backup
    // folder.
    dir.Write("orbisal/Backups/INI/DATA.INI", "[Data Backup]\r\nDate: =\r\nTime: =\r\n");
  }
};

DateTime At(int y, int m, int d, int h, int min, int s) { return EncodeDate(y, m, d) + EncodeTime(h, min, s); }

TEST(DataBackup, BackupAndRestoreGiveBackEveryFileByteForByte) {
  // Taken before anything runs, so the backup is compared with the untouched data.
  Program p;
  const auto original = Tree(p.folder / "Data");
  // Preparing only asks and lays out the empty stamp; the date appears in the stamp after the
  // backup itself.
  const BackupQuestion first = PrepareFolderBackup(p.folder, p.backup, At(2026, 12, 11, 9, 5, 7));
  EXPECT_FALSE(first.hadStamp);
  EXPECT_EQ(first.text.rfind("No backup of Orbisal data found on hard-disk!", 0), 0u);
  EXPECT_EQ(LastBackupText(p.backup), "Last Backup: -");  // the template stamp is in place, still empty

  const BackupReport report = BackUpData(p.folder, p.backup, At(2026, 12, 11, 9, 5, 7), true);
  ASSERT_TRUE(report.ok) << BackupFailureText(report);
  EXPECT_EQ(Tree(p.backup / "Data"), original);
  EXPECT_EQ(LastBackupText(p.backup), "Last Backup: Friday, 11 December 2026-9:05:07");

  // The diaries come back exactly; the other data stays as it is now.
  p.dir.Write("orbisal/Data/DIARY.TXT", "changed\r\n");
  // One diary was changed and one is deleted here, so the restore has to both overwrite and
  // recreate. That accounts for the count of 2, and the events file altered next must not add to
  // it.
  fs::remove(p.folder / "Data" / "DIARIES" / "DIARY_2024.TXT");
  p.dir.Write("orbisal/Data/Scheme600.TXT", "newer events\r\n");
  const RestoreOutcome restored = RestoreDiaries(p.folder, p.backup);
  EXPECT_TRUE(restored.ok());
  EXPECT_EQ(restored.copied, 2);
  EXPECT_EQ(ReadFile(p.folder / "Data" / "DIARY.TXT"), "12/03/2024 a note\r\n");
  EXPECT_EQ(ReadFile(p.folder / "Data" / "DIARIES" / "DIARY_2024.TXT"), "diary 2024\r\n");
  EXPECT_EQ(ReadFile(p.folder / "Data" / "Scheme600.TXT"), "newer events\r\n");
}

// The generation before the latest is replaced whole: a file deleted since
// does not linger in it.
TEST(DataBackup, PreviousHoldsExactlyTheGenerationBefore) {
  Program p;
  ASSERT_TRUE(BackUpData(p.folder, p.backup, At(2026, 1, 1, 8, 0, 0), true).ok);
  // This generation has World.dat but not New.TXT, and the second the reverse, so mixing the two
  // would show in either tree.
  const auto first = Tree(p.backup / "Data");
  fs::remove(p.folder / "Data" / "World.dat");
  p.dir.Write("orbisal/Data/New.TXT", "new\r\n");
  ASSERT_TRUE(BackUpData(p.folder, p.backup, At(2026, 1, 2, 8, 0, 0), true).ok);
  EXPECT_EQ(Tree(p.backup / "Previous" / "Data"), first);
  EXPECT_EQ(ReadBackupStamp(p.backup / "Previous")->date, "Thursday, 1 January 2026");
  const auto second = Tree(p.backup / "Data");
  EXPECT_EQ(second, Tree(p.folder / "Data"));
  // The third backup pushes the second into Previous. World.dat existed only in the first, so
  // finding it there would mean that the old folder was merged into rather than replaced.
  ASSERT_TRUE(BackUpData(p.folder, p.backup, At(2026, 1, 3, 8, 0, 0), true).ok);
  EXPECT_EQ(Tree(p.backup / "Previous" / "Data"), second);
  EXPECT_FALSE(fs::exists(p.backup / "Previous" / "Data" / "World.dat"));
}

TEST(DataBackup, AFailedBackupNamesWhatFailedAndWritesNoStamp) {
  Program p;
  // A file stands where the backup folder must go.
  const fs::path blocked = p.dir.Write("blocked", "a file") / "backup";
  const BackupReport report = BackUpData(p.folder, blocked, At(2026, 1, 2, 8, 0, 0), true);
  EXPECT_FALSE(report.ok);
  const std::string text = BackupFailureText(report);
  EXPECT_EQ(text.rfind(kBackupFailedText, 0), 0u);
  EXPECT_NE(text.find(blocked.string()), std::string::npos) << text;

  // The second failure is at the source: the target could be written, but there is no Data folder
  // to copy. The backup folder must then carry no stamp, or a later question would offer a backup
  // that does not exist.
  fs::remove_all(p.folder / "Data");
  const BackupReport noData = BackUpData(p.folder, p.backup, At(2026, 1, 2, 8, 0, 0), true);
  EXPECT_FALSE(noData.ok);
  EXPECT_NE(BackupFailureText(noData).find("the Data folder is missing"), std::string::npos);
  EXPECT_FALSE(ReadBackupStamp(p.backup).has_value());
}

TEST(DataBackup, RemovableDiskReadsItsOwnEarlierStamp) {
  Program p;
  const fs::path stick = p.dir.path() / "media" / "STICK";
  fs::create_directories(stick);
  // An unused medium has no stamp. After the backup below, the same call finds one and quotes its
  // January date, not the February time passed in.
  EXPECT_FALSE(PrepareMediumBackup(p.folder, stick, At(2026, 1, 1, 8, 0, 0)).hadStamp);
  ASSERT_TRUE(BackUpData(p.folder, stick / kMediumBackupFolder, At(2026, 1, 1, 8, 0, 0), false).ok);
  const BackupQuestion again = PrepareMediumBackup(p.folder, stick, At(2026, 2, 1, 8, 0, 0));
  EXPECT_TRUE(again.hadStamp);
  EXPECT_EQ(again.text,
            "Last Orbisal backup on hard-disk: Thursday, 1 January 2026 - 8:00:00\n"
            "Click the OK button to overwrite this previous backup of your data.");
  EXPECT_EQ(Tree(stick / kMediumBackupFolder / "Data"), Tree(p.folder / "Data"));
}

// The copy reports its real outcome, not success regardless.
TEST(DataBackup, WorkFolderCopyReportsWhatHappened) {
  Program p;
  // Nothing has been backed up yet, so there is no source for the copy.
  const WorkFolderCopy none = CopyBackupToWorkFolder(p.folder, p.backup, At(2026, 12, 11, 9, 0, 0));
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.message.rfind("Orbisal Data could not be copied to:", 0), 0u) << none.message;
  ASSERT_TRUE(BackUpData(p.folder, p.backup, At(2026, 12, 11, 9, 0, 0), true).ok);
  const WorkFolderCopy copied = CopyBackupToWorkFolder(p.folder, p.backup, At(2026, 12, 11, 9, 0, 0));
  EXPECT_TRUE(copied.ok) << copied.message;
  // The target is a subfolder named by day, month and year, while the message names its parent
  // folder.
  EXPECT_EQ(copied.target, p.folder / "Data Copy" / "11_12_2026");
  EXPECT_EQ(copied.message, "Orbisal Data copied successfully to:\n" + (p.folder / "Data Copy").string());
  EXPECT_EQ(Tree(copied.target / "Data"), Tree(p.folder / "Data"));
}

TEST(DataBackup, PeriodicBackupEveryTwentyFirstStart) {
  // Zero is a multiple of 21 as well but must not count, or a count still at zero would trigger a
  // backup.
  EXPECT_FALSE(PeriodicBackupDue(0));
  EXPECT_TRUE(PeriodicBackupDue(21));
  EXPECT_FALSE(PeriodicBackupDue(22));
  EXPECT_TRUE(PeriodicBackupDue(42));
}

TEST(DataBackup, TheBackupFolderIsOutsideTheProgramFolder) {
  EXPECT_EQ(DefaultBackupFolder("/home/me/.local/share/orbisal"), fs::path("/home/me/.local/share/orbisal-backup"));
  // A trailing slash must not change the result. A path ending in one has an empty last component,
  // so a suffix simply appended would land inside the program folder.
  EXPECT_EQ(DefaultBackupFolder("/home/me/.local/share/orbisal/"), fs::path("/home/me/.local/share/orbisal-backup"));
  Settings s;
  // A folder set by the user takes precedence over the default beside the program folder.
  s.BackupFolder = "/media/me/STICK/backup";
  EXPECT_EQ(BackupFolder(s, "/x/orbisal"), fs::path("/media/me/STICK/backup"));
}

// Answers questions with a preset value and logs each box with a prefix for its kind, so one list
// shows both the order and the type of dialogs. Ending the program only records the code, which
// lets the test go on.
class ScriptedServices : public FileOperationsServices {
 public:
  DateTime Now() override { return EncodeDate(2026, 12, 11) + EncodeTime(10, 0); }
  bool AskOkCancel(const std::string& text) override { return Log("ask " + text), answer; }
  bool AskYesNo(const std::string& text) override { return Log("confirm " + text), answer; }
  void Inform(const std::string& text) override { Log("inform " + text); }
  void Warn(const std::string& text) override { Log("warn " + text); }
  void Error(const std::string& text) override { Log("error " + text); }
  std::filesystem::path ChooseMedium() override { return medium; }
  void SetLastBackupText(const std::string& text) override { lastBackup = text; }
  void ReloadDiaries() override { ++reloads; }
  void EndProgram(int code) override { exitCode = code; }
  void Log(const std::string& line) { boxes.push_back(line); }
  bool answer = true;
  fs::path medium;
  std::vector<std::string> boxes;
  std::string lastBackup;
  int reloads = 0;
  // The codes used are 0 and 1, so -1 means that no end was requested.
  int exitCode = -1;
};

TEST(FileOperations, AutomaticBackupAsksNothing) {
  Program p;
  Settings s;
  // This setting suppresses the question, so the list of boxes stays empty.
  s.AutomaticBackups = true;
  ScriptedServices services;
  FileOperations ops({p.folder, p.backup}, s, services);
  EXPECT_TRUE(ops.Execute(FileOperation::BackupToFolder));
  EXPECT_TRUE(services.boxes.empty());
  EXPECT_EQ(services.lastBackup, "Last Backup: Friday, 11 December 2026 - 10:00:00");
}

TEST(FileOperations, CancelledBackupLeavesTheDataAlone) {
  Program p;
  Settings s;
  ScriptedServices services;
  // Refuses the question asked when automatic backups are off; no data may be copied after that.
  services.answer = false;
  FileOperations ops({p.folder, p.backup}, s, services);
  EXPECT_FALSE(ops.Execute(FileOperation::BackupToFolder));
  EXPECT_FALSE(fs::exists(p.backup / "Data"));
  EXPECT_EQ(services.exitCode, -1);
}

// A diary restore reloads the diaries, so the next save writes what came back.
TEST(FileOperations, DiaryRestoreReloadsTheDiaries) {
  Program p;
  Settings s;
  s.AutomaticBackups = true;
  ScriptedServices services;
  FileOperations ops({p.folder, p.backup}, s, services);
  // Before any backup exists the restore warns, returns false and does not reload, as the count of
  // 1 further down confirms.
  EXPECT_FALSE(ops.Execute(FileOperation::RestoreDiaries));
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0], "warn No backup of Orbisal diary files found on hard-disk!\n");
  ASSERT_TRUE(ops.Execute(FileOperation::BackupToFolder));
  p.dir.Write("orbisal/Data/DIARY.TXT", "changed\r\n");
  EXPECT_TRUE(ops.Execute(FileOperation::RestoreDiaries));
  EXPECT_EQ(services.reloads, 1);
  EXPECT_EQ(ReadFile(p.folder / "Data" / "DIARY.TXT"), "12/03/2024 a note\r\n");
  EXPECT_EQ(services.exitCode, -1);  // the program keeps running
}

// The diary held in memory is read again after the restore, so the next
// save (of another note of the same file) keeps the restored notes.
TEST(FileOperations, DiarySavedAfterARestoreKeepsTheRestoredNotes) {
  Program p;
  DiaryStore diary(p.folder);
  diary.Load();
  ASSERT_TRUE(diary.SetNote({2024, 3, 12}, "Dentist at ten"));
  ASSERT_TRUE(diary.Save().ok);
  Settings s;
  s.AutomaticBackups = true;
  ScriptedServices services;
  FileOperations ops({p.folder, p.backup}, s, services);
  ASSERT_TRUE(ops.Execute(FileOperation::BackupToFolder));
  // The mistaken note is now both in memory and on disk, while the backup still holds the good
  // one.
  ASSERT_TRUE(diary.SetNote({2024, 3, 12}, "overwritten by mistake"));
  ASSERT_TRUE(diary.Save().ok);

  // Reloads the real diary store, where the base class merely counts. Without it the store would
  // keep the mistaken note, and saving the note for 13 March would write that over the restored
  // file.
  class ReloadingServices : public ScriptedServices {
   public:
    explicit ReloadingServices(DiaryStore& d) : diary_(d) {}
    void ReloadDiaries() override { diary_.Load(); }

   private:
    DiaryStore& diary_;
  } reloading(diary);
  FileOperations restore({p.folder, p.backup}, s, reloading);
  ASSERT_TRUE(restore.Execute(FileOperation::RestoreDiaries));
  ASSERT_TRUE(diary.SetNote({2024, 3, 13}, "Next day"));
  ASSERT_TRUE(diary.Save().ok);
  // A second store reads from disk, so the check does not depend on what the first holds in
  // memory.
  DiaryStore reread(p.folder);
  reread.Load();
  EXPECT_EQ(reread.Note({2024, 3, 12}), "Dentist at ten");
  EXPECT_EQ(reread.Note({2024, 3, 13}), "Next day");
}

TEST(FileOperations, RestoresEndTheProgramWithTheirOutcome) {
  Program p;
  // The factory copies come from Backups inside the program folder, not from the user's backup
  // folder, which this test never fills.
  p.dir.Write("orbisal/Backups/Data/Scheme600.TXT", "factory events\r\n");
  p.dir.Write("orbisal/Backups/Data/SCHEMES.INI", "[Location]\r\n");
  Settings s;
  // Values unlike the factory state, so the reset is visible: the count returns to 6, slot 1 gets
  // its standard name and the user's slot 8 is emptied.
  s.SchemeCount = 9;
  s.EventNames[8] = "Mine";
  ScriptedServices services;
  FileOperations ops({p.folder, p.backup}, s, services);
  EXPECT_TRUE(ops.Execute(FileOperation::RestoreEventSchemes));
  EXPECT_EQ(services.exitCode, 0);
  EXPECT_EQ(ReadFile(p.folder / "Data" / "Scheme600.TXT"), "factory events\r\n");
  EXPECT_EQ(s.SchemeCount, 6);
  EXPECT_EQ(s.EventNames[1], "Great Britain");
  EXPECT_EQ(s.EventNames[8], "");

  // The locations' backups are missing: the message names them, the code is 1.
  services.boxes.clear();
  EXPECT_FALSE(ops.Execute(FileOperation::RestoreLocations));
  EXPECT_EQ(services.exitCode, 1);
  EXPECT_NE(services.boxes.back().find("Memorised Locations_4.TXT"), std::string::npos) << services.boxes.back();
}

}  // namespace
}  // namespace orbisal
