#include "platform/Taskbar.h"

namespace orbisal {

std::optional<int> TaskbarEdge(const ScreenRect& panel, int width, int height) {
  const int halfWidth = width / 2;
  const int halfHeight = height / 2;
  if (panel.top > halfHeight && panel.right >= width) return 0;
  if (panel.top < halfHeight && panel.bottom <= halfHeight) return 1;
  if (panel.left < halfWidth && panel.top <= 0) return 2;
  if (panel.left >= halfWidth) return 3;
  return std::nullopt;
}

std::optional<ScreenRect> PanelOutside(const ScreenRect& screen, const ScreenRect& available) {
  if (available.top > screen.top) return ScreenRect{screen.left, screen.top, screen.right, available.top};
  if (available.bottom < screen.bottom) return ScreenRect{screen.left, available.bottom, screen.right, screen.bottom};
  if (available.left > screen.left) return ScreenRect{screen.left, screen.top, available.left, screen.bottom};
  if (available.right < screen.right) return ScreenRect{available.right, screen.top, screen.right, screen.bottom};
  return std::nullopt;
}

}  // namespace orbisal
