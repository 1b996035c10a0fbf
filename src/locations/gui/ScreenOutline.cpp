#include "locations/gui/ScreenOutline.h"

namespace orbisal {

ScreenOutline::ScreenOutline(const QRectF& view, double reach)
    : left_(view.left() - reach), top_(view.top() - reach), right_(view.right() + reach), bottom_(view.bottom() + reach) {}

unsigned ScreenOutline::Sides(QPointF p) const {
  return (p.x() < left_ ? 1u : 0u) | (p.x() > right_ ? 2u : 0u) | (p.y() < top_ ? 4u : 0u) |
         (p.y() > bottom_ ? 8u : 0u);
}

void ScreenOutline::Add(QPointF point) {
  const unsigned sides = Sides(point);
  const unsigned shared = runSides_ & sides;
  if (shared && runLength_ >= 2) {
    // The run's last point lay between its first and this one: it goes.
    points_.back() = point;
    runSides_ = shared;
    return;
  }
  points_.append(point);
  if (shared) {
    runSides_ = shared;
    ++runLength_;
  } else {
    runSides_ = sides;
    runLength_ = 1;
  }
}

void ScreenOutline::Clear() {
  points_.clear();
  runSides_ = 0;
  runLength_ = 0;
}

}  // namespace orbisal
