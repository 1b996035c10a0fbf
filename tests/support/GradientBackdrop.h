#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace orbisal::testing {

// A light-to-dark backdrop for widgets drawn over their parent, so a
// shadow or a copied picture that is wrong anywhere shows.
class GradientBackdrop : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor(250, 240, 200));
    gradient.setColorAt(1, QColor(20, 60, 120));
    painter.fillRect(rect(), gradient);
  }
};

}  // namespace orbisal::testing
