#pragma once

// The magnifier's arithmetic: which part of the screen the picture shows
// for a cursor position, and where the crosshair goes in the picture.

namespace orbisal::tools {

struct MagnifierRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The zoom factor of slider position `p` (1 to 4): 2, 4, 6 or 8.
inline int MagnifierFactor(int p) { return 2 * p; }

// The screen area around the cursor (cx, cy) that a picture of w x h at
// slider position p enlarges: half-sizes w / 4p and h / 4p, rounded to the
// nearest whole pixel (halves to even), then moved back onto a screen of
// screenWidth x screenHeight keeping its size (left and top first).
MagnifierRect MagnifierSource(int cx, int cy, int w, int h, int p, int screenWidth, int screenHeight);

struct CrosshairLines {
  int x1, y1, x2, y2;  // the horizontal line
  int x3, y3, x4, y4;  // the vertical line
};

// The crosshair on the cursor's place in the picture: a line w/2 long
// across and one h/2 long down, crossing at the cursor.
CrosshairLines MagnifierCrosshair(int cx, int cy, const MagnifierRect& source, int w, int h, int p);

}  // namespace orbisal::tools
