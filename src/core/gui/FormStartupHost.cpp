#include "core/gui/FormStartupHost.h"

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "platform/AsciiCase.h"
#include "platform/qt/PcTimeZone.h"

#include <QImageReader>
#include <QMessageBox>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QUrl>

#include <cstdlib>

namespace orbisal {

FormStartupHost::FormStartupHost(TForm1& form) : form_(form) {}
FormStartupHost::~FormStartupHost() = default;

QWidget* FormStartupHost::Parent() const { return form_.isVisible() ? &form_ : nullptr; }

void FormStartupHost::SetProgramStopping() { form_.SetProgramStopping(); }

void FormStartupHost::StopTimers() { form_.StopTimers(); }

void FormStartupHost::ShowErrorBox(const std::string& text) {
  // Made topmost so the message is seen above other windows.
  QMessageBox box(QMessageBox::Critical, kProgramTitle, BoxText(text), QMessageBox::Ok, Parent());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

void FormStartupHost::ShowWarningBox(const std::string& text) {
  QMessageBox::warning(Parent(), kProgramTitle, BoxText(text));
}

void FormStartupHost::Halt(int exitCode) {
  if (form_.TrayIcon()) form_.TrayIcon()->hide();
  std::exit(exitCode);
}

DateTime FormStartupHost::Now() { return orbisal::Now(); }

void FormStartupHost::ShowInformation(const std::string& text) {
  QMessageBox::information(Parent(), kProgramTitle, BoxText(text));
}

bool FormStartupHost::AskYesNo(const std::string& text) {
  return QMessageBox::question(Parent(), kProgramTitle, BoxText(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void FormStartupHost::PlaySound(const std::filesystem::path& file) {
  sound_.Play(file);
}

double FormStartupHost::PcTimeZoneOffset() { return GetPcTimeZoneOffset(); }

std::string FormStartupHost::SystemVersionText() { return QSysInfo::prettyProductName().toStdString(); }

bool FormStartupHost::Is64Bit() { return QSysInfo::WordSize == 64; }

bool FormStartupHost::PictureDecodes(const std::filesystem::path& file) {
  const QString name = QString::fromStdString(file.string());
  // The start checks some seventy shipped pictures, each named for its
  // format: the reader of that format is asked first. Left to search, the
  // reader loads every image plugin to ask each of them about a bitmap. A
  // picture whose name does not tell its format still gets the full search.
  const std::string extension = file.extension().string();
  if (extension.size() > 1) {
    QImageReader named(name, QByteArray::fromStdString(AsciiLowered(extension.substr(1))));
    named.setAutoDetectImageFormat(false);
    if (named.canRead()) return true;
  }
  QImageReader reader(name);
  return reader.canRead();
}

}  // namespace orbisal
