#include "platform/qt/QuitOnSignal.h"

#include <QApplication>
#include <QWidget>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace orbisal {

namespace {
int g_pipe[2] = {-1, -1};
bool g_requested = false;

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}
}  // namespace

bool TerminationRequested() { return g_requested; }

void QuitOnTerminationSignals() {
  if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_pipe[1], &byte, 1);
    g_requested = true;
    // A message box open at that moment (the start-up's questions run before
    // the event loop) is closed as if answered with its escape button.
    for (int guard = 0; guard < 16; ++guard) {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) break;
      modal->close();
    }
    // exit(), not quit(): quit() first asks the windows to close, and the
    // main window only hides when asked.
    QCoreApplication::exit(1);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace orbisal
