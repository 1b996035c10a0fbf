/*
 * Checks two calculations on plain numbers: which screen edge a panel lies along, and which strip
 * of the screen the free area leaves to a panel. Each test walks a table of named cases, and
 * SCOPED_TRACE puts the case's name into a failure message.
 */
#include "platform/Taskbar.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace {

using orbisal::ScreenRect;

TEST(Taskbar, EdgeOfThePanel) {
  struct Case {
    const char* name;
    // The four numbers are left, top, right and bottom, not width and height: {1232, 0, 1280, 800}
    // is a strip 48 wide.
    ScreenRect panel;
    int width, height;
    // 0 is the bottom, 1 the top, 2 the left and 3 the right; nullopt means that none is chosen.
    std::optional<int> edge;
  };
  const Case cases[] = {
      {"bottom, full width", {0, 760, 1280, 800}, 1280, 800, 0},
      {"top", {0, 0, 1280, 28}, 1280, 800, 1},
      {"top of a small screen", {0, 0, 640, 32}, 640, 480, 1},
      {"left", {0, 0, 48, 800}, 1280, 800, 2},
      {"right", {1232, 0, 1280, 800}, 1280, 800, 3},
      // A bottom strip that stops short of the right edge counts as the
      // right one when it starts in the right half, else as none.
      {"short bottom strip on the right half", {700, 760, 1200, 800}, 1280, 800, 3},
      {"short bottom strip from the left", {0, 760, 600, 800}, 1280, 800, std::nullopt},
      {"floating in the middle", {100, 300, 1000, 500}, 1280, 800, std::nullopt},
      // Halves are truncated: on 801 lines the half is 400.
      {"top strip ending at the half", {0, 0, 1280, 400}, 1280, 801, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(orbisal::TaskbarEdge(c.panel, c.width, c.height), c.edge);
  }
}

TEST(Taskbar, PanelIsTheStripOutsideTheFreeArea) {
  const ScreenRect screen{0, 0, 1280, 800};
  struct Case {
    const char* name;
    ScreenRect available;
    std::optional<ScreenRect> panel;
  };
  const Case cases[] = {
      {"no panel", screen, std::nullopt},
      {"top", {0, 28, 1280, 800}, ScreenRect{0, 0, 1280, 28}},
      {"bottom", {0, 0, 1280, 760}, ScreenRect{0, 760, 1280, 800}},
      {"left", {48, 0, 1280, 800}, ScreenRect{0, 0, 48, 800}},
      {"right", {0, 0, 1232, 800}, ScreenRect{1232, 0, 1280, 800}},
      {"top and left: the top one is taken", {48, 28, 1280, 800}, ScreenRect{0, 0, 1280, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(orbisal::PanelOutside(screen, c.available), c.panel);
  }
}

}  // namespace
