#include "printing/pages/MonthEventsPage.h"

#include "FakeReportServices.h"
#include "core/texts/NameTexts.h"

#include <gtest/gtest.h>

#include <variant>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

struct PageRun {
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer{Orientation::kPortrait, kMeasurer, &host};
  ReportControls controls;
  DayCells cells;
  MonthEventsInput in;
  PageRun() {
    controls.selectedYear = 2021;
    controls.selectedMonth = 8;  // 1 August 2021 is a Sunday
    controls.xOffsetText = "1";
    controls.yOffsetText = "1";
    controls.reportColourIndex = 9;
    cells = DayCellsOf(GenerateCalendar(8, 2021, false, 1));
    cells.colour[10] = kNavy;   // the selected day, 5 August
    cells.colour[11] = kWhite;  // today, 6 August
    in.cells = &cells;
    in.phases = {{8, 0, "13:50"}, {15, 1, "15:19"}, {22, 2, "12:01"}, {30, 3, "07:13"}, {26, 2, "late"}};
    in.phaseIcons = {SmallPicture(16, 16), SmallPicture(16, 16), SmallPicture(16, 16), SmallPicture(16, 16)};
    in.largePhaseIcons = {SmallPicture(32, 32), SmallPicture(32, 32), SmallPicture(32, 32), SmallPicture(32, 32)};
    in.monthPicture = SmallPicture(40, 30);
    in.schemeName = "Holidays";
    in.events = {{"Bank Holiday", "Mon", "30", "Aug", 30, 8}, {"Someday", "N/A", ">>", "2022", 0, 0}};
  }
  const RecordedPage& Run(bool view = false) {
    if (view)
      OneMonthWithEventsAndView(printer, controls, services, in);
    else
      OneMonthWithEventsX(printer, controls, services, in);
    return printer.Pages().at(0);
  }
};

int Count(const RecordedPage& page, auto pred) {
  int n = 0;
  for (const auto& item : page.items) n += std::visit(pred, item);
  return n;
}
const TextItem* Find(const RecordedPage& page, const std::string& text) {
  for (auto* t : TextsOf(page))
    if (t->text == text) return t;
  return nullptr;
}

TEST(MonthEventsPage, PlainModeColoursAndPhaseMarks) {
  PageRun run;
  const RecordedPage& page = run.Run();
  EXPECT_EQ(run.cells.colour[10], kBlack);
  EXPECT_EQ(run.cells.colour[11], kBlack);
  EXPECT_EQ(run.cells.colour[6], kRed);     // Sunday 1 August
  EXPECT_EQ(run.cells.colour[0], kSilver);  // 26 July keeps silver, and no phase mark
  EXPECT_EQ(Count(page, [](const auto& i) { return std::is_same_v<std::decay_t<decltype(i)>, BitmapItem>; }), 5);
  const TextItem* mark = Find(page, "13:50");
  ASSERT_NE(mark, nullptr);
  const int GT = -100 - 50 - 270;
  EXPECT_EQ(mark->y, GT - 215 - 162);  // 8 August: row 2
  // 26 July shows in row 1 in silver: only 26 August, in row 5, is marked.
  int late = 0;
  for (auto* t : TextsOf(page)) {
    if (t->text != "late") continue;
    ++late;
    EXPECT_EQ(t->y, GT - 4 * 215 - 162);
  }
  EXPECT_EQ(late, 1);
  EXPECT_EQ(Count(page, [](const auto& i) { return std::is_same_v<std::decay_t<decltype(i)>, StretchItem>; }), 0);
}

TEST(MonthEventsPage, PictureModeWhiteGridAndDays) {
  PageRun run;
  run.in.pictureMode = true;
  const RecordedPage& page = run.Run();
  EXPECT_EQ(run.cells.colour[10], kWhite);
  EXPECT_EQ(run.cells.colour[9], kWhite);   // Wednesday 4 August
  EXPECT_EQ(run.cells.colour[13], kRed);
  EXPECT_EQ(Find(page, "13:50"), nullptr);
  EXPECT_EQ(Count(page, [](const auto& i) { return std::is_same_v<std::decay_t<decltype(i)>, StretchItem>; }), 1);
  int whiteLines = Count(page, [](const auto& i) {
    if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) return i.pen.colour == kWhite ? 1 : 0;
    return 0;
  });
  EXPECT_EQ(whiteLines, 15);
}

TEST(MonthEventsPage, LargePageDoublesAndUsesLargeIcons) {
  PageRun run;
  run.host.paper = kPaperA2;
  const RecordedPage& page = run.Run();
  auto texts = TextsOf(page);
  EXPECT_EQ(texts[0]->font.size, 64);
  EXPECT_EQ(texts[0]->x, 200);  // 1 cm doubled
  EXPECT_EQ(texts[0]->y, -110 - 100 - 20 + 98);
  bool large = false;
  for (const auto& item : page.items)
    if (const auto* b = std::get_if<BitmapItem>(&item)) large = b->picture->width == 32;
  EXPECT_TRUE(large);
}

TEST(MonthEventsPage, PhaseIconsOfTheShippedSizeStayInsideTheirCells) {
  // The shipped icons are 56 and 112 pixels, drawn one pixel per unit.
  struct Case {
    PaperSize paper;
    int w, icon;
  } cases[] = {{kPaperA4, 1, 56}, {kPaperA2, 2, 112}};
  for (const auto& k : cases) {
    PageRun run;
    run.host.paper = k.paper;
    run.in.phaseIcons.fill(SmallPicture(56, 56));
    run.in.largePhaseIcons.fill(SmallPicture(112, 112));
    const RecordedPage& page = run.Run();
    int icons = 0;
    for (const auto& item : page.items) {
      const auto* b = std::get_if<BitmapItem>(&item);
      if (!b) continue;
      ++icons;
      EXPECT_EQ(b->picture->width, k.icon);
      // The cell's day number stands at the cell's top, 15w in from its left.
      const TextItem* day = nullptr;
      for (auto* t : TextsOf(page))
        if (t->x == b->x && t->y - 205 * k.w == b->y && t->font.size == 14 * k.w) day = t;
      ASSERT_NE(day, nullptr) << "icon at " << b->x << ", " << b->y;
      EXPECT_LE(b->y + b->picture->height, day->y - day->height);  // below the day number
      EXPECT_GE(b->y, day->y - 215 * k.w);                          // above the cell's bottom
      EXPECT_LE(b->x + b->picture->width, day->x + 65 * k.w);       // left of the phase time
      EXPECT_LE(b->x + b->picture->width, day->x - 15 * k.w + 272 * k.w);
    }
    EXPECT_EQ(icons, 5);
  }
}

TEST(MonthEventsPage, EventListInThePrinterLanguage) {
  PageRun run;
  run.controls.printerLanguage = 1;  // French: names from the slot's own date
  const RecordedPage& page = run.Run();
  std::string monday, august;
  LocalWeekday3(1, 1, monday);
  LocalMonth3(8, 1, august);
  const TextItem* name = Find(page, "Bank Holiday");
  ASSERT_NE(name, nullptr);
  const TextItem* weekday = nullptr;
  for (auto* t : TextsOf(page))
    if (t->y == name->y && t->x == 100) weekday = t;
  ASSERT_NE(weekday, nullptr);
  EXPECT_EQ(weekday->text, monday);
  EXPECT_NE(Find(page, august), nullptr);
  EXPECT_NE(Find(page, ">2022"), nullptr);  // an event without a date this year
  EXPECT_EQ(name->font.colour, kRed);
  EXPECT_NE(Find(page, "Events: Holidays"), nullptr);
}

TEST(MonthEventsPage, Slot26StartsTheSecondColumn) {
  PageRun run;
  run.in.events.assign(30, EventLine{"e", "Tue", "03", "Aug", 3, 8});
  run.in.events[25].name = "twenty-six";
  run.in.schemeName.reset();
  run.controls.reportColourIndex = -1;
  const RecordedPage& page = run.Run();
  const TextItem* first = nullptr;
  for (auto* t : TextsOf(page))
    if (t->text == "e" && !first) first = t;
  const TextItem* t26 = Find(page, "twenty-six");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(t26, nullptr);
  EXPECT_EQ(t26->y, first->y);
  EXPECT_EQ(t26->x, 100 + 1000 + 285);
  EXPECT_EQ(t26->font.colour, kBlack);  // no colour chosen
  EXPECT_NE(Find(page, "Events: "), nullptr);
}

TEST(MonthEventsPage, PrintedViewPage) {
  PageRun run;
  run.controls.printerDpi = 360;
  const RecordedPage& page = run.Run(true);
  EXPECT_EQ(Find(page, "13:50"), nullptr);
  const TextItem* two = Find(page, "2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->font.colour, kWhite);
  EXPECT_EQ(Find(page, "1")->font.colour, kRed);
  const auto& picture = std::get<StretchItem>(page.items.front());
  EXPECT_EQ(picture.rect, (Rect{100, -370, 2005, -370 - 1290}));
  int whiteLines = Count(page, [](const auto& i) {
    if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) return i.pen.colour == kWhite ? 1 : 0;
    return 0;
  });
  EXPECT_EQ(whiteLines, 45);  // every grid line three times
}

}  // namespace
}  // namespace orbisal::printing
