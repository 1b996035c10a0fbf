#include "core/gui/StartProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace orbisal {

namespace {

enum class ProbeMode { Start, Stay, Tray, Tabs };

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// After the first paint the start-up's own deferred work runs out before the
// first page switch; each switch then settles before its size is read. A
// page that draws nothing is given up on only after long enough for a run
// under callgrind.
constexpr int kBeforeTabsMs = 2000;
constexpr int kSettleMs = 300;
constexpr int kPaintTimeoutMs = 30000;

class StartProbe final : public QObject {
 public:
  StartProbe(QWidget& window, ProbeMode mode, ProbePages pages)
      : QObject(&window), window_(window), mode_(mode), pages_(std::move(pages)) {
    target_ = &window_;
    waiting_ = true;
    qApp->installEventFilter(this);
    timeout_.setSingleShot(true);
    timeout_.setInterval(kPaintTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] {
      // A page that draws nothing of its own when shown.
      waiting_ = false;
      std::fprintf(stderr, "orbisal-probe visit %s %d none %ld\n", Pass(), visits_[step_], ResidentKiB());
      QTimer::singleShot(kSettleMs, this, [this] { Next(); });
    });
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) {
      if (waiting_ && receiver->isWidgetType()) {
        auto* painted = static_cast<QWidget*>(receiver);
        if (painted == target_ || target_->isAncestorOf(painted)) drewTarget_ = true;
      }
      return false;
    }
    if (delivering_ || !waiting_) return false;
    const bool draws = (type == QEvent::UpdateRequest || type == QEvent::Expose) &&
                       (receiver == &window_ || receiver == window_.windowHandle());
    if (!draws) return false;
    // Delivered here, so that the instant after it is the end of what it drew.
    delivering_ = true;
    drewTarget_ = false;
    QCoreApplication::sendEvent(receiver, event);
    delivering_ = false;
    if (drewTarget_) Reached(MonotonicSeconds());
    return true;
  }

 private:
  const char* Pass() const { return step_ < firstPassCount_ ? "first" : "again"; }

  void Reached(double at) {
    waiting_ = false;
    if (target_ == &window_) {
      std::fprintf(stderr, "orbisal-probe first-paint %.6f\n", at);
      std::fflush(stderr);
      FirstPainted();
      return;
    }
    timeout_.stop();
    const double ms = (at - switchedAt_) * 1e3;
    QTimer::singleShot(kSettleMs, this, [this, ms] {
      std::fprintf(stderr, "orbisal-probe visit %s %d %.3f %ld\n", Pass(), visits_[step_], ms, ResidentKiB());
      Next();
    });
  }

  void FirstPainted() {
    switch (mode_) {
      case ProbeMode::Start: std::_Exit(0);
      case ProbeMode::Stay: break;
      case ProbeMode::Tray:
        QTimer::singleShot(0, this, [this] {
          window_.close();
          std::fprintf(stderr, "orbisal-probe hidden %d\n", window_.isVisible() ? 0 : 1);
        });
        break;
      case ProbeMode::Tabs: {
        const int start = pages_.current();
        for (int i = 0; i < pages_.count; ++i)
          if (i != start) visits_.push_back(i);
        firstPassCount_ = static_cast<int>(visits_.size());
        for (int i = 0; i < pages_.count; ++i) visits_.push_back(i);
        step_ = -1;
        QTimer::singleShot(kBeforeTabsMs, this, [this] {
          std::fprintf(stderr, "orbisal-probe tabs-begin %.6f %ld\n", MonotonicSeconds(), ResidentKiB());
          Next();
        });
        break;
      }
    }
  }

  void Next() {
    ++step_;
    // Showing the page already shown draws nothing new.
    while (step_ < static_cast<int>(visits_.size()) && visits_[step_] == pages_.current()) ++step_;
    if (step_ >= static_cast<int>(visits_.size())) {
      std::fprintf(stderr, "orbisal-probe tabs-done %.6f %ld\n", MonotonicSeconds(), ResidentKiB());
      std::fflush(stderr);
      return;
    }
    const int index = visits_[step_];
    target_ = pages_.widget(index);
    drewTarget_ = false;
    waiting_ = true;
    switchedAt_ = MonotonicSeconds();
    pages_.show(index);
    // A switch that painted the page before it returned.
    if (waiting_ && drewTarget_) {
      Reached(MonotonicSeconds());
      return;
    }
    timeout_.start();
  }

  QWidget& window_;
  const ProbeMode mode_;
  const ProbePages pages_;
  QWidget* target_ = nullptr;
  bool waiting_ = false;
  bool delivering_ = false;
  bool drewTarget_ = false;
  double switchedAt_ = 0;
  std::vector<int> visits_;
  int firstPassCount_ = 0;
  int step_ = -1;
  QTimer timeout_;
};

}  // namespace

void InstallStartProbe(QWidget& window, ProbePages pages) {
  const QByteArray mode = qgetenv("ORBISAL_PROBE");
  if (mode == "start") {
    new StartProbe(window, ProbeMode::Start, std::move(pages));
  } else if (mode == "stay") {
    new StartProbe(window, ProbeMode::Stay, std::move(pages));
  } else if (mode == "tray") {
    new StartProbe(window, ProbeMode::Tray, std::move(pages));
  } else if (mode == "tabs") {
    new StartProbe(window, ProbeMode::Tabs, std::move(pages));
  }
}

}  // namespace orbisal
