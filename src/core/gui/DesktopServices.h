#pragma once

// The desktop side of the core's stop, error reports and web pages: message
// boxes, the browser and the end of the process.

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>

#include "core/diagnostics/Stop.h"
#include "core/system/WebAddress.h"

class QWidget;

namespace orbisal {

// The program's name in window captions and message-box titles.
inline constexpr const char* kProgramTitle = "Orbisal 2019";

// Message-box text from the program's texts, whose line breaks are "\r".
QString BoxText(const std::string& text);

// A modal message box whose buttons carry `captions`, in that order; Enter
// presses the first. The answer is the index of the button pressed. A box of
// several buttons cannot be closed without one, except by the program (then
// -1); a lone button is also the box's close button.
int MessageDlgCaptions(QWidget* owner, const std::string& text, QMessageBox::Icon type,
                       const std::vector<std::string>& captions);

class DesktopStopHost final : public StopHost {
 public:
  struct Hooks {
    std::function<void()> setProgramStopping;
    std::function<void()> stopTimers;
    std::function<void()> releaseAstronomyLibrary;  // does nothing when not loaded
  };
  DesktopStopHost(QWidget* owner, Hooks hooks) : owner_(owner), hooks_(std::move(hooks)) {}

  void SetProgramStopping() override;
  void StopTimers() override;
  void ShowErrorBox(const std::string& text) override;
  void ShowWarningBox(const std::string& text) override;
  void ReleaseAstronomyLibrary() override;
  [[noreturn]] void Halt(int exitCode) override;  // ends the process; settings are not saved

 private:
  QWidget* owner_;
  Hooks hooks_;
};

// Opens addresses with the desktop's browser (QDesktopServices), never
// through a shell command line.
class DesktopWebOpener final : public WebOpener {
 public:
  explicit DesktopWebOpener(QWidget* owner) : owner_(owner) {}
  bool OpenUrl(const std::string& url) override;
  void ShowWarning(const std::string& text) override;

 private:
  QWidget* owner_;
};

// The application object with the program's error handler: an error that
// escapes an event handler goes to the handler (TForm1.AppException), which
// reports it, and the event loop goes on.
class OrbisalApplication final : public QApplication {
 public:
  OrbisalApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  void SetErrorHandler(std::function<void(const std::exception&)> handler) { handler_ = std::move(handler); }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(const std::exception&)> handler_;
};

}  // namespace orbisal
