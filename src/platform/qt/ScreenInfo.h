#pragma once

// The screen's size and colour depth, for the pictures chosen at start-up.
// The display mode itself is never changed: every desktop this runs on has
// colours enough for the pictures.

namespace orbisal {

struct ScreenResolution {
  int width = 0;          // pixels
  int height = 0;         // pixels
  int bitsPerPixel = 0;
};

// The primary screen; zeros when there is none. Needs a QGuiApplication.
ScreenResolution GetResolution();

}  // namespace orbisal
