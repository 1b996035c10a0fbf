#include "printing/pages/PhenomenaPages.h"

#include "CalendarPageChecks.h"
#include "astronomy/library/LunarLibrary.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

double JulianDay(int year, int month, int day, int hour = 12, int minute = 0) {
  double jd = 0;
  lunar::GregToJul(month, year, jd, day + (hour + minute / 60.0) / 24.0);
  return jd;
}

struct Entry {
  int year, month, day, hour, minute;
  std::string name;
};

planets::PhenomenaTable TableOf(const std::vector<Entry>& entries) {
  planets::PhenomenaTable table;
  for (const Entry& e : entries)
    table.Append({static_cast<long double>(JulianDay(e.year, e.month, e.day, e.hour, e.minute)), "", e.name});
  return table;
}

struct ListRun : PageRun {
  explicit ListRun(int dpi = 300, PaperSize paper = kPaperA4) : PageRun(paper, dpi) { controls.reportYear = 2027; }
};

// The texts of a list row at `y` from `left` to before `right`, left to right.
std::vector<const TextItem*> RowTexts(const Page& page, int left, int right, int y) {
  std::vector<const TextItem*> row;
  for (auto* t : page.texts)
    if (t->y == y && t->x >= left && t->x < right && !t->text.empty()) row.push_back(t);
  std::sort(row.begin(), row.end(), [](const TextItem* a, const TextItem* b) { return a->x < b->x; });
  return row;
}

// A short list leaves the sheet room below: its rows and month gaps spread
// alike, up to half as far apart again as the layout's steps (whole units
// of each). Returns how far they spread, from the first row's pitch.
double SpreadOf(int pitch, int layoutRow, int gap, int layoutGap) {
  const double spread = static_cast<double>(pitch) / layoutRow;
  EXPECT_GE(spread, 1.0);
  EXPECT_LE(spread, 1.5 + 1.0 / layoutRow);
  EXPECT_NEAR(gap, layoutGap * spread, 1.5);
  return spread;
}

TEST(PhenomenaPages, MoonOnlyColumnsByMonthBesideTheSmallMonths) {
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    const int L = dpi == 360 ? 38 : 32;
    const planets::PhenomenaTable table = TableOf({{2027, 1, 7, 21, 24, "NEW MOON"},
                                                   {2027, 1, 15, 8, 0, "PERIGEE"},
                                                   {2027, 2, 6, 16, 56, "NEW MOON"},
                                                   {2027, 7, 4, 4, 2, "NEW MOON"},
                                                   {2027, 8, 2, 11, 5, "NEW MOON"}});
    ListRun run(dpi);
    MoonPhaseCalendarClick5(run.printer, run.controls, run.services, PhenomenaPageInput{&table, "TZ: +1"});
    const Page page = run.Portrait();
    EXPECT_EQ(page.texts.at(0)->text, "Moon Phenomena 2027");
    EXPECT_EQ(page.texts.at(0)->y, -125 + 50);
    const int top = -125 - 160;
    // The rows' pitch and the month gap, from the first column's rows.
    const TextItem* perigee = page.Find(", PERIGEE");
    const TextItem* february = page.Find("06  Feb");
    ASSERT_NE(perigee, nullptr);
    ASSERT_NE(february, nullptr);
    const int row = top - perigee->y;
    const int gap = perigee->y - february->y - row;
    SpreadOf(row, L - 11, gap, L - 8);
    struct Want {
      const char* name;
      int x, y;
      const char* weekday;
      const char* date;
      const char* time;
    } want[] = {
        {", NEW MOON", 125, top, "Thu", "07  Jan", "21:24"},
        {", PERIGEE", 125, top - row, "Fri", "15  Jan", "08:00"},
        {", NEW MOON", 125, top - 2 * row - gap, "Sat", "06  Feb", "16:56"},
        {", NEW MOON", 125 + 730, top, "Sun", "04  Jul", "04:02"},
        {", NEW MOON", 125 + 730, top - row - gap, "Mon", "02  Aug", "11:05"},
    };
    for (const Want& w : want) {
      SCOPED_TRACE(w.date);
      // The fields where the layout puts them, or pushed right by a field
      // before too narrow for its texts.
      const auto row = RowTexts(page, w.x + 515, w.x + 730 + 515, w.y);
      ASSERT_EQ(row.size(), 4u);
      EXPECT_EQ(row[0]->text, w.weekday);
      EXPECT_EQ(row[0]->x, w.x + 515);
      EXPECT_EQ(row[1]->text, w.date);
      EXPECT_GE(row[1]->x, w.x + 595);
      EXPECT_EQ(row[2]->text, w.time);
      EXPECT_GE(row[2]->x, w.x + 715);
      EXPECT_EQ(row[3]->text, w.name);
      EXPECT_GE(row[3]->x, w.x + 795);
      EXPECT_EQ(row[3]->x - w.x, perigee->x - 125);  // the same in every row and column
      // The layout's size 6, grown with the rows as far as the fields allow.
      EXPECT_GE(row[3]->font.size, 6);
      EXPECT_DOUBLE_EQ(row[3]->font.size, perigee->font.size);
    }
    // The small months in a column at the left, the week numbers 45 after the last day.
    const int pitch = dpi == 360 ? 54 : 48;
    int y = top;
    for (int month = 1; month <= 12; ++month) {
      const TextItem* line = page.At(125, y);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->text, std::string(kMonthNames[month - 1]) + " 2027");
      const ExpectedMonth e = ChronoMonth(month, 2027, false);
      for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col)
          EXPECT_EQ(page.At(125 + 60 * col, y - pitch - row * (pitch / 2))->text,
                    e.cells[static_cast<std::size_t>(row * 7 + col)].text);
        EXPECT_EQ(page.At(125 + 405, y - pitch - row * (pitch / 2))->text,
                  "(" + std::to_string(e.weeks[static_cast<std::size_t>(row)]) + ")");
      }
      y -= pitch + 6 * (pitch / 2) + 14;
    }
  }
}

TEST(PhenomenaPages, SunOnlyOneColumnAndEmptyMonthsLeaveNoGap) {
  const planets::PhenomenaTable table =
      TableOf({{2027, 1, 3, 2, 0, "Perihelion "}, {2027, 3, 20, 14, 25, "Spring Equinox"}, {2027, 6, 21, 8, 11, "Summer Solstice"}});
  ListRun run;
  run.controls.reportYear = -3;  // raised to 1 as the other lists do
  MoonPhaseCalendarClick5C(run.printer, run.controls, run.services, PhenomenaPageInput{&table, ""});
  Page page = run.Portrait();
  EXPECT_EQ(page.texts.at(0)->text, "Sun Phenomena 1");
  ListRun run2;
  MoonPhaseCalendarClick5C(run2.printer, run2.controls, run2.services, PhenomenaPageInput{&table, ""});
  page = run2.Portrait();
  const int top = -125 - 160, L = 32, x = 125 + 290;
  const TextItem* first = page.Find(", Perihelion ");
  const TextItem* spring = page.Find(", Spring Equinox");
  const TextItem* summer = page.Find(", Summer Solstice");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(spring, nullptr);
  ASSERT_NE(summer, nullptr);
  EXPECT_EQ(first->y, top);
  EXPECT_GE(first->x, x + 905);
  EXPECT_GE(first->font.size, 9);
  // One row and one month's gap (February has none) before each.
  const int step = top - spring->y;
  EXPECT_EQ(spring->x, first->x);
  EXPECT_EQ(summer->x, first->x);
  EXPECT_EQ(spring->y - summer->y, step);
  const double spread = static_cast<double>(step) / (L + 16 + L - 8);
  EXPECT_GE(spread, 1.0);
  EXPECT_LE(spread, 1.52);
  EXPECT_NE(page.Find("January 2027"), nullptr);
  EXPECT_EQ(page.Find("January 2027")->x, 225);
}

TEST(PhenomenaPages, EmptyTableStillDrawsTheMonths) {
  planets::PhenomenaTable empty;
  for (bool sun : {false, true}) {
    ListRun run;
    if (sun)
      MoonPhaseCalendarClick5C(run.printer, run.controls, run.services, PhenomenaPageInput{&empty, ""});
    else
      MoonPhaseCalendarClick5(run.printer, run.controls, run.services, PhenomenaPageInput{&empty, ""});
    const Page page = run.Portrait();
    EXPECT_NE(page.Find("December 2027"), nullptr);
    for (auto* t : page.texts) EXPECT_NE(t->text.rfind(", ", 0), 0u) << t->text;
  }
}

TEST(PhenomenaPages, SunAndMoonQuarterColumnsOpenAtTheirFirstEntry) {
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    const int L = dpi == 360 ? 38 : 32;
    const int step = dpi == 360 ? 750 : 650;
    const int row = dpi == 360 ? L - 11 : L - 4;
    // No April entry: May stays in the first column; July opens the second.
    const planets::PhenomenaTable table = TableOf({{2027, 1, 10, 1, 0, "A"},
                                                   {2027, 3, 10, 1, 0, "B"},
                                                   {2027, 5, 10, 1, 0, "C"},
                                                   {2027, 7, 10, 1, 0, "D"},
                                                   {2027, 10, 10, 1, 0, "E"}});
    ListRun run(dpi);
    MoonPhaseCalendarClick5B(run.landscape, run.controls, run.services, PhenomenaPageInput{&table, "TZ"});
    const Page page = run.Landscape();
    const int x = 125 - 575 + (dpi == 360 ? 880 : 820), top = -125 - 160;
    const TextItem* a = page.Find(", A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->y, top);
    EXPECT_GE(a->x, x);
    // A row and a month's gap before B and before C, spread alike.
    const TextItem* b = page.Find(", B");
    const TextItem* c = page.Find(", C");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(b->x, a->x);
    EXPECT_EQ(c->x, a->x);
    EXPECT_EQ(top - b->y, b->y - c->y);
    const double spread = static_cast<double>(top - b->y) / (row + L - 8);
    EXPECT_GE(spread, 1.0);
    EXPECT_LE(spread, 1.52);
    ASSERT_NE(page.At(a->x + step, top), nullptr);
    EXPECT_EQ(page.At(a->x + step, top)->text, ", D");
    ASSERT_NE(page.At(a->x + 2 * step, top), nullptr);
    EXPECT_EQ(page.At(a->x + 2 * step, top)->text, ", E");
    const TextItem* zone = page.Find("TZ");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->x, ((dpi == 360 ? 3200 : 2700) - zone->width) / 2);
  }
}

TEST(PhenomenaPages, RemovedDaysGreenAndTheMidnightCarry) {
  const planets::PhenomenaTable table = TableOf({{1752, 9, 10, 6, 0, "IN THE GAP"},
                                                 {1752, 9, 20, 23, 59, "LATE"}});
  // The second entry at 23:59:45 rounds to midnight: it moves to the 21st.
  planets::PhenomenaTable late = table;
  late.entries[2].julianDay = static_cast<long double>(JulianDay(1752, 9, 20, 23, 59) + 45.0 / 86400.0);
  ListRun run;
  run.controls.reportYear = 1752;
  run.controls.changeover1752 = 1;
  MoonPhaseCalendarClick5(run.printer, run.controls, run.services, PhenomenaPageInput{&late, ""});
  const Page page = run.Portrait();
  const TextItem* gap = page.Find(", IN THE GAP");
  const TextItem* next = page.Find(", LATE");
  ASSERT_NE(gap, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(gap->font.colour, kGreen);
  EXPECT_EQ(next->font.colour, kBlack);
  const auto row = RowTexts(page, 125 + 515, next->x, next->y);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[2]->text, "00:00");
  EXPECT_EQ(row[1]->text, "21  Sep");
  EXPECT_EQ(row[0]->text, "Thu");  // 21 September 1752 (Gregorian)
}

TEST(PhenomenaPages, AListLongerThanThePageEndsWithTheCountOfWhatDidNotFit) {
  std::vector<Entry> entries;
  for (int i = 0; i < 120; ++i) entries.push_back({2027, 1 + i / 10, 1 + i % 10, 12, 0, "ENTRY " + std::to_string(i + 1)});
  const planets::PhenomenaTable table = TableOf(entries);
  ListRun run;
  MoonPhaseCalendarClick5C(run.printer, run.controls, run.services, PhenomenaPageInput{&table, ""});
  const Page page = run.Portrait();
  const int height = run.printer.Pages().at(0).heightUnits;
  int shown = 0;
  const TextItem* count = nullptr;
  for (auto* t : page.texts) {
    EXPECT_GE(t->y - t->height, -height) << t->text;
    if (t->text.rfind(", ENTRY ", 0) == 0) ++shown;
    if (t->text.find("did not fit") != std::string::npos) count = t;
  }
  ASSERT_NE(count, nullptr);
  EXPECT_GT(shown, 0);
  EXPECT_EQ(count->text, NotFittedText(120 - shown));
  EXPECT_EQ(NotFittedText(1), "1 more entry did not fit on the page.");
}

TEST(PhenomenaPages, EclipseListInThreeColumnsPrintsAsItPreviews) {
  planets::EclipseDates dates{};
  planets::EclipseTexts texts{};
  for (std::size_t i = 0; i < planets::kEclipseListSize; ++i) {
    dates[i] = EncodeDateTime(2027 + static_cast<int>(i / 2), 2 + static_cast<int>(i % 2) * 6, 6, 15, 59, 40);
    texts[i] = "Total:  (Not Visible),  " + std::to_string(i) + " days";
  }
  struct Case {
    int item;
    const char* title;
  } cases[] = {{4, "Solar Eclipses"}, {5, "Lunar Eclipses"}, {6, "Total Solar Eclipses"}, {7, "Total Lunar Eclipses"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.title);
    ListRun run;
    run.controls.ReportVariantFlag = 1;
    MoonPhaseCalendarClick5D(run.landscape, run.controls, run.services,
                             EclipsePageInput{EclipseKindOfItem(k.item), &dates, &texts, "TZ"});
    EXPECT_EQ(run.host.printed, 1);
    const Page page = run.Landscape();
    EXPECT_EQ(page.texts.at(0)->text, k.title);
    const int top = -125 - 160, x = 125 - 575;
    for (int column = 0; column < 3; ++column) {
      const std::size_t first = static_cast<std::size_t>(column * 50);
      EXPECT_EQ(page.At(x + 1005 * column + 1000, top)->text, ", " + texts[first]);
      EXPECT_EQ(page.At(x + 1005 * column + 1000, top - 49 * 27)->text, ", " + texts[first + 49]);
    }
    EXPECT_EQ(page.At(x + 800, top)->text, "2027");
    EXPECT_EQ(page.At(x + 880, top)->text, "at  15:59");
    EXPECT_EQ(page.At(x + 680, top)->text, "06  Feb");
    EXPECT_EQ(page.At(x + 600, top)->text, "Sat");
  }
}

TEST(PhenomenaPages, BadMarginMakesNoPage) {
  ListRun run;
  run.controls.yOffsetText = "-";
  EXPECT_THROW(MoonPhaseCalendarClick5(run.printer, run.controls, run.services, PhenomenaPageInput{}),
               ReportInputError);
  EXPECT_THROW(MoonPhaseCalendarClick5D(run.landscape, run.controls, run.services, EclipsePageInput{}),
               ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
