#include "printing/pages/TwoHundredYearPage.h"

#include "CalendarPageChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

// The column of a year by <chrono>: 2w + 1 common, 2w + 2 leap, w = 0 Monday.
int ChronoColumn(int year) {
  const int w = static_cast<int>((WeekdayOf(year, 1, 1) + 6) % 7);
  const bool leap = chr::year{year}.is_leap();
  return 2 * w + (leap ? 2 : 1);
}

struct Run200 {
  PageRun run;
  Run200(int dpi, bool sunday, int language = 0) : run(kPaperA4, dpi, sunday) {
    run.controls.printerLanguage = language;
    TwoYearCalendarBClick2(run.printer, run.controls, run.services);
  }
  Page page() const { return run.Portrait(); }
};

TEST(TwoHundredYearCalendar, EveryYearInTheColumnOfItsTypeAndTheKeyNamesTheGridOfTheFirst) {
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    Run200 r(dpi, false);
    const Page page = r.page();
    const int x0 = 125, y0 = -125;
    const int indent = dpi == 360 ? 5 : 10, drop = dpi == 360 ? 6 : 10, M = dpi == 360 ? 60 : 40;
    int previousRow = 0, previousColumn = 0;
    for (int year = kFirstPerpetualYear; year <= kLastPerpetualYear; ++year) {
      SCOPED_TRACE(year);
      const auto found = page.FindAll(std::to_string(year));
      ASSERT_EQ(found.size(), 1u);
      const TextItem* t = found[0];
      EXPECT_EQ(t->font.size, 7);
      ASSERT_EQ((t->x - x0 - 635 - indent) % 90, 0);
      ASSERT_EQ((y0 - 17 - drop - t->y) % 54, 0);
      const int column = (t->x - x0 - 635 - indent) / 90 + 1;
      const int row = (y0 - 17 - drop - t->y) / 54 + 1;
      EXPECT_EQ(column, ChronoColumn(year));
      // A year moves to the next row exactly when its column is not to the right.
      if (year > kFirstPerpetualYear) {
        EXPECT_EQ(row, column > previousColumn ? previousRow : previousRow + 1);
      }
      previousRow = row;
      previousColumn = column;
      // Down the column into the key: each month's letter is the weekday of its 1st.
      for (int month = 1; month <= 12; ++month) {
        const TextItem* letter = page.At(x0 + 665 + 90 * (column - 1), y0 - 2069 - M * (month - 1));
        ASSERT_NE(letter, nullptr);
        const int weekday = static_cast<int>((WeekdayOf(year, month, 1) + 6) % 7);
        EXPECT_EQ(letter->text, std::string(1, static_cast<char>('A' + weekday))) << "month " << month;
        EXPECT_EQ(letter->font.colour, kNavy);
      }
    }
    EXPECT_EQ(previousRow, 38);
  }
}

TEST(TwoHundredYearCalendar, CenturyYearsAreCommon) {
  const PerpetualYearTable table = BuildPerpetualYearTable();
  EXPECT_EQ(table[2][0], 1900);
  EXPECT_EQ(table[37][8], 2100);
  EXPECT_EQ(table[0][2], 1889);
  // 2024: leap, 1 January a Monday, February begins on a Thursday.
  EXPECT_EQ(ChronoColumn(2024), 2);
  EXPECT_EQ(PerpetualKeyLetter(2, 2), 3);
}

// The seven grids: days 1 to 31 of a month beginning on the letter's
// weekday, under the header, no days of other months.
TEST(TwoHundredYearCalendar, GridsShowTheirMonthUnderTheirWeekday) {
  for (bool sunday : {false, true}) {
    for (int dpi : {300, 360}) {
      SCOPED_TRACE(testing::Message() << dpi << (sunday ? " Sunday" : " Monday"));
      Run200 r(dpi, sunday);
      const Page page = r.page();
      const int R = dpi == 360 ? 45 : 39;
      for (int k = 0; k < 7; ++k) {
        const TextItem* letter = nullptr;
        for (auto* t : page.texts)
          if (t->x == 125 && t->text == std::string(1, static_cast<char>('A' + k)) && t->font.size == 16) letter = t;
        ASSERT_NE(letter, nullptr) << k;
        // The header 72 under the letter, or as far as keeps its glyphs
        // the gap under the letter's.
        int headerY = letter->y - 200;
        for (auto* t : page.texts)
          if (t->x == 125 && t->font.colour == kNavy && t->y < letter->y && t->y > headerY) headerY = t->y;
        EXPECT_LE(headerY, letter->y - 72);
        EXPECT_GE(headerY, letter->y - 72 - letter->font.EmHeight() / 10);
        // The header's column of the letter's weekday holds the 1st.
        const int column = sunday ? (k + 1) % 7 : k;
        std::vector<std::string> rows;
        int firstRowY = headerY - R;
        int rowsOfDays = 0;
        for (int row = 0; row < 6; ++row) {
          bool any = false;
          for (int col = 0; col < 7; ++col) {
            const TextItem* cell = page.At(125 + 75 * col, firstRowY - row * R);
            if (cell && cell->font.size == 10) {
              any = true;
              const int day = row * 7 + col - column + 1;
              EXPECT_EQ(cell->text, std::to_string(day)) << "grid " << k << " row " << row << " col " << col;
              EXPECT_NE(cell->font.colour, kSilver);
            }
          }
          if (any) ++rowsOfDays;
        }
        const TextItem* thirtyFirst = nullptr;
        for (auto* t : page.texts)
          if (t->text == "31" && t->font.size == 10 && t->y <= firstRowY && t->y > firstRowY - 6 * R) thirtyFirst = t;
        ASSERT_NE(thirtyFirst, nullptr) << k;
        EXPECT_EQ(rowsOfDays, (column + 30) / 7 + 1);
      }
    }
  }
}

TEST(TwoHundredYearCalendar, KeyRowsAndRulesByResolution) {
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    Run200 r(dpi, false);
    const Page page = r.page();
    const int M = dpi == 360 ? 60 : 40;
    const int end = -125 - 2787 + (dpi == 360 ? 0 : 240);
    const TextItem* january = page.Find("Jan");
    const TextItem* december = page.Find("Dec");
    ASSERT_NE(january, nullptr);
    ASSERT_NE(december, nullptr);
    EXPECT_EQ(january->x, 125 + 551);
    EXPECT_EQ(january->y - december->y, 11 * M);
    EXPECT_EQ(page.At(125 + 1900, january->y - M)->text, "28/9");
    int lowest = 0;
    for (auto* l : page.lines) lowest = std::min({lowest, l->y1, l->y2});
    EXPECT_EQ(lowest, end);
    // The leap-year columns are shaded; the years on them stand on white.
    ASSERT_EQ(page.fills.size(), 7u);
    EXPECT_EQ(page.fills[0]->brush.colour, kSilver);
    const TextItem* leap = page.Find("2024");
    ASSERT_NE(leap, nullptr);
    EXPECT_TRUE(leap->opaque);
    EXPECT_EQ(leap->background, kWhite);
  }
}

TEST(TwoHundredYearCalendar, SameForEverySelectedYearAndChangeover) {
  Run200 a(300, false);
  PageRun b(kPaperA4, 300);
  b.controls.selectedYear = 1700;
  b.controls.changeover1752 = 0;
  b.controls.printerLanguage = 0;
  TwoYearCalendarBClick2(b.printer, b.controls, b.services);
  const Page pa = a.page(), pb = b.Portrait();
  ASSERT_EQ(pa.texts.size(), pb.texts.size());
  for (std::size_t i = 0; i < pa.texts.size(); ++i) {
    EXPECT_EQ(pa.texts[i]->text, pb.texts[i]->text);
    EXPECT_EQ(pa.texts[i]->x, pb.texts[i]->x);
    EXPECT_EQ(pa.texts[i]->y, pb.texts[i]->y);
  }
}

TEST(TwoHundredYearCalendar, MonthNamesInThePrinterLanguage) {
  Run200 r(300, false, 1);
  const Page page = r.page();
  const TextItem* february = page.At(125 + 551, -125 - 2069 - 40);
  ASSERT_NE(february, nullptr);
  EXPECT_EQ(february->text, "Fev");
  EXPECT_NE(page.Find("Lu"), nullptr);
}

}  // namespace
}  // namespace orbisal::printing
