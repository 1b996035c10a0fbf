#pragma once

// Panning the time-zone map picture inside its panel with the left button.
// The picture never leaves a gap at the panel's top or left edge, and the
// release keeps it covering the panel. Each move steps the picture by the
// pointer's distance from where the button went down, so it runs faster the
// further the pointer is pulled; the right button puts it back where it was
// at start-up.

namespace orbisal {

struct ZoneMapPan {
  int left = 0, top = 0;                    // the picture's place in the panel
  int pictureWidth = 0, pictureHeight = 0;  // its natural size
  int panelWidth = 0, panelHeight = 0;
  int homeLeft = 0, homeTop = 0;            // the place read at start-up
  bool dragging = false;
  int downX = 0, downY = 0, lastX = 0, lastY = 0;

  // `rightPress`: the button that went down is the right one; `leftHeld`,
  // `rightHeld`: the buttons held with it.
  void Press(bool rightPress, bool leftHeld, bool rightHeld, int x, int y);
  // True while a drag moves the picture (the hand cursor).
  bool Move(int x, int y);
  void Release(int x, int y);
};

}  // namespace orbisal
