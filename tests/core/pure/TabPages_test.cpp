#include "core/pages/TabPages.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<int>>;

TEST(TabPages, PagesKeepTheirIndices) {
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::Calendar)].caption, "Calendar");
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::EventEditor)].caption, "Event Editor");
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::Pim)].caption, "PIM");
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::Julian)].sheet, "OROriginalTabSheet");
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::Sun)].background,
            orbisal::TabBackground::None);
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::Options)].colour, 0xC0DCC0u);
  EXPECT_EQ(orbisal::kTabPages[static_cast<int>(orbisal::TabPageIndex::About)].caption, "About");
}

TEST(TabPages, RowsFillInOrderAndTheSelectedRowGoesToTheBottom) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    int rowWidth;
    int selected;
    Rows expected;
  };
  const Case cases[] = {
      {"one row", {10, 10, 10}, 100, 1, {{0, 1, 2}}},
      {"selected in the last row stays", {40, 40, 40, 40, 40}, 100, 4, {{0, 1}, {2, 3}, {4}}},
      {"selected in the first row moves down", {40, 40, 40, 40, 40}, 100, 0, {{2, 3}, {4}, {0, 1}}},
      {"selected in the middle row", {40, 40, 40, 40, 40}, 100, 3, {{0, 1}, {4}, {2, 3}}},
      {"exact fit", {50, 50, 50}, 100, 2, {{0, 1}, {2}}},
      {"a tab wider than a row", {30, 150, 30}, 100, 0, {{1}, {2}, {0}}},
      {"no tabs", {}, 100, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(orbisal::TabRows(c.widths, c.rowWidth, c.selected), c.expected);
  }
}

}  // namespace
