#pragma once

// The idle program's two economies for widgets that a timer keeps current.
//
// A control set to the text it already shows does nothing: a line edit would
// otherwise repaint (and put its cursor back at the end) on every setText,
// and the per-second and per-minute texts mostly stay the same.
//
// A widget's own timer runs only while the widget is shown: hidden (another
// tab current, its window closed to the tray or minimised) it sleeps. On the
// next show it catches up when a whole interval has passed since it last
// ran, else it runs when that interval ends: what the widget shows is never
// older than with a timer that never stopped.

#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace orbisal {

// True when the text changed (and the control repaints).
bool SetTextIfChanged(QLabel* label, const QString& text);
bool SetTextIfChanged(QLineEdit* edit, const QString& text);
bool SetTextIfChanged(QAbstractButton* button, const QString& text);

// Starts `timer` whenever `widget` is shown and stops it whenever it is
// hidden, from now on; `catchUp` (the timer's own work) runs at a show when
// the timer's interval has passed since it last ran, or since this call.
// The timer is the widget's child or member; its interval stays as set.
void RunWhileShown(QWidget& widget, QTimer& timer, std::function<void()> catchUp = {});

// What a show does: catch up now, or wait `firstDelayMs` for the timer's
// first run (the rest of the interval that began at its last run).
struct ShownTimerStart {
  bool catchUp = false;
  int firstDelayMs = 0;
};
ShownTimerStart StartOnShow(int intervalMs, long long msSinceLastRun);

}  // namespace orbisal
