/*
 * Copies the program's Data folder to a backup folder, stamps that copy with date and time, and
 * brings event schemes or diaries back. A backup runs in two steps: a Prepare call makes the
 * folders and words the question for the user, then BackUpData copies the files and writes the
 * stamp that a later Prepare call reads. The functions keep no state between calls; what passes
 * from one to the next lies on disk. File problems are gathered as text, so that the caller can
 * show them together.
 */
#include "core/backup/DataBackup.h"

#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DateTimeFormat.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStampSection = "Data Backup";
constexpr const char* kPrevious = "Previous";

std::string Failure(const fs::path& path, const std::error_code& ec) { return path.string() + ": " + ec.message(); }

// The Data folder of the program folder, found without regard to case.
std::optional<fs::path> DataFolder(const fs::path& programFolder) {
  const PathResolver resolver(programFolder);
  if (!resolver.Exists("Data")) return std::nullopt;
  return resolver.Resolve("Data");
}

// An existing folder is no error for create_directories. The is_directory test covers the case
// where no error came back yet no folder is there; not_a_directory then supplies the reason that
// `ec` lacks.
void MakeFolder(const fs::path& folder, std::vector<std::string>& failures) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    failures.push_back(Failure(folder, ec ? ec : std::make_error_code(std::errc::not_a_directory)));
  }
}

BackupQuestion Prepare(const fs::path& programFolder, const fs::path& target, bool withPrevious, DateTime now) {
  BackupQuestion q;
  MakeFolder(target, q.failures);
  if (withPrevious) MakeFolder(target / kPrevious, q.failures);
  if (const auto stamp = ReadBackupStamp(target)) {
    q.hadStamp = true;
    // A stamp file may lack one or both keys; an empty part is filled from `now` so that the
    // question has no gap.
    const std::string date = stamp->date.empty() ? FormatDateTime("dddd, dd mmmm yyyy", now) : stamp->date;
    const std::string time = stamp->time.empty() ? FormatDateTime("hh:nn:ss", now) : stamp->time;
    q.text = "Last Orbisal backup on hard-disk: " + date + " - " + time + "\n" +
             "Click the OK button to overwrite this previous backup of your data.";
  } else {
    q.text = "No backup of Orbisal data found on hard-disk!\nClick the OK button to backup your Orbisal data.";
    const PathResolver resolver(programFolder);
    // The template stamp marks the folder as a backup before the first one.
    if (resolver.Exists("Backups\\INI\\DATA.INI")) {
      std::string error;
      CopyFileAtomically(*resolver.Resolve("Backups\\INI\\DATA.INI"), target / kBackupStampFile, &error);
    }
  }
  return q;
}

// Moves `from` to `to` (same volume): true when it is there afterwards.
bool MoveInto(const fs::path& from, const fs::path& to, std::vector<std::string>& failures) {
  std::error_code ec;
  // Nothing to move counts as success and leaves `to` untouched.
  if (!fs::exists(from, ec)) return true;
  fs::rename(from, to, ec);
  if (ec) failures.push_back(Failure(from, ec));
  return !ec;
}

}  // namespace

fs::path DefaultBackupFolder(const fs::path& programFolder) {
  fs::path folder = programFolder;
  // A path ending in a separator has no filename, so that separator is dropped first:
  // `C:\Orbisal\` becomes `C:\Orbisal`, which gives `C:\Orbisal-backup`. Without this the result
  // would be `C:\Orbisal\-backup`, inside the program folder.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path() / (folder.filename().string() + "-backup");
}

fs::path BackupFolder(const Settings& settings, const fs::path& programFolder) {
  if (!settings.BackupFolder.empty()) return fs::path(settings.BackupFolder);
  return DefaultBackupFolder(programFolder);
}

std::optional<BackupStamp> ReadBackupStamp(const fs::path& backupFolder) {
  const auto file = FindEntryNoCase(backupFolder, kBackupStampFile);
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
  const IniFile ini(*file);
  // The keys include their colon and trailing blank and must match what BackUpData writes. A
  // missing key gives an empty string, while the stamp itself still counts as present.
  return BackupStamp{ini.ReadString(kStampSection, "Date: ", ""), ini.ReadString(kStampSection, "Time: ", "")};
}

std::string LastBackupText(const fs::path& backupFolder) {
  const auto stamp = ReadBackupStamp(backupFolder);
  if (!stamp) return "Last Backup: Not Known";
  return "Last Backup: " + stamp->date + "-" + stamp->time;
}

BackupQuestion PrepareFolderBackup(const fs::path& programFolder, const fs::path& backupFolder, DateTime now) {
  return Prepare(programFolder, backupFolder, true, now);
}

BackupQuestion PrepareMediumBackup(const fs::path& programFolder, const fs::path& medium, DateTime now) {
  return Prepare(programFolder, medium / kMediumBackupFolder, false, now);
}

// The order matters: copy to Data.new, set the old Data aside or delete it, rename Data.new to
// Data, and write the stamp last. Old and new copies lie side by side for a while, so 100 MB of
// data needs about 200 MB in the backup folder, or 300 MB with `keepPrevious`, because the older
// Previous goes only after the new copy is complete.
BackupReport BackUpData(const fs::path& programFolder, const fs::path& backupFolder, DateTime now, bool keepPrevious) {
  BackupReport report;
  const auto data = DataFolder(programFolder);
  if (!data) {
    report.failures.push_back((programFolder / "Data").string() + ": the Data folder is missing");
    return report;
  }
  MakeFolder(backupFolder, report.failures);
  if (!report.failures.empty()) return report;

  // The new copy goes beside the old one; only a complete copy replaces it.
  const fs::path fresh = backupFolder / "Data.new";
  std::error_code ec;
  // Clears what an interrupted run may have left, which could otherwise be taken into the new
  // backup.
  fs::remove_all(fresh, ec);
  const CopyReport copy = CopyFilesSilently(*data, "*", fresh, /*recursive=*/true, /*overwrite=*/true);
  if (!copy.ok()) {
    report.failures = copy.failures;
    fs::remove_all(fresh, ec);
    return report;
  }

  const fs::path current = backupFolder / "Data";
  // Looked up once, before anything moves: this file is copied to Previous and later rewritten
  // with the new stamp, under whatever spelling it has on disk.
  const auto stampFile = FindEntryNoCase(backupFolder, kBackupStampFile);
  // On a first backup there is no Data to set aside, so the else branch runs even with
  // `keepPrevious`, and Previous is not touched.
  const bool hadBackup = fs::is_directory(current, ec);
  if (keepPrevious && hadBackup) {
    // The generation before is replaced as a whole, so no file deleted since
    // lingers in it from an older one.
    const fs::path previous = backupFolder / kPrevious;
    fs::remove_all(previous, ec);
    MakeFolder(previous, report.failures);
    if (report.failures.empty()) {
      std::string error;
      // Copied and not moved, because the stamp beside Data is updated in place further down. At
      // this moment it still holds the old date, the one that belongs to the Data going into
      // Previous.
      if (stampFile && !CopyFileAtomically(*stampFile, previous / kBackupStampFile, &error)) {
        report.failures.push_back(stampFile->string() + ": " + error);
      }
      MoveInto(current, previous / "Data", report.failures);
    }
  } else {
    fs::remove_all(current, ec);
    if (ec) report.failures.push_back(Failure(current, ec));
  }
  // The test short-circuits: after a failure above, the fresh copy is not moved in. The move is a
  // rename within `backupFolder`, so no file data is copied a second time.
  if (!report.failures.empty() || !MoveInto(fresh, current, report.failures)) {
    fs::remove_all(fresh, ec);
    return report;
  }

  report.stamp = {FormatDateTime("dddd, d mmmm yyyy", now), FormatDateTime("h:nn:ss", now)};
  IniFile stamp(stampFile ? *stampFile : backupFolder / kBackupStampFile, IniFile::Mode::kBatch);
  stamp.WriteString(kStampSection, "Date: ", report.stamp.date);
  stamp.WriteString(kStampSection, "Time: ", report.stamp.time);
  if (!stamp.Save()) {
    report.failures.push_back(stamp.Path().string() + ": " + stamp.LastError());
    return report;
  }
  report.ok = true;
  return report;
}

std::string BackupFailureText(const BackupReport& report) {
  std::string text = kBackupFailedText;
  if (!report.failures.empty()) text += "\n";
  for (const std::string& failure : report.failures) text += "\n" + failure;
  return text;
}

RestoreOutcome RestoreEventSchemes(const fs::path& programFolder, Settings& settings) {
  RestoreOutcome outcome;
  const PathResolver resolver(programFolder);
  const auto from = resolver.Resolve("Backups\\Data");
  const auto to = resolver.Resolve("Data");
  std::error_code ec;
  if (!from || !fs::is_directory(*from, ec) || !to) {
    outcome.failures.push_back((programFolder / "Backups" / "Data").string() + ": the backup folder is missing");
    return outcome;
  }
  for (const char* pattern : {"Scheme*.txt", "SCHEMES*.ini"}) {
    const CopyReport copy = CopyFilesSilently(*from, pattern, *to, false, true);
    outcome.copied += copy.copied;
    outcome.failures.insert(outcome.failures.end(), copy.failures.begin(), copy.failures.end());
  }
  static const char* const kFactoryNames[] = {"Great Britain", "U.S.A.", "Australasia", "Europe", "Canada", "World"};
  // Slot 0 is left as it is: slot 1 takes kFactoryNames[0], slot 6 takes kFactoryNames[5], and
  // slots from 7 on are emptied.
  for (std::size_t n = 1; n < settings.EventNames.size(); ++n) {
    settings.EventNames[n] = n <= 6 ? kFactoryNames[n - 1] : "";
  }
  settings.SchemeCount = 6;
  settings.SchemeChosen = 1;
  for (const char* key : {"Scheme Count: ", "Scheme Chosen: "}) {
    const SettingsReport written = WriteSettingKey(programFolder, settings, kSaveAll, "OR600.INI", "Settings", key);
    outcome.failures.insert(outcome.failures.end(), written.problems.begin(), written.problems.end());
  }
  return outcome;
}

RestoreOutcome RestoreDiaries(const fs::path& programFolder, const fs::path& backupFolder) {
  RestoreOutcome outcome;
  const PathResolver backup(backupFolder);
  const PathResolver program(programFolder);
  // The `x` is only a placeholder file name: the path is resolved as for a file to be written, and
  // just its parent folder is used below.
  const auto data = program.ResolveForWrite("Data\\x");
  const auto diaries = program.ResolveForWrite("Data\\DIARIES\\x");
  if (!data || !diaries) {
    outcome.failures.push_back((programFolder / "Data").string() + ": cannot be written");
    return outcome;
  }
  std::error_code ec;
  fs::create_directories(diaries->parent_path(), ec);
  const std::pair<const char*, fs::path> copies[] = {{"Data", data->parent_path()},
                                                     {"Data\\DIARIES", diaries->parent_path()}};
  // Neither pass is recursive, hence a separate one for DIARIES. A source folder absent from the
  // backup is skipped and is no failure, so the outcome can be ok with 0 files copied.
  for (const auto& [source, target] : copies) {
    if (!backup.Exists(source)) continue;
    const CopyReport copy = CopyFilesSilently(*backup.Resolve(source), "DIARY*.txt", target, false, true);
    outcome.copied += copy.copied;
    outcome.failures.insert(outcome.failures.end(), copy.failures.begin(), copy.failures.end());
  }
  return outcome;
}

std::string DiaryRestoredText(const fs::path& programFolder, const fs::path& backupFolder) {
  return "Diary files recovered from: \n\n" + (backupFolder / "Data").string() + "\n" +
         (backupFolder / "Data" / "DIARIES").string() + "\n\nRecovered to: \n\n" + (programFolder / "Data").string() +
         "\n" + (programFolder / "Data" / "DIARIES").string();
}

// Copies the whole backup folder, so the stamp and a Previous generation go along with Data. The
// target is named by day: a second copy on the same day goes into the same folder and overwrites
// files there.
WorkFolderCopy CopyBackupToWorkFolder(const fs::path& programFolder, const fs::path& backupFolder, DateTime now) {
  WorkFolderCopy result;
  const fs::path copies = programFolder / "Data Copy";
  result.target = copies / FormatDateTime("dd_mm_yyyy", now);
  std::error_code ec;
  std::vector<std::string> failures;
  if (!fs::is_directory(backupFolder, ec)) {
    failures.push_back(backupFolder.string() + ": no backup has been made yet");
  } else {
    MakeFolder(result.target, failures);
    if (failures.empty()) {
      const CopyReport copy = CopyFilesSilently(backupFolder, "*", result.target, /*recursive=*/true, true);
      failures = copy.failures;
    }
  }
  result.ok = failures.empty();
  if (result.ok) {
    result.message = "Orbisal Data copied successfully to:\n" + copies.string();
  } else {
    result.message = "Orbisal Data could not be copied to:\n" + copies.string() + "\n";
    for (const std::string& failure : failures) result.message += "\n" + failure;
  }
  return result;
}

}  // namespace orbisal
