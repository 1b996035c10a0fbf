#pragma once

// The globe and map widget: an orthographic globe or an equirectangular map
// of the shipped layers, drawn with QPainter, with a graticule, day and night
// shading from the sub-solar point, optional Earth pictures for day and night
// and overlays (marks with circles and labels). Dragging turns the globe or
// pans the map, the wheel zooms. Callers own the decisions: they set the view,
// the layers and the overlays, and hear about the pointer through signals.

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "locations/world/GlobeProjection.h"

class QPainter;
class QPainterPath;

namespace orbisal {

struct GlobeLayerStyle {
  QPen pen{Qt::NoPen};
  QBrush brush{Qt::NoBrush};
  double pointRadius = 2;  // pixels, point layers
  bool labels = false;     // point layers: draw each object's title
};

// Something the caller places on the Earth.
struct GlobeMarker {
  double latitude = 0, longitude = 0;  // degrees, north and east positive
  QString text;                        // drawn just east of the point
  QColor colour = Qt::red;
  std::vector<double> circlesKm;       // circles around the point, radii in kilometres
  bool whiteText = false;              // white on a dark halo instead of black on a light one
  friend bool operator==(const GlobeMarker&, const GlobeMarker&) = default;
};

// Where each marker's label goes: east of its dot, unless that box would
// cover a label already placed, then west of the dot, then below it. `dots`
// are the markers' screen points and `sizes` their labels' boxes; returns
// the boxes in the same order (empty sizes give empty boxes).
std::vector<QRectF> PlaceMarkerLabels(const std::vector<QPointF>& dots, const std::vector<QSizeF>& sizes);

// A label's halo, a stroked text outline, is most of a label's cost: the
// globe rasterises it on a helper into a picture of its own while it draws
// the rest. Drawn at the target's own device pixels, shifted by whole
// pixels, the outline gets the same coverage, and the picture laid on the
// target (source over) leaves what the pen would have left there.
// `toDevice`: the target painter's combined transform, a scale the same
// both ways and a move.
constexpr double kLabelHaloPen = 3;  // the pen's width, logical pixels
struct LabelHalo {
  QImage picture;  // device pixels, premultiplied
  QPoint at;       // its top left corner on the device
};
LabelHalo RasteriseLabelHalo(const QPainterPath& text, QColor colour, const QTransform& toDevice, bool antialias);
// The label's text filled with `colour`, the same way (a fill of a colour
// with a pixel's coverage blends as that colour's premultiplied share laid
// over, so the picture laid leaves what the fill would have left).
LabelHalo RasteriseLabelText(const QPainterPath& text, QColor colour, const QTransform& toDevice, bool antialias);
// Lays a halo (or a text) on the painter it was rasterised for.
void DrawLabelHalo(QPainter& painter, const LabelHalo& halo);

struct GlobeColours {
  QColor surface{0, 0, 255};  // the sea
  QColor background{Qt::black};
  QColor graticule{192, 192, 192};
  QColor night{0, 0, 32, 140};
};

class GlobeWidget : public QWidget {
  Q_OBJECT

 public:
  explicit GlobeWidget(QWidget* parent = nullptr);

  void SetView(const GlobeView& view);
  const GlobeView& View() const { return view_; }
  GlobeProjection Projection() const { return GlobeProjection(view_, width(), height()); }

  void AddLayer(std::shared_ptr<const GlobeLayer> layer, const GlobeLayerStyle& style);
  // A layer file's copies (SharedGlobeLayerCopies): a frame reads only the
  // copy it draws, and a kept frame lets go of them until the next is drawn.
  void AddLayer(std::shared_ptr<const GlobeLayerCopies> layer, const GlobeLayerStyle& style);
  void ClearLayers();
  void SetColours(const GlobeColours& colours);
  const GlobeColours& Colours() const { return colours_; }
  void SetGraticule(bool shown, double stepDegrees = 15);
  bool GraticuleShown() const { return graticule_; }
  void SetMarkers(std::vector<GlobeMarker> markers);  // the same markers change nothing
  const std::vector<GlobeMarker>& Markers() const { return markers_; }
  // Day and night: the sub-solar point, or none for no shading.
  void SetSubSolarPoint(std::optional<GeoPoint> point);
  // Pictures of the whole Earth (equirectangular, 180°W at the left): the
  // day picture covers the surface, the night one the night side.
  void SetEarthPictures(QImage day, QImage night);
  // Lets the caller draw the surface picture instead (day and night blended
  // its own way): called each frame with the projection of the widget's
  // device pixels and a transparent picture of that size. The land layers
  // are then not filled; lines, points and markers are drawn over it.
  using SurfacePainter = std::function<void(const GlobeProjection& pixels, QImage& picture)>;
  // `ahead`, when given, is asked on this thread as the widget is shown
  // (SetPrepareWhenShown) for a painter that a helper may call instead,
  // with whatever it reads taken along; it returns none when the paint
  // must call `painter` itself.
  using SurfaceAhead = std::function<SurfacePainter()>;
  void SetSurfacePainter(SurfacePainter painter, SurfaceAhead ahead = {});

  // Lets the widget's first paint show only the background, and runs
  // `prepare` (reading the layers, say) and draws the first frame just after
  // it: a globe shown at the start no longer holds up the window's first
  // paint.
  void DrawAfterFirstPaint(std::function<void()> prepare);

  // Draws over each frame with a painter of its own on the widget, as a
  // child widget over the globe would, and is kept in the frame with it.
  using ForegroundPainter = std::function<void(QPainter& painter)>;
  void SetForegroundPainter(ForegroundPainter painter);

  // Keeps the last frame and only copies it while nothing it shows changed.
  // Off by default: a frame drawn apart can round a few antialiased edge
  // pixels differently from one drawn on the window, so a view turns it on
  // where its pictures were checked to be the same.
  void SetKeepFrame(bool keep) {
    keepFrame_ = keep;
    frameStale_ = landStale_ = true;
    frame_ = landFrame_ = QImage();
  }
  // With a kept frame, keeps the land under the day and night shading as
  // well, for a globe whose sun or markers move while it is shown: their
  // next frame draws only what moved, over a copy of the land.
  void SetKeepLand(bool keep) {
    keepLand_ = keep;
    landStale_ = true;
    landFrame_ = QImage();
  }
  // Works out the lines and outlines of the next frame on a helper thread
  // when the widget is shown, while the window lays out and paints the rest,
  // and draws there what lies under the day and night shading as well where
  // the helper can draw it as the paint would (a kept frame on the window);
  // the frame then only lays that picture. Off by default.
  void SetPrepareWhenShown(bool prepare) { prepareWhenShown_ = prepare; }
  // Waits for the helper of the next frame (one that calls the surface's
  // painter ahead, say) to finish.
  void WaitForHelper() const {
    if (preparedShapes_.valid()) preparedShapes_.wait();
  }
  // Whether a helper was given the surface's painter ahead for the next frame.
  bool SurfaceOnHelper() const { return preparedShapes_.valid() && preparedSurface_; }
  // How many paints laid what a helper drew under the shading (for checks).
  int UndersLaid() const { return undersLaid_; }
  // How many kept frames were drawn, and how many paints of a kept frame
  // drew the land anew rather than copying it (for checks).
  int FramesDrawn() const { return framesDrawn_; }
  int LandsDrawn() const { return landsDrawn_; }

  // What the surface or the foreground painter draws changed: the next frame is drawn anew
  // (every other setter here says so itself).
  void SurfaceChanged();

  // The title of the topmost polygon of the layers under a place ("" none).
  QString ObjectTitleAt(double latitude, double longitude) const;

  QSize sizeHint() const override { return {346, 278}; }

  // Paints one frame into `painter` (the widget's own paint, and benchmarks);
  // `quick`: the frame of a drag, coarser and without antialiasing.
  void Render(QPainter& painter, bool quick = false) const;

 signals:
  void ViewChanged(const GlobeView& view);
  // The place under the pointer, or onSurface false when it is off the Earth.
  void PointerMoved(double latitude, double longitude, bool onSurface);
  void ClickedAt(double latitude, double longitude, Qt::MouseButton button);

 protected:
  void changeEvent(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  using Lines = std::vector<std::vector<GeoPoint>>;
  // Each object's points (holes too) lie within `chord` of the unit vector
  // x, y, z; by the copy of a layer drawn (the whole layer first, then each
  // thinned one), made when first needed and shared by every widget that
  // shows the layer. Kept by the copy's place, not its address: a copy let
  // go of and read again is the same copy.
  struct LayerBounds {
    struct Bounds {
      double x, y, z, chord;
    };
    std::weak_ptr<const GlobeLayerCopies> of;
    mutable std::array<std::optional<std::vector<Bounds>>, 1 + std::size(kThinnedLayerTolerances)> copies;
    mutable std::mutex guard;  // a helper may work a frame out meanwhile
    const std::vector<Bounds>& Of(std::size_t copy, const GlobeLayer& drawn) const;
  };
  // Whether an object with these bounds draws nothing: it lies wholly on the
  // globe's near side and projects wholly outside `area` (the widget), or
  // wholly on the far side (a ring, `closed`, away from the poles too).
  static bool OffTheWidget(const LayerBounds::Bounds& b, const GlobeProjection& projection, bool closed,
                           const QRectF& area);
  static std::shared_ptr<const LayerBounds> BoundsFor(const std::shared_ptr<const GlobeLayerCopies>& layer);
  struct StyledLayer {
    std::shared_ptr<const GlobeLayerCopies> layer;
    GlobeLayerStyle style;
    std::shared_ptr<const LayerBounds> bounds;  // lines and polygons
    // The whole layer the place titles were looked up in, till the next let-go.
    mutable std::shared_ptr<const GlobeLayer> titles;
  };
  // The copy a frame draws (its place among the copies and the copy): the
  // coarsest whose detail stays under the pixel.
  static std::pair<std::size_t, std::shared_ptr<const GlobeLayer>> LayerFor(const StyledLayer& l,
                                                                             const GlobeProjection& projection,
                                                                             bool quick);
  // `reach`: how far beyond `area` (the widget) the pen and antialiasing can
  // change a pixel; points farther out than that are left out where they
  // change none.
  static void AddRing(QPainterPath& path, const GlobeProjection& projection, const std::vector<GeoPoint>& ring,
                      bool closed, double reach, const QRectF& area);
  // A line or an outline as the painter draws it: a polyline, or else a path.
  struct Shape {
    QPainterPath path;
    QPolygonF polyline;
  };
  static void LineShapes(std::vector<Shape>& shapes, const GlobeProjection& projection,
                         const std::vector<GeoPoint>& points, double reach, const QRectF& area);
  static void DrawShape(QPainter& p, const Shape& shape);
  void DrawLines(QPainter& p, const GlobeProjection& projection, const std::vector<GeoPoint>& points) const;
  static bool InView(const QRectF& bounds, const QRectF& area);
  // The graticule's and the layers' shapes of a frame under the day and
  // night shading, worked out from what they are made of alone, so that a
  // helper can work them out as well as the paint.
  struct Shapes {
    std::uint64_t generation = 0;  // of the widget's look they were worked out for
    QSize size;
    bool quick = false;
    std::vector<std::shared_ptr<const GlobeLayer>> drawnFrom;  // by layer; null: not drawn
    std::vector<Shape> graticule;
    std::vector<std::vector<Shape>> layers;  // by layer; none for points
    // What a helper drew of the frame under the shading (device pixels), or none.
    QImage under;
  };
  static Shapes MakeShapes(const GlobeView& view, QSize size, const std::vector<StyledLayer>& layers,
                           const Lines* graticule, bool pictures, bool quick);
  // What the part of a frame under the shading is drawn from, with its shapes.
  struct UnderLook {
    GlobeView view;
    QSize size;  // the widget's
    GlobeColours colours;
    bool graticule = false;
  };
  // Draws that part: the background, the surface (`surface` draws it, given
  // its outline), the graticule and the layers; returns the copies drawn.
  // `shapes` gives the shapes once the surface is drawn.
  static std::vector<std::shared_ptr<const GlobeLayer>> DrawUnderShading(
      QPainter& p, const UnderLook& look, const std::vector<StyledLayer>& layers, const GlobeProjection& projection,
      bool quick, const std::function<void(const QPainterPath& surface)>& surface,
      const std::function<const Shapes&()>& shapes);
  // Sets a helper working out the next frame's shapes, unless the next paint needs none.
  void PrepareShapes();
  // The shapes of this frame: those a helper worked out, or else worked out here.
  Shapes TakeShapes(bool quick, bool pictures) const;
  static QPainterPath SurfacePath(const GlobeProjection& projection);
  QPainterPath NightPath(const GlobeProjection& projection) const;
  void DrawGlobePicture(QPainter& p, const GlobeProjection& projection) const;
  // A frame in two parts: everything under the day and night shading, then
  // the shading, the globe's rim and the markers over it.
  struct MarkerLabels {
    QFont bold;
    std::vector<const GlobeMarker*> shown;  // the markers on the view, in order
    std::vector<QPainterPath> texts;        // their texts' outlines
    struct LabelPictures {
      LabelHalo halo, text;
    };
    // A few helpers share the labels (a thread costs a label's halo to
    // start); a label no helper took is stroked and filled in place.
    struct Helper {
      std::vector<std::size_t> labels;  // by place among `shown`
      std::future<std::vector<LabelPictures>> pictures;
    };
    std::vector<Helper> helpers;
  };
  MarkerLabels StartMarkerLabels(const QFont& font, const QPaintDevice* device, const QTransform& toDevice, bool quick,
                                 const GlobeProjection& projection) const;
  // The labels of the next frame, started as the widget was shown, if they
  // are the labels this paint would start; else started now.
  MarkerLabels TakeMarkerLabels(QPainter& p, bool quick, const GlobeProjection& projection);
  // `window`: the window's pixels the painter draws on 1:1, where a
  // helper's picture of this part may be laid instead.
  void RenderUnderShading(QPainter& p, bool quick, const GlobeProjection& projection,
                          const QImage* window = nullptr) const;
  void RenderShadingAndMarks(QPainter& p, bool quick, const GlobeProjection& projection, MarkerLabels& labels) const;

  GlobeView view_;
  std::vector<StyledLayer> layers_;
  GlobeColours colours_;
  bool graticule_ = false;
  double graticuleStep_ = 15;
  static std::shared_ptr<const Lines> GraticuleLines(double stepDegrees);
  std::shared_ptr<const Lines> graticuleLines_;
  std::vector<GlobeMarker> markers_;
  std::optional<GeoPoint> subSolar_;
  QImage day_, night_;
  SurfacePainter surfacePainter_;
  SurfaceAhead surfaceAhead_;
  ForegroundPainter foregroundPainter_;
  std::function<void()> beforeFirstFrame_;
  bool firstFrameQueued_ = false;
  // The copies the last frame drew, held while no kept frame stands for them.
  mutable std::vector<std::shared_ptr<const GlobeLayer>> drawnFrom_;
  bool letGoQueued_ = false;
  mutable QImage surfacePicture_;
  mutable QImage globePicture_;
  mutable GlobeView globePictureView_;
  mutable QSize globePictureSize_;
  bool prepareWhenShown_ = false;
  std::uint64_t generation_ = 0;  // counts the changes of what the frame shows
  mutable std::future<Shapes> preparedShapes_;
  std::uint64_t preparedGeneration_ = 0;
  QSize preparedSize_;
  // The helper draws the part under the shading too (`look_` then), and
  // calls the surface's painter ahead.
  bool preparedUnder_ = false, preparedSurface_ = false;
  std::uint64_t preparedLook_ = 0;
  // The labels started with the helper, for the markers and font then
  // (`marks_` counts their changes), this size and the painter's transform.
  std::optional<MarkerLabels> preparedLabels_;
  std::uint64_t marks_ = 0, preparedMarks_ = 0;
  QSize preparedLabelsSize_;
  QTransform preparedToDevice_;
  QPoint preparedOrigin_;  // the widget's place among the window's device pixels
  QSize preparedDevice_;   // the window's device pixels
  QPoint OriginIn() const;
  std::uint64_t look_ = 0;  // counts the changes of what the frame shows under the shading
  mutable int undersLaid_ = 0;
  void Changed();  // a setter changed what the frame shows
  // Only the sun's place or the markers changed: the land under them stands.
  void ShadingChanged();
  void MoveFrameTo(QSize pixels);
  QImage frame_;    // the last frame drawn
  bool keepFrame_ = false, frameStale_ = true, frameQuick_ = false;
  QSize frameDpi_;
  int framesDrawn_ = 0;
  // The kept frame's pixels before its shading and markers (SetKeepLand).
  QImage landFrame_;
  bool keepLand_ = false, landStale_ = true;
  QSize landDpi_;
  int landsDrawn_ = 0;
  std::optional<QPointF> dragFrom_;
  bool dragged_ = false;
};

}  // namespace orbisal
