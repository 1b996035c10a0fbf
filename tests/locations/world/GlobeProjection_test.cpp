#include "locations/world/GlobeProjection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

#include "support/TempDir.h"

namespace orbisal {
namespace {

TEST(GlobeProjection, OrthographicCentreEdgeAndFarSide) {
  GlobeView v;
  v.centreLatitude = 51.5;
  v.centreLongitude = -0.12;
  const GlobeProjection p(v, 400, 300);
  ScreenPoint s;
  ASSERT_TRUE(p.Project(MakeGeoPoint(51.5, -0.12), s));
  EXPECT_NEAR(s.x, 200, 1e-9);
  EXPECT_NEAR(s.y, 150, 1e-9);
  // East is to the right, north is up.
  ASSERT_TRUE(p.Project(MakeGeoPoint(51.5, 10), s));
  EXPECT_GT(s.x, 200);
  ASSERT_TRUE(p.Project(MakeGeoPoint(60, -0.12), s));
  EXPECT_LT(s.y, 150);
  // The antipode is out of sight.
  EXPECT_FALSE(p.Project(MakeGeoPoint(-51.5, 179.88), s));
  // 90° away lies on the edge: the radius is half the smaller side.
  EXPECT_TRUE(p.Project(MakeGeoPoint(-38.5, -0.12), s));
  EXPECT_NEAR(s.y, 150 + 150, 1e-6);
}

TEST(GlobeProjection, ScreenToPlaceAndBackInBothViews) {
  for (GlobeProjectionKind kind : {GlobeProjectionKind::kOrthographic, GlobeProjectionKind::kEquirectangular}) {
    GlobeView v;
    v.kind = kind;
    v.centreLatitude = 0;
    v.centreLongitude = 150;
    v.zoom = 1.5;
    const GlobeProjection p(v, 600, 400);
    for (const auto& [lat, lon] : {std::pair{10.0, 160.0}, {-35.0, 120.0}, {0.0, -170.0}}) {
      ScreenPoint s;
      ASSERT_TRUE(p.Project(MakeGeoPoint(lat, lon), s));
      double backLat = 0, backLon = 0;
      ASSERT_TRUE(p.Unproject(s, backLat, backLon));
      EXPECT_NEAR(backLat, lat, 1e-6);
      EXPECT_NEAR(backLon, lon, 1e-6) << "across the date line too";
    }
    double lat = 0, lon = 0;
    EXPECT_FALSE(p.Unproject({-5000, 0}, lat, lon));
  }
}

TEST(GlobeProjection, DragMovesTheSurfaceWithThePointer) {
  GlobeView v;
  v.centreLongitude = 179;
  const GlobeProjection p(v, 300, 300);
  // Pulling to the left brings the east into view, across the date line: a
  // pixel at the centre of a globe of radius 150 spans 1/150 radian.
  const GlobeView moved = p.Dragged(-30, 0);
  EXPECT_NEAR(moved.centreLongitude, 179 + 30 / (150 * std::numbers::pi / 180) - 360, 1e-9);
  GlobeView map;
  map.kind = GlobeProjectionKind::kEquirectangular;
  map.centreLatitude = 80;  // the whole map fits: no band left empty
  EXPECT_EQ(GlobeProjection(map, 360, 180).view().centreLatitude, 0);
}

TEST(GlobeLayer, ReadsObjectsAndHoles) {
  testing::TempDir dir;
  const auto file = dir.Write("Land.lyr",
                              "ORBISAL LAYER 1\r\nTITLE World\r\nKIND POLYGON\r\nOBJECTS 2\r\n"
                              "OBJECT 3 Land\r\n0 0\r\n10 0\r\n0 10\r\nHOLE 3\r\n1 1\r\n2 1\r\n1 2\r\n"
                              "OBJECT 3 Island\r\n-5 170\r\n-6 171\r\n-5 172\r\n");
  GlobeLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, layer, error)) << error;
  EXPECT_EQ(layer.kind, GlobeLayerKind::kPolygon);
  ASSERT_EQ(layer.objects.size(), 2u);
  EXPECT_EQ(layer.objects[0].holes.size(), 1u);
  EXPECT_EQ(layer.objects[1].title, "Island");
  EXPECT_NEAR(layer.objects[1].points[2].longitude, 172, 1e-12);
}

// Two globes asking for the same file share one reading of it; once no view
// holds it any more, the next asks read the file as it is then.
TEST(GlobeLayer, SharedLayerIsReadOnceWhileHeld) {
  testing::TempDir dir;
  const char* const kOne = "ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 1\nOBJECT 2 a\n0 0\n1 1\n";
  const auto file = dir.Write("Borders.lyr", kOne);
  std::string error;
  auto first = SharedGlobeLayer(file, error);
  ASSERT_TRUE(first) << error;
  dir.Write("Borders.lyr", "ORBISAL LAYER 1\nTITLE changed\nKIND LINE\nOBJECTS 0\n");
  auto second = SharedGlobeLayer(dir.path() / "." / "Borders.lyr", error);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->title, "t");
  first.reset();
  second.reset();
  const auto again = SharedGlobeLayer(file, error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->title, "changed");
  EXPECT_FALSE(SharedGlobeLayer(dir.path() / "missing.lyr", error));
  EXPECT_NE(error.find("missing.lyr"), std::string::npos);
}

// The prepared copy holds the layer exactly as the text reads (every bit of
// every point), and stands only for the text it was made from.
TEST(GlobeLayer, PreparedCopyEqualsTheTextAndFollowsIt) {
  const std::string kText =
      "ORBISAL LAYER 1\nTITLE World\nKIND POLYGON\nOBJECTS 2\n"
      "OBJECT 3 Land\n0.1 0.2\n10.33 -0.7\n0 10\nHOLE 3\n1 1\n2 1\n1 2\n"
      "OBJECT 3 Island\n-5 170\n-6 171.123456789\n-5 -180\n";
  testing::TempDir dir;
  const auto file = dir.Write("Land.lyr", kText);
  GlobeLayer text, prepared;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, text, error)) << error;
  const auto copy = PreparedLayerPath(file);
  EXPECT_EQ(copy.filename(), "Land.lyr.points");
  ASSERT_TRUE(WritePreparedGlobeLayer(copy, text, kText));
  ASSERT_TRUE(ReadPreparedGlobeLayer(copy, kText, prepared));
  EXPECT_TRUE(prepared == text);

  // Another text of the same length, or a damaged copy, is not taken.
  std::string other = kText;
  other[other.find("0.2")] = '5';
  EXPECT_FALSE(ReadPreparedGlobeLayer(copy, other, prepared));
  EXPECT_TRUE(prepared.objects.empty());
  std::string bytes;
  {
    std::ifstream in(copy, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (const std::size_t cut : {std::size_t{0}, std::size_t{20}, bytes.size() / 2, bytes.size() - 1}) {
    dir.Write("Cut.points", bytes.substr(0, cut));
    EXPECT_FALSE(ReadPreparedGlobeLayer(dir.path() / "Cut.points", kText, prepared)) << cut;
  }
  dir.Write("Long.points", bytes + "x");
  EXPECT_FALSE(ReadPreparedGlobeLayer(dir.path() / "Long.points", kText, prepared));
  EXPECT_FALSE(ReadPreparedGlobeLayer(dir.path() / "missing.points", kText, prepared));
}

// The shared layer takes the prepared copy of its text, and reads the text
// itself once the user changed it.
TEST(GlobeLayer, SharedLayerTakesTheCopyOfItsTextOnly) {
  const std::string kText = "ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 1\nOBJECT 2 a\n0 0\n1 1\n";
  testing::TempDir dir;
  const auto file = dir.Write("Rivers.lyr", kText);
  GlobeLayer marked;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, marked, error)) << error;
  marked.title = "from the copy";
  ASSERT_TRUE(WritePreparedGlobeLayer(PreparedLayerPath(file), marked, kText));
  {
    const auto layer = SharedGlobeLayer(file, error);
    ASSERT_TRUE(layer) << error;
    EXPECT_EQ(layer->title, "from the copy");
  }
  dir.Write("Rivers.lyr", "ORBISAL LAYER 1\nTITLE edited\nKIND LINE\nOBJECTS 0\n");
  const auto layer = SharedGlobeLayer(file, error);
  ASSERT_TRUE(layer) << error;
  EXPECT_EQ(layer->title, "edited");
}

// A coastline of points a hundredth of a degree apart, with an islet that
// the coarser copies drop: a text each thinned copy cuts differently.
std::string FineCoastText() {
  std::string text = "ORBISAL LAYER 1\nTITLE Coast\nKIND POLYGON\nOBJECTS 2\nOBJECT 301 Coast\n";
  for (int i = 0; i <= 300; ++i) text += std::to_string(i * 0.01) + " " + std::to_string(i * 0.003) + "\n";
  text += "OBJECT 3 Islet\n10 10\n10.1 10\n10 10.1\n";
  return text;
}

// The prepared file holds each thinned copy a view may draw, every bit as
// thinning the text's layer makes it.
TEST(GlobeLayer, PreparedFileHoldsEveryThinnedCopy) {
  const std::string text = FineCoastText();
  testing::TempDir dir;
  const auto file = dir.Write("Coast.lyr", text);
  GlobeLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, layer, error)) << error;
  ASSERT_TRUE(WritePreparedGlobeLayer(PreparedLayerPath(file), layer, text));
  std::size_t finer = layer.objects[0].points.size();
  for (std::size_t level = 0; level < std::size(kThinnedLayerTolerances); ++level) {
    SCOPED_TRACE(kThinnedLayerTolerances[level]);
    GlobeLayer copy;
    ASSERT_TRUE(ReadPreparedGlobeLayer(PreparedLayerPath(file), text, copy, level));
    EXPECT_TRUE(copy == ThinnedLayer(layer, kThinnedLayerTolerances[level]));
    ASSERT_FALSE(copy.objects.empty());
    EXPECT_LT(copy.objects[0].points.size(), finer);
    finer = copy.objects[0].points.size();
  }
  GlobeLayer none;
  EXPECT_FALSE(ReadPreparedGlobeLayer(PreparedLayerPath(file), text, none, std::size(kThinnedLayerTolerances)));
}

// A layer's copies are read one by one as views ask, each held while a view
// holds it and read again after; should the prepared file be damaged in the
// meantime, the text stands in for it and the views still get their copies.
TEST(GlobeLayer, SharedCopiesAreReadAsAskedAndHeldWhileHeld) {
  const std::string text = FineCoastText();
  testing::TempDir dir;
  const auto file = dir.Write("Coast.lyr", text);
  GlobeLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGlobeLayer(file, layer, error)) << error;
  ASSERT_TRUE(WritePreparedGlobeLayer(PreparedLayerPath(file), layer, text));
  const auto copies = SharedGlobeLayerCopies(file, error);
  ASSERT_TRUE(copies) << error;
  EXPECT_EQ(copies->title(), "Coast");
  EXPECT_EQ(copies->kind(), GlobeLayerKind::kPolygon);
  auto coarse = copies->Thinned(2);
  EXPECT_TRUE(*coarse == ThinnedLayer(layer, kThinnedLayerTolerances[2]));
  EXPECT_EQ(copies->Thinned(2), coarse);
  const std::weak_ptr<const GlobeLayer> held = coarse;
  coarse.reset();
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(copies->Whole().use_count(), 1);  // read for this ask alone

  dir.Write("Coast.lyr.points", "damaged");
  EXPECT_TRUE(*copies->Thinned(1) == ThinnedLayer(layer, kThinnedLayerTolerances[1]));
  EXPECT_TRUE(*copies->Whole() == layer);
}

TEST(GlobeLayer, DamagedFilesSayWhere) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 2\nOBJECT 2 a\n0 0\n1 1\n", "fewer objects"},
      {"ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 1\nOBJECT 3 a\n0 0\n1 1\n", "ends inside"},
      {"ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 1\nOBJECT 1 a\n95 0\n", "line 6"},
      {"ORBISAL LAYER 1\nTITLE t\nKIND LINE\nOBJECTS 1\nOBJECT 1 a\n0 0\nHOLE 1\n0 0\n", "only a polygon"},
      {"ORBISAL LAYER 1\nTITLE t\nKIND AREA\n", "unknown kind"},
      {"GIF89a", "not a layer file"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    GlobeLayer layer;
    std::string error;
    EXPECT_FALSE(ReadGlobeLayer(dir.Write("bad.lyr", c.text), layer, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(layer.objects.empty());
  }
}

TEST(GlobeLayer, ThinningDropsCloseRepeatsAndTinyRings) {
  GlobeLayer layer;
  layer.kind = GlobeLayerKind::kPolygon;
  GlobeObject big{"big", {}, {}};
  for (int i = 0; i <= 100; ++i) big.points.push_back(MakeGeoPoint(i * 0.01, 0));
  big.points.push_back(MakeGeoPoint(1, 1));
  GlobeObject tiny{"tiny", {MakeGeoPoint(0, 50), MakeGeoPoint(0.01, 50), MakeGeoPoint(0, 50.01)}, {}};
  layer.objects = {big, tiny};
  const GlobeLayer thin = ThinnedLayer(layer, 0.1);
  ASSERT_EQ(thin.objects.size(), 1u);
  EXPECT_LT(thin.objects[0].points.size(), 15u);
  EXPECT_NEAR(thin.objects[0].points.back().longitude, 1, 1e-12);
}

std::vector<GeoPoint> Ring(std::initializer_list<std::pair<double, double>> points) {
  std::vector<GeoPoint> ring;
  for (const auto& [lat, lon] : points) ring.push_back(MakeGeoPoint(lat, lon));
  return ring;
}

TEST(GlobeLayer, RingContainsAcrossTheDateLineAndRoundThePoles) {
  const auto square = Ring({{10, 10}, {10, 20}, {20, 20}, {20, 10}});
  // Across the date line, as the shipped layers cut it: points at 180° and
  // at -180° on the same meridian, one edge along it.
  const auto dateLine = Ring({{-25, 170}, {-25, 180}, {-20, -180}, {-20, -170}, {-10, -170}, {-10, -180},
                              {-15, 180}, {-10, 170}});
  const auto southCap = Ring({{-70, -180}, {-65, -90}, {-72, 0}, {-68, 90}, {-70, 180}});
  const auto northCap = Ring({{80, -180}, {80, -60}, {75, 60}, {80, 180}});
  struct Case {
    const char* name;
    const std::vector<GeoPoint>& ring;
    double latitude, longitude;
    bool inside;
  };
  const Case cases[] = {
      {"square, inside", square, 15, 15, true},
      {"square, east of it", square, 15, 25, false},
      {"square, north of it", square, 25, 15, false},
      {"date line, west of it", dateLine, -15, 175, true},
      {"date line, east of it", dateLine, -15, -175, true},
      {"date line, on it", dateLine, -18, 180, true},
      {"date line, south of the east part", dateLine, -22, -175, false},
      {"date line, on it as -180", dateLine, -18, -180, true},
      {"date line, north of it on the meridian", dateLine, 30, 180, false},
      {"date line, far side", dateLine, -15, 0, false},
      {"south cap, the pole", southCap, -89, 30, true},
      {"south cap, inside at 180", southCap, -80, 180, true},
      {"south cap, north of it", southCap, -40, 0, false},
      {"north cap, the pole side", northCap, 85, -100, true},
      {"north cap, south of it", northCap, 60, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(RingContains(c.ring, c.latitude, c.longitude), c.inside) << c.name;
}

}  // namespace
}  // namespace orbisal
