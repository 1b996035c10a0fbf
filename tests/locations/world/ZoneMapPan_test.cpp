#include "locations/world/ZoneMapPan.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

ZoneMapPan Panel() {
  ZoneMapPan pan;
  pan.pictureWidth = 906;
  pan.pictureHeight = 358;
  pan.panelWidth = 346;
  pan.panelHeight = 278;
  pan.left = pan.homeLeft = -100;
  pan.top = pan.homeTop = -20;
  return pan;
}

// A drag steps by the distance from the press at every move; the release
// keeps the picture covering the panel.
TEST(ZoneMapPan, ADragMovesByTheDistanceFromThePressAndStaysOnThePanel) {
  struct Case {
    const char* what;
    int moveX, moveY, releaseX, releaseY;
    int left, top;
  };
  const Case cases[] = {
      // press at (200, 100); the move steps once by (-30, -10), the release once more
      {"left and up", 170, 90, 170, 90, -160, -40},
      // pulled right past the panel's edge: left ends at 0
      {"right past the edge", 330, 100, 330, 100, 0, -20},
      // far left: held where the picture's right edge meets the panel's
      {"far left", -200, 100, -200, 100, 346 - 906, -20},
      // far down past the top edge and far up past the bottom
      {"down past the top", 200, 250, 200, 250, -100, 0},
      {"up past the bottom", 200, 0, 200, 0, -100, 278 - 358},
  };
  for (const Case& c : cases) {
    ZoneMapPan pan = Panel();
    pan.Press(false, true, false, 200, 100);
    EXPECT_TRUE(pan.Move(c.moveX, c.moveY)) << c.what;
    pan.Release(c.releaseX, c.releaseY);
    EXPECT_FALSE(pan.dragging) << c.what;
    EXPECT_EQ(pan.left, c.left) << c.what;
    EXPECT_EQ(pan.top, c.top) << c.what;
  }
}

TEST(ZoneMapPan, TheRightButtonPutsThePictureBackAndNoDragWithoutTheLeft) {
  ZoneMapPan pan = Panel();
  pan.left = -500;
  pan.top = -70;
  pan.Press(true, false, true, 10, 10);
  EXPECT_EQ(pan.left, -100);
  EXPECT_EQ(pan.top, -20);
  EXPECT_FALSE(pan.dragging);
  EXPECT_FALSE(pan.Move(50, 50));
  EXPECT_EQ(pan.left, -100);
  // A press where the last drag ended: its first move only takes the point.
  pan.lastX = 120;
  pan.lastY = 60;
  pan.Press(false, true, false, 120, 60);
  EXPECT_TRUE(pan.Move(100, 60));
  EXPECT_EQ(pan.left, -100);
  EXPECT_TRUE(pan.Move(100, 60));
  EXPECT_EQ(pan.left, -120);
}

}  // namespace
}  // namespace orbisal
