#pragma once

// Background and text colour of a plain widget (a band, a panel, a label).

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace orbisal {

inline void PaintWidget(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

}  // namespace orbisal
