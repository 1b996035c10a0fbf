#include "core/pages/TabPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

using orbisal::kTabPageCount;
using orbisal::kTabPages;
using orbisal::TabBackground;
using orbisal::TabPageIndex;
using Rows = std::vector<std::vector<int>>;

const orbisal::TabPage& Page(TabPageIndex index) { return kTabPages[static_cast<int>(index)]; }

TEST(TabPages, EveryPageHasASheetAndACaptionOfItsOwn) {
  static_assert(std::size(kTabPages) == kTabPageCount);
  std::set<std::string_view> sheets, captions;
  for (const orbisal::TabPage& page : kTabPages) {
    EXPECT_FALSE(page.caption.empty()) << page.sheet;
    EXPECT_NE(page.sheet.find("TabSheet"), std::string_view::npos) << page.sheet;
    EXPECT_TRUE(sheets.insert(page.sheet).second) << "sheet twice: " << page.sheet;
    EXPECT_TRUE(captions.insert(page.caption).second) << "caption twice: " << page.caption;
  }
}

TEST(TabPages, NamedIndicesAreDistinctAndNameEveryPage) {
  const TabPageIndex named[] = {
      TabPageIndex::Calendar, TabPageIndex::MoonPhases, TabPageIndex::Events,  TabPageIndex::Astronomy,
      TabPageIndex::OnThisDay, TabPageIndex::Location,  TabPageIndex::Sundial, TabPageIndex::Clocks,
      TabPageIndex::Convert,  TabPageIndex::Reports,    TabPageIndex::EventEditor, TabPageIndex::Pim,
      TabPageIndex::Julian,   TabPageIndex::Rss,        TabPageIndex::Planets, TabPageIndex::Weather,
      TabPageIndex::Sun,      TabPageIndex::Moon,       TabPageIndex::Options, TabPageIndex::Nature,
      TabPageIndex::Help,     TabPageIndex::About,
  };
  std::set<int> indices;
  for (TabPageIndex index : named) indices.insert(static_cast<int>(index));
  ASSERT_EQ(indices.size(), std::size(named)) << "two names share an index";
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), kTabPageCount - 1);
  EXPECT_EQ(static_cast<int>(indices.size()), kTabPageCount);
  // The pages other subsystems open by name are where they look for them.
  EXPECT_EQ(Page(TabPageIndex::Julian).sheet, "OROriginalTabSheet");
  EXPECT_EQ(Page(TabPageIndex::Location).caption, "Location");
  EXPECT_EQ(Page(TabPageIndex::EventEditor).caption, "Event Editor");
}

TEST(TabPages, EveryPageIsReachableFromTheKeyboardAndTheStrip) {
  for (int delta : {1, -1}) {
    SCOPED_TRACE(delta);
    std::set<int> seen;
    int page = 0;
    for (int step = 0; step < kTabPageCount; ++step) {
      seen.insert(page);
      page = orbisal::NeighbourTab(page, delta, kTabPageCount);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kTabPageCount);
    EXPECT_EQ(page, 0) << "a full round comes back to the start";
  }
  // Whichever tab is chosen, the strip's rows hold every tab exactly once.
  std::vector<int> widths;
  for (const orbisal::TabPage& page : kTabPages) widths.push_back(static_cast<int>(page.caption.size()) * 7 + 28);
  for (int selected = 0; selected < kTabPageCount; ++selected) {
    std::vector<int> all;
    for (const auto& row : orbisal::TabRows(widths, 576, selected)) all.insert(all.end(), row.begin(), row.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(static_cast<int>(all.size()), kTabPageCount) << selected;
    for (int i = 0; i < kTabPageCount; ++i) EXPECT_EQ(all[i], i) << selected;
  }
}

TEST(TabPages, NeighbourGoesRoundAtBothEnds) {
  struct Case {
    int current, delta, count, expected;
  };
  const Case cases[] = {
      {0, 1, 22, 1}, {20, 1, 22, 21}, {21, 1, 22, 0}, {0, -1, 22, 21}, {5, -1, 22, 4}, {0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(orbisal::NeighbourTab(c.current, c.delta, c.count), c.expected)
        << c.current << " " << c.delta << " of " << c.count;
  }
}

TEST(TabPages, PagesPaintTheColoursTheyShow) {
  // Black for the sky and weather pages, light green Options, white Nature;
  // the Sun page draws every pixel itself; every other page keeps the
  // desktop's window colour.
  struct Coloured {
    TabPageIndex page;
    TabBackground background;
    std::uint32_t colour;  // 0x00BBGGRR
  };
  const Coloured coloured[] = {
      {TabPageIndex::MoonPhases, TabBackground::Colour, 0x000000},
      {TabPageIndex::Events, TabBackground::Colour, 0x000000},
      {TabPageIndex::Astronomy, TabBackground::Colour, 0x000000},
      {TabPageIndex::Planets, TabBackground::Colour, 0x000000},
      {TabPageIndex::Weather, TabBackground::Colour, 0x000000},
      {TabPageIndex::Options, TabBackground::Colour, 0xC0DCC0},
      {TabPageIndex::Nature, TabBackground::Colour, 0xFFFFFF},
      {TabPageIndex::Sun, TabBackground::None, 0},
  };
  for (int i = 0; i < kTabPageCount; ++i) {
    const auto own = std::find_if(std::begin(coloured), std::end(coloured),
                                  [i](const Coloured& c) { return static_cast<int>(c.page) == i; });
    SCOPED_TRACE(std::string(kTabPages[i].caption));
    if (own == std::end(coloured)) {
      EXPECT_EQ(kTabPages[i].background, TabBackground::Standard);
    } else {
      EXPECT_EQ(kTabPages[i].background, own->background);
      if (own->background == TabBackground::Colour) {
        EXPECT_EQ(kTabPages[i].colour, own->colour);
      }
    }
  }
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
