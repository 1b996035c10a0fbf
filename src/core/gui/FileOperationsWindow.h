#pragma once

// The File Operations window `TForm5`: the six backup and restore choices,
// the backup folder (shown, and changeable), Cancel and Execute. Made when
// first needed; the operations themselves are FileOperations.

#include "core/backup/FileOperations.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QRadioButton;
class QPushButton;

namespace orbisal {

struct ProgramCore;
class TForm1;

class TForm5 : public QDialog {
  Q_OBJECT
 public:
  TForm5(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, QWidget* parent = nullptr);
  ~TForm5() override;

  void Select(FileOperation operation);
  // `Button2Click`: closes the window and runs the chosen operation.
  bool Button2Click();
  QRadioButton* Choice(FileOperation operation) const;
  QPushButton* Button1 = nullptr;  // Cancel
  QPushButton* Button2 = nullptr;  // Execute
  QLabel* BackupFolderLabel = nullptr;
  // Replaces the boxes and dialogs (tests).
  void SetServices(FileOperationsServices& services);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChangeBackupFolder();
  TForm1& form_;
  ProgramCore& core_;
  std::unique_ptr<FileOperationsServices> ownServices_;
  std::unique_ptr<FileOperations> operations_;
  std::filesystem::path programFolder_;
  std::array<QRadioButton*, 6> choices_{};
};

// The window of the main form, made on first use.
TForm5& FileOperationsWindow(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder);

// The Help tab's backup controls: the last-backup line `Help526` (the
// core's BackupLinks::showHelpStatus), the "Backup" button (opens the window
// with the folder backup chosen) and the work-folder button `JvBitBtn31`
// (opens the program folder; with the right button it copies the backup into
// "Data Copy"). Returns the "Backup" button, whose other mouse buttons the
// tools give a use.
QPushButton* InstallHelpBackupControls(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder);

}  // namespace orbisal
