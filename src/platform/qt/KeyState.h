#pragma once

// Whether Ctrl, Shift or Alt is held while a command is chosen: many
// handlers pick a variant of their action by it. The answer is the modifier
// state of the event being handled (the click or key that started the
// handler), as the desktop reported it, not the keyboard of this instant.
//
// Either key of a pair counts. Telling the left key from the right one is
// only needed at start-up, and only the X11 keymap can tell them apart:
// QueryHeldKeys (platform/qt/HeldKeysQuery.h) does that.

namespace orbisal {

// Need a QGuiApplication.
bool IsShiftDown();
bool IsCtrlDown();
bool IsAltDown();

}  // namespace orbisal
