#include "tools/Magnifier.h"

#include <gtest/gtest.h>

namespace orbisal::tools {
namespace {

TEST(Magnifier, TheSourceAreaAroundTheCursor) {
  const struct {
    int cx, cy, w, h, p;
    MagnifierRect source;
  } cases[] = {
      // 150 / 4 = 37.5 rounds to the even 38; 150 / 16 = 9.375 to 9.
      {800, 600, 150, 150, 1, {762, 562, 838, 638}},
      {800, 600, 150, 150, 4, {791, 591, 809, 609}},
      // 150 / 8 = 18.75 to 19; 100 / 8 = 12.5 to the even 12.
      {800, 600, 150, 100, 2, {781, 588, 819, 612}},
      // Kept on the screen with its size: top-left and bottom-right corners.
      {0, 0, 150, 150, 1, {0, 0, 76, 76}},
      {1599, 1199, 150, 150, 1, {1524, 1124, 1600, 1200}},
      {10, 1190, 150, 150, 2, {0, 1162, 38, 1200}},
  };
  for (const auto& c : cases) {
    const MagnifierRect s = MagnifierSource(c.cx, c.cy, c.w, c.h, c.p, 1600, 1200);
    EXPECT_EQ(s.left, c.source.left) << c.cx << "," << c.cy << " p" << c.p;
    EXPECT_EQ(s.top, c.source.top) << c.cx << "," << c.cy << " p" << c.p;
    EXPECT_EQ(s.right, c.source.right) << c.cx << "," << c.cy << " p" << c.p;
    EXPECT_EQ(s.bottom, c.source.bottom) << c.cx << "," << c.cy << " p" << c.p;
  }
}

TEST(Magnifier, TheCrosshairSitsOnTheCursor) {
  // At the centre of the screen the cursor is at the centre of the picture.
  const MagnifierRect centre = MagnifierSource(800, 600, 152, 152, 1, 1600, 1200);
  const CrosshairLines lines = MagnifierCrosshair(800, 600, centre, 152, 152, 1);
  EXPECT_EQ(lines.x1, 76 - 38);
  EXPECT_EQ(lines.x2, 76 + 38);
  EXPECT_EQ(lines.y1, 76);
  EXPECT_EQ(lines.x3, 76);
  EXPECT_EQ(lines.y3, 76 - 38);
  EXPECT_EQ(lines.y4, 76 + 38);
  // In the top-left corner it moves to the picture's corner.
  const MagnifierRect corner = MagnifierSource(3, 2, 150, 150, 1, 1600, 1200);
  const CrosshairLines near = MagnifierCrosshair(3, 2, corner, 150, 150, 1);
  EXPECT_EQ(near.x3, 6);
  EXPECT_EQ(near.y1, 4);
}

}  // namespace
}  // namespace orbisal::tools
