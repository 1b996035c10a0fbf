#pragma once

// The screen's size and colour depth, for the pictures chosen at start-up.
// The display mode itself is never changed: every desktop this runs on has
// colours enough for the pictures. And where the desktop's panel sits.

#include "platform/Taskbar.h"

class QScreen;

namespace orbisal {

struct ScreenResolution {
  int width = 0;          // pixels
  int height = 0;         // pixels
  int bitsPerPixel = 0;
};

// The primary screen; zeros when there is none. Needs a QGuiApplication.
ScreenResolution GetResolution();

// The desktop's panel on `screen` (the primary screen when null), found as
// the strip the desktop keeps free of windows: `rect` is its rectangle
// relative to the screen and `edge` its edge (see TaskbarEdge). Neither is
// written when there is no panel; `edge` is not written when the strip lies
// along no edge. Needs a QGuiApplication.
void GetTaskbarRect(int& edge, ScreenRect& rect, const QScreen* screen = nullptr);

// A panel that hides itself leaves the windows the whole screen, which is
// what a hidden panel means to the callers; so this always answers false.
bool IsTaskbarAutoHide();

}  // namespace orbisal
