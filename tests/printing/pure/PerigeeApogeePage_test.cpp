#include "printing/pages/PerigeeApogeePage.h"

#include "FakeReportServices.h"
#include "core/texts/NameTexts.h"

#include <gtest/gtest.h>

#include <set>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

// Perigees every 27.5 days from `firstPerigee`, apogees `apogeeOffset` days
// after each; distances vary so the year has one closest and one farthest.
struct FakeApsides : ApsisSource {
  FakeApsides(DateTime first, double offset) : firstPerigee(first), apogeeOffset(offset) {}
  DateTime firstPerigee;
  double apogeeOffset;
  ApsisPair NextAfter(DateTime date) const override {
    ApsisPair a;
    int n = 0;
    while (firstPerigee + 27.5 * n <= date) ++n;
    a.perigee = firstPerigee + 27.5 * n;
    a.perigeeDistance = 360000 + (n % 7) * 1000;
    a.perigeeText = std::to_string(static_cast<int>(a.perigeeDistance)) + " km";
    int m = -1;
    while (firstPerigee + apogeeOffset + 27.5 * m <= date) ++m;
    a.apogee = firstPerigee + apogeeOffset + 27.5 * m;
    a.apogeeDistance = 404000 + (m % 5) * 500;
    a.apogeeText = std::to_string(static_cast<int>(a.apogeeDistance)) + " km";
    return a;
  }
};

struct PageRun {
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer{Orientation::kPortrait, kMeasurer, &host};
  ReportControls controls;
  FakeApsides apsides;
  int refreshes = 0;
  PageRun(DateTime firstPerigee, double apogeeOffset) : apsides(firstPerigee, apogeeOffset) {
    controls.xOffsetText = "1";
    controls.yOffsetText = "1";
    controls.reportColourIndex = 9;
  }
  std::vector<const TextItem*> Rows(int year) {
    PerigeePageInput in;
    in.year = year;
    in.homeTimeZoneText = "Time Zone: UTC+01:00";
    in.apsides = &apsides;
    in.refreshPlanets = [this] { ++refreshes; };
    OneMonthWithAstroPDSZ(printer, controls, services, in);
    std::vector<const TextItem*> rows;  // the distance column of each row
    for (auto* t : TextsOf(printer.Pages().at(0)))
      if (t->text.rfind(" - Distance: ", 0) == 0) rows.push_back(t);
    return rows;
  }
};

bool IsPerigee(const TextItem* t) { return t->text.find("PERIGEE") != std::string::npos; }

TEST(PerigeeApogeePage, ListAlternatesAndStopsAtTheYearsEnd) {
  PageRun run(EncodeDate(2026, 1, 10), 14);
  auto rows = run.Rows(2026);
  ASSERT_GT(rows.size(), 20u);
  std::vector<const TextItem*> list(rows.begin(), rows.end() - 2);
  for (std::size_t i = 1; i < list.size(); ++i) {
    EXPECT_NE(IsPerigee(list[i]), IsPerigee(list[i - 1])) << i;
  }
  // Every listed event is in 2026: the year column of the last row.
  const auto texts = TextsOf(run.printer.Pages().at(0));
  for (auto* t : texts) {
    if (t->x == 100 + 40 + 460 && t->y < -1500) {
      EXPECT_EQ(t->text, "2026");
    }
  }
  std::set<std::string> seen;
  for (auto* t : list) {
    std::string key;
    for (auto* u : texts)
      if (u->y == t->y && u->x < t->x) key += u->text + "|";
    EXPECT_TRUE(seen.insert(key).second) << key;  // nothing listed twice
  }
  // The summary rows: the closest perigee and the farthest apogee of the year.
  EXPECT_EQ(rows[rows.size() - 2]->text, " - Distance: 360000 km >> PERIGEE <<");
  EXPECT_EQ(rows.back()->text, " - Distance: 406000 km >> APOGEE  <<");
  EXPECT_EQ(rows[rows.size() - 2]->y - rows.back()->y, 36);
  EXPECT_EQ(run.refreshes, 1);
}

TEST(PerigeeApogeePage, ApogeeFirstWhenItComesFirst) {
  PageRun run(EncodeDate(2026, 1, 16), -13);  // an apogee on 3 January
  auto rows = run.Rows(2026);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_FALSE(IsPerigee(rows[0]));
  EXPECT_TRUE(IsPerigee(rows[1]));
}

TEST(PerigeeApogeePage, ColoursByShiftAndWeekdaysInOneLanguage) {
  PageRun run(EncodeDate(2026, 1, 4), 14);  // 4 January 2026 is a Sunday
  run.controls.printerLanguage = 1;
  auto rows = run.Rows(2026);
  EXPECT_EQ(rows[0]->font.colour, kNavy);
  EXPECT_EQ(rows[1]->font.colour, kBlack);
  const auto texts = TextsOf(run.printer.Pages().at(0));
  std::string weekday, sunday;
  for (auto* t : texts)
    if (t->y == rows[0]->y && t->x == 100 + 40 + 175) weekday = t->text;
  LocalWeekday3(0, 1, sunday);
  EXPECT_EQ(weekday, sunday);

  PageRun shifted(EncodeDate(2026, 1, 4), 14);
  shifted.controls.ReportPreviewFlag = 0;
  EXPECT_EQ(shifted.Rows(2026)[0]->font.colour, kRed);  // the report colour
}

TEST(PerigeeApogeePage, TitleBlocksAndSteps) {
  struct Case {
    int dpi, titleY, secondBlockY;
  } cases[] = {{300, -100 + 40, -100 + 40 - 185 - 4}, {360, -100 + 20, -100 + 20 - 185 + 8}};
  for (const auto& k : cases) {
    PageRun run(EncodeDate(2026, 1, 10), 14);
    run.controls.printerDpi = k.dpi;
    run.Rows(2026);
    const auto texts = TextsOf(run.printer.Pages().at(0));
    EXPECT_EQ(texts[0]->text, "2026");
    EXPECT_EQ(texts[0]->y, k.titleY);
    EXPECT_EQ(texts[0]->x, 100 + (2050 - texts[0]->width) / 2 - 65);
    const TextItem* february = nullptr;
    for (auto* t : texts)
      if (t->text == "February 2026") february = t;
    ASSERT_NE(february, nullptr);
    EXPECT_EQ(february->x, 100 + 673);
    EXPECT_EQ(february->y, k.secondBlockY) << k.dpi;
  }
}

TEST(PerigeeApogeePage, NoRefreshAfterAFailedPrint) {
  PageRun run(EncodeDate(2026, 1, 10), 14);
  run.host.hasPrinter = false;
  run.controls.ReportVariantFlag = 1;
  run.Rows(2026);
  EXPECT_EQ(run.refreshes, 0);
  EXPECT_EQ(run.services.warnings.size(), 1u);
}

TEST(PerigeeApogeePage, TwelveHourClock) {
  struct Case {
    int h, m;
    const char* text;
  } cases[] = {{0, 30, "12:30 am"}, {9, 5, "09:05 am"}, {12, 5, "12:05 pm"}, {15, 45, "03:45 pm"}};
  for (const auto& k : cases) EXPECT_EQ(TwelveHourText(EncodeTime(k.h, k.m)), k.text);
}

}  // namespace
}  // namespace orbisal::printing
