#include "locations/gui/GlobeWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "support/TempDir.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

// Labels of nearby markers (London and Paris on a small world map) must not
// cover each other; the first marker keeps its label east of the dot.
TEST(PlaceMarkerLabels, NearbyLabelsDoNotOverlap) {
  struct Case {
    const char* name;
    std::vector<QPointF> dots;
  };
  const std::vector<Case> cases = {
      {"side by side", {{100, 100}, {108, 103}}},
      {"one above the other", {{100, 100}, {101, 92}}},
      {"a cluster of three", {{100, 100}, {106, 104}, {96, 95}}},
  };
  for (const Case& c : cases) {
    const std::vector<QSizeF> sizes(c.dots.size(), QSizeF(48, 14));
    const std::vector<QRectF> boxes = PlaceMarkerLabels(c.dots, sizes);
    ASSERT_EQ(boxes.size(), c.dots.size()) << c.name;
    EXPECT_GT(boxes[0].left(), c.dots[0].x()) << c.name;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << c.name << ": " << i << " and " << j;
  }
}

TEST(PlaceMarkerLabels, FarMarkersKeepTheirLabelsEast) {
  const std::vector<QRectF> boxes =
      PlaceMarkerLabels({{10, 50}, {300, 50}, {150, 20}}, {QSizeF(40, 14), QSizeF(40, 14), QSizeF()});
  EXPECT_GT(boxes[0].left(), 10);
  EXPECT_GT(boxes[1].left(), 300);
  EXPECT_TRUE(boxes[2].isEmpty());
}

// A kept frame is drawn once and copied while nothing in it changes; a
// change of what the surface painter shows, of the markers or of the view
// draws it anew, and the copy is the frame itself.
TEST(GlobeWidget, KeptFrameIsDrawnAgainOnlyAfterAChange) {
  GlobeWidget globe;
  globe.resize(120, 80);
  globe.SetKeepFrame(true);
  int drawn = 0;
  globe.SetSurfacePainter([&drawn](const GlobeProjection&, QImage& picture) {
    ++drawn;
    picture.fill(QColor(10, 20, 200 + drawn));
  });
  const auto paint = [&globe] {
    QImage image(globe.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    globe.render(&image);
    return image;
  };
  const QImage first = paint();
  const QImage again = paint();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(again, first);
  globe.SurfaceChanged();
  EXPECT_NE(paint(), first);
  EXPECT_EQ(drawn, 2);
  globe.SetMarkers({GlobeMarker{}});
  paint();
  GlobeView turned = globe.View();
  turned.centreLongitude += 10;
  globe.SetView(turned);
  paint();
  EXPECT_EQ(drawn, 4);
  globe.SetKeepFrame(false);
  paint();
  paint();
  EXPECT_EQ(drawn, 6);
}

// A kept frame placed inside a window, with land and lines running out over
// its edges (a close view), copies back to the last pixel what the same
// globe draws without a kept frame.
TEST(GlobeWidget, KeptFrameInAWindowIsTheFrameDrawnOnIt) {
  std::string error;
  auto land = SharedGlobeLayer(std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data/TGWorld_Green.lyr",
                               error);
  ASSERT_TRUE(land) << error;
  QWidget window;
  window.resize(300, 220);
  auto* globe = new GlobeWidget(&window);
  globe->setGeometry(7, 33, 251, 141);
  globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
  globe->SetGraticule(true);
  globe->SetView({GlobeProjectionKind::kOrthographic, 25.3, 55.3, 9});
  globe->SetMarkers({GlobeMarker{25.3, 55.3, "Dubai", Qt::red, {200, 20}}});
  const auto paint = [&window] {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image);
    return image;
  };
  const QImage direct = paint();
  globe->SetKeepFrame(true);
  const QImage drawn = paint(), copied = paint();
  EXPECT_EQ(globe->FramesDrawn(), 1);
  EXPECT_EQ(drawn, direct);
  EXPECT_EQ(copied, direct);
}

// A globe that keeps its land draws it once: the frames after a move of the
// sun or a new marker draw the shading and the markers over a copy of it,
// and each is to the last pixel the frame a globe without kept frames draws;
// a turn of the view draws the land again. On the globe and on the map,
// whose shading is clipped to the map's rectangle.
TEST(GlobeWidget, AGlobeFollowingTheSunDrawsItsLandOnce) {
  std::string error;
  auto land = SharedGlobeLayer(std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data/TGWorld_Green.lyr",
                               error);
  ASSERT_TRUE(land) << error;
  for (const GlobeProjectionKind kind : {GlobeProjectionKind::kOrthographic, GlobeProjectionKind::kEquirectangular}) {
    SCOPED_TRACE(kind == GlobeProjectionKind::kOrthographic ? "globe" : "map");
    QWidget window;
    window.resize(280, 240);
    const auto globeIn = [&](bool keep) {
      auto* globe = new GlobeWidget(&window);
      globe->setGeometry(9, 21, 233, 187);
      globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
      globe->SetGraticule(true);
      globe->SetView({kind, 40.7, -74.0, 1.3});
      globe->SetKeepFrame(keep);
      globe->SetKeepLand(keep);
      return globe;
    };
    GlobeWidget* kept = globeIn(true);
    GlobeWidget* fresh = globeIn(false);
    const auto paint = [&window](GlobeWidget* shown, GlobeWidget* hidden) {
      hidden->hide();
      shown->show();
      QImage image(window.size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      window.render(&image);
      return image;
    };
    struct Step {
      double sunLatitude, sunLongitude, viewLongitude;
      const char* marker;
      int landsDrawn;
    };
    const Step steps[] = {
        {-23.1, 40.0, -74.0, "New York", 1},  // the first frame
        {-23.1, 39.7, -74.0, "New York", 1},  // the sun moved
        {-23.1, 39.4, -74.0, "New York", 1},
        {-23.0, 21.5, -74.0, "S", 1},         // a new marker's text
        {-23.0, 21.2, -60.0, "S", 2},         // the view turned
        {-23.0, 20.9, -60.0, "S", 2},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(::testing::Message() << "sun at " << step.sunLongitude << ", view at " << step.viewLongitude);
      for (GlobeWidget* globe : {kept, fresh}) {
        GlobeView v = globe->View();
        v.centreLongitude = step.viewLongitude;
        if (v.centreLongitude != globe->View().centreLongitude) globe->SetView(v);
        globe->SetSubSolarPoint(MakeGeoPoint(step.sunLatitude, step.sunLongitude));
        globe->SetMarkers({GlobeMarker{40.7, -74.0, step.marker, Qt::white, {150, 10}},
                           GlobeMarker{step.sunLatitude, step.sunLongitude, "S", Qt::red, {}}});
      }
      const QImage expected = paint(fresh, kept);
      EXPECT_EQ(paint(kept, fresh), expected);
      EXPECT_EQ(paint(kept, fresh), expected);  // the kept frame
      EXPECT_EQ(kept->LandsDrawn(), step.landsDrawn);
    }
  }
}

// Draws a label's outline in place and laid from a picture rasterised apart:
// at 100 % and 200 %, a widget placed anywhere on its window, a label at any
// fraction of a pixel, light and dark colours over a background of every
// shade, on the window's formats. `inPlace(p, text, colour)` draws it on the
// target, `apart(text, colour, toDevice, antialias)` rasterises its picture.
template <typename InPlace, typename Apart>
void ExpectLaidAsDrawnInPlace(const std::vector<QColor>& colours, InPlace inPlace, Apart apart) {
  struct Case {
    double scale, dx, dy;  // the painter's transform: a scale, then a move in device pixels
    QPointF text;          // the label's baseline start, logical pixels
    int colour;            // light (0) or dark (1)
    QImage::Format format;
    bool antialias;
  };
  const Case cases[] = {
      {1, 0, 0, {10, 30}, 0, QImage::Format_RGB32, true},
      {1, 7, 33, {10.37, 29.81}, 1, QImage::Format_RGB32, true},
      {2, 14, 66, {10.37, 29.81}, 0, QImage::Format_RGB32, true},
      {2, 0, 0, {3.5, 25.25}, 1, QImage::Format_ARGB32_Premultiplied, true},
      {1.5, 3, 5, {12.1, 28.6}, 0, QImage::Format_ARGB32_Premultiplied, true},
      {1, 7, 33, {10.37, 29.81}, 0, QImage::Format_RGB32, false},
  };
  QFont font = QApplication::font();
  font.setBold(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " at " << c.text.x() << ", " << c.text.y());
    const QColor colour = colours[static_cast<std::size_t>(c.colour)];
    QImage background(QSize(200, 80) * c.scale + QSize(c.dx, c.dy), c.format);
    for (int y = 0; y < background.height(); ++y)
      for (int x = 0; x < background.width(); ++x)
        background.setPixel(x, y, qRgb(x * 255 / background.width(), y * 255 / background.height(), (x + y) % 256));
    QPainterPath text;
    text.addText(c.text, font, "Reykjavík, Wellington");
    const auto painted = [&](auto draw) {
      QImage image = background;
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, c.antialias);
      p.setTransform(QTransform::fromScale(c.scale, c.scale) * QTransform::fromTranslate(c.dx, c.dy));
      draw(p);
      return image;
    };
    const QImage drawn = painted([&](QPainter& p) { inPlace(p, text, colour); });
    const QImage laid =
        painted([&](QPainter& p) { DrawLabelHalo(p, apart(text, colour, p.combinedTransform(), c.antialias)); });
    EXPECT_NE(drawn, background);
    EXPECT_EQ(laid, drawn);
  }
}

// A halo rasterised apart and laid on a picture leaves the pixels the pen
// leaves drawn in place.
TEST(LabelHalo, LaidOnAPictureItIsThePenDrawnInPlace) {
  ExpectLaidAsDrawnInPlace(
      {QColor(255, 255, 255, 200), QColor(0, 0, 0, 200)},
      [](QPainter& p, const QPainterPath& text, QColor colour) {
        p.setPen(QPen(colour, kLabelHaloPen));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
      },
      RasteriseLabelHalo);
}

// So does the label's text, white or black, over its halo.
TEST(LabelHalo, ItsTextLaidOnAPictureIsTheFillDrawnInPlace) {
  ExpectLaidAsDrawnInPlace(
      {QColor(Qt::white), QColor(Qt::black)},
      [](QPainter& p, const QPainterPath& text, QColor colour) { p.fillPath(text, colour); }, RasteriseLabelText);
}

// A globe that only grows or shrinks in height, by an even number of pixels,
// moves its kept frame instead of drawing it again, and the frame moved is
// the frame drawn anew; an odd change, or one of the width, draws it again.
TEST(GlobeWidget, AKeptFrameFollowsAChangeOfHeightOnly) {
  std::string error;
  auto land = SharedGlobeLayer(std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data/TGWorld_Green.lyr",
                               error);
  ASSERT_TRUE(land) << error;
  QWidget window;
  window.resize(260, 300);
  const auto globeIn = [&window, &land](bool keep) {
    auto* globe = new GlobeWidget(&window);
    globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
    globe->SetGraticule(true);
    globe->SetSubSolarPoint(MakeGeoPoint(-23, 40));
    globe->SetView({GlobeProjectionKind::kOrthographic, 51.5, -0.1, 1});
    globe->SetMarkers({GlobeMarker{51.5, -0.1, "London", Qt::white, {150, 10}}});
    globe->SetKeepFrame(keep);
    return globe;
  };
  GlobeWidget* kept = globeIn(true);
  GlobeWidget* fresh = globeIn(false);
  const auto paint = [&window](GlobeWidget* shown, GlobeWidget* hidden, QSize size) {
    hidden->hide();
    shown->show();
    shown->setGeometry(QRect(QPoint(6, 8), size));
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image);
    return image;
  };
  struct Case {
    QSize size;
    int framesDrawn;
  };
  const Case cases[] = {{{212, 257}, 1}, {{212, 231}, 1}, {{212, 275}, 1}, {{212, 250}, 2}, {{200, 250}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.width() << " x " << c.size.height());
    const QImage expected = paint(fresh, kept, c.size);
    EXPECT_EQ(paint(kept, fresh, c.size), expected);
    EXPECT_EQ(kept->FramesDrawn(), c.framesDrawn);
  }
}

// A globe of the frame tests: land, `borders`, the lines, a marker and a
// kept frame, its day and night from `surface` where given, worked out when
// shown where `prepare`.
GlobeWidget* FrameTestGlobe(QWidget& window, const auto& land, const auto& borders, const GlobeLayerStyle& bordersStyle,
                            const GlobeWidget::SurfacePainter* surface, const GlobeView& view, bool prepare) {
  auto* globe = new GlobeWidget(&window);
  globe->setGeometry(7, 33, 251, 141);
  globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
  globe->AddLayer(borders, bordersStyle);
  if (surface) globe->SetSurfacePainter(*surface, [surface] { return *surface; });
  globe->SetGraticule(true);
  globe->SetView(view);
  globe->SetSubSolarPoint(MakeGeoPoint(-23, 40));
  globe->SetMarkers({GlobeMarker{25.3, 55.3, "Dubai", Qt::red, {200, 20}}});
  globe->SetKeepFrame(true);
  globe->SetPrepareWhenShown(prepare);
  return globe;
}

// A globe that works out its frame's lines and outlines on a helper when it
// is shown draws to the last pixel the frame worked out in place: on a close
// and a whole globe and on the map, at 100 % and 200 %, and when the view or
// the size changed between the show and the paint.
TEST(GlobeWidget, AFrameWorkedOutWhenShownIsTheFrameWorkedOutInPlace) {
  const std::filesystem::path data = std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data";
  std::string error;
  auto land = SharedGlobeLayer(data / "TGWorld_Green.lyr", error);
  ASSERT_TRUE(land) << error;
  auto borders = SharedGlobeLayer(data / "TGStates_Green.lyr", error);
  ASSERT_TRUE(borders) << error;
  enum class Change { kNone, kTurned, kResized };
  struct Case {
    GlobeView view;
    Change change;
    double scale;
  };
  const GlobeView close{GlobeProjectionKind::kOrthographic, 25.3, 55.3, 9};
  const GlobeView whole{GlobeProjectionKind::kOrthographic, -41.3, 174.8, 0.95};
  const GlobeView map{GlobeProjectionKind::kEquirectangular, 0, 20, 1.4};
  const Case cases[] = {{close, Change::kNone, 1}, {close, Change::kNone, 2},   {whole, Change::kNone, 1},
                        {whole, Change::kNone, 2}, {map, Change::kNone, 1},     {map, Change::kNone, 2},
                        {close, Change::kTurned, 1}, {map, Change::kResized, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "view " << c.view.centreLatitude << ", " << c.view.centreLongitude << " x"
                                      << c.view.zoom << ", change " << static_cast<int>(c.change) << ", scale "
                                      << c.scale);
    QWidget window;
    window.resize(300, 220);
    const auto globeIn = [&](bool prepare) {
      return FrameTestGlobe(window, land, borders, {QPen(QColor(30, 70, 30), 0), Qt::NoBrush, 2, false}, nullptr,
                            c.view, prepare);
    };
    GlobeWidget* prepared = globeIn(true);
    GlobeWidget* inPlace = globeIn(false);
    inPlace->hide();
    window.show();  // the prepared globe's helper starts
    for (GlobeWidget* globe : {prepared, inPlace}) {
      if (c.change == Change::kTurned) {
        GlobeView v = globe->View();
        v.centreLongitude += 3;
        globe->SetView(v);
      } else if (c.change == Change::kResized) {
        globe->resize(240, 150);
      }
    }
    const auto paint = [&window, &c] {
      QImage image(window.size() * c.scale, QImage::Format_RGB32);
      image.setDevicePixelRatio(c.scale);
      image.fill(Qt::white);
      window.render(&image);
      return image;
    };
    const QImage fromHelper = paint();
    prepared->hide();
    inPlace->show();
    EXPECT_EQ(fromHelper, paint());
  }
}

// A globe shown with a kept frame has a helper draw what lies under the day
// and night shading (the sea and land, the lines, or a surface painter's
// picture given ahead) and its paint lays that picture: the frame is the
// frame drawn in place to the last pixel, on the close and the whole globe
// and on the map; a change after the show draws in place again.
TEST(GlobeWidget, WhatAHelperDrewUnderTheShadingIsTheFrameDrawnInPlace) {
  const std::filesystem::path data = std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data";
  std::string error;
  auto land = SharedGlobeLayer(data / "TGWorld_Green.lyr", error);
  ASSERT_TRUE(land) << error;
  auto borders = SharedGlobeLayer(data / "TGStates_Green.lyr", error);
  ASSERT_TRUE(borders) << error;
  // Day and night in bands, clear off the Earth, as a page might blend them.
  const GlobeWidget::SurfacePainter bands = [](const GlobeProjection& pixels, QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        double lat = 0, lon = 0;
        if (!pixels.Unproject({x + 0.5, y + 0.5}, lat, lon)) continue;
        const int shade = static_cast<int>(lon + 180) % 90;
        picture.setPixel(x, y, qRgb(40 + shade, 90, 200 - shade));
      }
  };
  struct Case {
    const char* name;
    GlobeView view;
    bool surface;
    bool changedAfterShow;
    int laid;
  };
  const GlobeView close{GlobeProjectionKind::kOrthographic, 25.3, 55.3, 9};
  const GlobeView whole{GlobeProjectionKind::kOrthographic, -41.3, 174.8, 0.95};
  const GlobeView map{GlobeProjectionKind::kEquirectangular, 0, 20, 1.4};
  const Case cases[] = {
      {"close globe", close, false, false, 1},       {"whole globe", whole, false, false, 1},
      {"map", map, false, false, 1},                 {"whole globe, surface", whole, true, false, 1},
      {"map, surface", map, true, false, 1},         {"map, changed after the show", map, false, true, 0},
      {"whole globe, surface changed", whole, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(300, 220);
    const auto globeIn = [&](bool prepare) {
      return FrameTestGlobe(window, land, borders, {QPen(QColor(255, 255, 255, 70), 0), Qt::NoBrush, 2, false},
                            c.surface ? &bands : nullptr, c.view, prepare);
    };
    GlobeWidget* prepared = globeIn(true);
    GlobeWidget* inPlace = globeIn(false);
    // The window drew before, as a window does before one of its pages is shown.
    prepared->hide();
    inPlace->hide();
    window.show();
    QApplication::processEvents();
    prepared->show();  // its helper starts
    if (c.changedAfterShow) {
      GlobeColours colours = prepared->Colours();
      colours.surface = QColor(0, 0, 160);
      for (GlobeWidget* globe : {prepared, inPlace}) globe->SetColours(colours);
    }
    const auto paint = [&window] { return testing::WindowPicture(window); };
    const QImage fromHelper = paint();
    EXPECT_EQ(prepared->UndersLaid(), c.laid);
    prepared->hide();
    inPlace->show();
    EXPECT_EQ(fromHelper, paint());
    EXPECT_EQ(inPlace->UndersLaid(), 0);
  }
}

// A globe that keeps its frame lets go of the layer copies it drew once the
// frame stands, and reads them again for its next frame, which is the frame
// a globe holding them draws; a globe without a kept frame holds them.
TEST(GlobeWidget, AKeptFrameLetsGoOfTheLayersItDrew) {
  testing::TempDir dir;
  const std::filesystem::path shipped =
      std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data/TGWorld_Green.lyr";
  std::string text;
  {
    std::ifstream in(shipped, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto file = dir.Write("Land.lyr", text);
  GlobeLayer whole;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, whole, error)) << error;
  ASSERT_TRUE(WritePreparedGlobeLayer(PreparedLayerPath(file), whole, text));
  const auto copies = SharedGlobeLayerCopies(file, error);
  ASSERT_TRUE(copies) << error;
  QWidget window;
  window.resize(260, 240);
  const auto globeIn = [&](bool keep) {
    auto* globe = new GlobeWidget(&window);
    globe->setGeometry(5, 5, 250, 230);
    globe->AddLayer(copies, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
    globe->SetView({GlobeProjectionKind::kOrthographic, 51.5, -0.1, 1});
    globe->SetKeepFrame(keep);
    return globe;
  };
  GlobeWidget* kept = globeIn(true);
  GlobeWidget* holding = globeIn(false);
  const auto paint = [&window](GlobeWidget* shown, GlobeWidget* hidden) {
    if (hidden) hidden->hide();
    shown->show();
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image);
    QApplication::processEvents();  // a kept frame lets go of its layers just after the paint
    return image;
  };
  // At this size the globe draws the copy thinned to 0.15 degrees.
  const auto drawnCopyHeld = [&copies] { return copies->Thinned(1).use_count() > 1; };
  const QImage heldFrame = paint(holding, kept);
  EXPECT_TRUE(drawnCopyHeld());
  delete holding;
  EXPECT_FALSE(drawnCopyHeld());
  EXPECT_EQ(paint(kept, nullptr), heldFrame);
  EXPECT_EQ(kept->FramesDrawn(), 1);
  EXPECT_FALSE(drawnCopyHeld());
  GlobeView turned = kept->View();
  turned.centreLongitude += 30;
  kept->SetView(turned);
  auto* fresh = globeIn(false);
  fresh->SetView(turned);
  const QImage expected = paint(fresh, kept);
  EXPECT_EQ(paint(kept, fresh), expected);
  EXPECT_EQ(kept->FramesDrawn(), 2);
}

// A globe drawn after the first paint shows only its background in that
// paint; its preparation then runs once, and the next paint is the globe.
TEST(GlobeWidget, DrawnAfterTheFirstPaintItShowsTheBackgroundFirst) {
  const auto paint = [](GlobeWidget& globe) {
    QImage image(globe.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    globe.render(&image);
    return image;
  };
  GlobeWidget plain, later;
  for (GlobeWidget* g : {&plain, &later}) {
    g->resize(120, 90);
    g->SetGraticule(true);
  }
  int prepared = 0;
  later.DrawAfterFirstPaint([&prepared] { ++prepared; });
  QImage background(later.size(), QImage::Format_RGB32);
  background.fill(later.Colours().background);
  EXPECT_EQ(paint(later), background);
  EXPECT_EQ(paint(later), background);
  EXPECT_EQ(prepared, 0);
  QApplication::processEvents();
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(paint(later), paint(plain));
  QApplication::processEvents();
  EXPECT_EQ(prepared, 1);
}

const QColor kLand(70, 160, 70), kSea(0, 0, 255);

QImage RenderLand(const std::shared_ptr<const GlobeLayer>& land, const GlobeView& view, QSize size) {
  GlobeWidget globe;
  globe.resize(size);
  globe.AddLayer(land, {Qt::NoPen, QBrush(kLand), 2, false});
  globe.SetColours({kSea, QColor(Qt::black), QColor(192, 192, 192), QColor(0, 0, 32, 140)});
  globe.SetView(view);
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  globe.Render(painter);
  return image;
}

struct Coverage {
  double land = 0;      // share of the disc drawn as land
  double agreeing = 0;  // share of the disc whose colour the flat map gives its place too
};

// The globe seen from (latitude, longitude), measured against the flat map
// of the same layer, whose drawing does not share the globe's outline code.
Coverage GlobeCoverage(const std::shared_ptr<const GlobeLayer>& land, const QImage& map, double latitude,
                       double longitude) {
  GlobeView view;
  view.centreLatitude = latitude;
  view.centreLongitude = longitude;
  const QSize size(240, 240);
  const QImage globe = RenderLand(land, view, size);
  const GlobeProjection projection(view, size.width(), size.height());
  int disc = 0, landPixels = 0, agreeing = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QRgb c = globe.pixel(x, y);
      double lat = 0, lon = 0;
      if ((c != kLand.rgb() && c != kSea.rgb()) || !projection.Unproject({x + 0.5, y + 0.5}, lat, lon)) continue;
      ++disc;
      landPixels += c == kLand.rgb();
      const int mx = std::clamp(static_cast<int>((lon + 180) / 360 * map.width()), 0, map.width() - 1);
      const int my = std::clamp(static_cast<int>((90 - lat) / 180 * map.height()), 0, map.height() - 1);
      agreeing += (map.pixel(mx, my) == kLand.rgb()) == (c == kLand.rgb());
    }
  return {static_cast<double>(landPixels) / disc, static_cast<double>(agreeing) / disc};
}

// Near the date line as anywhere the globe shows the land the map shows, and
// a view 1° away shows about the same share of it. Seen from New Zealand or
// Fiji the point behind the globe lies on land (in Spain, in Mali), the case
// in which the land's outline must be turned inside out.
TEST(GlobeWidget, ShowsTheMapsLandFromEveryLongitude) {
  auto land = std::make_shared<GlobeLayer>();
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(std::filesystem::path(ORBISAL_SOURCE_DIR) / "data/program/Data/TGWorld_Green.lyr",
                             *land, error))
      << error;
  GlobeView whole;
  whole.kind = GlobeProjectionKind::kEquirectangular;
  const QImage map = RenderLand(land, whole, QSize(1440, 720));
  struct Case {
    double latitude, longitude;
  };
  for (const Case c : {Case{0, -180}, {0, -179.5}, {0, 0}, {0, 174.8}, {0, 180}, {-41.29, 174.78}, {-41.29, 180},
                       {-41.29, -180}, {-18.14, 178.44}, {-31.95, 115.86}, {-23.55, -46.63}, {60, 0}, {-75, 0}}) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.latitude << ", " << c.longitude);
    const Coverage here = GlobeCoverage(land, map, c.latitude, c.longitude);
    const Coverage beside = GlobeCoverage(land, map, c.latitude, c.longitude - 1);
    EXPECT_GT(here.agreeing, 0.97);
    EXPECT_NEAR(here.land, beside.land, 0.03);
  }
}

}  // namespace
}  // namespace orbisal
