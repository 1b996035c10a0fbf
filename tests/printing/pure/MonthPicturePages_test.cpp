#include "printing/pages/MonthPicturePages.h"

#include "CalendarPageChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

// The Calendar tab's cells of a month with the selected day marked.
DayCells SelectedDay(int month, int year, bool sunday, int day, Colour mark) {
  DayCells cells = DayCellsOf(GenerateCalendar(month, year, sunday, 1));
  for (std::size_t i = 0; i < 42; ++i)
    if (cells.colour[i] != kSilver && cells.text[i] == std::to_string(day)) cells.colour[i] = mark;
  return cells;
}

std::size_t CellOf(const DayCells& cells, int day) {
  for (std::size_t i = 0; i < 42; ++i)
    if (cells.colour[i] != kSilver && cells.text[i] == std::to_string(day)) return i;
  return 42;
}

TEST(ThreeMonthPage, SmallGridMonthsRollOverTheYear) {
  struct Case {
    int month, year, mode;
    int left, leftYear, right, rightYear;
  } cases[] = {
      {1, 2024, 1, 12, 2023, 2, 2024},  {12, 2024, 2, 1, 2025, 2, 2025}, {11, 2024, 2, 12, 2024, 1, 2025},
      {12, 2024, 1, 11, 2024, 1, 2025}, {6, 2024, 2, 7, 2024, 8, 2024},
  };
  for (const auto& k : cases) {
    const auto [left, right] = SmallGridMonths(k.month, k.year, k.mode);
    EXPECT_EQ(left, std::make_pair(k.left, k.leftYear)) << k.month << "/" << k.year << " mode " << k.mode;
    EXPECT_EQ(right, std::make_pair(k.right, k.rightYear)) << k.month << "/" << k.year << " mode " << k.mode;
  }
}

TEST(ThreeMonthPage, LargeGridColoursByViewAndTheWeekendFixWrittenBack) {
  // March 2027: the 13th is a Saturday, the 10th a Wednesday.
  struct Case {
    bool withView;
    int selectedDay;
    Colour mark;
    Colour printed;  // the selected day's printed colour
    Colour stored;   // and what the table holds afterwards
    Colour ordinary;
  } cases[] = {
      {true, 10, kWhite, kWhite, kWhite, kWhite},  {false, 10, kWhite, kBlack, kWhite, kBlack},
      {true, 10, kNavy, kWhite, kNavy, kWhite},    {false, 13, kWhite, kRed, kRed, kBlack},
      {true, 13, kNavy, kRed, kRed, kWhite},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(testing::Message() << (k.withView ? "view " : "plain ") << k.selectedDay << " "
                                      << (sunday ? "Sunday" : "Monday"));
      PageRun run(kPaperA4, 300, sunday);
      run.controls.selectedMonth = 3;
      run.controls.selectedYear = 2027;
      DayCells cells = SelectedDay(3, 2027, sunday, k.selectedDay, k.mark);
      ThreeMonthInput in{&cells, 2, k.withView, SmallPicture()};
      ThreeMonthNoViewClick(run.printer, run.controls, run.services, in);
      const Page page = run.Portrait();
      EXPECT_EQ(page.pictures.size(), k.withView ? 1u : 0u);
      // X0 125, Y0 -125 - 70, GT Y0 - 270, rows 260 apart, columns 272.
      const int X0 = 125, GT = -195 - 270;
      const ExpectedMonth want = ChronoMonth(3, 2027, sunday);
      for (int j = 0; j < 42; ++j) {
        const TextItem* cell = page.At(X0 + 15 + 272 * (j % 7), GT - 260 * (j / 7));
        ASSERT_NE(cell, nullptr) << j;
        EXPECT_EQ(cell->text, want.cells[static_cast<std::size_t>(j)].text) << j;
        const Colour natural = want.cells[static_cast<std::size_t>(j)].colour;
        if (cell->text == std::to_string(k.selectedDay) && natural != kSilver)
          EXPECT_EQ(cell->font.colour, k.printed);
        else
          EXPECT_EQ(cell->font.colour, natural == kBlack ? k.ordinary : natural) << j;
      }
      EXPECT_EQ(cells.colour[CellOf(cells, k.selectedDay)], k.stored);
      const TextItem* header = page.At(X0 + 60, GT + 100);
      ASSERT_NE(header, nullptr);
      EXPECT_EQ(header->text, sunday ? "Su" : "Mo");
      EXPECT_EQ(header->font.colour, kNavy);
    }
  }
}

TEST(ThreeMonthPage, SmallGridsShowTheMonthsTheirTitlesName) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    PageRun run(kPaperA4, 360);
    run.controls.selectedMonth = 1;
    run.controls.selectedYear = 2027;
    DayCells cells = DayCellsOf(GenerateCalendar(1, 2027, false, 1));
    ThreeMonthNoViewClick(run.printer, run.controls, run.services, ThreeMonthInput{&cells, mode, false, nullptr});
    const Page page = run.Portrait();
    // At 360 dpi: B = Y0 - 2220, D = B - 90, titles 2 rows above D.
    const int Y0 = -195, D = Y0 - 2220 - 90;
    const auto [left, right] = SmallGridMonths(1, 2027, mode);
    struct Grid {
      std::pair<int, int> month;
      int x, step, titleX;
    } grids[] = {{left, 125 + 25, 131, 125 + 10 + 5}, {right, 125 + 1020, 130, 125 + 1000 + 5}};
    for (const Grid& g : grids) {
      const std::string name = std::string(kMonthNames[g.month.first - 1]) + " " + std::to_string(g.month.second);
      const TextItem* title = page.Find(name);
      ASSERT_NE(title, nullptr) << name;
      EXPECT_EQ(title->x, g.titleX);
      EXPECT_EQ(title->y, D + 180);
      const ExpectedMonth want = ChronoMonth(g.month.first, g.month.second, false);
      for (int j = 0; j < 42; ++j) {
        const TextItem* cell = page.At(g.x + g.step * (j % 7), D - 90 * (j / 7));
        ASSERT_NE(cell, nullptr) << name << " " << j;
        EXPECT_EQ(cell->text, want.cells[static_cast<std::size_t>(j)].text);
        EXPECT_EQ(cell->font.colour, want.cells[static_cast<std::size_t>(j)].colour);
      }
    }
    // Every text is reckoned at 300 pixels per inch, at 360 dpi too.
    for (auto* t : page.texts) EXPECT_EQ(t->font.resolution, 300);
  }
}

TEST(ThreeMonthPage, TitlesAndLargePaper) {
  struct Case {
    PaperSize paper;
    int dpi, month;
    int titleY;
    Rect picture;
    int gridBottom;
  } cases[] = {
      // Y0 -195: the title line Y0 + 80, March and the last months hang 6 lower.
      {kPaperA4, 300, 3, -115 - 18, {125, -465, 125 + 1904, -195 - 2040 + 200}, -465 - 6 * 260},
      {kPaperA4, 300, 4, -115 - 12, {125, -465, 125 + 1904, -195 - 2040 + 200}, -465 - 6 * 260},
      {kPaperA4, 360, 11, -115 - 18, {125, -465, 125 + 1904, -195 - 2040}, -465 - 6 * 295},
      // Large: margins 250 and -187, Y0 -327, every size doubled.
      {kPaperA2, 300, 4, -247 - 12, {250, -867, 250 + 3808, -327 - 4080 + 200}, -867 - 6 * 520},
      {kPaperA2, 360, 4, -247 - 12, {250, -867, 250 + 3808, -327 - 4080 + 240}, -867 - 6 * 550},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, month " << k.month);
    PageRun run(k.paper, k.dpi);
    run.controls.selectedMonth = k.month;
    run.controls.selectedYear = 2027;
    DayCells cells = DayCellsOf(GenerateCalendar(k.month, 2027, false, 1));
    ThreeMonthNoViewClick(run.printer, run.controls, run.services, ThreeMonthInput{&cells, 2, true, SmallPicture()});
    const Page page = run.Portrait();
    const TextItem* title = page.Find(std::string(kMonthNames[k.month - 1]) + " 2027");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, k.titleY);
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0]->rect, k.picture);
    // The large grid's left rule, from its top to its bottom.
    int bottom = 0;
    for (auto* l : page.lines)
      if (l->x1 == l->x2 && l->x1 == k.picture.left) bottom = std::min(bottom, std::min(l->y1, l->y2));
    EXPECT_EQ(bottom, k.gridBottom);
  }
}

TEST(ThreeMonthPage, CentredTitle) {
  PageRun run(kPaperA4, 300);
  run.controls.centred = true;
  run.controls.selectedMonth = 9;
  run.controls.selectedYear = 2027;
  DayCells cells = DayCellsOf(GenerateCalendar(9, 2027, false, 1));
  ThreeMonthNoViewClick(run.printer, run.controls, run.services, ThreeMonthInput{&cells, 2, false, nullptr});
  const TextItem* title = run.Portrait().Find("September 2027");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 125 + (2050 - title->width) / 2 - 65);
}

TEST(OneMonthWithView, NoSelectionMarkLeftAndEveryNameAndDayInItsCell) {
  struct Case {
    bool sunday;
    int language;
    const char* names;
  } cases[] = {{false, -1, "MoTuWeThFrSaSu"}, {false, 0, "MoTuWeThFrSaSu"}, {true, 0, "SuMoTuWeThFrSa"},
               {true, -1, "SuMoTuWeThFrSa"}};
  for (const auto& k : cases) {
    for (int dpi : {300, 360}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, " << (k.sunday ? "Sunday" : "Monday") << ", language "
                                      << k.language);
      PageRun run(kPaperA4, dpi, k.sunday);
      run.controls.selectedMonth = 3;
      run.controls.selectedYear = 2027;
      run.controls.printerLanguage = k.language;
      DayCells cells = SelectedDay(3, 2027, k.sunday, 10, kNavy);
      OneMonthWithViewClick(run.printer, run.controls, run.services, cells, SmallPicture());
      const Page page = run.Portrait();
      for (Colour c : cells.colour) {
        EXPECT_NE(c, kWhite);
        EXPECT_NE(c, kNavy);
      }
      const int X0 = 125, Y0 = -125;
      const int R = dpi == 300 ? 110 : 140;
      const int G = dpi == 300 ? Y0 - 1600 : Y0 - 1780;
      ASSERT_EQ(page.pictures.size(), 1u);
      EXPECT_EQ(page.pictures[0]->rect, dpi == 300 ? (Rect{X0, Y0 - 165, X0 + 1850, Y0 - 1560})
                                                   : (Rect{X0, Y0 - 191, X0 + 1850, Y0 - 1716}));
      // Cells 264 wide, R high, from the rule 24 under G: the names in the
      // top row centred, the days below at their cells' left, one size for
      // all, each a sixth of an em clear of its cell's rules.
      auto cell = [&](int column, int row) {
        const int top = G - 24 - row * R;
        return Rect{X0 + 264 * column, top, X0 + 264 * (column + 1), top - R};
      };
      const auto firstDay = page.InCell(cell(0, 1), 0.15);
      ASSERT_EQ(firstDay.size(), 1u);
      const TextItem* first = firstDay[0];
      for (int column = 0; column < 7; ++column) {
        const auto inside = page.InCell(cell(column, 0), 0.15);
        ASSERT_EQ(inside.size(), 1u) << column;
        EXPECT_EQ(inside[0]->text, std::string(k.names + 2 * column, 2));
        EXPECT_EQ(inside[0]->font.colour, kNavy);
        EXPECT_NEAR(inside[0]->x + inside[0]->width / 2.0, X0 + 264 * column + 132, 1);
        EXPECT_DOUBLE_EQ(inside[0]->font.size, first->font.size);
      }
      const ExpectedMonth want = ChronoMonth(3, 2027, k.sunday);
      for (int j = 0; j < 42; ++j) {
        const auto inside = page.InCell(cell(j % 7, j / 7 + 1), 0.15);
        ASSERT_EQ(inside.size(), 1u) << j;
        EXPECT_EQ(inside[0]->text, want.cells[static_cast<std::size_t>(j)].text);
        EXPECT_EQ(inside[0]->font.colour, want.cells[static_cast<std::size_t>(j)].colour) << j;
        EXPECT_DOUBLE_EQ(inside[0]->font.size, first->font.size);
        EXPECT_EQ(inside[0]->x - (X0 + 264 * (j % 7)), first->x - X0);
        EXPECT_EQ(first->y - inside[0]->y, R * (j / 7));
      }
      // March's name hangs 10 lower than April's would.
      const TextItem* title = page.Find("March 2027");
      ASSERT_NE(title, nullptr);
      // Lifted a hair off the rule below where its glyphs reach it.
      EXPECT_NEAR(title->y, Y0 + 98 - (dpi == 300 ? 15 : 0), title->font.EmHeight() / 10 + 1);
    }
  }
}

TEST(MonthPicturePages, BadMarginMakesNoPage) {
  PageRun run(kPaperA4, 300);
  run.controls.xOffsetText = "left";
  DayCells cells = DayCellsOf(GenerateCalendar(3, 2027, false, 1));
  EXPECT_THROW(ThreeMonthNoViewClick(run.printer, run.controls, run.services, ThreeMonthInput{&cells, 2, false, nullptr}),
               ReportInputError);
  EXPECT_THROW(OneMonthWithViewClick(run.printer, run.controls, run.services, cells, nullptr), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
