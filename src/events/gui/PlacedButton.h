#pragma once

// A push button at a fixed place of a tab page, named as the page's design
// names it.

#include <QPushButton>

namespace orbisal {

inline QPushButton* PlacedButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                                 int h = 24) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  return button;
}

}  // namespace orbisal
