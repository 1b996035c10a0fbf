#pragma once

// The keys held at the moment of the call, for the start-up's maintenance
// actions. Under X11 the keyboard map is read, which tells the left Shift and
// Ctrl from the right ones. Elsewhere (Wayland, no display) only the
// modifier state is known: a held Shift counts as the left Shift and a held
// Ctrl as the left Ctrl, so the right-hand actions are reached through the
// command-line words there (RESLOC for the locations restore; the astronomy
// search question has no word and needs X11). On Wayland the modifier state
// is usually empty before a window has focus.

#include "platform/HeldKeys.h"

namespace orbisal {

// Needs a QGuiApplication.
HeldKeys QueryHeldKeys();

}  // namespace orbisal
