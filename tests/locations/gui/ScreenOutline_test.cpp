#include "locations/gui/ScreenOutline.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orbisal {
namespace {

// A view of 120 x 80 placed in a larger picture, as a widget in its window.
const QRectF kView(0, 0, 120, 80);
const QPointF kViewAt(140.25, 110);

// A ragged ring round (cx, cy): its radius swings by `swing` seven times a
// turn, with a little noise, so it goes in and out of the view many times.
QPolygonF RaggedRing(double cx, double cy, double radius, double swing, int points) {
  QPolygonF ring;
  std::uint32_t seed = 12345;
  for (int i = 0; i < points; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = (seed >> 8) / double(1 << 24) - 0.5;
    const double a = 2 * std::numbers::pi * i / points;
    const double r = radius + swing * std::sin(7 * a) + 6 * noise;
    ring.append(QPointF(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  return ring;
}

// A line that zigzags far above and below the view while it crosses it.
QPolygonF Zigzag() {
  QPolygonF line;
  for (int i = 0; i <= 400; ++i) line.append(QPointF(-300 + 1.75 * i, (i % 2 ? 1 : -1) * (40 + i % 7 * 37.3) + 40));
  return line;
}

QPolygonF Cut(const QPolygonF& points, double reach) {
  ScreenOutline outline(kView, reach);
  for (const QPointF& p : points) outline.Add(p);
  return outline.Points();
}

struct Look {
  const char* name;
  bool antialiased;
  Qt::FillRule rule;
  QPen pen;
  double scale;  // device pixels per view pixel
};

QImage Draw(const QPolygonF& shape, bool closed, const Look& look) {
  QImage image(QSize(400, 300) * look.scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(look.scale, look.scale);
  p.translate(kViewAt);
  p.setClipRect(kView);
  p.setRenderHint(QPainter::Antialiasing, look.antialiased);
  p.setPen(look.pen);
  p.setBrush(closed ? QBrush(QColor(70, 160, 70)) : QBrush(Qt::NoBrush));
  QPainterPath path;
  path.setFillRule(look.rule);
  path.addPolygon(shape);
  if (closed) path.closeSubpath();
  p.drawPath(path);
  return image;
}

// The shapes with their far runs cut draw the view's every pixel as the
// whole shapes do, filled or stroked, with or without antialiasing, at 100 %
// and 200 %; and the cut leaves out most of the points.
TEST(ScreenOutline, CutShapesDrawTheSamePixels) {
  struct Shape {
    const char* name;
    QPolygonF points;
    bool closed;
  };
  const Shape shapes[] = {
      {"a coast in and out of the view", RaggedRing(60, 40, 150, 110, 1200), true},
      {"a coast round the whole view", RaggedRing(60, 40, 400, 60, 1200), true},
      {"a coast beside the view", RaggedRing(-260, 40, 150, 60, 1200), true},
      {"a line across it", Zigzag(), false},
  };
  const Look looks[] = {
      {"antialiased, hairline", true, Qt::OddEvenFill, QPen(QColor(0, 90, 0), 0), 1},
      {"antialiased, hairline, 200 %", true, Qt::OddEvenFill, QPen(QColor(0, 90, 0), 0), 2},
      {"antialiased, no pen, winding", true, Qt::WindingFill, QPen(Qt::NoPen), 1},
      {"antialiased, 1.5 px pen, 200 %", true, Qt::OddEvenFill, QPen(QColor(255, 220, 0, 200), 1.5), 2},
      {"plain, hairline", false, Qt::OddEvenFill, QPen(QColor(0, 90, 0), 0), 1},
  };
  for (const Shape& shape : shapes) {
    for (const Look& look : looks) {
      SCOPED_TRACE(testing::Message() << shape.name << ", " << look.name);
      const double reach = 3 + 2 * std::max(look.pen.widthF(), 1.0);
      const QPolygonF cut = Cut(shape.points, reach);
      EXPECT_LT(cut.size(), shape.points.size() / 2);
      EXPECT_EQ(Draw(cut, shape.closed, look), Draw(shape.points, shape.closed, look));
    }
  }
}

// Points near the view, and the ends of every run beyond it, stay in order.
TEST(ScreenOutline, KeepsNearPointsAndTheEndsOfFarRuns) {
  ScreenOutline outline(kView, 3);
  const QPolygonF points({{10, 10}, {-20, 5}, {-30, 50}, {-25, 70}, {-10, 120}, {50, 130}, {60, 40}});
  for (const QPointF& p : points) outline.Add(p);
  // (-20, 5) to (-10, 120) lie left of the view (the last below it too), and
  // (50, 130) only below it: a run of its own.
  EXPECT_EQ(outline.Points(), QPolygonF({{10, 10}, {-20, 5}, {-10, 120}, {50, 130}, {60, 40}}));
}

}  // namespace
}  // namespace orbisal
