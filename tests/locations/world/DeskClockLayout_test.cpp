#include "locations/world/DeskClockLayout.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

TEST(DeskClockLayout, Positions) {
  struct Case {
    int position;
    bool autoHide;
    int left, top;
  };
  // A 195 x 28 clock on a 1280 x 1024 screen.
  for (const Case c : {Case{0, false, 0, 0}, Case{1, false, 1086, 0}, Case{2, false, 542, 0}, Case{3, false, 542, 996},
                       Case{4, true, -1, 994}, Case{5, false, 1086, 996}}) {
    const DeskClockPlace p = PlaceDeskClock(c.position, DeskClockStyle::kSmall, 1280, 1024, 195, 28, c.autoHide, 5, 6);
    EXPECT_EQ(p.left, c.left) << c.position;
    EXPECT_EQ(p.top, c.top) << c.position;
  }
  EXPECT_TRUE(PlaceDeskClock(6, DeskClockStyle::kSmall, 1280, 1024, 195, 28, false, 5, 6).keepCurrent);
}

TEST(DeskClockLayout, TheStripStaysOnTheScreen) {
  int w = 0, h = 0;
  DeskClockSize(DeskClockStyle::kEightByOne, 40, w, h);
  ASSERT_EQ(w, 1005);
  const DeskClockPlace p = PlaceDeskClock(6, DeskClockStyle::kEightByOne, 1280, 1024, w, h, false, 600, 300);
  EXPECT_EQ(p.left, 1280 - 1005);  // its whole width on the screen
  EXPECT_EQ(p.savedX, 275);
  EXPECT_EQ(p.top, 300);
  DeskClockSize(DeskClockStyle::kSmall, 30, w, h);
  EXPECT_EQ(h, 28);
  DeskClockSize(DeskClockStyle::kSmall, 48, w, h);  // a taskbar at the side
  EXPECT_EQ(h, 28);
}

TEST(DeskClockLayout, SettingsRoundTripAndReadableDefaults) {
  testing::TempDir dir;
  const auto file = dir.Write("ZUDOVED.INI", "[Settings]\r\nClock Size: =5\r\n");
  DeskClockSettings s = ReadDeskClockSettings(file);
  EXPECT_EQ(s.style, 5);
  EXPECT_NE(s.foreground, s.background);  // not black on black
  s.position = 3;
  s.foreground = 0x00FFFF;
  s.background = 0x800000;
  s.fontName = "DejaVu Sans";
  std::string error;
  ASSERT_TRUE(WriteDeskClockSettings(file, s, error)) << error;
  const DeskClockSettings again = ReadDeskClockSettings(file);
  EXPECT_EQ(again.position, 3);
  EXPECT_EQ(again.foreground, 0x00FFFFu);
  EXPECT_EQ(again.background, 0x800000u);
  EXPECT_EQ(again.fontName, "DejaVu Sans");
}

}  // namespace
}  // namespace orbisal
