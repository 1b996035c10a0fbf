/*
 * Reads screen geometry from Qt and finds the panel by handing PanelOutside the whole and the
 * available area, both moved so that the screen's top left corner is 0, 0.
 */
#include "platform/qt/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace orbisal {

ScreenResolution GetResolution() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect geometry = screen->geometry();
  return {geometry.width(), geometry.height(), screen->depth()};
}

void GetTaskbarRect(int& edge, ScreenRect& rect, const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect whole = screen->geometry();
  const QRect free = screen->availableGeometry();
  const auto relative = [&whole](const QRect& r) {
    // QRect's right() is left + width - 1, hence the + 1: a 1920 wide screen at x 1920 gives 0 to
    // 1920.
    return ScreenRect{r.left() - whole.left(), r.top() - whole.top(), r.right() + 1 - whole.left(),
                      r.bottom() + 1 - whole.top()};
  };
  const auto panel = PanelOutside(relative(whole), relative(free));
  if (!panel) return;
  rect = *panel;
  if (const auto found = TaskbarEdge(*panel, whole.width(), whole.height())) edge = *found;
}

bool IsTaskbarAutoHide() { return false; }

}  // namespace orbisal
