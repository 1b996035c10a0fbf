#include "printing/pages/RiseSetGridPage.h"

#include "FakeReportServices.h"

#include <gtest/gtest.h>

#include <variant>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

struct FakeSources : RiseSetSources {
  std::string SunText(int day, int, int) const override {
    return day == 1 ? "Above" : day == 2 ? "Below" : "07:01  12:00  17:02";
  }
  std::string MoonText(int, int, int) const override { return "09:10  15:20  N/A"; }
  double LitFraction(int day, int, int) const override { return day == 3 ? 0.125 : day == 4 ? 0.375 : 1.0; }
  PictureRef PhaseIcon(int) const override { return SmallPicture(16, 16); }
};

struct PageRun {
  FakeHost host;
  FakeServices services;
  FakeSources sources;
  TPreviewPrinter printer{Orientation::kPortrait, kMeasurer, &host};
  ReportControls controls;
  DayCells cells;
  PageRun(int year, int month, bool sundayFirst = false) {
    controls.selectedYear = year;
    controls.selectedMonth = month;
    controls.weekStartsSunday = sundayFirst;
    controls.xOffsetText = "1";
    controls.yOffsetText = "1";
    controls.reportColourIndex = 12;  // blue
    cells = DayCellsOf(GenerateCalendar(month, year, sundayFirst, 1));
  }
  const RecordedPage& Run(std::vector<PhaseMark> phases = {}, bool libraryMember = false) {
    RiseSetPageInput in;
    in.libraryMember = libraryMember;
    in.phases = std::move(phases);
    in.cells = &cells;
    in.sources = &sources;
    in.homeTimeZoneText = "Time Zone: UTC";
    OneMonthWithAstroPDSX(printer, controls, services, in);
    return printer.Pages().at(0);
  }
};

std::vector<const TextItem*> At(const RecordedPage& page, int x) {
  std::vector<const TextItem*> out;
  for (auto* t : TextsOf(page))
    if (t->x == x) out.push_back(t);
  return out;
}

TEST(RiseSetGridPage, DailyRowsSunTextsAndLitPart) {
  PageRun run(2024, 2);
  const RecordedPage& page = run.Run();
  const int X0 = 100, Y0 = -175;
  auto sun = At(page, X0 + 15 + 445);
  ASSERT_EQ(sun.size(), 29u);  // 29 February has its row
  EXPECT_EQ(sun[0]->text, ">-- Sun Above Horizon! --<");
  EXPECT_EQ(sun[1]->text, ">-- Sun Below Horizon! --<");
  EXPECT_EQ(sun[0]->y, Y0 - 1395);
  EXPECT_EQ(sun[1]->y, Y0 - 1395 - 36);  // RowStep - 2 at 300 dpi
  auto lit = At(page, X0 + 15 + 1765);
  EXPECT_EQ(lit[2]->text, " 12%");  // halves go to the even neighbour
  EXPECT_EQ(lit[3]->text, " 38%");
  EXPECT_EQ(lit[4]->text, "100%");
  EXPECT_EQ(sun[0]->font.colour, kNavy);
  EXPECT_EQ(sun[1]->font.colour, kBlack);
  auto days = At(page, X0 + 15 + 115);
  EXPECT_EQ(days.front()->text, "01");
  EXPECT_EQ(days.back()->text, "29");
  auto weekdays = At(page, X0 + 15);
  EXPECT_EQ(weekdays[weekdays.size() - 29]->text, "Thu");  // 1 February 2024

  PageRun shifted(2024, 2);
  shifted.controls.ReportPreviewFlag = 0;
  EXPECT_EQ(At(shifted.Run(), X0 + 15 + 445)[0]->font.colour, 0xFF0000u);  // the report colour
}

TEST(RiseSetGridPage, CellColoursAndPhaseMarks) {
  PageRun run(2021, 8);  // 1 August 2021 is a Sunday
  run.cells.colour[10] = kNavy;  // a Calendar tab highlight
  std::vector<PhaseMark> phases = {{8, 0, "13:50"}, {15, 1, "15:19"}, {22, 2, "12:01"}, {30, 3, "07:13"},
                                   {31, 0, "x"}, {30, 2, "twice"}};
  const RecordedPage& page = run.Run(phases);
  EXPECT_EQ(run.cells.colour[10], kBlack);
  EXPECT_EQ(run.cells.colour[6], kRed);     // Sunday 1 August in the last column
  EXPECT_EQ(run.cells.colour[0], kSilver);  // 26 July stays silver
  int icons = 0;
  for (const auto& item : page.items) icons += std::holds_alternative<BitmapItem>(item);
  EXPECT_EQ(icons, 5);  // 31 August gets the fifth; the sixth entry is never read
  std::vector<std::string> times;
  for (auto* t : TextsOf(page))
    if (t->font.size == 8) times.push_back(t->text);
  EXPECT_EQ(times, (std::vector<std::string>{"13:50", "15:19", "12:01", "07:13", "x"}));

  PageRun sunday(2021, 8, true);
  sunday.Run();
  EXPECT_EQ(sunday.cells.colour[7], kRed);   // Sunday 1 August opens row 2
  EXPECT_EQ(sunday.cells.colour[13], kRed);  // Saturday 7 August
  EXPECT_EQ(sunday.cells.colour[8], kBlack);
}

TEST(RiseSetGridPage, PhaseIconsOfTheShippedSizeStayInsideTheirCells) {
  struct ShippedIcons : FakeSources {
    PictureRef PhaseIcon(int) const override { return SmallPicture(56, 56); }
  };
  PageRun run(2021, 8);
  ShippedIcons icons;
  RiseSetPageInput in;
  in.phases = {{8, 0, "13:50"}, {15, 1, "15:19"}, {22, 2, "12:01"}, {30, 3, "07:13"}};
  in.cells = &run.cells;
  in.sources = &icons;
  OneMonthWithAstroPDSX(run.printer, run.controls, run.services, in);
  const RecordedPage& page = run.printer.Pages().at(0);
  int drawn = 0;
  for (const auto& item : page.items) {
    const auto* b = std::get_if<BitmapItem>(&item);
    if (!b) continue;
    ++drawn;
    const TextItem* day = nullptr;
    for (auto* t : TextsOf(page))
      if (t->x == b->x && t->y - 160 == b->y && t->font.size == 12) day = t;
    ASSERT_NE(day, nullptr);
    EXPECT_LE(b->y + b->picture->height, day->y - day->height);  // below the day number
    EXPECT_GE(b->y, day->y - 170);                                // above the cell's bottom
    EXPECT_LE(b->x + b->picture->width, day->x + 65);             // left of the phase time
  }
  EXPECT_EQ(drawn, 4);
}

TEST(RiseSetGridPage, NeighbouringDaysNeverCarryAPhase) {
  PageRun run(2021, 8);
  const RecordedPage& page = run.Run({{27, 2, "late"}});  // 27 July shows in row 1, 27 August in row 5
  int marks = 0;
  for (auto* t : TextsOf(page)) marks += t->text == "late";
  EXPECT_EQ(marks, 1);
}

TEST(RiseSetGridPage, TitlePlaceByMonthAndMember) {
  struct Case {
    int month;
    bool library;
    int dpi;
    int y;
  } cases[] = {{3, false, 300, -175 + 98 - 20}, {4, false, 300, -175 + 108 - 20}, {12, false, 360, -175 + 98},
               {4, true, 300, -175 + 108}};
  for (const auto& k : cases) {
    PageRun run(2026, k.month);
    run.controls.printerDpi = k.dpi;
    // Lifted a hair off the title band's lower rule where its glyphs reach it.
    const TextItem* title = TextsOf(run.Run({}, k.library))[0];
    EXPECT_NEAR(title->y, k.y, title->font.EmHeight() / 10 + 1) << k.month;
  }
}

TEST(RiseSetGridPage, LibraryPhasesCarriedPastMidnightMoveOn) {
  auto marks = PhaseMarksOfLibraryPhases({{10, 2, 23, 30}, {17, 3, 5, 0}}, true,
                                         [](int, int hour) { return hour + 1; });
  EXPECT_EQ(marks[0].day, 11);
  EXPECT_EQ(marks[0].time, "00:30");
  EXPECT_EQ(marks[1].day, 17);
  EXPECT_EQ(marks[1].time, "06:00");
  auto twelve = PhaseMarksOfLibraryPhases({{3, 0, 7, 5}}, false, {});
  EXPECT_EQ(twelve[0].time, "7:05 am");
}

}  // namespace
}  // namespace orbisal::printing
