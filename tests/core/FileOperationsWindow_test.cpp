/*
 * Drives the file operations window without anyone at the screen: an operation is selected in
 * code, the button's handler is called directly, and the result is read from the disk or from a
 * label. Each test works in its own temporary folder, with the program's folder and the backup
 * folder side by side in it. The backup folder has to be in the settings before the operation
 * runs.
 */
#include "core/gui/FileOperationsWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::TempDir;

// Agrees to both kinds of question and counts them, so a test can tell that none was asked; errors
// are collected instead of shown.
class AnswerYes : public FileOperationsServices {
 public:
  DateTime Now() override { return EncodeDate(2026, 12, 11) + EncodeTime(10, 0); }
  bool AskOkCancel(const std::string&) override { return ++questions, true; }
  bool AskYesNo(const std::string&) override { return ++questions, true; }
  void Inform(const std::string&) override {}
  void Warn(const std::string&) override {}
  void Error(const std::string& text) override { errors.push_back(text); }
  std::filesystem::path ChooseMedium() override { return {}; }
  int questions = 0;
  std::vector<std::string> errors;
};

TEST(FileOperationsWindow, ExecuteRunsTheChosenOperationOnly) {
  TempDir dir;
  dir.Write("orbisal/Data/DIARY.TXT", "a note\r\n");
  ProgramCore core;
  TForm1 form;
  core.settings.BackupFolder = (dir.path() / "elsewhere").string();
  TForm5& window = FileOperationsWindow(form, core, dir.path() / "orbisal");
  // The addresses are compared, so a second window with equal contents would fail.
  EXPECT_EQ(&window, &FileOperationsWindow(form, core, dir.path() / "orbisal"));  // made once
  AnswerYes services;
  window.SetServices(services);
  for (const FileOperationChoice& choice : kFileOperationChoices) {
    EXPECT_EQ(window.Choice(choice.operation)->text().toStdString(), choice.caption);
    EXPECT_FALSE(window.Choice(choice.operation)->isChecked());
  }
  // The loop above has shown that no choice starts out checked, so this click has nothing to run:
  // it must return false before asking anything.
  EXPECT_FALSE(window.Button2Click());  // nothing chosen
  EXPECT_EQ(services.questions, 0);
  window.Select(FileOperation::BackupToFolder);
  EXPECT_TRUE(window.Button2Click());
  EXPECT_TRUE(services.errors.empty());
  // The note keeps its place below the program folder: orbisal/Data/DIARY.TXT arrives as
  // elsewhere/Data/DIARY.TXT.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "elsewhere" / "Data" / "DIARY.TXT"));
  EXPECT_FALSE(window.isVisible());
}

// The Help tab's line says when the last backup was, and follows a new one.
TEST(FileOperationsWindow, HelpTabShowsTheLastBackup) {
  TempDir dir;
  dir.Write("orbisal/Data/DIARY.TXT", "a note\r\n");
  ProgramCore core;
  TForm1 form;
  core.settings.BackupFolder = (dir.path() / "elsewhere").string();
  core.settings.AutomaticBackups = true;
  InstallHelpBackupControls(form, core, dir.path() / "orbisal");
  auto* label = form.findChild<QLabel*>("Help526");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), ">> Last Backup: Not Known <<");
  TForm5& window = FileOperationsWindow(form, core, dir.path() / "orbisal");
  window.Select(FileOperation::BackupToFolder);
  ASSERT_TRUE(window.Button2Click());
  // The fixed prefix is 16 characters long, its last space included. The rest depends on when the
  // backup ran, so it is only required to differ from the first text.
  EXPECT_EQ(label->text().left(16), ">> Last Backup: ");
  EXPECT_NE(label->text(), ">> Last Backup: Not Known <<");
}

}  // namespace
}  // namespace orbisal
