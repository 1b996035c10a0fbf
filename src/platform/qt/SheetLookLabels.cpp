/*
 * Colours labels through their palettes while their tool tips still take a style sheet's look.
 * Apply recolours a label and filters its events; the filter then shows the label's tip for a
 * hidden widget that carries the sheet, since Qt styles a tip by the widget it is shown for. This
 * object and that widget are children of the page and go with it.
 */
#include "platform/qt/SheetLookLabels.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace orbisal {

SheetLookLabels::SheetLookLabels(QWidget* page, QColor colour)
    : QObject(page), colour_(colour), carrier_(new QWidget(page)) {
  carrier_->hide();
  carrier_->setStyleSheet(Sheet());
}

QString SheetLookLabels::Sheet() const {
  // name() gives #rrggbb without the alpha, so a translucent colour is written out, such as
  // rgba(255, 0, 0, 128).
  const QString colour = colour_.alpha() == 255 ? colour_.name()
                                                : QString("rgba(%1, %2, %3, %4)")
                                                      .arg(colour_.red())
                                                      .arg(colour_.green())
                                                      .arg(colour_.blue())
                                                      .arg(colour_.alpha());
  return QString("color: %1; background: transparent;").arg(colour);
}

void SheetLookLabels::Apply(QLabel* label) {
  // The sheet's colour stands for every colour group, as the sheet's does.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour_);
  label->setPalette(palette);
  label->installEventFilter(this);
}

bool SheetLookLabels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* label = static_cast<QLabel*>(watched);
  // As QWidget shows its own tip, but styled by the carrier's sheet.
  if (label->toolTip().isEmpty()) return QObject::eventFilter(watched, event);
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), label->toolTip(), carrier_, QRect(),
                     label->toolTipDuration());
  // Handled here, so the label does not go on to show its own tip.
  return true;
}

}  // namespace orbisal
