#include "locations/gui/GlobeWidget.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orbisal
