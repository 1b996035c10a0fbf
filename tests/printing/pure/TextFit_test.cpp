// Fitting text to its room, with the fixed measurer: every character half
// an em across, its glyphs the lower three quarters of the em (from em/4 to
// the em below the text's top), a line one em high.

#include "printing/frame/TextFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

struct Canvas {
  RecordedPage page{2100, 2970, {}};
  TCanvas c{page, kMeasurer, 300};
  explicit Canvas(double size = 12) { c.SetFontSize(size); }  // em 50
  std::vector<const TextItem*> Texts() const { return TextsOf(page); }
};

TEST(TextFit, TheLargestEmThatFitsAndNeverLarger) {
  // "Mo" is an em wide, and a quarter em (rounded up) must follow it.
  struct Case {
    int room;
    int em;
  } cases[] = {{100, 50}, {63, 50}, {62, 49}, {50, 40}, {10, 8}, {1, 1}};
  for (const auto& k : cases) {
    Canvas t;
    EXPECT_EQ(FitFont(t.c, [&](const TCanvas& c) { return FitsAcross(c, "Mo", k.room); }), k.em) << k.room;
    EXPECT_EQ(t.c.CurrentFont().EmHeight(), k.em);
  }
}

TEST(TextFit, RowsKeepAnEighthOfAnEmBetweenTheirGlyphs) {
  // Glyphs 38 high at em 50 (12 to 50), and 6 between rows.
  Canvas t;
  EXPECT_TRUE(FitsDown(t.c, {"12"}, 44));
  EXPECT_FALSE(FitsDown(t.c, {"12"}, 43));
}

TEST(TextFit, ATextMovesOnlyAsFarAsItsCellAsks) {
  // At em 50 a tenth of an em and the rule's own unit: 6 from each rule;
  // "12" is 50 across, its glyphs 12 to 50 below its top.
  struct Case {
    const char* name;
    TextPlace at;
    Rect cell;
    TextPlace kept;
  } cases[] = {
      {"well inside", {20, -20}, {0, 0, 200, -100}, {20, -20}},
      {"on the left rule", {2, -20}, {0, 0, 200, -100}, {6, -20}},
      {"past the right rule", {170, -20}, {0, 0, 200, -100}, {144, -20}},
      {"over the top rule", {20, 10}, {0, 0, 200, -100}, {20, 6}},
      {"on the rule below", {20, -60}, {0, 0, 200, -100}, {20, -44}},
      {"a cell too small keeps the top left", {20, -20}, {0, 0, 40, -30}, {6, 6}},
  };
  for (const auto& k : cases) {
    Canvas t;
    const TextPlace kept = KeepInCell(t.c, k.at, "12", t.c.Ink("12"), k.cell, kRuleGap);
    EXPECT_EQ(kept.x, k.kept.x) << k.name;
    EXPECT_EQ(kept.y, k.kept.y) << k.name;
  }
}

TEST(TextFit, ALongTextIsSetSmallerOnItsBaseline) {
  // "Wednesday" is 225 across at em 50; the baseline is the em below the top.
  struct Case {
    int right;
    int em;
  } cases[] = {
      {300, 50},  // fits as it is
      {200, 42},  // 9 x 21 = 189, and 11 after it
      {100, 25},  // no smaller than half the size
  };
  for (const auto& k : cases) {
    Canvas t;
    TextOutWithin(t.c, 0, -100, "Wednesday", k.right);
    const TextItem* text = t.Texts().at(0);
    EXPECT_EQ(text->font.EmHeight(), k.em) << k.right;
    EXPECT_EQ(text->y - text->font.EmHeight(), -150) << k.right;
    EXPECT_EQ(t.c.CurrentFont().EmHeight(), 50);  // the canvas keeps its size
  }
}

TEST(TextFit, ANarrowFieldPushesTheNextOnesBeforeTheFontComesDown) {
  // Fields at 0, 60 and 120 holding "Sat", "12 Jan", "Full Moon": at em 50
  // "Sat" (75) pushes "12 Jan" to 88, which (150) pushes the last to 251.
  struct Case {
    int end;
    std::vector<int> starts;
    int em;
  } cases[] = {
      {600, {0, 88, 251}, 50},
      // Only where the last field would pass the end: at em 29 "Sat" fits
      // its field, "12 Jan" (87) still pushes the last to 155.
      {300, {0, 60, 155}, 29},
  };
  for (const auto& k : cases) {
    Canvas t;
    const std::vector<int> starts =
        FitPushedFields(t.c, {{"Sat"}, {"12 Jan"}, {"Full Moon"}}, {0, 60, 120}, k.end, 100);
    EXPECT_EQ(starts, k.starts) << k.end;
    EXPECT_EQ(t.c.CurrentFont().EmHeight(), k.em) << k.end;
  }
}

TEST(TextFit, ATitleIsLiftedOffTheRuleUnderItsBandOnly) {
  // A band from 100 down to -100; the title placed with its glyphs' foot
  // (the em below its top) 3 above the lower rule is lifted to a tenth of
  // its em and the rule's unit above it (16), and stays where the layout
  // put it across.
  Canvas t(36);  // em 150
  TitleInBand(t.c, "Title", {0, 100, 1900, -100}, [](const TCanvas&) { return TextPlace{-65, 53}; });
  const TextItem* title = t.Texts().at(0);
  EXPECT_EQ(title->x, -65);
  EXPECT_EQ(title->y - title->font.EmHeight(), -100 + 16);
  EXPECT_EQ(title->font.EmHeight(), 150);
}

}  // namespace
}  // namespace orbisal::printing
