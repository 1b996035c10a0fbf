#include "platform/qt/CaretBlink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QStyleHints>

namespace orbisal {
namespace {

int FlashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

// Left alone for the idle time, the cursor stops blinking; a key brings the
// desktop's blinking back and starts the idle time again.
TEST(CaretBlink, StopsWhenIdleAndBlinksAgainAtTheNextKey) {
  const int desktop = FlashTime();
  ASSERT_GT(desktop, 0);
  QLineEdit edit("Wednesday");
  {
    QObject owner;
    StopCaretBlinkWhenIdle(owner, 0);  // idle at once
    QApplication::processEvents();
    EXPECT_EQ(FlashTime(), 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&edit, &key);
    EXPECT_EQ(FlashTime(), desktop);
    QApplication::processEvents();
    EXPECT_EQ(FlashTime(), 0);
  }
  QGuiApplication::styleHints()->setCursorFlashTime(desktop);
}

// While no window of the program is active no cursor blinks, so the idle
// count stops rather than wake the program to stop a blink that is not
// there; the next focus (or key) counts again.
TEST(CaretBlink, TheIdleCountStopsWhileTheProgramIsInactive) {
  const int desktop = FlashTime();
  ASSERT_GT(desktop, 0);
  QLineEdit edit("Thursday");
  {
    QObject owner;
    StopCaretBlinkWhenIdle(owner, 0);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    QApplication::processEvents();
    EXPECT_EQ(FlashTime(), desktop);
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&edit, &focus);
    QApplication::processEvents();
    EXPECT_EQ(FlashTime(), 0);
  }
  QGuiApplication::styleHints()->setCursorFlashTime(desktop);
}

TEST(CaretBlink, ADesktopWithoutBlinkingIsLeftSo) {
  const int desktop = FlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  QObject owner;
  StopCaretBlinkWhenIdle(owner, 0);
  QLineEdit edit;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(&edit, &key);
  EXPECT_EQ(FlashTime(), 0);
  QGuiApplication::styleHints()->setCursorFlashTime(desktop);
}

}  // namespace
}  // namespace orbisal
