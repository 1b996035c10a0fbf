#include "platform/qt/CaretBlink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QApplicationStateChangeEvent>
#include <QStyleHints>
#include <QTimer>

namespace orbisal {
namespace {

class CaretBlinkWatch final : public QObject {
 public:
  CaretBlinkWatch(QObject& owner, int idleMs)
      : QObject(&owner), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs);
    connect(&idle_, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    qApp->installEventFilter(this);
    idle_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::FocusIn:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
        if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime_)
          QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
        idle_.start();
        break;
      case QEvent::ApplicationStateChange:
        // No window of ours has the focus (closed to the tray, another
        // program in front): no cursor blinks, and nothing is left to stop.
        // The next focus starts the count again.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) idle_.stop();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const int flashTime_;
  QTimer idle_;
};

}  // namespace

void StopCaretBlinkWhenIdle(QObject& owner, int idleMs) {
  if (QGuiApplication::styleHints()->cursorFlashTime() <= 0) return;
  new CaretBlinkWatch(owner, idleMs);
}

}  // namespace orbisal
