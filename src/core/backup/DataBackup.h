#pragma once

// The user's data backups and the restores of the File Operations window.
//
// A backup folder holds a copy of the program's Data folder and the stamp
// file DATA.INI ([Data Backup] "Date: ", "Time: "); the folder backup keeps
// the generation before it in "Previous". The backup folder lives outside
// the program folder (by default beside it); the removable-medium backup
// writes into "OR2003 BACKUP" of a folder the user picks.
//
// A backup copies into a fresh folder first and replaces the old copy only
// once every file is there, so a failed backup leaves the last good one (and
// its stamp) as it was. Every copy is checked: the reports name each file
// that failed.

#include "core/settings/Settings.h"
#include "platform/DateTime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orbisal {

inline constexpr const char* kBackupStampFile = "DATA.INI";
inline constexpr const char* kMediumBackupFolder = "OR2003 BACKUP";

// The default backup folder: beside the program folder, "<folder>-backup".
std::filesystem::path DefaultBackupFolder(const std::filesystem::path& programFolder);
// The backup folder in force: the setting when one is given, else the default.
std::filesystem::path BackupFolder(const Settings& settings, const std::filesystem::path& programFolder);

struct BackupStamp {
  std::string date, time;
};
// The stamp of a backup folder, or nullopt when it has none.
std::optional<BackupStamp> ReadBackupStamp(const std::filesystem::path& backupFolder);
// "Last Backup: <date>-<time>" or "Last Backup: Not Known" (the start-up's form).
std::string LastBackupText(const std::filesystem::path& backupFolder);

struct BackupReport {
  bool ok = false;
  std::vector<std::string> failures;  // "path: reason"
  BackupStamp stamp;                  // written on success
};

// Before a backup: creates the backup folder (and its Previous), and the
// question to ask: the last backup's stamp, or that there is none (then the
// template stamp Backups\INI\DATA.INI is put in place).
struct BackupQuestion {
  bool hadStamp = false;
  std::string text;
  std::vector<std::string> failures;  // the folder could not be made
};
BackupQuestion PrepareFolderBackup(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& backupFolder, DateTime now);
// The removable-medium form: the same into `medium`\OR2003 BACKUP, whose own
// DATA.INI tells of the earlier backup.
BackupQuestion PrepareMediumBackup(const std::filesystem::path& programFolder, const std::filesystem::path& medium,
                                   DateTime now);

// Copies Data into the backup folder. With `keepPrevious` the backup it
// replaces becomes "Previous" as a whole (the older Previous goes). The
// stamp is written only after a complete copy.
BackupReport BackUpData(const std::filesystem::path& programFolder, const std::filesystem::path& backupFolder,
                        DateTime now, bool keepPrevious);

inline constexpr const char* kBackupFailedText = "Unable to backup data files - Please check for disk space.";
// The failure box: the fixed text and the files that failed.
std::string BackupFailureText(const BackupReport& report);

struct RestoreOutcome {
  int copied = 0;
  std::vector<std::string> failures;
  bool ok() const { return failures.empty(); }
};

// The factory event schemes back into Data, and the scheme names and count
// of the factory state in `settings` (written to OR600.INI's count and
// choice).
RestoreOutcome RestoreEventSchemes(const std::filesystem::path& programFolder, Settings& settings);
// The diaries of the backup folder back into Data and Data\DIARIES.
RestoreOutcome RestoreDiaries(const std::filesystem::path& programFolder, const std::filesystem::path& backupFolder);
// The message after the diary restore (what came from where).
std::string DiaryRestoredText(const std::filesystem::path& programFolder, const std::filesystem::path& backupFolder);

// The Help tab's work-folder copy: the backup folder into the program
// folder's "Data Copy\dd_mm_yyyy". The message says what really happened.
struct WorkFolderCopy {
  bool ok = false;
  std::filesystem::path target;
  std::string message;
};
WorkFolderCopy CopyBackupToWorkFolder(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& backupFolder, DateTime now);

// Whether this start makes the periodic backup (every 21st).
constexpr bool PeriodicBackupDue(int startCount) { return startCount > 0 && startCount % 21 == 0; }

}  // namespace orbisal
