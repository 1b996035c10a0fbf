#include "printing/pages/PlannerPages.h"

#include "CalendarPageChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

// Wide (7087 pixels across) but not large (9449 high) in any reckoning.
constexpr PaperSize kWideOnly{300.0, 400.0};

struct PlannerRun : PageRun {
  explicit PlannerRun(PaperSize paper, int dpi) : PageRun(paper, dpi) {
    controls.pageYear = 2024;
    controls.selectedYear = 1999;
    controls.reportColourIndex = 4;  // navy
    services.pictures["Backgrounds\\MyBrushBitmap.bmp"] = SmallPicture(2, 2);
    services.pictures["Backgrounds\\MyBrushBitmap2.bmp"] = SmallPicture(3, 3);
  }
};

// Weekday of the 1st, 0 = Monday.
int FirstWeekday(int year, int month) { return static_cast<int>((WeekdayOf(year, month, 1) + 6) % 7); }
int Length(int year, int month) {
  return static_cast<int>(static_cast<unsigned>(
      chr::year_month_day_last{chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::last}.day()));
}

std::vector<const FillItem*> PatternFills(const Page& page) {
  std::vector<const FillItem*> fills;
  for (auto* f : page.fills)
    if (f->brush.style == Brush::Style::kPattern || (f->brush.style == Brush::Style::kSolid && f->brush.colour == kBlack))
      fills.push_back(f);
  return fills;
}

TEST(PortraitPlanner, EveryDayInTheRowOfItsWeekdayAndTheCellsOutsideFilled) {
  struct Case {
    bool at360;
    PaperSize paper;
    int L, T;
    int p, firstRowTop, dayY;
    bool large;
  } cases[] = {
      {false, kPaperA4, 125, -125, 63, -233, -246, false},
      {true, kPaperA4, 125, -125, 70, -260, -275, false},
      {true, kWideOnly, 125, -125, 70, -260, -275, false},
      {true, kPaperA2, 562, -187, 140, -330, -331, true},
  };
  for (const auto& k : cases) {
    for (auto [start, count] : {std::pair{1, 12}, std::pair{3, 12}, std::pair{11, 4}, std::pair{6, 7}}) {
      SCOPED_TRACE(testing::Message() << (k.at360 ? "360 " : "300 ") << k.paper.heightMm << " mm, start " << start
                                      << ", count " << count);
      PlannerRun run(k.paper, k.at360 ? 360 : 300);
      run.controls.weekStartsSunday = start == 3;  // no effect: rows run Monday to Sunday
      const PlannerInput in{start, count};
      if (k.at360)
        ViewPlanner360(run.printer, run.controls, run.services, in);
      else
        ViewPlanner(run.printer, run.controls, run.services, in);
      const Page page = run.Portrait();
      const int cw = PlannerColumnWidth(count, k.large);
      int outside = 0;
      for (int i = 1; i <= count; ++i) {
        int month = start + i - 1, year = 2024;
        if (month > 12) {
          month -= 12;
          ++year;
        }
        const int first = FirstWeekday(year, month);
        const int days = Length(year, month);
        outside += 37 - days;
        for (int d = 0; d < days; ++d) {
          // Where the layout puts it, or a tenth of its em off a rule it came too near.
          const TextItem* t = page.Near(k.L + 90 + (i - 1) * cw, k.T + k.dayY - k.p * (first + d), 7);
          ASSERT_NE(t, nullptr) << month << "/" << d + 1;
          EXPECT_EQ(t->text, std::to_string(d + 1));
          EXPECT_EQ(t->font.colour, kNavy);
          EXPECT_EQ(t->background, (first + d) % 7 >= 5 ? kSilver : kWhite);
        }
      }
      const auto fills = PatternFills(page);
      ASSERT_EQ(static_cast<int>(fills.size()), outside);
      // The first column's cells above the 1st, one row each.
      const int first = FirstWeekday(2024, start);
      if (first > 0) {
        EXPECT_EQ(fills[0]->rect, (Rect{k.L + 85, k.T + k.firstRowTop, k.L + 85 + cw, k.T + k.firstRowTop - k.p}));
      }
      const std::string title = start + count > 13 ? "2024 - 2025" : "2024";
      EXPECT_NE(page.Find(title), nullptr) << title;
    }
  }
}

TEST(PortraitPlanner, BordersBandsAndLabelsByPaper) {
  struct Case {
    bool at360;
    PaperSize paper;
    int right;      // the right border for 7 months
    int lineEnd;    // the horizontal lines and bands
    int bandDepth;  // the Saturday band's lower edge below the band line
    int rightLabel;
  } cases[] = {
      {false, kPaperA4, 125 + 1975, 125 + 1975, 64, 125 + 1900},
      {true, kPaperA4, 125 + 175 + 7 * 257, 125 + 1975, 71, 125 + 1896},
      // Wide paper that is not large keeps the normal bands: the wide ones
      // are two of its rows deep and would shade Monday and Tuesday.
      {true, kWideOnly, 125 + 175 + 7 * 257, 125 + 1975, 71, 125 + 1896},
      // Large paper (margins 4.5 x across): large columns, wide bands.
      {true, kPaperA3, 562 + 175 + 7 * 514, 562 + 3775, 141, 562 + 3688},
      {true, kPaperA2, 562 + 175 + 7 * 514, 562 + 3775, 141, 562 + 3688},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.at360 ? "360 " : "300 ") << k.paper.widthMm << " mm");
    PlannerRun run(k.paper, k.at360 ? 360 : 300);
    if (k.at360)
      ViewPlanner360(run.printer, run.controls, run.services, PlannerInput{1, 7});
    else
      ViewPlanner(run.printer, run.controls, run.services, PlannerInput{1, 7});
    const Page page = run.Portrait();
    int rightmost = 0, longest = 0, horizontals = 0;
    for (auto* l : page.lines) {
      if (l->x1 == l->x2) rightmost = std::max(rightmost, l->x1);
      if (l->y1 == l->y2) {
        longest = std::max(longest, l->x2);
        ++horizontals;
      }
    }
    EXPECT_EQ(rightmost, k.right);
    EXPECT_EQ(longest, k.lineEnd);
    EXPECT_EQ(horizontals, 39 + 5 * 2);  // the Sunday lines three times
    std::vector<const FillItem*> bands;
    for (auto* f : page.fills)
      if (f->brush.style == Brush::Style::kSolid && f->brush.colour == kSilver) bands.push_back(f);
    ASSERT_EQ(bands.size(), 10u);
    EXPECT_EQ(bands[0]->rect.right, k.lineEnd);
    EXPECT_EQ(bands[0]->rect.top - bands[0]->rect.bottom, k.bandDepth - 1);
    // Monday first on both sides, Saturday and Sunday on silver.
    for (auto* t : page.texts) {
      if (t->text == "Sa" || t->text == "Su") {
        EXPECT_EQ(t->background, kSilver);
      }
    }
    EXPECT_EQ(page.FindAll("Mo").size(), 12u);
    EXPECT_EQ(page.FindAll("Tu").size(), 12u);
    EXPECT_EQ(page.FindAll("We").size(), 10u);
    bool right = false;
    for (auto* t : page.FindAll("Mo")) right = right || std::abs(t->x - k.rightLabel) <= t->font.EmHeight() / 10 + 1;
    EXPECT_TRUE(right);
  }
}

TEST(PortraitPlanner, ShiftPicksTheFirstBrushPictureAndTheFlagComesBackInverted) {
  struct Case {
    bool at360;
    int flag;  // as the dispatch sets it
    const char* picture;
    int leftFlag;
  } cases[] = {
      {false, 1, "Backgrounds\\MyBrushBitmap.bmp", 1},   // 300 dpi, Shift
      {false, 0, "Backgrounds\\MyBrushBitmap2.bmp", 0},
      {true, 0, "Backgrounds\\MyBrushBitmap.bmp", 1},    // 360 dpi, Shift
      {true, 1, "Backgrounds\\MyBrushBitmap2.bmp", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.at360 << " " << k.flag);
    PlannerRun run(kPaperA4, k.at360 ? 360 : 300);
    run.controls.ReportPreviewFlag = k.flag;
    const PlannerResult r = k.at360 ? ViewPlanner360(run.printer, run.controls, run.services, PlannerInput{1, 12})
                                    : ViewPlanner(run.printer, run.controls, run.services, PlannerInput{1, 12});
    EXPECT_EQ(r.ReportPreviewFlag, k.leftFlag);
    ASSERT_FALSE(run.services.loaded.empty());
    EXPECT_EQ(run.services.loaded.back(), k.picture);
    const auto fills = PatternFills(run.Portrait());
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0]->brush.style, Brush::Style::kPattern);
    EXPECT_EQ(fills[0]->brush.pattern, run.services.pictures[k.picture]);
  }
}

TEST(Planners, MissingBrushPictureFillsBlackAndSaysSoOnce) {
  for (bool landscape : {false, true}) {
    PlannerRun run(kPaperA4, 360);
    run.services.pictures.clear();
    if (landscape)
      ViewPlanner360X(run.landscape, run.controls, run.services, PlannerInput{1, 12});
    else
      ViewPlanner360(run.printer, run.controls, run.services, PlannerInput{1, 12});
    const Page page = landscape ? run.Landscape() : run.Portrait();
    const auto fills = PatternFills(page);
    ASSERT_FALSE(fills.empty());
    for (auto* f : fills) EXPECT_EQ(f->brush.style, Brush::Style::kSolid);
    EXPECT_EQ(run.services.missing, std::vector<std::string>{"Backgrounds\\MyBrushBitmap2.bmp"});
    EXPECT_NE(page.Find("2024"), nullptr);  // the page is finished
  }
}

TEST(LandscapePlanner, TwelveRowsFromTheStartMonthInTheirWeekdayColumns) {
  struct Case {
    PaperSize paper;
    int dpi;
    int p, L, T, rowHeight, x0, oneDigit, twoDigits;
  } cases[] = {
      {kPaperA4, 300, 64, 125, -125 - 150, 134, 125 + 111, 28, 20},
      {kPaperA4, 360, 74, 125, -125 - 150, 134, 125 + 111, 28, 20},
      {kPaperA2, 360, 146, 212, -125 - 230, 300, 212 + 123, 57, 49},
  };
  for (const auto& k : cases) {
    for (int start : {1, 7}) {
      SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, start " << start);
      PlannerRun run(k.paper, k.dpi);
      ViewPlanner360X(run.landscape, run.controls, run.services, PlannerInput{start, 1});
      const Page page = run.Landscape();
      int outside = 0;
      for (int r = 0; r < 12; ++r) {
        int month = start + r, year = 2024;
        if (month > 12) {
          month -= 12;
          ++year;
        }
        const int first = FirstWeekday(year, month);
        const int days = Length(year, month);
        outside += 37 - days;
        const int top = k.T - 67 - k.rowHeight * r;
        for (int d = 0; d < days; ++d) {
          const int left = k.x0 + (first + d) * (k.p - 1);
          const TextItem* t = page.At(left + (d + 1 < 10 ? k.oneDigit : k.twoDigits), top - 7);
          ASSERT_NE(t, nullptr) << month << "/" << d + 1;
          EXPECT_EQ(t->text, std::to_string(d + 1));
          EXPECT_EQ(t->background, (first + d) % 7 >= 5 ? kSilver : kWhite);
        }
        const char* const kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        EXPECT_EQ(page.At(k.L + (k.p == 146 ? 12 : 18), k.T - (k.p == 146 ? 184 : 116) - r * (k.p == 146 ? 300 : 133))->text,
                  kShort[month - 1]);
      }
      EXPECT_EQ(static_cast<int>(PatternFills(page).size()), outside);
      // The title names the years the rows span.
      EXPECT_NE(page.Find(start == 1 ? "2024" : "2024 - 2025"), nullptr);
    }
  }
}

TEST(LandscapePlanner, TitleFollowsTheRowsWhateverTheCount) {
  for (int count : {1, 7, 12}) {
    PlannerRun run(kPaperA4, 300);
    run.controls.centred = true;
    ViewPlanner360X(run.landscape, run.controls, run.services, PlannerInput{1, count});
    const TextItem* title = run.Landscape().Find("2024");
    ASSERT_NE(title, nullptr) << count;
    EXPECT_EQ(title->x, 125 + (2705 - title->width) / 2 - 65);
    EXPECT_EQ(title->y, -125 - 150 + 160);
  }
}

TEST(Planners, BadMarginMakesNoPage) {
  PlannerRun run(kPaperA4, 300);
  run.controls.xOffsetText = "2cm";
  EXPECT_THROW(ViewPlanner(run.printer, run.controls, run.services, PlannerInput{}), ReportInputError);
  EXPECT_THROW(ViewPlanner360(run.printer, run.controls, run.services, PlannerInput{}), ReportInputError);
  EXPECT_THROW(ViewPlanner360X(run.landscape, run.controls, run.services, PlannerInput{}), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
