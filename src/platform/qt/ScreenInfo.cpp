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

}  // namespace orbisal
