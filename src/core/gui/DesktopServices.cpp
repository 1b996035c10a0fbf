/*
 * Shows the core's texts in modal Qt boxes, hands web addresses to the desktop and ends the
 * process when the core stops. The stop steps that belong to other parts are optional hooks from
 * the owner, run through Call so that an unset one is skipped. The application object is the last
 * stop for exceptions that leave an event handler.
 */
#include "core/gui/DesktopServices.h"

#include <cstdlib>

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace orbisal {
namespace {

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

QString BoxText(const std::string& text) {
  QString box = QString::fromStdString(text);
  box.replace('\r', '\n');
  return box;
}

int MessageDlgCaptions(QWidget* owner, const std::string& text, QMessageBox::Icon type,
                       const std::vector<std::string>& captions) {
  QMessageBox box(type, kProgramTitle, BoxText(text), QMessageBox::NoButton, owner);
  std::vector<QPushButton*> buttons;
  for (const std::string& caption : captions) {
    buttons.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::ActionRole));
  }
  // Enter presses the first button; a lone button is also the close button.
  if (!buttons.empty()) box.setDefaultButton(buttons.front());
  // Qt picks no escape button by itself among several with ActionRole, so with two or more
  // captions Escape and the close button do nothing.
  box.setEscapeButton(buttons.size() == 1 ? buttons.front() : nullptr);
  box.exec();
  // The index comes from comparing pointers, as the result of exec is no index for custom buttons:
  // with captions Retry and Skip, pressing Skip gives 1.
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    if (box.clickedButton() == buttons[k]) return static_cast<int>(k);
  }
  return -1;
}

void DesktopStopHost::SetProgramStopping() { Call(hooks_.setProgramStopping); }
void DesktopStopHost::StopTimers() { Call(hooks_.stopTimers); }
void DesktopStopHost::ShowErrorBox(const std::string& text) {
  QMessageBox::critical(owner_, kProgramTitle, BoxText(text), QMessageBox::Ok);
}
void DesktopStopHost::ShowWarningBox(const std::string& text) {
  QMessageBox::warning(owner_, kProgramTitle, BoxText(text), QMessageBox::Ok);
}
void DesktopStopHost::ReleaseAstronomyLibrary() { Call(hooks_.releaseAstronomyLibrary); }
void DesktopStopHost::Halt(int exitCode) { std::exit(exitCode); }

bool DesktopWebOpener::OpenUrl(const std::string& url) {
  QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid()) return false;
  return QDesktopServices::openUrl(address);
}

void DesktopWebOpener::ShowWarning(const std::string& text) {
  QMessageBox::warning(owner_, kProgramTitle, BoxText(text), QMessageBox::Ok);
}

bool OrbisalApplication::notify(QObject* receiver, QEvent* event) {
  // Exceptions must not travel through Qt's event loop. Only types derived from std::exception are
  // caught here; false reports the event as not handled.
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    if (handler_) {
      handler_(error);
    } else {
      QMessageBox::warning(nullptr, kProgramTitle, BoxText(error.what()), QMessageBox::Ok);
    }
    return false;
  }
}

}  // namespace orbisal
