/*
 * Runs the backup and restore commands as dialogues with the user: Execute picks the handler,
 * which asks, calls the file functions and reports through `services_`. Backups prepare the folder
 * before asking to go ahead, because the question depends on the stamp found there. The diary
 * restore reloads the diaries and lets the program go on, while the other restores end it. A false
 * result covers a refusal as well as a failure.
 */
#include "core/backup/FileOperations.h"

#include "core/startup/RunFirst.h"

namespace orbisal {

namespace {

constexpr const char* kAskSchemesText =
    "Are you sure you want to restore the original Orbisal event schemes?\n\n"
    "Please note - all memorised events will return to the factory setting!";
constexpr const char* kSchemesRestoredText =
    "All event schemes now restored! Orbisal will now close down. \n\n"
    "Click Ok and then double-click the Orbisal icon on your desktop.";
constexpr const char* kLocationsRestoredCloseText =
    "All location settings restored! Orbisal will now close down. \n\n"
    "Click Ok and then double-click the Orbisal icon on your desktop.";
constexpr const char* kPreferencesRestoredText =
    "Initial file settings restored! Orbisal will now close down. \n\n"
    "Click Ok and then double-click the Orbisal icon on your desktop.";
constexpr const char* kAskMediumText =
    "Please ensure the removable disk is mounted and click Ok to choose its folder";

}  // namespace

bool FileOperations::Execute(FileOperation operation) {
  switch (operation) {
    case FileOperation::BackupToFolder: return BackupToFolder();
    case FileOperation::BackupToMedium: return BackupToMedium();
    case FileOperation::RestoreDiaries: return RestoreDiaryFiles();
    default: return Restore(operation);
  }
}

bool FileOperations::BackupToFolder() {
  // Taken once, so that the question and the stamp written by BackUpData speak of the same moment.
  const DateTime now = services_.Now();
  const BackupQuestion question = PrepareFolderBackup(places_.programFolder, places_.backupFolder, now);
  if (!question.failures.empty()) {
    BackupReport failed;
    failed.failures = question.failures;
    services_.Error(BackupFailureText(failed));
    return false;
  }
  // Automatic backups skip the question and the closing message, but errors are still shown. The
  // folders have already been made when the question is asked, so Cancel stops only the copying.
  if (!settings_.AutomaticBackups && !services_.AskOkCancel(question.text)) return false;
  const BackupReport report = BackUpData(places_.programFolder, places_.backupFolder, now, /*keepPrevious=*/true);
  if (!report.ok) {
    services_.Error(BackupFailureText(report));
    return false;
  }
  services_.SetLastBackupText("Last Backup: " + report.stamp.date + " - " + report.stamp.time);
  if (!settings_.AutomaticBackups) {
    services_.Inform("Data files successfully backed up to your backup folder.\n" + places_.backupFolder.string() +
                     "\n\n" + report.stamp.date + " - " + report.stamp.time);
  }
  return true;
}

bool FileOperations::BackupToMedium() {
  if (!services_.AskOkCancel(kAskMediumText)) return false;
  const std::filesystem::path medium = services_.ChooseMedium();
  // An empty path means that no folder was chosen, which ends the command without a message.
  if (medium.empty()) return false;
  const DateTime now = services_.Now();
  const BackupQuestion question = PrepareMediumBackup(places_.programFolder, medium, now);
  if (!question.failures.empty()) {
    BackupReport failed;
    failed.failures = question.failures;
    services_.Error(BackupFailureText(failed));
    return false;
  }
  if (!services_.AskOkCancel(question.text)) return false;
  // No Previous is kept here: the old Data on the medium is deleted, but only after the new copy
  // beside it is complete, so the disk needs room for both.
  const BackupReport report =
      BackUpData(places_.programFolder, medium / kMediumBackupFolder, now, /*keepPrevious=*/false);
  if (!report.ok) {
    services_.Error(BackupFailureText(report));
    return false;
  }
  services_.SetLastBackupText("Last Backup: " + report.stamp.date + " - " + report.stamp.time);
  services_.Inform("Data files successfully backed up to the removable disk.\n" + report.stamp.date + " - " +
                   report.stamp.time);
  return true;
}

// The two chains below have different fallbacks: the texts start out as those for event schemes,
// while the last branch of the action runs RestoreFactorySettings. An operation added to the enum
// therefore needs its own branch in both, as Execute sends every value it does not list here.
bool FileOperations::Restore(FileOperation operation) {
  const char* question = kAskSchemesText;
  const char* closing = kSchemesRestoredText;
  if (operation == FileOperation::RestoreLocations) {
    question = kAskLocationsRestoreText;
    closing = kLocationsRestoredCloseText;
  } else if (operation == FileOperation::RestorePreferences) {
    question = kAskFactoryRestoreText;
    closing = kPreferencesRestoredText;
  }
  if (!services_.AskYesNo(question)) return false;
  RestoreReport report;
  if (operation == FileOperation::RestoreEventSchemes) {
    const RestoreOutcome outcome = RestoreEventSchemes(places_.programFolder, settings_);
    report.copied = outcome.copied;
    report.failures = outcome.failures;
  } else if (operation == FileOperation::RestoreLocations) {
    report = RestoreDefaultLocations(places_.programFolder);
  } else {
    report = RestoreFactorySettings(places_.programFolder);
  }
  // The files restored take effect at the next start; ending now keeps the
  // program from writing what it holds in memory over them.
  services_.Warn(RestoreOutcomeText(report, closing));
  // The program ends after a failed restore too, as some files may already have been replaced; the
  // exit code is then 1.
  services_.EndProgram(report.ok() ? 0 : 1);
  return report.ok();
}

bool FileOperations::RestoreDiaryFiles() {
  const auto stamp = ReadBackupStamp(places_.backupFolder);
  // The stamp file decides whether there is a backup: without it the restore stops, whatever diary
  // files the folder holds.
  if (!stamp) {
    services_.Warn("No backup of Orbisal diary files found on hard-disk!\n");
    return false;
  }
  if (!services_.AskYesNo("Are you sure you want to recover your backup Diary files?\n\nLast Orbisal backup on "
                          "hard-disk: " +
                          stamp->date + " - " + stamp->time)) {
    return false;
  }
  const RestoreOutcome outcome = RestoreDiaries(places_.programFolder, places_.backupFolder);
  // Done before the outcome is checked: a restore with failures may still have replaced some
  // diaries on disk.
  services_.ReloadDiaries();
  if (!outcome.ok()) {
    std::string text = "These diary files could not be recovered:\n";
    for (const std::string& failure : outcome.failures) text += "\n" + failure;
    services_.Error(text);
    return false;
  }
  services_.Inform(DiaryRestoredText(places_.programFolder, places_.backupFolder));
  return true;
}

}  // namespace orbisal
