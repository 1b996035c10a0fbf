#pragma once

// Where the desktop's panel (the task bar) sits. Windows placed by the
// program keep clear of it: a panel along the top of a small screen pushes
// the centred main window down, and the enlarged world map fills the screen
// less the panel.

#include <optional>

namespace orbisal {

// A rectangle in pixels relative to the screen's top-left corner; right and
// bottom are one past the last column and row.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Which edge a panel of rectangle `panel` lies along on a screen of
// `width` x `height` pixels: 0 bottom, 1 top, 2 left, 3 right; empty when the
// rectangle fits none of them. Halves are truncated.
std::optional<int> TaskbarEdge(const ScreenRect& panel, int width, int height);

// The panel as the strip of the screen that the desktop keeps out of the
// windows' free area (`available`, within `screen`); the top strip is looked
// at first, then the bottom, left and right ones. Empty when the free area is
// the whole screen.
std::optional<ScreenRect> PanelOutside(const ScreenRect& screen, const ScreenRect& available);

}  // namespace orbisal
