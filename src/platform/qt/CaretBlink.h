#pragma once

// The text cursor stops blinking once the user has left the keyboard and
// mouse alone a while, as GTK's desktops have it (their cursor blink
// timeout): it stays shown, and blinks again at the next key, click or
// change of focus. A blinking cursor repaints its edit twice a second, which
// would keep an idle program from ever sleeping.

class QObject;

namespace orbisal {

inline constexpr int kCaretBlinkIdleMs = 10000;

// From now on, for the application's life (`owner` holds the watch). A
// desktop whose cursor does not blink at all is left so.
void StopCaretBlinkWhenIdle(QObject& owner, int idleMs = kCaretBlinkIdleMs);

}  // namespace orbisal
