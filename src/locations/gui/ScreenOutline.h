#pragma once

// The screen points of a ring or a line as the globe hands them to the
// painter, with every run of points that lies wholly beyond one edge of the
// view cut down to its two ends. A close view of a continent then fills and
// strokes the few hundred points near the widget instead of the whole coast.
//
// Why the pixels stay the same: the points left out and the edge that now
// joins the run's ends all lie in one half-plane beyond the view's edge (a
// convex region), so the shape they close changes the winding number only
// there. Rasterisers sum each scan line's crossings from the left, and a
// closed loop's crossings of a line sum to zero, so every pixel of the view
// is covered as before; a stroke of an edge there reaches no pixel of the
// view either. `reach` widens the view by what antialiasing and the pen add.

#include <QPolygonF>
#include <QRectF>

namespace orbisal {

class ScreenOutline {
 public:
  // `view`: the pixels that matter (the widget's rectangle); `reach`: how far
  // beyond them a point still counts as near (pixels).
  ScreenOutline(const QRectF& view, double reach);

  void Add(QPointF point);
  // Starts another ring or line.
  void Clear();
  const QPolygonF& Points() const { return points_; }
  // Which sides of the widened view a point lies beyond (bits; 0 near it).
  unsigned Sides(QPointF point) const;

 private:
  double left_, top_, right_, bottom_;
  QPolygonF points_;
  unsigned runSides_ = 0;  // the sides every point of the last run lies beyond
  int runLength_ = 0;
};

}  // namespace orbisal
