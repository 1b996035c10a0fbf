#pragma once

// The File Operations window's six operations, as decisions: the two
// backups (to the backup folder, to a folder the user picks, such as a
// mounted USB stick) and the four restores (event schemes, locations,
// preferences, diaries). The window only shows the choice and the boxes.
//
// The three restores that replace program files end the program, so that
// nothing still in memory is written over what came back: exit code 0 after
// a complete restore, 1 when a file failed (named in the message). The
// diary restore keeps the program running and reloads the diaries, so the
// next diary save writes the restored notes, not the old ones.

#include "core/backup/DataBackup.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

enum class FileOperation { BackupToMedium, BackupToFolder, RestoreEventSchemes, RestoreLocations,
                           RestorePreferences, RestoreDiaries };

// The six choices, top to bottom, with their control names and captions.
struct FileOperationChoice {
  FileOperation operation;
  const char* control;
  const char* caption;
};
inline constexpr FileOperationChoice kFileOperationChoices[] = {
    {FileOperation::BackupToMedium, "Restore5", "Backup Data to Removable Disk"},
    {FileOperation::BackupToFolder, "Restore6", "Backup Data to Hard Disk"},
    {FileOperation::RestoreEventSchemes, "Restore4", "Restore Original Event Schemes"},
    {FileOperation::RestoreLocations, "Restore2", "Restore Locations"},
    {FileOperation::RestorePreferences, "Restore1", "Restore All Preferences"},
    {FileOperation::RestoreDiaries, "Restore7", "Restore Diary Entries"},
};

class FileOperationsServices {
 public:
  virtual ~FileOperationsServices() = default;
  virtual DateTime Now() = 0;
  // Boxes. Ask: OK/Cancel (warning) or Yes/No (confirmation); true to go on.
  virtual bool AskOkCancel(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void Inform(const std::string& text) = 0;
  virtual void Warn(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
  // The folder the medium backup goes to (a removable disk's mount point);
  // empty when the user cancelled.
  virtual std::filesystem::path ChooseMedium() = 0;
  virtual void SetLastBackupText(const std::string& /*help526*/) {}
  virtual void ReloadDiaries() {}
  // Ends the program (timers stopped, the stop flag set) with the code.
  virtual void EndProgram(int /*exitCode*/) {}
};

struct FileOperationsPlaces {
  std::filesystem::path programFolder;
  std::filesystem::path backupFolder;
};

class FileOperations {
 public:
  FileOperations(FileOperationsPlaces places, Settings& settings, FileOperationsServices& services)
      : places_(std::move(places)), settings_(settings), services_(services) {}

  // `TForm5.Button2Click` for the chosen operation. False when it did not
  // (cancelled or failed); a restore that ends the program returns after
  // EndProgram.
  bool Execute(FileOperation operation);

  const FileOperationsPlaces& places() const { return places_; }
  void SetBackupFolder(const std::filesystem::path& folder) { places_.backupFolder = folder; }

 private:
  bool BackupToFolder();
  bool BackupToMedium();
  bool Restore(FileOperation operation);
  bool RestoreDiaryFiles();

  FileOperationsPlaces places_;
  Settings& settings_;
  FileOperationsServices& services_;
};

}  // namespace orbisal
