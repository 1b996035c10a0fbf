/*
 * Skips text changes that would change nothing, and ties a timer to its widget's visibility.
 * RunWhileShown hangs a ShownTimer on the widget as an event filter; that object stops the timer
 * on a hide and, on a show, asks StartOnShow whether to catch up and how long the first wait is.
 */
#include "platform/qt/QuietWidgets.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orbisal {
namespace {

// Follows the widget's show and hide events (those of its window and of its
// tab page reach it too).
class ShownTimer final : public QObject {
 public:
  ShownTimer(QWidget& widget, QTimer& timer, std::function<void()> catchUp)
      : QObject(&widget), timer_(&timer), interval_(timer.interval()), catchUp_(std::move(catchUp)) {
    lastRun_.start();
    widget.installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, [this] {
      lastRun_.start();
      // The first run after a show may have come early: the interval again.
      if (timer_ && timer_->interval() != interval_) timer_->setInterval(interval_);
    });
    if (widget.isVisible()) {
      timer.start();
    } else {
      timer.stop();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!timer_) return false;
    if (event->type() == QEvent::Show && !timer_->isActive()) {
      const ShownTimerStart start = StartOnShow(interval_, lastRun_.elapsed());
      if (start.catchUp) {
        lastRun_.start();
        if (catchUp_) catchUp_();
      }
      // start(int) also sets the interval, so a shortened wait lasts until the timeout handler or
      // the next hide restores it.
      timer_->start(start.firstDelayMs);
    } else if (event->type() == QEvent::Hide) {
      timer_->stop();
      timer_->setInterval(interval_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Null once the timer is gone: as a member of the widget's class it dies before the widget's
  // children do.
  QPointer<QTimer> timer_;
  const int interval_;
  QElapsedTimer lastRun_;
  std::function<void()> catchUp_;
};

}  // namespace

bool SetTextIfChanged(QLabel* label, const QString& text) {
  if (!label || label->text() == text) return false;
  label->setText(text);
  return true;
}

bool SetTextIfChanged(QLineEdit* edit, const QString& text) {
  if (!edit || edit->text() == text) return false;
  edit->setText(text);
  return true;
}

bool SetTextIfChanged(QAbstractButton* button, const QString& text) {
  if (!button || button->text() == text) return false;
  button->setText(text);
  return true;
}

ShownTimerStart StartOnShow(int intervalMs, long long msSinceLastRun) {
  // With an interval of 60000, 45000 ms since the last run leave a wait of 15000, and 60000 ms
  // catch up at once.
  if (msSinceLastRun >= intervalMs || msSinceLastRun < 0) return {true, intervalMs};
  return {false, static_cast<int>(intervalMs - msSinceLastRun)};
}

void RunWhileShown(QWidget& widget, QTimer& timer, std::function<void()> catchUp) {
  // The widget is its parent and deletes it.
  new ShownTimer(widget, timer, std::move(catchUp));
}

}  // namespace orbisal
