/*
 * Draws the tray icons with QPainter. A picture name is turned into a phase and a flag for the red
 * badge, and `Draw` paints that pair once for each of six sizes, all gathered in one QIcon.
 * `TrayPicture` adds a lookup in the icon theme, for the program's own icon alone. All shapes are
 * fractions of the pixmap's side, so one drawing serves every size.
 */
#include "core/gui/TrayPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orbisal {

namespace {

enum class Phase { Night, Day, Twilight, Web };

QPixmap Draw(Phase phase, bool screenSaverHeld, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
  switch (phase) {
    case Phase::Night: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 30, 90));
      p.drawEllipse(disc);
      // A crescent: the moon's disc less a shifted disc.
      QPainterPath moon;
      // The shadow disc has the same size but lies 0.14 further right and 0.08 higher, which
      // leaves the crescent at the lower left.
      moon.addEllipse(QRectF(size * 0.22, size * 0.2, size * 0.56, size * 0.56));
      QPainterPath shadow;
      shadow.addEllipse(QRectF(size * 0.36, size * 0.12, size * 0.56, size * 0.56));
      p.setBrush(QColor(250, 240, 180));
      p.drawPath(moon.subtracted(shadow));
      break;
    }
    case Phase::Day:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(90, 170, 250));
      p.drawEllipse(disc);
      p.setBrush(QColor(255, 215, 0));
      p.drawEllipse(QRectF(size * 0.26, size * 0.26, size * 0.48, size * 0.48));
      break;
    case Phase::Twilight: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 120, 60));
      p.drawEllipse(disc);
      p.setBrush(QColor(255, 220, 80));
      // Qt counts these angles in sixteenths of a degree from three o'clock, anticlockwise: 180 *
      // 16 is the upper half.
      p.drawPie(QRectF(size * 0.24, size * 0.36, size * 0.52, size * 0.52), 0, 180 * 16);
      p.setBrush(QColor(60, 40, 80));
      // The ground must come after the sun: the half sun reaches down to 0.62 of the side, and the
      // ground covers it from 0.5 on.
      p.drawChord(disc, 180 * 16, 180 * 16);
      break;
    }
    case Phase::Web:
      p.setPen(QPen(QColor(20, 90, 40), size / 16.0));
      p.setBrush(QColor(120, 200, 140));
      p.drawEllipse(disc);
      p.drawLine(QPointF(size * 0.06, size / 2.0), QPointF(size * 0.94, size / 2.0));
      p.drawEllipse(QRectF(size * 0.3, size * 0.06, size * 0.4, size * 0.88));
      break;
  }
  if (screenSaverHeld) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(size * 0.62, size * 0.62, size * 0.34, size * 0.34));
  }
  return pixmap;
}

}  // namespace

QIcon DrawnTrayPicture(const QString& name) {
  // "NADICON" and any unknown name keep these defaults: night, no badge.
  Phase phase = Phase::Night;
  bool held = false;
  if (name == "PADDAY") phase = Phase::Day;
  else if (name == "PADTWI") phase = Phase::Twilight;
  else if (name == "ZNIGHT") held = true;
  else if (name == "ZDAY") phase = Phase::Day, held = true;
  else if (name == "ZTWI") phase = Phase::Twilight, held = true;
  else if (name == "WEBICON") phase = Phase::Web;
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(Draw(phase, held, size));
  return icon;
}

QIcon TrayPicture(const QString& name) {
  QIcon icon = DrawnTrayPicture(name);
  if (name == "NADICON") return QIcon::fromTheme(kProgramIconName, icon);
  return icon;
}

}  // namespace orbisal
