#include "printing/pages/YearCalendarPages.h"

#include "CalendarPageChecks.h"
#include "FakeReportServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;
namespace chr = std::chrono;

const FixedAdvanceMeasurer kMeasurer;
const char* const* const kMonths = kMonthNames;

struct YearRun {
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer{Orientation::kPortrait, kMeasurer, &host};
  ReportControls controls;
  YearRun(PaperSize paper, int dpi, bool sunday = false) {
    host.paper = paper;
    controls.printerDpi = dpi;
    controls.weekStartsSunday = sunday;
    controls.xOffsetText = "1.25";
    controls.yOffsetText = "1.25";
    controls.selectedYear = 1999;  // never what the year pages print
  }
  Page TwelveMonths(int year) {
    if (controls.printerDpi == 300)
      OneYearCalendarClick(printer, controls, services, year);
    else
      OneYearCalendar360Click(printer, controls, services, year);
    return Page(printer.Pages().at(0));
  }
};

TEST(TwelveMonthCalendar, EveryMonthMatchesAnIndependentCalendar) {
  struct Case {
    PaperSize paper;
    int dpi;
    int columnStep, firstRowDrop, rowPitch;
  } cases[] = {
      {kPaperA4, 300, 105, 48 + 3 + 48 + 3, 48},
      {kPaperA2, 300, 105, 48 + 3 + 48 + 3, 48},  // larger paper: only the margins grow
      {kPaperA3, 300, 105, 48 + 3 + 48 + 3, 48},  // A3 is large: at 300 only the margins grow
      {kPaperA3, 360, 210, 100 + 6 + 100 + 6, 100},
      {kPaperLetter, 300, 105, 45 + 3 + 45 + 3, 45},
      {kPaperA4, 360, 105, 50 + 6 + 50 + 6, 50},
      {kPaperA2, 360, 210, 100 + 6 + 100 + 6, 100},
      {kPaperLetter, 360, 105, 47 + 6 + 47 + 6, 47},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      for (int year : {2026, 2027}) {
        SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, "
                                        << (sunday ? "Sunday" : "Monday") << " week, " << year);
        YearRun run(k.paper, k.dpi, sunday);
        const Page page = run.TwelveMonths(year);
        for (int month = 1; month <= 12; ++month)
          ExpectGrid(page, month, year, sunday, k.columnStep, k.firstRowDrop, k.rowPitch);
      }
    }
  }
}

TEST(TwelveMonthCalendar, Iso53WeekYearShowsWeek53AtBothEnds) {
  YearRun run(kPaperA4, 300);
  const Page page = run.TwelveMonths(2026);
  const TextItem* december = page.Find("December 2026");
  ASSERT_NE(december, nullptr);
  // 28 December 2026 is a Monday in week 53; the row after it opens 2027's week 1.
  const int firstRow = december->y - 102;
  const TextItem* week53 = page.At(december->x + 7 * 105, firstRow - 4 * 48);
  const TextItem* week1 = page.At(december->x + 7 * 105, firstRow - 5 * 48);
  ASSERT_NE(week53, nullptr);
  ASSERT_NE(week1, nullptr);
  EXPECT_EQ(week53->text, "(53)");
  EXPECT_EQ(week1->text, "(1)");
  YearRun nextRun(kPaperA4, 300);  // the page's items live as long as the run
  const Page next = nextRun.TwelveMonths(2027);
  const TextItem* january = next.Find("January 2027");
  ASSERT_NE(january, nullptr);
  EXPECT_EQ(next.At(january->x + 7 * 105, january->y - 102)->text, "(53)");
}

TEST(TwelveMonthCalendar, LayoutByResolutionAndPaper) {
  // Margins 1.25 cm: 125 units, or 250 across and 187 down on large paper.
  struct Case {
    PaperSize paper;
    int dpi;
    int month;
    int x, y;       // the month's name line
    double monthSize;  // at 360 dpi the rows are closer than the layout's size allows: brought down to them
  } cases[] = {
      {kPaperA4, 300, 1, 125, -255, 12},
      {kPaperA4, 300, 2, 1135, -261, 12},   // the right-hand month 6 lower
      {kPaperA4, 300, 3, 125, -671, 12},    // 8 x 48 + 6 deep, the right month 6 lower, gap 20
      {kPaperA4, 300, 12, 1135, -2341, 12},
      {kPaperLetter, 300, 3, 125, -647, 12},  // short paper: 8 x 45 + 6 + 6 + 20
      {kPaperA2, 300, 2, 1260, -323, 12},
      {kPaperA4, 360, 2, 1135, -312, 11.4},   // title step 175, 12 lower; em 57 in rows of 50
      {kPaperA4, 360, 3, 125, -754, 11.4},    // the left month 8 x 50 + 12 deep, the right 12 lower, gap 30
      {kPaperA2, 360, 1, 250, -537, 22.8},    // em 114 in rows of 100
      {kPaperA2, 360, 2, 2270, -549, 22.8},
      {kPaperA2, 360, 3, 250, -1411, 22.8},   // 8 x 100 + 12 + 12 + 50
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, month " << k.month);
    YearRun run(k.paper, k.dpi);
    const Page page = run.TwelveMonths(2027);
    const TextItem* line = page.Find(std::string(kMonths[k.month - 1]) + " 2027");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, k.x);
    EXPECT_EQ(line->y, k.y);
    EXPECT_DOUBLE_EQ(line->font.size, k.monthSize);
    EXPECT_EQ(line->font.colour, kBlack);
  }
}

TEST(TwelveMonthCalendar, TitleFromTheYearBoxCentredOnThePageWidth) {
  struct Case {
    PaperSize paper;
    int dpi;
    bool centred;
    int size, width;  // width 0: at the left margin
    int y;
  } cases[] = {
      {kPaperA4, 300, false, 26, 0, -125},
      {kPaperA4, 300, true, 26, 2100, -125},
      {kPaperA2, 300, true, 26, 2100, -187},
      {kPaperA4, 360, true, 26, 2100, -125},
      {kPaperA2, 360, true, 52, 4100, -187},
      {kPaperA2, 360, false, 52, 0, -187},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, centred " << k.centred);
    YearRun run(k.paper, k.dpi);
    run.controls.centred = k.centred;
    const Page page = run.TwelveMonths(2027);
    const TextItem* title = page.texts.at(0);
    EXPECT_EQ(title->text, "2027");  // not the selected date's 1999
    EXPECT_EQ(title->font.size, k.size);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.colour, kWindowText);  // drawn before any colour is set
    EXPECT_EQ(title->y, k.y);
    const int expectedX = k.width ? (k.width - title->width) / 2 : (IsLargePage(run.printer.PageSheet()) ? 250 : 125);
    EXPECT_EQ(title->x, expectedX);
  }
}

TEST(TwelveMonthCalendar, BadMarginMakesNoPage) {
  YearRun run(kPaperA4, 300);
  run.controls.xOffsetText = "two";
  EXPECT_THROW(OneYearCalendarClick(run.printer, run.controls, run.services, 2027), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

TEST(TwelveMonthCalendar, PrintWithoutPrinterWarnsAfterDrawing) {
  YearRun run(kPaperA4, 360);
  run.host.hasPrinter = false;
  run.controls.ReportVariantFlag = 1;
  PageResult r = OneYearCalendar360Click(run.printer, run.controls, run.services, 2027);
  EXPECT_EQ(r.outcome, PageOutcome::kPrintFailed);
  ASSERT_EQ(run.services.warnings.size(), 1u);
  EXPECT_EQ(run.services.warnings[0], kNoDefaultPrinterText);
}

// The three-year pages.
struct ThreeYearCase {
  bool vertical;
  PaperSize paper;
  int dpi;
};

Page ThreeYears(YearRun& run, bool vertical, int yearBox) {
  if (vertical)
    ThreeYearVerticalClick(run.printer, run.controls, run.services, yearBox);
  else
    ThreeYearHorizontalClick(run.printer, run.controls, run.services, yearBox);
  return Page(run.printer.Pages().at(0));
}

TEST(ThreeYearCalendar, ThirtySixMonthsOfTheYearsAroundTheBox) {
  struct Case {
    bool vertical;
    PaperSize paper;
    int dpi;
    int columnStep, firstRowDrop, rowStep, headerDrop;
  } cases[] = {
      {false, kPaperA4, 300, 75, 50, 25, 25},
      {false, kPaperA4, 360, 75, 56, 28, 28},
      {false, kPaperA3, 300, 140, 112, 56, 56},
      {true, kPaperA4, 300, 75, 48, 24, 24},
      {true, kPaperA4, 360, 75, 54, 27, 27},
      {true, kPaperA3, 360, 140, 110, 55, 55},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(testing::Message() << (k.vertical ? "vertical " : "horizontal ") << k.dpi << " dpi, "
                                      << k.paper.heightMm << " mm, " << (sunday ? "Sunday" : "Monday"));
      YearRun run(k.paper, k.dpi, sunday);
      const Page page = ThreeYears(run, k.vertical, 2024);
      std::vector<std::string> lines;
      for (auto* t : page.texts)
        if (t->text.find(' ') != std::string::npos) lines.push_back(t->text);
      ASSERT_EQ(lines.size(), 36u);
      for (int i = 0; i < 36; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], std::string(kMonths[i % 12]) + " " + std::to_string(2023 + i / 12));
      for (int year = 2023; year <= 2025; ++year)
        for (int month = 1; month <= 12; ++month)
          ExpectGrid(page, month, year, sunday, k.columnStep, k.firstRowDrop, k.rowStep);
      // The header stands over the cells, in navy, first name by the week start.
      const TextItem* january = page.Find("January 2023");
      const TextItem* header = page.At(january->x, january->y - k.headerDrop);
      ASSERT_NE(header, nullptr);
      EXPECT_EQ(header->text, sunday ? "Su" : "Mo");
      EXPECT_EQ(header->font.colour, kNavy);
    }
  }
}

struct Rule {
  int x1, y1, x2, y2;
};

TEST(ThreeYearCalendar, RulesBetweenTheYears) {
  // Margins 1.25 cm: x0 125, y0 -125; the vertical page on large paper doubles them
  // across and takes half again down (250, -187).
  struct Case {
    bool vertical;
    PaperSize paper;
    int dpi;
    Rule first, second;
  } cases[] = {
      {false, kPaperA4, 300, {75, -977, 75 + 1923, -977}, {75, -1850, 75 + 1923, -1850}},
      {false, kPaperA4, 360, {75, -1075, 75 + 1923, -1075}, {75, -2050, 75 + 1923, -2050}},
      {false, kPaperA3, 300, {125, -2005, 125 + 3900, -2005}, {125, -3905, 125 + 3900, -3905}},
      {false, kPaperA3, 360, {125, -2005, 125 + 3900, -2005}, {125, -3905, 125 + 3900, -3905}},
      {true, kPaperA4, 300, {125 + 625, -131, 125 + 625, -2626}, {125 + 1305, -131, 125 + 1305, -2626}},
      {true, kPaperA4, 360, {125 + 625, -131, 125 + 625, -2921}, {125 + 1305, -131, 125 + 1305, -2921}},
      {true, kPaperA2, 300, {230 + 1250, -193, 230 + 1250, -5671}, {230 + 2630, -193, 230 + 2630, -5671}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.vertical ? "vertical " : "horizontal ") << k.dpi << " dpi, "
                                    << k.paper.heightMm << " mm");
    YearRun run(k.paper, k.dpi);
    const Page page = ThreeYears(run, k.vertical, 2027);
    ASSERT_EQ(page.lines.size(), 2u);
    for (auto [got, want] : {std::pair{page.lines[0], &k.first}, std::pair{page.lines[1], &k.second}}) {
      EXPECT_EQ(got->x1, want->x1);
      EXPECT_EQ(got->y1, want->y1);
      EXPECT_EQ(got->x2, want->x2);
      EXPECT_EQ(got->y2, want->y2);
      EXPECT_EQ(got->pen.colour, kBlack);
    }
  }
}

TEST(ThreeYearCalendar, HorizontalRulesLieBetweenTheBands) {
  for (auto paper : {kPaperA4, kPaperA3}) {
    for (int dpi : {300, 360}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, " << paper.heightMm << " mm");
      YearRun run(paper, dpi);
      const Page page = ThreeYears(run, false, 2027);
      ASSERT_EQ(page.lines.size(), 2u);
      for (int band = 0; band < 2; ++band) {
        const int rule = page.lines[static_cast<std::size_t>(band)]->y1;
        const TextItem* lastRow = page.Find("December " + std::to_string(2026 + band));
        const TextItem* nextBand = page.Find("January " + std::to_string(2027 + band));
        ASSERT_NE(lastRow, nullptr);
        ASSERT_NE(nextBand, nullptr);
        // The rule crosses no text: each text's cell runs from its y down by its height.
        for (auto* t : page.texts)
          EXPECT_FALSE(t->y - t->height < rule && rule < t->y) << t->text << " at " << t->y << ", rule " << rule;
        EXPECT_LT(rule, lastRow->y);
        EXPECT_GT(rule, nextBand->y);
      }
    }
  }
}

TEST(ThreeYearCalendar, ChangeoverRedoOnlyForTheEarlyYear) {
  YearRun run(kPaperA4, 300);
  run.controls.changeover1752 = 1;
  const Page page = ThreeYears(run, true, 1753);
  // 1752's September loses eleven days: its 2nd is followed by the 14th.
  const TextItem* september = page.Find("September 1752");
  ASSERT_NE(september, nullptr);
  std::vector<std::string> days;
  for (auto* t : page.texts)
    if (t->y < september->y - 24 && t->y >= september->y - 48 - 5 * 24 && t->x < september->x + 7 * 75 &&
        t->x >= september->x && t->font.colour != kSilver)
      days.push_back(t->text);
  ASSERT_GE(days.size(), 3u);
  EXPECT_EQ(days[0], "1");
  EXPECT_EQ(days[1], "2");
  EXPECT_EQ(days[2], "14");
  // 1753 and 1754 are the plain reckoning.
  ExpectGrid(page, 9, 1753, false, 75, 48, 24);
  ExpectGrid(page, 9, 1754, false, 75, 48, 24);
}

}  // namespace
}  // namespace orbisal::printing

namespace orbisal::printing {
namespace {

// The Julian tab's page for a year the Julian calendar keeps as a leap year
// and the Gregorian does not.
TEST(JulianYearCalendar, JulianReckoningSystemNamesAndAlwaysAPreview) {
  for (auto paper : {kPaperLetter, kPaperA3}) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(testing::Message() << paper.heightMm << " mm, " << (sunday ? "Sunday" : "Monday"));
      YearRun run(paper, 300, sunday);
      run.controls.printerLanguage = 3;  // the page keeps the system's names
      run.controls.italic = true;
      run.controls.ReportVariantFlag = 1;
      OneYearJulianCalendar360Click(run.printer, run.controls, run.services, 1700);
      EXPECT_EQ(run.host.previews, 1);
      EXPECT_EQ(run.host.printed, 0);
      const Page page(run.printer.Pages().at(0));

      const TextItem* title = page.texts.at(0);
      EXPECT_EQ(title->text, "Year 1700");
      EXPECT_EQ(title->font.size, 24);
      EXPECT_FALSE(title->font.italic);
      EXPECT_EQ(title->x, (2100 - title->width) / 2);
      EXPECT_EQ(title->y, -125);  // no large-paper margins

      // Julian 1 February 1700 is Gregorian 11 February; the month has 29 days.
      const TextItem* february = page.Find("February 1700");
      ASSERT_NE(february, nullptr);
      EXPECT_EQ(february->x, 125 + 1010);
      EXPECT_EQ(february->y, -125 - 175);  // no extra steps: level with January
      const unsigned weekday = chr::weekday{chr::sys_days{chr::year{1700} / 2 / 11}}.c_encoding();
      int lead = sunday ? static_cast<int>(weekday) : static_cast<int>((weekday + 6) % 7);
      if (sunday && lead == 0) lead = 7;
      const int firstRow = february->y - 48 - 48;
      const TextItem* header = page.At(february->x + 6 * 105, february->y - 48);
      ASSERT_NE(header, nullptr);
      EXPECT_EQ(header->text, sunday ? "Sa" : "Su");
      for (int day = 1; day <= 29; ++day) {
        const int k = lead + day - 1;
        const TextItem* cell = page.At(february->x + (k % 7) * 105, firstRow - (k / 7) * 48);
        ASSERT_NE(cell, nullptr) << day;
        EXPECT_EQ(cell->text, std::to_string(day));
        EXPECT_NE(cell->font.colour, kSilver) << day;
      }
      const int after = lead + 29;
      EXPECT_EQ(page.At(february->x + (after % 7) * 105, firstRow - (after / 7) * 48)->text, "1");
    }
  }
}

}  // namespace
}  // namespace orbisal::printing

namespace orbisal::printing {
namespace {

TEST(TwoYearCalendar, TwentyFourMonthsInBandsWithTheRuleInTheGap) {
  // Margins 1.25 cm (125 units) on every paper.
  struct Case {
    PaperSize paper;
    int dpi;
    int q, d, size;
    std::array<int, 3> columns;
    Rule rule;
    int gap;  // from the first year's last band to the second year's first
  } cases[] = {
      {kPaperA4, 300, 36, 75, 9, {75, 730, 1405}, {75, -1403, 2023, -1403}, 95},
      {kPaperA4, 360, 42, 75, 9, {75, 730, 1405}, {75, -1575, 2023, -1575}, 95},
      {kPaperA3, 300, 84, 140, 18, {125, 1525, 2925}, {125, -2965, 4050, -2965}, 120},
      {kPaperA3, 360, 84, 140, 18, {125, 1525, 2925}, {125, -2965, 4050, -2965}, 120},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, "
                                      << (sunday ? "Sunday" : "Monday"));
      YearRun run(k.paper, k.dpi, sunday);
      run.controls.selectedMonth = 7;  // any month: both years start in January
      TwoYearCalendarBClick(run.printer, run.controls, run.services, 2026);
      const Page page(run.printer.Pages().at(0));
      std::vector<const TextItem*> lines;
      for (auto* t : page.texts)
        if (t->text.find(' ') != std::string::npos) lines.push_back(t);
      ASSERT_EQ(lines.size(), 24u);
      for (int n = 0; n < 24; ++n) {
        const TextItem* line = lines[static_cast<std::size_t>(n)];
        EXPECT_EQ(line->text, std::string(kMonths[n % 12]) + " " + std::to_string(2026 + n / 12));
        EXPECT_EQ(line->x, k.columns[static_cast<std::size_t>(n % 3)]);
        EXPECT_EQ(line->font.size, k.size);
        ExpectGrid(page, n % 12 + 1, 2026 + n / 12, sunday, k.d, 2 * k.q, k.q);
      }
      EXPECT_EQ(lines[0]->y, -125);
      EXPECT_EQ(lines[3]->y, -125 - 8 * k.q - 20);
      EXPECT_EQ(lines[12]->y, lines[9]->y - 8 * k.q - k.gap);
      ASSERT_EQ(page.lines.size(), 1u);
      const LineItem* rule = page.lines[0];
      EXPECT_EQ(rule->x1, k.rule.x1);
      EXPECT_EQ(rule->y1, k.rule.y1);
      EXPECT_EQ(rule->x2, k.rule.x2);
      EXPECT_EQ(rule->y2, k.rule.y2);
      for (auto* t : page.texts)
        EXPECT_FALSE(t->y - t->height < rule->y1 && rule->y1 < t->y) << t->text << " under the rule";
      EXPECT_LT(rule->y1, lines[9]->y - 7 * k.q);
      EXPECT_GT(rule->y1, lines[12]->y);
    }
  }
}

TEST(TwoYearCalendar, ChangeoverRedoForTheEarlyYearOnly) {
  YearRun run(kPaperA4, 300);
  run.controls.changeover1752 = 1;
  TwoYearCalendarBClick(run.printer, run.controls, run.services, 1752);
  const Page page(run.printer.Pages().at(0));
  const TextItem* september = page.Find("September 1752");
  ASSERT_NE(september, nullptr);
  // Row 1 of September 1752 as reformed: 1 and 2 September, then the 14th.
  std::vector<std::string> row;
  for (int column = 0; column < 7; ++column) row.push_back(page.At(september->x + column * 75, september->y - 72)->text);
  EXPECT_NE(std::find(row.begin(), row.end(), "14"), row.end());
  ExpectGrid(page, 9, 1753, false, 75, 72, 36);
}

}  // namespace
}  // namespace orbisal::printing
