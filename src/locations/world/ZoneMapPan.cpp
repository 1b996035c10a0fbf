#include "locations/world/ZoneMapPan.h"

namespace orbisal {

void ZoneMapPan::Press(bool rightPress, bool leftHeld, bool rightHeld, int x, int y) {
  if (rightPress) {
    left = homeLeft;
    top = homeTop;
  }
  if (leftHeld)
    dragging = true;
  else if (rightHeld)
    dragging = false;
  downX = x;
  downY = y;
}

bool ZoneMapPan::Move(int x, int y) {
  if (!dragging) return false;
  const int dx = x - downX, dy = y - downY;
  if (downX == lastX && downY == lastY) {
    lastX = x;
    lastY = y;
    return true;
  }
  if (left - panelWidth >= -pictureWidth && left + dx < 0) left += dx;
  if (top - panelHeight >= -pictureHeight && top + dy < 0) top += dy;
  lastX = x;
  lastY = y;
  return true;
}

void ZoneMapPan::Release(int x, int y) {
  dragging = false;
  const int dx = x - downX, dy = y - downY;
  if (left - panelWidth >= -pictureWidth) left = left + dx <= 0 ? left + dx : 0;
  if (top - panelHeight >= -pictureHeight) top = top + dy <= 0 ? top + dy : 0;
  if (left < panelWidth - pictureWidth) left = panelWidth - pictureWidth;
  if (top < panelHeight - pictureHeight) top = panelHeight - pictureHeight;
  lastX = x;
  lastY = y;
}

}  // namespace orbisal
