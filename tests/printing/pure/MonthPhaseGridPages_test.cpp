#include "printing/pages/MonthPhaseGridPages.h"

#include "CalendarPageChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

// March 2027 with five phases; the 1st also stands silver in the last row
// (April's), where it gets no mark.
std::vector<PhaseMark> FivePhases() {
  return {{1, 3, "01:10"}, {8, 0, "09:29"}, {15, 1, "16:25"}, {22, 2, "10:44"}, {30, 3, "00:54"}};
}

std::vector<const BitmapItem*> Icons(const RecordedPage& page) {
  std::vector<const BitmapItem*> icons;
  for (const auto& item : page.items)
    if (auto* b = std::get_if<BitmapItem>(&item)) icons.push_back(b);
  return icons;
}

std::array<PictureRef, 4> IconSet(int size) {
  return {SmallPicture(size, size), SmallPicture(size, size), SmallPicture(size, size), SmallPicture(size, size)};
}

TEST(MonthEventsWithShift, SchemeHeadingNavyListAndLibraryPhaseMarks) {
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    PageRun run(kPaperA4, dpi);
    run.controls.selectedMonth = 3;
    run.controls.selectedYear = 2027;
    run.controls.ReportPreviewFlag = 0;  // Shift held
    run.controls.reportColourIndex = 9;
    run.controls.ReportVariantFlag = 1;
    DayCells cells = DayCellsOf(GenerateCalendar(3, 2027, false, 1));
    MonthEventsInput in;
    in.cells = &cells;
    in.phases = FivePhases();
    in.phaseIcons = IconSet(6);
    in.events = {{"Spring", "Sat", "20", "Mar", 20, 3}, {"Second", "Sun", "21", "Mar", 21, 3}};
    in.schemeName = "Holidays";
    OneMonthWithEvents(run.printer, run.controls, run.services, in);
    EXPECT_EQ(run.host.printed, 1);
    const Page page = run.Portrait();
    const int X0 = 125, Y0 = -125, GT = Y0 - 270;
    EXPECT_EQ(page.Find("March 2027")->y, Y0 + 100);
    const TextItem* heading = page.Find("Scheme: Holidays");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, GT - 1290 - 40);
    EXPECT_EQ(page.Find("Events: Holidays"), nullptr);
    const TextItem* spring = page.Find("Spring");
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->font.colour, kNavy);
    EXPECT_EQ(spring->font.size, 9);
    EXPECT_EQ(spring->y, heading->y - 80);
    EXPECT_EQ(page.Find("Second")->y, spring->y - (dpi == 300 ? 38 : 45));
    // Marks: the time in the cell's upper right, the icon below it; the
    // silver 1st (April's) gets none.
    const auto icons = Icons(run.printer.Pages().at(0));
    ASSERT_EQ(icons.size(), 5u);
    const ExpectedMonth e = ChronoMonth(3, 2027, false);
    for (int j = 0; j < 42; ++j) {
      const int x = X0 + 15 + 272 * (j % 7), y = GT - 215 * (j / 7);
      EXPECT_EQ(page.At(x, y)->text, e.cells[static_cast<std::size_t>(j)].text);
      if (e.cells[static_cast<std::size_t>(j)].text == "8" && e.cells[static_cast<std::size_t>(j)].colour != kSilver) {
        const TextItem* time = page.At(x + 65, y - 162);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text, "09:29");
        EXPECT_EQ(time->font.colour, kNavy);
        EXPECT_EQ(icons[1]->x, x);
        EXPECT_EQ(icons[1]->y, y - 205);
      }
    }
  }
}

TEST(MonthGridUnderPicture, LayoutByResolutionAndPaper) {
  struct Case {
    PaperSize paper;
    int dpi;
    int w, X0, Y0;
    int GT, R, K, T;
    int pictureBottom;
  } cases[] = {
      {kPaperA4, 300, 1, 125, -125, -125 - 1560, 180, 170, 127, -125 - 1150},
      {kPaperA4, 360, 1, 125, -125, -125 - 1650, 215, 205, 162, -125 - 1300},
      {kPaperA2, 300, 2, 250, -187, -187 - 3120, 360, 340, 254, -187 - 2300},
      {kPaperA2, 360, 2, 250, -187, -187 - 3050, 430, 410, 324, -187 - 2400},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, " << sunday);
      PageRun run(k.paper, k.dpi, sunday);
      run.controls.selectedMonth = 3;
      run.controls.selectedYear = 2027;
      DayCells cells = DayCellsOf(GenerateCalendar(3, 2027, sunday, 1));
      cells.colour[10] = kWhite;  // the selected day
      MonthGridInput in{&cells, FivePhases(), IconSet(6), IconSet(12), SmallPicture()};
      OneMonthWithEventsAndView2X(run.printer, run.controls, run.services, in);
      const Page page = run.Portrait();
      ASSERT_EQ(page.pictures.size(), 1u);
      EXPECT_EQ(page.pictures[0]->rect, (Rect{k.X0, k.Y0 + 40, k.X0 + 1905 * k.w, k.pictureBottom}));
      const TextItem* title = page.Find("March 2027");
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->y, k.GT + 300 * k.w);
      EXPECT_EQ(title->font.size, 32 * k.w);
      EXPECT_EQ(page.lines.size(), 7u * 3 + 8u * 3);
      const TextItem* header = page.At(k.X0 + 80 + (k.w == 2 ? 80 : 0), k.GT + 106 * k.w);
      ASSERT_NE(header, nullptr);
      EXPECT_EQ(header->text, sunday ? "Su" : "Mo");
      const ExpectedMonth e = ChronoMonth(3, 2027, sunday);
      const auto icons = Icons(run.printer.Pages().at(0));
      ASSERT_EQ(icons.size(), 5u);
      EXPECT_EQ(icons[0]->picture->width, 6 * k.w);
      std::size_t icon = 0;
      for (int j = 0; j < 42; ++j) {
        const int x = k.X0 + 15 + 272 * k.w * (j % 7), y = k.GT - k.R * (j / 7);
        const TextItem* cell = page.At(x, y);
        ASSERT_NE(cell, nullptr) << j;
        const ExpectedCell& want = e.cells[static_cast<std::size_t>(j)];
        EXPECT_EQ(cell->text, want.text);
        EXPECT_EQ(cell->font.colour, want.colour) << j;  // the selection mark is off
        EXPECT_EQ(cell->font.size, 14 * k.w);
        const TextItem* time = page.At(x + 65 * k.w, y - k.T);
        if (want.colour != kSilver && (want.text == "1" || want.text == "8" || want.text == "15" || want.text == "22" || want.text == "30")) {
          ASSERT_NE(time, nullptr) << want.text;
          ASSERT_LT(icon, icons.size());
          EXPECT_EQ(icons[icon]->x, x);
          EXPECT_EQ(icons[icon]->y, y - k.K);
          ++icon;
        } else {
          EXPECT_EQ(time, nullptr) << j;
        }
      }
      EXPECT_EQ(cells.colour[10], e.cells[10].colour);
    }
  }
}

TEST(LandscapeMonth, HeaderNamesCellsAndMarksByModeAndResolution) {
  struct Case {
    int dpi, mode;
    PaperSize paper;
    int w, X0, Y0;
  } cases[] = {
      {300, 0, kPaperA4, 1, 125, -125}, {300, 1, kPaperA4, 1, 125, -125}, {360, 0, kPaperA4, 1, 125, -125},
      {360, 1, kPaperA4, 1, 125, -125}, {300, 1, kPaperA2, 2, 125, -225}, {360, 0, kPaperA2, 2, 125, -225},
  };
  for (const auto& k : cases) {
    for (int language : {-1, 1}) {
      SCOPED_TRACE(testing::Message() << k.dpi << " dpi, mode " << k.mode << ", " << k.paper.heightMm << " mm, language "
                                      << language);
      PageRun run(k.paper, k.dpi, language == 1);
      run.controls.selectedMonth = 3;
      run.controls.selectedYear = 2027;
      run.controls.printerLanguage = language;
      DayCells cells = DayCellsOf(GenerateCalendar(3, 2027, language == 1, 1));
      MonthGridInput in{&cells, FivePhases(), IconSet(6), IconSet(12), nullptr};
      Landscape1Month(run.landscape, run.controls, run.services, k.mode, in);
      const Page page = run.Landscape();
      const bool at360 = k.dpi == 360;
      const int w = k.w;
      const int B = k.Y0 - (at360 ? 310 : 270) * w;
      const int GT = B - 50 * w;
      const int C = (at360 ? 400 : 360) * w;
      EXPECT_EQ(page.Find(language == 1 ? "Mars 2027" : "March 2027")->y, B + 312 * w);
      // Full names, the program's English ones for the system's language too.
      const std::vector<std::string> names = language == 1
          ? std::vector<std::string>{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}
          : std::vector<std::string>{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
      const int S = (at360 ? 400 : 358) * w, H = (at360 ? 365 : 340) * w;
      for (int i = 0; i < 7; ++i) {
        const TextItem* name = page.Find(names[static_cast<std::size_t>(i)]);
        ASSERT_NE(name, nullptr) << names[static_cast<std::size_t>(i)];
        EXPECT_EQ(name->x, k.X0 + 24 + S * i + (H - name->width) / 2);
        EXPECT_EQ(name->y, GT + 80 * w);
      }
      const bool shifted = k.dpi == 300 && k.mode == 1;
      const int a = shifted ? k.X0 - 20 * w : k.X0 + 15 * w;
      const int N = (at360 ? 240 : 235) * w;
      const ExpectedMonth e = ChronoMonth(3, 2027, language == 1);
      int marks = 0;
      for (int j = 0; j < 42; ++j) {
        const int x = a + C * (j % 7), y = (at360 ? GT : GT - 10 * w) - 250 * w * (j / 7);
        const ExpectedCell& want = e.cells[static_cast<std::size_t>(j)];
        const TextItem* cell = nullptr;
        for (auto* t : page.texts)
          if (t->y == y && t->text == want.text && t->x >= x && t->x < x + C) cell = t;
        ASSERT_NE(cell, nullptr) << j;
        if (k.mode == 0) {
          EXPECT_EQ(cell->font.size, 14 * w);
        } else {
          // Size 40 brought down as far as ends its glyphs (the fixed
          // measurer's reach a whole em down) an eighth of an em above the
          // phase times' (a quarter of the time's em from N - 44 down), and
          // when it had to come down, no further: an em a twentieth larger
          // would not.
          const int timeTop = y + 44 * w - N - (8 * w * k.dpi / 72 + 1) / 4;
          const int em = cell->font.EmHeight();
          EXPECT_LE(cell->font.size, 40 * w);
          EXPECT_GE(cell->y - em, timeTop + em / 8);
          if (cell->font.size < 40 * w) {
            EXPECT_LT(cell->y - em * 21 / 20, timeTop + em / 8);
          }
        }
        EXPECT_EQ(cell->x, k.mode ? x + ((at360 ? 380 : 410) * w - cell->width) / 2 : x);
        EXPECT_EQ(cell->font.colour, want.colour);
        if (const TextItem* time = page.At(x + (shifted ? 90 : 65) * w, y + 44 * w - N)) {
          ++marks;
          EXPECT_EQ(time->font.colour, kNavy);
          EXPECT_NE(want.colour, kSilver);
        }
      }
      EXPECT_EQ(marks, 5);
      const auto icons = Icons(run.landscape.Pages().at(0));
      ASSERT_EQ(icons.size(), 5u);
      EXPECT_EQ(icons[0]->picture->width, 6 * w);
      // The header band is ruled four units wide.
      int thick = 0;
      for (auto* l : page.lines) thick += l->pen.width == 4 ? 1 : 0;
      EXPECT_EQ(thick, 9);
    }
  }
}

TEST(MonthPhaseGridPages, BadMarginMakesNoPage) {
  PageRun run(kPaperA4, 300);
  run.controls.xOffsetText = "one";
  EXPECT_THROW(OneMonthWithEvents(run.printer, run.controls, run.services, MonthEventsInput{}), ReportInputError);
  EXPECT_THROW(OneMonthWithEventsAndView2X(run.printer, run.controls, run.services, MonthGridInput{}),
               ReportInputError);
  EXPECT_THROW(Landscape1Month(run.landscape, run.controls, run.services, 1, MonthGridInput{}), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
