#include "astronomy/calendar/MonthGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/JulianDay.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

// A grid written as the text of its 42 cells: days of the month as they are,
// weekend days with a '*', days of other months in brackets.
std::vector<std::string> Picture(const ReformMonthLayout& layout) {
  std::vector<std::string> cells;
  for (int i = 0; i < 42; ++i) {
    const std::string& day = layout.dayTexts[i];
    switch (layout.colours[i]) {
      case kGridOtherMonthColour: cells.push_back("(" + day + ")"); break;
      case kGridWeekendColour: cells.push_back(day + "*"); break;
      default: cells.push_back(day);
    }
  }
  return cells;
}

std::vector<std::string> Rows(std::initializer_list<const char*> cells) { return {cells.begin(), cells.end()}; }

TEST(MonthGrid, October1582MondayFirst) {
  const ReformMonthLayout layout = LayOutReformMonth(false, false, 10, 1582);
  EXPECT_EQ(Picture(layout), Rows({"1",    "2",    "3",    "4",    "15",   "16*",  "17*",   //
                                   "18",   "19",   "20",   "21",   "22",   "23*",  "24*",   //
                                   "25",   "26",   "27",   "28",   "29",   "30*",  "31*",   //
                                   "(1)",  "(2)",  "(3)",  "(4)",  "(5)",  "(6)",  "(7)",   //
                                   "(8)",  "(9)",  "(10)", "(11)", "(12)", "(13)", "(14)",  //
                                   "(15)", "(16)", "(17)", "(18)", "(19)", "(20)", "(21)"}));
  EXPECT_EQ(layout.weekNumbers, (std::array<int, 6>{40, 41, 42, 43, 44, 45}));
}

TEST(MonthGrid, September1752MondayFirst) {
  const ReformMonthLayout layout = LayOutReformMonth(false, true, 9, 1752);
  EXPECT_EQ(Picture(layout), Rows({"(31)", "1",    "2",    "14",   "15",   "16*",  "17*",   //
                                   "18",   "19",   "20",   "21",   "22",   "23*",  "24*",   //
                                   "25",   "26",   "27",   "28",   "29",   "30*",  "(1)",   //
                                   "(2)",  "(3)",  "(4)",  "(5)",  "(6)",  "(7)",  "(8)",   //
                                   "(9)",  "(10)", "(11)", "(12)", "(13)", "(14)", "(15)",  //
                                   "(16)", "(17)", "(18)", "(19)", "(20)", "(21)", "(22)"}));
  EXPECT_EQ(layout.weekNumbers, (std::array<int, 6>{36, 37, 38, 39, 40, 41}));
}

TEST(MonthGrid, EdgesOfTheLayout) {
  // Sunday first, a month that begins on a Sunday: a whole lead-in row.
  const auto march1500 = Picture(LayOutReformMonth(true, false, 3, 1500));
  EXPECT_EQ(std::vector<std::string>(march1500.begin(), march1500.begin() + 8),
            Rows({"(23)", "(24)", "(25)", "(26)", "(27)", "(28)", "(29)", "1*"}));  // February 1500 is a Julian leap month
  EXPECT_EQ(std::vector<std::string>(march1500.end() - 4, march1500.end()), Rows({"(1)", "(2)", "(3)", "(4)"}));
  // Sunday first, Sunday 1 October 1752 opens in the first cell.
  const auto october1752 = Picture(LayOutReformMonth(true, true, 10, 1752));
  EXPECT_EQ(october1752[0], "1*");
  EXPECT_EQ(october1752[30], "31");
  EXPECT_EQ(october1752[31], "(1)");
  // Monday first, a month that begins on a Monday: no lead-in.
  const ReformMonthLayout january1753 = LayOutReformMonth(false, true, 1, 1753);
  EXPECT_EQ(Picture(january1753)[0], "1");
  EXPECT_EQ(january1753.firstWeekday, 0);
  EXPECT_EQ(january1753.weekNumbers, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  // February 1700: a Julian leap month with the 1752 reform, Gregorian common with the 1582 one.
  EXPECT_EQ(Picture(LayOutReformMonth(false, true, 2, 1700))[LayOutReformMonth(false, true, 2, 1700).firstWeekday + 28], "29");
  EXPECT_EQ(Picture(LayOutReformMonth(false, false, 2, 1700))[LayOutReformMonth(false, false, 2, 1700).firstWeekday + 28], "(1)");
  // A January that begins on a Sunday after a common year that began on a Saturday.
  const ReformMonthLayout january1595 = LayOutReformMonth(false, false, 1, 1595);
  EXPECT_EQ(january1595.firstWeekday, 6);
  EXPECT_EQ(january1595.weekNumbers[0], 52);
  EXPECT_EQ(january1595.weekNumbers[1], 1);
  // The week numbers of Sunday-first grids stay as computed.
  EXPECT_EQ(LayOutReformMonth(true, false, 10, 1582).weekNumbers,
            GetMonthGrid(10, 1582, false, CalendarMode{1, 0}).WeekNumbers);
}

// Every month of the years 1 to 1753, in all four settings, against the
// calendar walked day by day through Julian days.
TEST(MonthGrid, EveryMonthIsLaidOutAsTheReformedCalendarHasIt) {
  int failures = 0;
  for (const bool changeover1752 : {false, true}) {
    const long double change = changeover1752 ? kChangeover1752JulianDay : ReformJulianDay;
    for (const bool sundayFirst : {false, true}) {
      for (int year = 1; year <= 1753 && failures < 5; ++year) {
        for (int month = 1; month <= 12; ++month) {
          const long double first = CalendarDateToJulianDay(year, month, 1, change);
          const int weekday = static_cast<int>(static_cast<long long>(first + 0.5L) % 7);
          int leadIn = sundayFirst ? weekday + 1 : weekday;
          if (sundayFirst && changeover1752 && year == 1752 && month == 10) leadIn = 0;
          std::vector<std::string> expected;
          for (int cell = 0; cell < 42; ++cell) {
            const long double jd = first + cell - leadIn;
            const CivilDate date = JulianDayToCalendarDate(jd, change);
            const int dayOfWeek = static_cast<int>(static_cast<long long>(jd + 0.5L) % 7);
            const std::string day = std::to_string(date.day);
            expected.push_back(date.month != month ? "(" + day + ")" : dayOfWeek >= 5 ? day + "*" : day);
          }
          if (Picture(LayOutReformMonth(sundayFirst, changeover1752, month, year)) != expected) {
            ++failures;
            ADD_FAILURE() << year << "-" << month << (sundayFirst ? " Sunday first" : " Monday first")
                          << (changeover1752 ? ", 1752 reform" : ", 1582 reform");
          }
        }
      }
    }
  }
}

TEST(MonthGrid, BuildMonthGridKeepsTheCallersTextsAndTheReckoning) {
  MonthGridCells cells;
  for (MonthGridCell& cell : cells) {
    cell.DayText = "old";
    cell.Colour = 0x123456;
    cell.MonthText = "March";
    cell.YearText = "1500";
  }
  std::array<int, 6> weeks{};
  const std::uint8_t mode = JulianMode;
  EXPECT_EQ(BuildMonthGrid(false, false, 10, 1582, cells, weeks), GetMonthGrid(10, 1582, false, {1, 0}).FirstWeekday);
  EXPECT_EQ(JulianMode, mode);
  EXPECT_EQ(weeks, (std::array<int, 6>{40, 41, 42, 43, 44, 45}));
  EXPECT_EQ(cells[4].DayText, "15");
  EXPECT_EQ(cells[5].Colour, kGridWeekendColour);
  EXPECT_EQ(cells[21].Colour, kGridOtherMonthColour);
  EXPECT_EQ(cells[0].MonthText, "March");
  EXPECT_EQ(cells[41].YearText, "1500");
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(JulianMonthCells[i].DayText, cells[i].DayText);
    EXPECT_EQ(JulianMonthCells[i].Colour, cells[i].Colour);
  }
}

}  // namespace
}  // namespace orbisal
