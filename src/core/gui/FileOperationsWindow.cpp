/*
 * Lets the user pick one file operation from a table of choices and run it, and puts a backup
 * strip on the Help page. The dialog decides nothing about the files: it passes the choice to
 * FileOperations, which asks, reports and ends the program through a services object. The strip
 * and the dialog share the backup folder in the core's settings and the status hook in
 * core.backup, so a backup run in the dialog can update the strip's label.
 */
#include "core/gui/FileOperationsWindow.h"

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace orbisal {

namespace {

// Answers the operations with real message boxes over the main form. It keeps references, so the
// form and the backup links must outlive it, and a hook set in the links later on is still found,
// because each call looks it up afresh.
class WindowServices final : public FileOperationsServices {
 public:
  WindowServices(TForm1& form, const BackupLinks& backup) : form_(form), backup_(backup) {}
  DateTime Now() override { return orbisal::Now(); }
  bool AskOkCancel(const std::string& text) override {
    const auto buttons = QMessageBox::Ok | QMessageBox::Cancel;
    return QMessageBox::warning(&form_, kProgramTitle, QString::fromStdString(text), buttons) == QMessageBox::Ok;
  }
  bool AskYesNo(const std::string& text) override {
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return QMessageBox::question(&form_, kProgramTitle, QString::fromStdString(text), buttons) == QMessageBox::Yes;
  }
  void Inform(const std::string& text) override {
    QMessageBox::information(&form_, kProgramTitle, QString::fromStdString(text));
  }
  void Warn(const std::string& text) override {
    QMessageBox::warning(&form_, kProgramTitle, QString::fromStdString(text));
  }
  void Error(const std::string& text) override {
    QMessageBox::critical(&form_, kProgramTitle, QString::fromStdString(text));
  }
  std::filesystem::path ChooseMedium() override {
    // Removable disks are mounted below /run/media/<user> or /media/<user>.
    QString start = QDir::homePath();
    const QString user = qEnvironmentVariable("USER");
    // The first folder that exists wins: for user u1 that is /run/media/u1, then /media/u1, then
    // /media, and the home folder if none is there. Cancelling the dialog gives an empty path.
    for (const QString& place : {"/run/media/" + user, "/media/" + user, QString("/media")}) {
      if (QDir(place).exists()) {
        start = place;
        break;
      }
    }
    return QFileDialog::getExistingDirectory(&form_, "Back up to which disk or folder?", start).toStdString();
  }
  void SetLastBackupText(const std::string& text) override {
    // The hook writes its text to the label as it stands, so the arrows are added here, matching
    // the label's first text.
    if (backup_.showHelpStatus) backup_.showHelpStatus(">> " + text + " <<");
  }
  void ReloadDiaries() override {
    if (backup_.reloadDiaries) backup_.reloadDiaries();
  }
  void EndProgram(int exitCode) override {
    // The stopping flag and the timers come first, so that no tick starts work during the exit.
    // The tray icon is hidden by hand because std::exit does not unwind the stack.
    form_.SetProgramStopping();
    form_.StopTimers();
    if (form_.TrayIcon()) form_.TrayIcon()->hide();
    std::exit(exitCode);
  }

 private:
  TForm1& form_;
  const BackupLinks& backup_;
};

}  // namespace

TForm5::TForm5(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      form_(form),
      core_(core),
      programFolder_(std::move(programFolder)) {
  setObjectName("Form5");
  setWindowTitle("File Operations");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox;
  auto* groupLayout = new QVBoxLayout(group);
  auto* buttons = new QButtonGroup(this);
  // Index k ties choices_[k] to row k of kFileOperationChoices. Choice and Button2Click rely on
  // that, so both must keep the same order.
  for (std::size_t k = 0; k < choices_.size(); ++k) {
    auto* radio = new QRadioButton(kFileOperationChoices[k].caption);
    radio->setObjectName(kFileOperationChoices[k].control);
    buttons->addButton(radio);
    groupLayout->addWidget(radio);
    choices_[k] = radio;
  }
  layout->addWidget(group);

  BackupFolderLabel = new QLabel;
  BackupFolderLabel->setObjectName("BackupFolderLabel");
  BackupFolderLabel->setWordWrap(true);
  BackupFolderLabel->setMinimumWidth(300);
  BackupFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(BackupFolderLabel);

  auto* row = new QHBoxLayout;
  auto* change = new QPushButton("Change Folder...");
  change->setObjectName("ChangeBackupFolder");
  row->addWidget(change);
  row->addStretch(1);
  Button1 = new QPushButton("Cancel");
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Execute");
  Button2->setObjectName("Button2");
  Button2->setDefault(true);
  row->addWidget(Button1);
  row->addWidget(Button2);
  layout->addLayout(row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ownServices_ = std::make_unique<WindowServices>(form_, core_.backup);
  // Creates operations_, which Execute and Change Folder use without a null check, and fills the
  // folder label made above.
  SetServices(*ownServices_);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(change, &QPushButton::clicked, this, &TForm5::ChangeBackupFolder);
}

TForm5::~TForm5() = default;

// Builds a new FileOperations rather than changing the old one. The backup folder is worked out
// again from the settings, so a folder the user chose earlier is kept.
void TForm5::SetServices(FileOperationsServices& services) {
  operations_ = std::make_unique<FileOperations>(
      FileOperationsPlaces{programFolder_, BackupFolder(core_.settings, programFolder_)}, core_.settings, services);
  BackupFolderLabel->setText("Backup folder:\n" + QString::fromStdString(operations_->places().backupFolder.string()));
}

// Null when no row of the table has the operation; Select then leaves the current choice alone.
QRadioButton* TForm5::Choice(FileOperation operation) const {
  for (std::size_t k = 0; k < choices_.size(); ++k) {
    if (kFileOperationChoices[k].operation == operation) return choices_[k];
  }
  return nullptr;
}

void TForm5::Select(FileOperation operation) {
  if (QRadioButton* radio = Choice(operation)) radio->setChecked(true);
}

// Runs the first checked choice and returns its result, or false when none is checked. The window
// stays on top, so it is hidden before the operation's boxes appear over the main form; it then
// remains hidden even if the operation fails.
bool TForm5::Button2Click() {
  for (std::size_t k = 0; k < choices_.size(); ++k) {
    if (!choices_[k]->isChecked()) continue;
    const FileOperation operation = kFileOperationChoices[k].operation;
    // The diary restore asks first and keeps the window when there is no backup.
    if (operation != FileOperation::RestoreDiaries) hide();
    const bool done = operations_->Execute(operation);
    if (operation == FileOperation::RestoreDiaries && done) hide();
    return done;
  }
  return false;
}

void TForm5::ChangeBackupFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, "Keep the data backup in which folder?",
      QString::fromStdString(operations_->places().backupFolder.parent_path().string()));
  if (chosen.isEmpty()) return;
  // A folder inside the program folder would be copied into itself.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(chosen.toStdString());
  const std::filesystem::path program = std::filesystem::weakly_canonical(programFolder_);
  // Compares whole path components, not characters. With the program in /opt/orb, choosing
  // /opt/orb or /opt/orb/data reaches the program path's end and is refused, while /opt/orb2
  // differs at the last component and is accepted.
  const auto [end, _] = std::mismatch(program.begin(), program.end(), folder.begin(), folder.end());
  if (end == program.end()) {
    QMessageBox::warning(this, kProgramTitle, "The backup folder must be outside the program folder.");
    return;
  }
  // Both must change together: the strip's right click and SetServices read the settings, while
  // the operations of this open window hold their own folder.
  core_.settings.BackupFolder = folder.string();
  operations_->SetBackupFolder(folder);
  BackupFolderLabel->setText("Backup folder:\n" + QString::fromStdString(folder.string()));
}

void TForm5::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  raise();
  activateWindow();
}

namespace {

// A push button that also answers the right mouse button.
class TwoButtonPush final : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void()> rightClicked;

 protected:
  // Acts on the press and keeps it from QPushButton, so a right click never emits clicked. Without
  // a handler the press takes the normal path.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton && rightClicked) {
      rightClicked();
      return;
    }
    QPushButton::mousePressEvent(event);
  }
};

}  // namespace

QPushButton* InstallHelpBackupControls(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder) {
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  auto* strip = new QWidget(sheet);
  strip->setObjectName("HelpBackupStrip");
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  auto* backup = new QPushButton("Backup", strip);
  backup->setObjectName("HelpBackupButton");
  backup->setToolTip("Back up or restore your data");
  auto* work = new TwoButtonPush("Orbisal Work Folder", strip);
  work->setObjectName("JvBitBtn31");
  work->setToolTip("Open the program folder; right click: copy the backup into it");
  auto* label = new QLabel(strip);
  label->setObjectName("Help526");
  row->addWidget(backup);
  row->addWidget(work);
  row->addWidget(label, 1);
  // Starting at 8 and 16 narrower than the client width, the strip leaves 8 pixels on either side.
  strip->setGeometry(8, 330, TForm1::kClientWidth - 16, 28);

  // A copy, since the handlers below run long after the caller's reference may have ended.
  const auto folder = programFolder;
  label->setText(QString::fromStdString(">> " + LastBackupText(BackupFolder(core.settings, folder)) + " <<"));
  // Holds the bare label pointer, so the hook must not be called once the strip is gone.
  core.backup.showHelpStatus = [label](const std::string& text) { label->setText(QString::fromStdString(text)); };
  QObject::connect(backup, &QPushButton::clicked, &form, [&form, &core, folder] {
    TForm5& window = FileOperationsWindow(form, core, folder);
    // The window is reused and would otherwise still show the choice of its last use.
    window.Select(FileOperation::BackupToFolder);
    window.show();
  });
  QObject::connect(work, &QPushButton::clicked, &form, [folder] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
  });
  work->rightClicked = [&form, &core, folder] {
    // The backup folder is read at each press, so a change made in the dialog counts at once.
    const WorkFolderCopy copy = CopyBackupToWorkFolder(folder, BackupFolder(core.settings, folder), Now());
    if (copy.ok) {
      QMessageBox::information(&form, kProgramTitle, QString::fromStdString(copy.message));
    } else {
      QMessageBox::warning(&form, kProgramTitle, QString::fromStdString(copy.message));
    }
  };
  return backup;
}

TForm5& FileOperationsWindow(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder) {
  // One window per form: the new one becomes the form's child, which lets this search find it next
  // time and lets the form delete it. For an existing window the other arguments are ignored.
  if (auto* existing = form.findChild<TForm5*>()) return *existing;
  return *new TForm5(form, core, programFolder, &form);
}

}  // namespace orbisal
