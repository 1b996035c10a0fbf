#include "locations/gui/GlobeWidget.h"

#include <QBackingStore>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <system_error>
#include <map>
#include <numbers>
#include <utility>

#include "locations/gui/ScreenOutline.h"
#include "platform/Angles.h"

namespace orbisal {
namespace {

constexpr double kRad = std::numbers::pi / 180;
constexpr double kEarthRadiusKm = 6371.0;

// Points at `distanceKm` around a place, as a closed ring.
std::vector<GeoPoint> CircleAround(double latitude, double longitude, double distanceKm, int segments) {
  std::vector<GeoPoint> ring;
  const double d = distanceKm / kEarthRadiusKm;
  const double phi = latitude * kRad, lambda = longitude * kRad;
  for (int i = 0; i <= segments; ++i) {
    const double bearing = 2 * std::numbers::pi * i / segments;
    const double lat = std::asin(std::sin(phi) * std::cos(d) + std::cos(phi) * std::sin(d) * std::cos(bearing));
    const double lon = lambda + std::atan2(std::sin(bearing) * std::sin(d) * std::cos(phi),
                                           std::cos(d) - std::sin(phi) * std::sin(lat));
    double lonDeg = PutIn360(lon / kRad + 540) - 180;
    ring.push_back(MakeGeoPoint(lat / kRad, lonDeg));
  }
  return ring;
}


// How far beyond an edge a shape drawn with this pen can change a pixel:
// antialiasing a pixel, the pen half its width, a square cap or a bevel as
// much again; the rest is a margin.
double PenReach(const QPen& pen) {
  return 3 + (pen.style() == Qt::NoPen ? 0 : 2 * std::max(pen.widthF(), 1.0));
}

// A halo keeps a label readable on land, sea and night alike.
QColor HaloColour(const GlobeMarker& m) { return m.whiteText ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200); }
QColor TextColour(const GlobeMarker& m) { return m.whiteText ? QColor(Qt::white) : QColor(Qt::black); }

// A copy of its own: a path's cached forms are built on first use, so two
// threads must not share one.
QPainterPath OwnCopy(const QPainterPath& path) {
  QPainterPath copy = path;
  if (copy.elementCount() > 0) copy.setElementPositionAt(0, copy.elementAt(0).x, copy.elementAt(0).y);
  return copy;
}

}  // namespace

namespace {

// A label's outline drawn by `draw` into a picture of the target's device
// pixels `reach` of them around it.
template <typename Draw>
LabelHalo RasteriseApart(const QPainterPath& text, const QTransform& toDevice, double reach, bool antialias,
                         Draw draw) {
  const QRect box =
      toDevice.mapRect(text.controlPointRect()).adjusted(-reach, -reach, reach, reach).toAlignedRect();
  LabelHalo halo{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
  halo.picture.fill(Qt::transparent);
  QPainter p(&halo.picture);
  p.setRenderHint(QPainter::Antialiasing, antialias);
  p.setTransform(toDevice * QTransform::fromTranslate(-box.x(), -box.y()));
  draw(p);
  return halo;
}

}  // namespace

LabelHalo RasteriseLabelHalo(const QPainterPath& text, QColor colour, const QTransform& toDevice, bool antialias) {
  const double reach = kLabelHaloPen * std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22())) + 2;
  return RasteriseApart(text, toDevice, reach, antialias, [&](QPainter& p) {
    p.setPen(QPen(colour, kLabelHaloPen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
  });
}

LabelHalo RasteriseLabelText(const QPainterPath& text, QColor colour, const QTransform& toDevice, bool antialias) {
  return RasteriseApart(text, toDevice, 2, antialias, [&](QPainter& p) { p.fillPath(text, colour); });
}

void DrawLabelHalo(QPainter& painter, const LabelHalo& halo) {
  const QTransform toDevice = painter.combinedTransform();
  QImage picture = halo.picture;
  picture.setDevicePixelRatio(toDevice.m11());
  painter.drawImage(toDevice.inverted().map(QPointF(halo.at)), picture);
}

GlobeWidget::GlobeWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetGraticule(false);
}

void GlobeWidget::SetView(const GlobeView& view) {
  const GlobeView was = view_;
  view_ = GlobeProjection(view, std::max(width(), 1), std::max(height(), 1)).view();
  // The same view again draws the frame anew all the same, from the same lines.
  const bool same = view_.kind == was.kind && view_.centreLatitude == was.centreLatitude &&
                    view_.centreLongitude == was.centreLongitude && view_.zoom == was.zoom;
  if (same) {
    SurfaceChanged();
  } else {
    Changed();
  }
  emit ViewChanged(view_);
}

void GlobeWidget::AddLayer(std::shared_ptr<const GlobeLayer> layer, const GlobeLayerStyle& style) {
  if (!layer) return;
  // One set of copies per layer, so that widgets showing it share its thinned copies.
  static std::map<const GlobeLayer*, std::weak_ptr<const GlobeLayerCopies>> made;
  auto& copies = made[layer.get()];
  auto shared = copies.lock();
  if (!shared || shared->Whole() != layer) {
    shared = std::make_shared<const GlobeLayerCopies>(layer);
    copies = shared;
  }
  AddLayer(std::move(shared), style);
}

void GlobeWidget::AddLayer(std::shared_ptr<const GlobeLayerCopies> layer, const GlobeLayerStyle& style) {
  if (!layer) return;
  StyledLayer l{layer, style, nullptr, nullptr};
  if (layer->kind() != GlobeLayerKind::kPoint) l.bounds = BoundsFor(layer);
  layers_.push_back(std::move(l));
  Changed();
}

std::shared_ptr<const GlobeWidget::LayerBounds> GlobeWidget::BoundsFor(
    const std::shared_ptr<const GlobeLayerCopies>& layer) {
  // Keyed by the layer itself: while a layer lives its address names it.
  static std::map<const GlobeLayerCopies*, std::weak_ptr<const LayerBounds>> made;
  auto& bounds = made[layer.get()];
  if (auto shared = bounds.lock(); shared && shared->of.lock() == layer) return shared;
  auto fresh = std::make_shared<LayerBounds>();
  fresh->of = layer;
  bounds = fresh;
  return fresh;
}

const std::vector<GlobeWidget::LayerBounds::Bounds>& GlobeWidget::LayerBounds::Of(std::size_t copy,
                                                                                   const GlobeLayer& drawn) const {
  // Once made, a copy's bounds stay as they are: only the making is guarded.
  const std::lock_guard<std::mutex> lock(guard);
  auto& made = copies[copy];
  if (made) return *made;
  made.emplace();
  made->reserve(drawn.objects.size());
  for (const GlobeObject& o : drawn.objects) {
    double x = 0, y = 0, z = 0;
    const auto each = [&o](auto&& f) {
      for (const GeoPoint& g : o.points) f(g);
      for (const auto& hole : o.holes)
        for (const GeoPoint& g : hole) f(g);
    };
    each([&](const GeoPoint& g) { x += g.x, y += g.y, z += g.z; });
    const double n = std::sqrt(x * x + y * y + z * z);
    Bounds b{1, 0, 0, 2};  // no centre: anywhere
    if (n > 1e-9) {
      b = {x / n, y / n, z / n, 0};
      each([&b](const GeoPoint& g) {
        b.chord = std::max(b.chord, std::sqrt((g.x - b.x) * (g.x - b.x) + (g.y - b.y) * (g.y - b.y) +
                                              (g.z - b.z) * (g.z - b.z)));
      });
      b.chord = b.chord * (1 + 1e-9) + 1e-12;  // rounding
    }
    made->push_back(b);
  }
  return *made;
}

bool GlobeWidget::OffTheWidget(const LayerBounds::Bounds& b, const GlobeProjection& projection, bool closed,
                               const QRectF& area) {
  if (b.chord >= std::sqrt(2.0)) return false;  // a cap of a quarter turn or more
  GeoPoint centre;
  centre.x = b.x, centre.y = b.y, centre.z = b.z;
  double depth = 0, right = 0, up = 0;
  projection.ViewVector(centre, depth, right, up);
  // The cap's angular radius r has chord 2 sin(r / 2); it stays on the near
  // side while the centre's depth exceeds sin r, on the far side while it is
  // below -sin r.
  const double sinRadius = b.chord * std::sqrt(std::max(0.0, 1 - b.chord * b.chord / 4));
  if (depth < -sinRadius - 1e-9) {
    // Wholly behind the globe a line shows nothing, and so does a ring
    // unless it holds the point facing the viewer (AddRing). A cap clear of
    // both poles spans less than half a turn of longitude, so the ring turns
    // no whole turn, and the facing point lies outside the cap's latitudes
    // and longitudes (it is more than a quarter turn plus r from the cap's
    // centre, every point of that box less): no edge crosses its meridian
    // north of it an odd number of times.
    const double cosRadius = 1 - b.chord * b.chord / 2;
    return !closed || std::fabs(b.z) < cosRadius - 1e-6;
  }
  if (depth <= sinRadius + 1e-9) return false;
  // Seen from afar a point moves on the screen no more than on the Earth.
  const double radius = projection.radius(), reach = b.chord * radius;
  const ScreenPoint c = projection.FromView(right, up);
  return !InView(QRectF(c.x - reach, c.y - reach, 2 * reach, 2 * reach), area);
}

void GlobeWidget::ClearLayers() {
  layers_.clear();
  Changed();
}

std::pair<std::size_t, std::shared_ptr<const GlobeLayer>> GlobeWidget::LayerFor(const StyledLayer& l,
                                                                                const GlobeProjection& projection,
                                                                                bool quick) {
  const double pixelsPerDegree = projection.view().kind == GlobeProjectionKind::kOrthographic
                                     ? projection.radius() * kRad
                                     : projection.pixelsPerDegree();
  if (!l.bounds) return {0, l.layer->Whole()};
  // The coarsest copy whose detail stays under the pixel.
  std::optional<std::size_t> best;
  for (std::size_t k = 0; k < std::size(kThinnedLayerTolerances); ++k)
    if (kThinnedLayerTolerances[k] * pixelsPerDegree < (quick ? 1.5 : 0.75)) best = k;
  return best ? std::pair(*best + 1, l.layer->Thinned(*best)) : std::pair(std::size_t{0}, l.layer->Whole());
}

void GlobeWidget::SetColours(const GlobeColours& colours) {
  colours_ = colours;
  SurfaceChanged();  // the lines' places stand
}

// The graticule's lines for a step, shared by every globe that draws them.
std::shared_ptr<const GlobeWidget::Lines> GlobeWidget::GraticuleLines(double stepDegrees) {
  static std::map<double, std::weak_ptr<const Lines>> made;
  if (auto shared = made[stepDegrees].lock()) return shared;
  auto lines = std::make_shared<Lines>();
  for (double lat = -90 + stepDegrees; lat < 90; lat += stepDegrees) {
    std::vector<GeoPoint> line;
    for (double lon = -180; lon <= 180; lon += 2) line.push_back(MakeGeoPoint(lat, lon));
    lines->push_back(std::move(line));
  }
  for (double lon = -180; lon < 180; lon += stepDegrees) {
    std::vector<GeoPoint> line;
    for (double lat = -90; lat <= 90; lat += 2) line.push_back(MakeGeoPoint(lat, lon));
    lines->push_back(std::move(line));
  }
  made[stepDegrees] = lines;
  return lines;
}

void GlobeWidget::SetGraticule(bool shown, double stepDegrees) {
  const double step = std::clamp(stepDegrees, 1.0, 90.0);
  const bool same = shown == graticule_ && graticuleLines_ && step == graticuleStep_;
  graticule_ = shown;
  if (!graticuleLines_ || step != graticuleStep_) graticuleLines_ = GraticuleLines(step);
  graticuleStep_ = step;
  if (same) {
    SurfaceChanged();
  } else {
    Changed();
  }
}

void GlobeWidget::SetMarkers(std::vector<GlobeMarker> markers) {
  if (markers == markers_) return;
  markers_ = std::move(markers);
  ++marks_;
  ShadingChanged();
}

void GlobeWidget::SetSubSolarPoint(std::optional<GeoPoint> point) {
  subSolar_ = point;
  globePicture_ = QImage();
  // The Earth pictures and a surface painter shade the land itself; the
  // kept land is used only where the shading is drawn over it.
  ShadingChanged();
}

void GlobeWidget::SetEarthPictures(QImage day, QImage night) {
  day_ = day.convertToFormat(QImage::Format_RGB32);
  night_ = night.convertToFormat(QImage::Format_RGB32);
  globePicture_ = QImage();
  Changed();
}

void GlobeWidget::SetSurfacePainter(SurfacePainter painter, SurfaceAhead ahead) {
  surfacePainter_ = std::move(painter);
  surfaceAhead_ = std::move(ahead);
  Changed();
}

void GlobeWidget::DrawAfterFirstPaint(std::function<void()> prepare) {
  beforeFirstFrame_ = prepare ? std::move(prepare) : [] {};
}

void GlobeWidget::SetForegroundPainter(ForegroundPainter painter) {
  foregroundPainter_ = std::move(painter);
  Changed();
}

QString GlobeWidget::ObjectTitleAt(double latitude, double longitude) const {
  for (auto l = layers_.rbegin(); l != layers_.rend(); ++l) {
    if (l->layer->kind() != GlobeLayerKind::kPolygon) continue;
    if (!l->titles) l->titles = l->layer->Whole();
    for (const GlobeObject& o : l->titles->objects) {
      if (!RingContains(o.points, latitude, longitude)) continue;
      const bool inHole = std::any_of(o.holes.begin(), o.holes.end(),
                                      [&](const auto& h) { return RingContains(h, latitude, longitude); });
      if (!inHole) return QString::fromStdString(o.title);
    }
  }
  return {};
}

// One ring into a path. On the globe, points on the far side are moved to
// the globe's edge in their own direction, and the edge between two of them
// is followed as an arc, so land that turns away still fills up to the edge.
// That outline bounds the visible part of the ring's inside only while the
// inside leaves out the point straight behind the globe's centre (whose
// direction is every direction): a ring that holds that point (Afro-Eurasia
// seen from New Zealand) outlines the visible sea instead, so its disc is
// added as well and the even-odd fill turns the outline inside out.
// On the map the ring is placed once per whole turn that can be seen.
void GlobeWidget::AddRing(QPainterPath& path, const GlobeProjection& projection, const std::vector<GeoPoint>& ring,
                          bool closed, double reach, const QRectF& area) {
  if (ring.empty()) return;
  ScreenOutline outline(area, reach);
  if (projection.view().kind == GlobeProjectionKind::kEquirectangular) {
    const double ppd = projection.pixelsPerDegree();
    const ScreenPoint c = projection.centre();
    const double c0 = projection.view().centreLongitude, l0 = projection.view().centreLatitude;
    QPolygonF base;
    base.reserve(static_cast<int>(ring.size()));
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // Longitudes are followed across the date line, so a ring that crosses
    // it stays one shape (it is then placed a turn further as well).
    double lon = ring.front().longitude, previous = lon;
    for (const GeoPoint& g : ring) {
      lon += std::remainder(g.longitude - previous, 360.0);
      previous = g.longitude;
      const double x = c.x + (lon - c0) * ppd;
      const double y = c.y - (g.latitude - l0) * ppd;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
      base.append(QPointF(x, y));
    }
    const double left = c.x - 180 * ppd, right = c.x + 180 * ppd;
    for (int k = -2; k <= 2; ++k) {
      const double shift = k * 360 * ppd;
      if (maxX + shift < left || minX + shift > right) continue;
      // A ring placed wholly near the widget has nothing to leave out.
      if (outline.Sides(QPointF(minX + shift, minY)) == 0 && outline.Sides(QPointF(maxX + shift, maxY)) == 0) {
        path.addPolygon(base.translated(shift, 0));
      } else {
        outline.Clear();
        for (const QPointF& b : base) outline.Add(QPointF(b.x() + shift, b.y()));
        path.addPolygon(outline.Points());
      }
      if (closed) path.closeSubpath();
    }
    return;
  }
  const ScreenPoint centre = projection.centre();
  const double radius = projection.radius();
  bool anyVisible = false, anyHidden = false, previousHidden = false;
  double pr = 0, pu = 0;  // the previous hidden point's direction on the edge
  const double kArcStep = std::cos(5 * kRad);
  for (const GeoPoint& g : ring) {
    double depth = 0, right = 0, up = 0;
    projection.ViewVector(g, depth, right, up);
    if (depth >= 0) {
      anyVisible = true;
      previousHidden = false;
      outline.Add(QPointF(centre.x + right * radius, centre.y - up * radius));
      continue;
    }
    anyHidden = true;
    const double n = std::hypot(right, up);
    const double r = n > 0 ? right / n : 1, u = n > 0 ? up / n : 0;
    // Two far-side points whose edge directions part by more than a few
    // degrees: follow the edge between them (rare; the points lie close).
    if (previousHidden && r * pr + u * pu < kArcStep) {
      const double a0 = std::atan2(pu, pr);
      const double delta = std::remainder(std::atan2(u, r) - a0, 2 * std::numbers::pi);
      const int steps = static_cast<int>(std::fabs(delta) / (5 * kRad)) + 1;
      for (int i = 1; i < steps; ++i) {
        const double a = a0 + delta * i / steps;
        outline.Add(QPointF(centre.x + std::cos(a) * radius, centre.y - std::sin(a) * radius));
      }
    }
    outline.Add(QPointF(centre.x + r * radius, centre.y - u * radius));
    previousHidden = true;
    pr = r;
    pu = u;
  }
  const auto addDisc = [&] { path.addEllipse(QPointF(centre.x, centre.y), radius, radius); };
  const double latitude = projection.view().centreLatitude, longitude = projection.view().centreLongitude;
  if (!anyVisible) {
    // All of it behind the globe: none of it shows, or all of the face does.
    if (closed && RingContains(ring, latitude, longitude)) addDisc();
    return;
  }
  path.addPolygon(outline.Points());
  if (!closed) return;
  path.closeSubpath();
  // A ring wholly on the face could hold the far point only if its inside
  // were larger than a hemisphere, which no outline of land or lake is.
  if (anyHidden && RingContains(ring, -latitude, longitude + (longitude > 0 ? -180 : 180))) addDisc();
}

void GlobeWidget::LineShapes(std::vector<Shape>& shapes, const GlobeProjection& projection,
                             const std::vector<GeoPoint>& points, double reach, const QRectF& area) {
  if (projection.view().kind == GlobeProjectionKind::kEquirectangular) {
    QPainterPath path;
    AddRing(path, projection, points, false, reach, area);
    if (InView(path.controlPointRect(), area)) shapes.push_back({std::move(path), {}});
    return;
  }
  ScreenOutline run(area, reach);
  const auto end = [&] {
    if (run.Points().size() > 1 && InView(run.Points().boundingRect(), area)) shapes.push_back({{}, run.Points()});
    run.Clear();
  };
  for (const GeoPoint& g : points) {
    ScreenPoint s;
    if (projection.Project(g, s)) {
      run.Add(QPointF(s.x, s.y));
    } else {
      end();
    }
  }
  end();
}

void GlobeWidget::DrawShape(QPainter& p, const Shape& shape) {
  if (!shape.polyline.isEmpty()) {
    p.drawPolyline(shape.polyline);
  } else {
    p.drawPath(shape.path);
  }
}

void GlobeWidget::DrawLines(QPainter& p, const GlobeProjection& projection,
                            const std::vector<GeoPoint>& points) const {
  std::vector<Shape> shapes;
  LineShapes(shapes, projection, points, PenReach(p.pen()), QRectF(rect()));
  for (const Shape& shape : shapes) DrawShape(p, shape);
}

// Whether a shape with these bounds can touch the widget: one wholly outside
// it (a close view shows a few countries) changes no pixel and is not drawn.
// The margin takes in antialiasing and a pen's width.
bool GlobeWidget::InView(const QRectF& bounds, const QRectF& area) {
  return bounds.adjusted(-3, -3, 3, 3).intersects(area);
}

QPainterPath GlobeWidget::SurfacePath(const GlobeProjection& projection) {
  QPainterPath path;
  const ScreenPoint c = projection.centre();
  if (projection.view().kind == GlobeProjectionKind::kOrthographic) {
    path.addEllipse(QPointF(c.x, c.y), projection.radius(), projection.radius());
  } else {
    const double ppd = projection.pixelsPerDegree();
    const double top = c.y - (90 - projection.view().centreLatitude) * ppd;
    path.addRect(QRectF(c.x - 180 * ppd, top, 360 * ppd, 180 * ppd));
  }
  return path;
}

// The night side: on the map, the area beyond the terminator's curve; on the
// globe, the visible half of the terminator closed by the globe's edge on
// the side turned from the sun.
QPainterPath GlobeWidget::NightPath(const GlobeProjection& projection) const {
  QPainterPath path;
  if (!subSolar_) return path;
  const GeoPoint& s = *subSolar_;
  if (projection.view().kind == GlobeProjectionKind::kEquirectangular) {
    const double latS = std::fabs(s.latitude) < 0.01 ? (s.latitude < 0 ? -0.01 : 0.01) : s.latitude;
    std::vector<GeoPoint> ring;
    for (double lon = -180; lon <= 180; lon += 2) {
      const double lat = std::atan(-std::cos((lon - s.longitude) * kRad) / std::tan(latS * kRad)) / kRad;
      ring.push_back(MakeGeoPoint(lat, lon));
    }
    const double pole = latS > 0 ? -90 : 90;  // the pole turned from the sun
    // Back along the pole in quarter turns, so the ring closes where it began.
    for (double lon = 180; lon >= -180; lon -= 90) ring.push_back(MakeGeoPoint(pole, lon));
    AddRing(path, projection, ring, true, PenReach(Qt::NoPen), QRectF(rect()));
    return path;
  }
  // On the globe: the visible half of the terminator (the great circle 90°
  // from the sub-solar point) closed by the globe's edge on the side turned
  // from the sun, built in view axes.
  double sd = 0, sr = 0, su = 0;
  projection.ViewVector(s, sd, sr, su);
  const double n = std::hypot(sr, su);
  if (n < 1e-9) {
    if (sd < 0) path.addEllipse(QPointF(projection.centre().x, projection.centre().y), projection.radius(),
                                projection.radius());
    return path;
  }
  // u: on the edge and on the terminator; v: completes the terminator's
  // plane, turned to the viewer; m: the edge point farthest from the sun.
  const double ud = 0, ur = -su / n, uu = sr / n;
  double vd = sr * uu - su * ur, vr = su * ud - sd * uu, vu = sd * ur - sr * ud;
  if (vd < 0) vd = -vd, vr = -vr, vu = -vu;
  const double mr = -sr / n, mu = -su / n;
  QPolygonF polygon;
  constexpr int kSteps = 90;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = std::numbers::pi * i / kSteps;
    const ScreenPoint q = projection.FromView(std::cos(t) * ur + std::sin(t) * vr, std::cos(t) * uu + std::sin(t) * vu);
    polygon.append(QPointF(q.x, q.y));
  }
  for (int i = 1; i < kSteps; ++i) {
    const double t = std::numbers::pi * i / kSteps;
    const ScreenPoint q = projection.FromView(-std::cos(t) * ur + std::sin(t) * mr, -std::cos(t) * uu + std::sin(t) * mu);
    polygon.append(QPointF(q.x, q.y));
  }
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

void GlobeWidget::DrawGlobePicture(QPainter& p, const GlobeProjection& projection) const {
  const QSize size = this->size() * devicePixelRatioF();
  if (globePicture_.isNull() || globePictureSize_ != size || globePictureView_.centreLatitude != view_.centreLatitude ||
      globePictureView_.centreLongitude != view_.centreLongitude || globePictureView_.zoom != view_.zoom) {
    const double dpr = devicePixelRatioF();
    const GlobeProjection pixels(view_, size.width(), size.height());
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const int w = day_.width(), h = day_.height();
    const bool shade = subSolar_.has_value() && !night_.isNull();
    for (int y = 0; y < size.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < size.width(); ++x) {
        double lat = 0, lon = 0;
        if (!pixels.Unproject({x + 0.5, y + 0.5}, lat, lon)) continue;
        const int px = std::clamp(static_cast<int>((lon + 180) / 360 * w), 0, w - 1);
        const int py = std::clamp(static_cast<int>((90 - lat) / 180 * h), 0, h - 1);
        bool night = false;
        if (shade) {
          const GeoPoint g = MakeGeoPoint(lat, lon);
          night = g.x * subSolar_->x + g.y * subSolar_->y + g.z * subSolar_->z < 0;
        }
        line[x] = (night ? night_ : day_).pixel(px, py) | 0xFF000000u;
      }
    }
    picture.setDevicePixelRatio(dpr);
    globePicture_ = picture;
    globePictureSize_ = size;
    globePictureView_ = view_;
  }
  (void)projection;
  p.drawImage(0, 0, globePicture_);
}

// The markers' labels placed, and their halos (most of a label's cost)
// set rasterising on helpers while the frame below them is drawn. `font`:
// the painter's, `device`: its device (for the metrics), `toDevice`: its
// combined transform.
GlobeWidget::MarkerLabels GlobeWidget::StartMarkerLabels(const QFont& font, const QPaintDevice* device,
                                                         const QTransform& toDevice, bool quick,
                                                         const GlobeProjection& projection) const {
  MarkerLabels labels;
  labels.bold = font;
  labels.bold.setBold(true);
  const QFontMetricsF fm(labels.bold, device);
  std::vector<QPointF> dots;
  std::vector<QSizeF> sizes;
  std::vector<const GlobeMarker*>& shown = labels.shown;
  for (const GlobeMarker& m : markers_) {
    ScreenPoint s;
    if (!projection.Project(MakeGeoPoint(m.latitude, m.longitude), s)) continue;
    shown.push_back(&m);
    dots.emplace_back(s.x, s.y);
    sizes.push_back(m.text.isEmpty() ? QSizeF() : QSizeF(fm.horizontalAdvance(m.text), fm.height()));
  }
  const std::vector<QRectF> boxes = PlaceMarkerLabels(dots, sizes);
  std::vector<QPainterPath>& texts = labels.texts;
  texts.resize(shown.size());
  // A turned or sheared painter has no pixel grid to match: its halos are stroked in place.
  const bool apart = toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22();
  std::vector<std::size_t> rasterised;
  // The outlines are made here: a helper's font engine may round a glyph's
  // outline otherwise.
  for (size_t i = 0; i < shown.size(); ++i) {
    const GlobeMarker& m = *shown[i];
    if (m.text.isEmpty()) continue;
    texts[i].addText(QPointF(boxes[i].left(), boxes[i].top() + fm.ascent()), labels.bold, m.text);
    if (apart) rasterised.push_back(i);
  }
  constexpr std::size_t kHelpers = 3;
  const std::size_t helpers = std::min(kHelpers, rasterised.size());
  for (std::size_t k = 0; k < helpers; ++k) {
    struct Job {
      QPainterPath text;
      QColor halo, fill;
    };
    MarkerLabels::Helper helper;
    std::vector<Job> jobs;
    for (std::size_t j = k; j < rasterised.size(); j += helpers) {
      const std::size_t i = rasterised[j];
      helper.labels.push_back(i);
      jobs.push_back({OwnCopy(texts[i]), HaloColour(*shown[i]), TextColour(*shown[i])});
    }
    try {
      helper.pictures = std::async(std::launch::async, [jobs = std::move(jobs), toDevice, quick] {
        std::vector<MarkerLabels::LabelPictures> pictures;
        for (const Job& job : jobs)
          pictures.push_back({RasteriseLabelHalo(job.text, job.halo, toDevice, !quick),
                              RasteriseLabelText(job.text, job.fill, toDevice, !quick)});
        return pictures;
      });
      labels.helpers.push_back(std::move(helper));
    } catch (const std::system_error&) {
      // No thread to be had: these labels are stroked and filled in place.
    }
  }
  return labels;
}

void GlobeWidget::Render(QPainter& p, bool quick) const {
  const GlobeProjection projection(view_, width(), height());
  MarkerLabels labels = StartMarkerLabels(p.font(), p.device(), p.combinedTransform(), quick, projection);
  RenderUnderShading(p, quick, projection);
  RenderShadingAndMarks(p, quick, projection, labels);
}

GlobeWidget::Shapes GlobeWidget::MakeShapes(const GlobeView& view, QSize size, const std::vector<StyledLayer>& layers,
                                            const Lines* graticule, bool pictures, bool quick) {
  const GlobeProjection projection(view, size.width(), size.height());
  const QRectF area(0, 0, size.width(), size.height());
  const bool globe = view.kind == GlobeProjectionKind::kOrthographic;
  Shapes shapes;
  shapes.size = size;
  shapes.quick = quick;
  if (graticule) {
    const double reach = PenReach(QPen(Qt::black, 0));
    for (const auto& line : *graticule) LineShapes(shapes.graticule, projection, line, reach, area);
  }
  shapes.drawnFrom.resize(layers.size());
  shapes.layers.resize(layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const StyledLayer& l = layers[k];
    if (pictures && l.layer->kind() == GlobeLayerKind::kPolygon) continue;  // the picture shows the land
    const auto [copy, drawn] = LayerFor(l, projection, quick);
    shapes.drawnFrom[k] = drawn;
    const GlobeLayer& layer = *drawn;
    std::vector<Shape>& out = shapes.layers[k];
    const double reach = PenReach(l.style.pen);
    const auto* bounds = globe && l.bounds ? &l.bounds->Of(copy, layer) : nullptr;
    if (layer.kind == GlobeLayerKind::kPolygon) {
      // One path per object: the rasteriser fills many small shapes far
      // faster than one shape of a thousand parts.
      for (std::size_t i = 0; i < layer.objects.size(); ++i) {
        if (bounds && OffTheWidget((*bounds)[i], projection, true, area)) continue;
        const GlobeObject& o = layer.objects[i];
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        AddRing(path, projection, o.points, true, reach, area);
        if (path.isEmpty()) continue;
        if (!InView(path.controlPointRect(), area)) continue;  // its holes lie inside it
        for (const auto& hole : o.holes) AddRing(path, projection, hole, true, reach, area);
        out.push_back({std::move(path), {}});
      }
    } else if (layer.kind == GlobeLayerKind::kLine) {
      for (std::size_t i = 0; i < layer.objects.size(); ++i)
        if (!bounds || !OffTheWidget((*bounds)[i], projection, false, area))
          LineShapes(out, projection, layer.objects[i].points, reach, area);
    }
  }
  return shapes;
}

GlobeWidget::Shapes GlobeWidget::TakeShapes(bool quick, bool pictures) const {
  // Taken even when something changed since: it holds the copies it read.
  if (preparedShapes_.valid()) {
    Shapes shapes = preparedShapes_.get();
    if (preparedGeneration_ == generation_ && preparedSize_ == size() && !quick) return shapes;
  }
  return MakeShapes(view_, size(), layers_, graticule_ ? graticuleLines_.get() : nullptr, pictures, quick);
}

void GlobeWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (prepareWhenShown_) PrepareShapes();
}

GlobeWidget::MarkerLabels GlobeWidget::TakeMarkerLabels(QPainter& p, bool quick, const GlobeProjection& projection) {
  std::optional<MarkerLabels> prepared = std::exchange(preparedLabels_, std::nullopt);
  QFont bold = p.font();
  bold.setBold(true);
  if (prepared && !quick && preparedMarks_ == marks_ && preparedLabelsSize_ == size() &&
      preparedToDevice_ == p.combinedTransform() && prepared->bold == bold &&
      prepared->bold.resolveMask() == bold.resolveMask())
    return std::move(*prepared);
  return StartMarkerLabels(p.font(), p.device(), p.combinedTransform(), quick, projection);
}

QPoint GlobeWidget::OriginIn() const {
  const QPoint at = window() ? mapTo(window(), QPoint()) : QPoint();
  return {qRound(at.x() * devicePixelRatioF()), qRound(at.y() * devicePixelRatioF())};
}

void GlobeWidget::PrepareShapes() {
  if (beforeFirstFrame_ || dragged_ || width() <= 0 || height() <= 0) return;
  // Only a frame drawn anew draws them: not a kept one, nor kept land.
  if (keepFrame_ && !frameStale_) return;
  const bool pictures = !day_.isNull() || surfacePainter_;
  if (keepFrame_ && keepLand_ && !pictures && !landStale_ && !landFrame_.isNull()) return;
  // One helper at a time: replacing its future would wait for it. The paint
  // takes what it worked out, or works the shapes out itself.
  if (preparedShapes_.valid()) return;
  // The helper draws the part under the shading too where it draws it as the
  // paint would: into pixels of the window's own kind (the window drew
  // before), from the background, the sea or the surface's painter ahead,
  // and the shapes; not the Earth pictures, nor the glyphs of titles.
  QImage::Format format = QImage::Format_Invalid;
  preparedDevice_ = QSize();
  if (keepFrame_ && colours_.background.alpha() == 255 && day_.isNull() && !keepLand_) {
    QBackingStore* store = window() ? window()->backingStore() : nullptr;
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image) {
      format = static_cast<const QImage*>(device)->format();
      preparedDevice_ = static_cast<const QImage*>(device)->size();
    }
  }
  const bool titles = std::any_of(layers_.begin(), layers_.end(), [](const StyledLayer& l) {
    return l.layer->kind() == GlobeLayerKind::kPoint && l.style.labels;
  });
  SurfacePainter surface;
  if (format != QImage::Format_Invalid && !titles && surfacePainter_ && surfaceAhead_) surface = surfaceAhead_();
  const bool under = format != QImage::Format_Invalid && !titles && (!surfacePainter_ || surface) &&
                     QRect(QPoint(), preparedDevice_).contains(QRect(OriginIn(), size() * devicePixelRatioF()));
  preparedOrigin_ = OriginIn();
  try {
    // The helper holds what it reads: the layers, their bounds and the graticule.
    preparedShapes_ = std::async(
        std::launch::async,
        [look = UnderLook{view_, size(), colours_, graticule_}, layers = layers_,
         lines = graticule_ ? graticuleLines_ : nullptr, pictures, under, format, dpr = devicePixelRatioF(),
         origin = preparedOrigin_, device = preparedDevice_, surface] {
          Shapes shapes = MakeShapes(look.view, look.size, layers, lines.get(), pictures, false);
          if (!under) return shapes;
          // Drawn at the device pixels the paint draws on, clipped to the
          // widget as the paint is: the rasteriser cuts a shape that reaches
          // far past the widget at its edges, and rounds by where it lies.
          // The lines are cut at the whole device's edges, so the canvas
          // is as large as the window's pixels (only the widget's are touched).
          const QSize pixels = look.size * dpr;
          const QRect on(origin, pixels);
          QImage canvas(device, format);
          canvas.setDevicePixelRatio(dpr);
          canvas.paintEngine()->setSystemClip(QRegion(on));
          QPainter p(&canvas);
          p.translate(origin.x() / dpr, origin.y() / dpr);
          const GlobeProjection projection(look.view, look.size.width(), look.size.height());
          DrawUnderShading(
              p, look, layers, projection, false,
              [&](const QPainterPath& outline) {
                if (!surface) {
                  p.fillPath(outline, look.colours.surface);
                  return;
                }
                QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::transparent);
                surface(GlobeProjection(look.view, pixels.width(), pixels.height()), drawn);
                drawn.setDevicePixelRatio(dpr);
                p.drawImage(0, 0, drawn);
              },
              [&shapes]() -> const Shapes& { return shapes; });
          p.end();
          shapes.under = canvas.copy(on);
          shapes.under.setDevicePixelRatio(dpr);
          return shapes;
        });
    preparedGeneration_ = generation_;
    preparedSize_ = size();
    preparedUnder_ = under;
    preparedSurface_ = static_cast<bool>(surface);
    preparedLook_ = look_;
  } catch (const std::system_error&) {
    // No thread to be had: the paint works the shapes out itself.
  }
  // The markers' labels too, for a paint on the window's pixels at this
  // place (a painter on the widget starts with its font for the widget).
  if (!under) return;
  const double dpr = devicePixelRatioF();
  // A painter's combined transform on a widget holds only the pixel ratio.
  preparedToDevice_ = QTransform::fromScale(dpr, dpr);
  preparedMarks_ = marks_;
  preparedLabelsSize_ = size();
  preparedLabels_ = StartMarkerLabels(QFont(font(), this), this, preparedToDevice_, false,
                                      GlobeProjection(view_, width(), height()));
}

std::vector<std::shared_ptr<const GlobeLayer>> GlobeWidget::DrawUnderShading(
    QPainter& p, const UnderLook& look, const std::vector<StyledLayer>& layers, const GlobeProjection& projection,
    bool quick, const std::function<void(const QPainterPath& surface)>& drawSurface,
    const std::function<const Shapes&()>& shapesOf) {
  p.fillRect(QRect(QPoint(), look.size), look.colours.background);
  // While the globe is dragged a frame is drawn coarser and without
  // antialiasing, so it keeps up with the pointer; the next still frame is full.
  p.setRenderHint(QPainter::Antialiasing, !quick);
  const QPainterPath surface = SurfacePath(projection);
  p.save();
  const bool globe = look.view.kind == GlobeProjectionKind::kOrthographic;
  // Everything drawn on the globe lies inside its disc already; the map
  // needs its rectangle, a cheap clip (a path clip slows every fill).
  if (!globe) p.setClipRect(surface.boundingRect());
  drawSurface(surface);
  const Shapes& shapes = shapesOf();
  if (look.graticule) {
    p.setPen(QPen(look.colours.graticule, 0));
    p.setBrush(Qt::NoBrush);
    for (const Shape& shape : shapes.graticule) DrawShape(p, shape);
  }
  // The copies this frame draws are taken before the last frame's go, so
  // that a copy both draw is not let go of and read again in between.
  std::vector<std::shared_ptr<const GlobeLayer>> drawnFrom;
  for (std::size_t k = 0; k < layers.size() && k < shapes.drawnFrom.size(); ++k) {
    if (!shapes.drawnFrom[k]) continue;  // the picture shows the land
    const StyledLayer& l = layers[k];
    drawnFrom.push_back(shapes.drawnFrom[k]);
    p.setPen(l.style.pen);
    p.setBrush(l.style.brush);
    if (shapes.drawnFrom[k]->kind != GlobeLayerKind::kPoint) {
      for (const Shape& shape : shapes.layers[k]) DrawShape(p, shape);
      continue;
    }
    for (const GlobeObject& o : shapes.drawnFrom[k]->objects) {
      ScreenPoint s;
      if (o.points.empty() || !projection.Project(o.points.front(), s)) continue;
      p.drawEllipse(QPointF(s.x, s.y), l.style.pointRadius, l.style.pointRadius);
      if (l.style.labels) p.drawText(QPointF(s.x + l.style.pointRadius + 2, s.y + 4), QString::fromStdString(o.title));
    }
  }
  p.restore();
  return drawnFrom;
}

void GlobeWidget::RenderUnderShading(QPainter& p, bool quick, const GlobeProjection& projection,
                                     const QImage* window) const {
  const bool pictures = !day_.isNull() || surfacePainter_;
  std::optional<Shapes> prepared;
  if (preparedShapes_.valid() && preparedUnder_ && window && !quick) {
    // What a helper drew when the widget was shown, laid as it is while it
    // shows what this frame would draw, on the same pixels 1:1.
    prepared = preparedShapes_.get();
    const QTransform& t = p.deviceTransform();
    const double dpr = devicePixelRatioF();
    const bool same = preparedGeneration_ == generation_ && preparedLook_ == look_ && preparedSize_ == size();
    const bool oneToOne = t.type() <= QTransform::TxScale && t.m11() == dpr && t.m22() == dpr &&
                          t.dx() == preparedOrigin_.x() && t.dy() == preparedOrigin_.y();
    const QImage& under = prepared->under;
    if (same && oneToOne && !under.isNull() && under.format() == window->format() &&
        window->size() == preparedDevice_ &&
        under.devicePixelRatio() == dpr && under.size() == size() * dpr) {
      p.setRenderHint(QPainter::Antialiasing, !quick);
      p.drawImage(0, 0, under);
      drawnFrom_.clear();
      for (const auto& copy : prepared->drawnFrom)
        if (copy) drawnFrom_.push_back(copy);
      ++undersLaid_;
      return;
    }
    prepared->under = QImage();
  }
  const UnderLook look{view_, size(), colours_, graticule_};
  const bool globe = view_.kind == GlobeProjectionKind::kOrthographic;
  const auto drawSurface = [&](const QPainterPath& surface) {
    if (surfacePainter_) {
      const double dpr = devicePixelRatioF();
      const QSize size = this->size() * dpr;
      if (surfacePicture_.size() != size) surfacePicture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
      surfacePicture_.setDevicePixelRatio(1);
      surfacePicture_.fill(Qt::transparent);
      surfacePainter_(GlobeProjection(view_, size.width(), size.height()), surfacePicture_);
      surfacePicture_.setDevicePixelRatio(dpr);
      p.drawImage(0, 0, surfacePicture_);
    } else if (pictures && globe) {
      DrawGlobePicture(p, projection);
    } else if (pictures) {
      const ScreenPoint c = projection.centre();
      const double ppd = projection.pixelsPerDegree();
      const QRectF whole(c.x + (-180 - view_.centreLongitude) * ppd, c.y - (90 - view_.centreLatitude) * ppd,
                         360 * ppd, 180 * ppd);
      for (int k = -1; k <= 1; ++k) p.drawImage(whole.translated(k * 360 * ppd, 0), day_);
      if (subSolar_ && !night_.isNull()) {
        p.save();
        p.setClipPath(NightPath(projection), Qt::IntersectClip);
        for (int k = -1; k <= 1; ++k) p.drawImage(whole.translated(k * 360 * ppd, 0), night_);
        p.restore();
      }
    } else {
      p.fillPath(surface, colours_.surface);
    }
  };
  Shapes shapes;
  drawnFrom_ = DrawUnderShading(p, look, layers_, projection, quick, drawSurface, [&]() -> const Shapes& {
    if (prepared && preparedGeneration_ == generation_ && preparedSize_ == size()) {
      shapes = std::move(*prepared);
    } else {
      shapes = TakeShapes(quick, pictures);
    }
    return shapes;
  });
}

void GlobeWidget::RenderShadingAndMarks(QPainter& p, bool quick, const GlobeProjection& projection,
                                        MarkerLabels& labels) const {
  p.setRenderHint(QPainter::Antialiasing, !quick);
  const QPainterPath surface = SurfacePath(projection);
  const bool pictures = !day_.isNull() || surfacePainter_;
  const bool globe = view_.kind == GlobeProjectionKind::kOrthographic;
  if (subSolar_ && !pictures) {
    p.save();
    if (!globe) p.setClipRect(surface.boundingRect());  // as the land below was drawn
    p.fillPath(NightPath(projection), colours_.night);
    p.restore();
  }
  if (globe) {
    p.setPen(QPen(colours_.graticule, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(surface);
  }
  for (const GlobeMarker& m : markers_) {
    p.setPen(QPen(m.colour, 1.5));
    p.setBrush(Qt::NoBrush);
    for (double km : m.circlesKm) DrawLines(p, projection, CircleAround(m.latitude, m.longitude, km, 48));
    ScreenPoint s;
    if (!projection.Project(MakeGeoPoint(m.latitude, m.longitude), s)) continue;
    p.setBrush(m.colour);
    p.drawEllipse(QPointF(s.x, s.y), 2.5, 2.5);
  }
  p.setFont(labels.bold);
  std::vector<std::optional<MarkerLabels::LabelPictures>> laid(labels.shown.size());
  for (MarkerLabels::Helper& helper : labels.helpers) {
    std::vector<MarkerLabels::LabelPictures> done = helper.pictures.get();
    for (std::size_t j = 0; j < helper.labels.size() && j < done.size(); ++j) laid[helper.labels[j]] = std::move(done[j]);
  }
  for (size_t i = 0; i < labels.shown.size(); ++i) {
    const GlobeMarker& m = *labels.shown[i];
    if (m.text.isEmpty()) continue;
    if (laid[i]) {
      DrawLabelHalo(p, laid[i]->halo);
      DrawLabelHalo(p, laid[i]->text);
      continue;
    }
    p.setPen(QPen(HaloColour(m), kLabelHaloPen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(labels.texts[i]);
    p.fillPath(labels.texts[i], TextColour(m));
  }
}

std::vector<QRectF> PlaceMarkerLabels(const std::vector<QPointF>& dots, const std::vector<QSizeF>& sizes) {
  std::vector<QRectF> boxes(dots.size());
  std::vector<QRectF> placed;
  for (size_t i = 0; i < dots.size() && i < sizes.size(); ++i) {
    const QSizeF z = sizes[i];
    if (z.isEmpty()) continue;
    const QPointF d = dots[i];
    // The halo reaches a pixel or two past the glyphs: keep boxes that far apart.
    const auto clear = [&](const QRectF& r) {
      for (const QRectF& o : placed)
        if (r.adjusted(-2, -2, 2, 2).intersects(o)) return false;
      return true;
    };
    const QRectF east(QPointF(d.x() + 6, d.y() - 4 - z.height() + 3), z);
    const QRectF west(QPointF(d.x() - 6 - z.width(), east.top()), z);
    const QRectF below(QPointF(d.x() - z.width() / 2, d.y() + 5), z);
    const QRectF above(QPointF(below.left(), d.y() - 5 - z.height()), z);
    QRectF box;
    for (const QRectF& r : {east, west, below, above})
      if (clear(r)) {
        box = r;
        break;
      }
    // A tight cluster: stack the label under the others east of its dot.
    for (box = box.isNull() ? east : box; !clear(box);) box.translate(0, z.height() + 4);
    boxes[i] = box;
    placed.push_back(box);
  }
  return boxes;
}

void GlobeWidget::Changed() {
  ++generation_;
  ++marks_;
  SurfaceChanged();
}

void GlobeWidget::ShadingChanged() {
  frameStale_ = true;
  update();
}

// The lines and outlines stand: they are drawn over the surface, not from it.
void GlobeWidget::SurfaceChanged() {
  ++look_;
  landStale_ = true;
  landFrame_ = QImage();
  frameStale_ = true;
  update();
}

void GlobeWidget::changeEvent(QEvent* event) {
  // The markers' labels are drawn in the widget's font.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::StyleChange) {
    frameStale_ = landStale_ = true;
    ++marks_;
  }
  QWidget::changeEvent(event);
}

// A frame is drawn on the window as any other, and what it left in the
// window's pixels is kept and only copied back, until something it shows
// changes: showing the tab again, or a window moved across it, costs a copy
// instead of all the land. Kept from the window itself, the copy is the
// frame to the last pixel (a frame drawn apart would cut lines at its own
// edges and round a few antialiased pixels otherwise).
void GlobeWidget::paintEvent(QPaintEvent* event) {
  if (beforeFirstFrame_) {
    QPainter(this).fillRect(rect(), colours_.background);
    if (!firstFrameQueued_) {
      firstFrameQueued_ = true;
      QTimer::singleShot(0, this, [this] {
        if (const auto prepare = std::exchange(beforeFirstFrame_, nullptr)) prepare();
        Changed();
      });
    }
    return;
  }
  QPainter p(this);
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  const auto foreground = [this, &p] {
    p.end();
    if (!foregroundPainter_) return;
    QPainter f(this);
    foregroundPainter_(f);
  };
  if (!keepFrame_ || colours_.background.alpha() != 255 || !target || target->devType() != QInternal::Image) {
    Render(p, dragged_);
    foreground();
    return;
  }
  const auto* window = static_cast<const QImage*>(target);
  const qreal dpr = devicePixelRatioF();
  const QSize pixels(qRound(width() * dpr), qRound(height() * dpr));
  const QSize dpi(logicalDpiX(), logicalDpiY());
  const bool kept = !frameStale_ && frame_.devicePixelRatio() == dpr && frame_.format() == window->format() &&
                    frameQuick_ == dragged_ && frameDpi_ == dpi;
  if (kept && frame_.size() != pixels) MoveFrameTo(pixels);
  if (kept && frame_.size() == pixels) {
    p.drawImage(0, 0, frame_);
    return;
  }
  // Kept only when this paint draws the whole widget, 1:1 on the window.
  const QTransform& t = p.deviceTransform();
  const QRect drawn = t.mapRect(QRectF(rect())).toAlignedRect();
  const bool whole = (QRegion(rect()) - event->region()).isEmpty() && t.type() <= QTransform::TxScale &&
                     drawn.size() == pixels && window->rect().contains(drawn);
  const GlobeProjection projection(view_, width(), height());
  MarkerLabels labels = TakeMarkerLabels(p, dragged_, projection);
  // The land is kept as the window's own pixels too, so the shading drawn
  // over its copy blends with the very pixels it would have met.
  const bool shadedOver = day_.isNull() && !surfacePainter_ && !dragged_;
  if (shadedOver && !landStale_ && landFrame_.size() == pixels && landFrame_.devicePixelRatio() == dpr &&
      landFrame_.format() == window->format() && landDpi_ == dpi) {
    p.drawImage(0, 0, landFrame_);
  } else {
    RenderUnderShading(p, dragged_, projection, whole ? window : nullptr);
    ++landsDrawn_;
    if (whole && shadedOver && keepLand_) {
      landFrame_ = window->copy(drawn);
      landFrame_.setDevicePixelRatio(dpr);
      landDpi_ = dpi;
      landStale_ = false;
    }
  }
  RenderShadingAndMarks(p, dragged_, projection, labels);
  foreground();
  if (!whole) return;
  frame_ = window->copy(drawn);
  frame_.setDevicePixelRatio(dpr);
  frameDpi_ = dpi;
  frameStale_ = false;
  frameQuick_ = dragged_;
  ++framesDrawn_;
  surfacePicture_ = QImage();  // the frame holds what it showed
  // A still frame stands for the layers it drew until something it shows
  // changes (a minute's sun, a new home): they are read again then. While
  // the globe is dragged the frames follow each other too closely for that.
  // They go just after the paint: handing their pages back to the system
  // need not hold up the window's.
  if (!dragged_ && !letGoQueued_) {
    letGoQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      letGoQueued_ = false;
      if (dragged_) return;
      drawnFrom_.clear();
      for (const StyledLayer& l : layers_) l.titles.reset();
    });
  }
}

// Only the globe's height changed (the page's other lines took room or gave
// it back), by an even number of pixels, and the globe's size follows the
// width: the globe is the same, moved by half the change. While the kept
// frame shows nothing near its top and bottom edges, nothing was cut there
// and nothing will be, so the frame moved is the frame drawn anew.
void GlobeWidget::MoveFrameTo(QSize pixels) {
  const int oldHeight = frame_.height(), newHeight = pixels.height();
  const int w = frame_.width();
  if (pixels.width() != w || (newHeight - oldHeight) % 2 != 0 || view_.kind != GlobeProjectionKind::kOrthographic ||
      surfacePainter_ || foregroundPainter_ || w > std::min(oldHeight, newHeight) || newHeight < 3)
    return;
  const int shift = (newHeight - oldHeight) / 2;
  // The rows that may hold anything: a pixel clear of both frames' edges.
  const int first = std::max(1, 1 - shift), last = std::min(oldHeight - 2, newHeight - 2 - shift);
  const QRgb background = colours_.background.rgb() | 0xFF000000u;
  const QImage rgb = frame_.format() == QImage::Format_RGB32 || frame_.format() == QImage::Format_ARGB32 ||
                             frame_.format() == QImage::Format_ARGB32_Premultiplied
                         ? frame_
                         : QImage();
  if (rgb.isNull()) return;
  for (int y = 0; y < oldHeight; ++y) {
    if (y >= first && y <= last) continue;
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if ((line[x] | 0xFF000000u) != background) return;
  }
  QImage moved(pixels, frame_.format());
  moved.setDevicePixelRatio(frame_.devicePixelRatio());
  moved.fill(colours_.background);
  for (int y = std::max(0, -shift); y < std::min(oldHeight, newHeight - shift); ++y)
    std::memcpy(moved.scanLine(y + shift), frame_.constScanLine(y), static_cast<std::size_t>(frame_.bytesPerLine()));
  frame_ = moved;
}

void GlobeWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    dragFrom_ = e->position();
    dragged_ = false;
  }
}

void GlobeWidget::mouseMoveEvent(QMouseEvent* e) {
  const GlobeProjection projection = Projection();
  if (dragFrom_ && (e->buttons() & Qt::LeftButton)) {
    const QPointF d = e->position() - *dragFrom_;
    if (dragged_ || std::abs(d.x()) + std::abs(d.y()) > 3) {
      dragged_ = true;
      dragFrom_ = e->position();
      SetView(projection.Dragged(d.x(), d.y()));
    }
  }
  double lat = 0, lon = 0;
  const bool on = Projection().Unproject({e->position().x(), e->position().y()}, lat, lon);
  emit PointerMoved(lat, lon, on);
}

void GlobeWidget::mouseReleaseEvent(QMouseEvent* e) {
  const bool wasDrag = dragged_;
  dragFrom_.reset();
  dragged_ = false;
  if (wasDrag) {
    update();  // the full frame
    return;
  }
  double lat = 0, lon = 0;
  if (Projection().Unproject({e->position().x(), e->position().y()}, lat, lon)) emit ClickedAt(lat, lon, e->button());
}

void GlobeWidget::wheelEvent(QWheelEvent* e) {
  GlobeView v = view_;
  const double steps = e->angleDelta().y() / 120.0;
  v.zoom = std::clamp(v.zoom * std::pow(1.25, steps), 0.5, 200.0);
  SetView(v);
}

}  // namespace orbisal
