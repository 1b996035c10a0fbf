#include "calendar/CalendarGrid.h"

#include <gtest/gtest.h>

#include "calendar/GridText.h"

namespace orbisal {
namespace {

struct GridCase {
  int year, month;
  bool sundayFirst;
  std::vector<std::string> rows;
  std::array<int, 6> weeks;
};

// Months beginning on each weekday (2024), the ISO week-53 years 2020 and
// 2026 with the Januaries after them, the first and last selectable months,
// and September 1752 as the Gregorian calendar counts it (the Julian tab
// shows it as the reform left it).
const GridCase kGrids[] = {
    {2024, 1, false, {"1 2 3 4 5 6* 7*",
       "8 9 10 11 12 13* 14*",
       "15 16 17 18 19 20* 21*",
       "22 23 24 25 26 27* 28*",
       "29 30 31 (1) (2) (3) (4)",
       "(5) (6) (7) (8) (9) (10) (11)"}, {1, 2, 3, 4, 5, 6}},
    {2024, 1, true, {"(31) 1 2 3 4 5 6*",
       "7* 8 9 10 11 12 13*",
       "14* 15 16 17 18 19 20*",
       "21* 22 23 24 25 26 27*",
       "28* 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {1, 2, 3, 4, 5, 6}},
    {2024, 10, false, {"(30) 1 2 3 4 5* 6*",
       "7 8 9 10 11 12* 13*",
       "14 15 16 17 18 19* 20*",
       "21 22 23 24 25 26* 27*",
       "28 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {40, 41, 42, 43, 44, 45}},
    {2024, 10, true, {"(29) (30) 1 2 3 4 5*",
       "6* 7 8 9 10 11 12*",
       "13* 14 15 16 17 18 19*",
       "20* 21 22 23 24 25 26*",
       "27* 28 29 30 31 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {40, 41, 42, 43, 44, 45}},
    {2024, 5, false, {"(29) (30) 1 2 3 4* 5*",
       "6 7 8 9 10 11* 12*",
       "13 14 15 16 17 18* 19*",
       "20 21 22 23 24 25* 26*",
       "27 28 29 30 31 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {18, 19, 20, 21, 22, 23}},
    {2024, 5, true, {"(28) (29) (30) 1 2 3 4*",
       "5* 6 7 8 9 10 11*",
       "12* 13 14 15 16 17 18*",
       "19* 20 21 22 23 24 25*",
       "26* 27 28 29 30 31 (1)",
       "(2) (3) (4) (5) (6) (7) (8)"}, {18, 19, 20, 21, 22, 23}},
    {2024, 2, false, {"(29) (30) (31) 1 2 3* 4*",
       "5 6 7 8 9 10* 11*",
       "12 13 14 15 16 17* 18*",
       "19 20 21 22 23 24* 25*",
       "26 27 28 29 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {5, 6, 7, 8, 9, 10}},
    {2024, 2, true, {"(28) (29) (30) (31) 1 2 3*",
       "4* 5 6 7 8 9 10*",
       "11* 12 13 14 15 16 17*",
       "18* 19 20 21 22 23 24*",
       "25* 26 27 28 29 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {5, 6, 7, 8, 9, 10}},
    {2024, 3, false, {"(26) (27) (28) (29) 1 2* 3*",
       "4 5 6 7 8 9* 10*",
       "11 12 13 14 15 16* 17*",
       "18 19 20 21 22 23* 24*",
       "25 26 27 28 29 30* 31*",
       "(1) (2) (3) (4) (5) (6) (7)"}, {9, 10, 11, 12, 13, 14}},
    {2024, 3, true, {"(25) (26) (27) (28) (29) 1 2*",
       "3* 4 5 6 7 8 9*",
       "10* 11 12 13 14 15 16*",
       "17* 18 19 20 21 22 23*",
       "24* 25 26 27 28 29 30*",
       "31* (1) (2) (3) (4) (5) (6)"}, {9, 10, 11, 12, 13, 14}},
    {2024, 6, false, {"(27) (28) (29) (30) (31) 1* 2*",
       "3 4 5 6 7 8* 9*",
       "10 11 12 13 14 15* 16*",
       "17 18 19 20 21 22* 23*",
       "24 25 26 27 28 29* 30*",
       "(1) (2) (3) (4) (5) (6) (7)"}, {22, 23, 24, 25, 26, 27}},
    {2024, 6, true, {"(26) (27) (28) (29) (30) (31) 1*",
       "2* 3 4 5 6 7 8*",
       "9* 10 11 12 13 14 15*",
       "16* 17 18 19 20 21 22*",
       "23* 24 25 26 27 28 29*",
       "30* (1) (2) (3) (4) (5) (6)"}, {22, 23, 24, 25, 26, 27}},
    {2024, 9, false, {"(26) (27) (28) (29) (30) (31) 1*",
       "2 3 4 5 6 7* 8*",
       "9 10 11 12 13 14* 15*",
       "16 17 18 19 20 21* 22*",
       "23 24 25 26 27 28* 29*",
       "30 (1) (2) (3) (4) (5) (6)"}, {35, 36, 37, 38, 39, 40}},
    {2024, 9, true, {"(25) (26) (27) (28) (29) (30) (31)",
       "1* 2 3 4 5 6 7*",
       "8* 9 10 11 12 13 14*",
       "15* 16 17 18 19 20 21*",
       "22* 23 24 25 26 27 28*",
       "29* 30 (1) (2) (3) (4) (5)"}, {35, 36, 37, 38, 39, 40}},
    {2020, 12, false, {"(30) 1 2 3 4 5* 6*",
       "7 8 9 10 11 12* 13*",
       "14 15 16 17 18 19* 20*",
       "21 22 23 24 25 26* 27*",
       "28 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {49, 50, 51, 52, 53, 1}},
    {2020, 12, true, {"(29) (30) 1 2 3 4 5*",
       "6* 7 8 9 10 11 12*",
       "13* 14 15 16 17 18 19*",
       "20* 21 22 23 24 25 26*",
       "27* 28 29 30 31 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {49, 50, 51, 52, 53, 1}},
    {2021, 1, false, {"(28) (29) (30) (31) 1 2* 3*",
       "4 5 6 7 8 9* 10*",
       "11 12 13 14 15 16* 17*",
       "18 19 20 21 22 23* 24*",
       "25 26 27 28 29 30* 31*",
       "(1) (2) (3) (4) (5) (6) (7)"}, {53, 1, 2, 3, 4, 5}},
    {2021, 1, true, {"(27) (28) (29) (30) (31) 1 2*",
       "3* 4 5 6 7 8 9*",
       "10* 11 12 13 14 15 16*",
       "17* 18 19 20 21 22 23*",
       "24* 25 26 27 28 29 30*",
       "31* (1) (2) (3) (4) (5) (6)"}, {53, 1, 2, 3, 4, 5}},
    {2026, 12, false, {"(30) 1 2 3 4 5* 6*",
       "7 8 9 10 11 12* 13*",
       "14 15 16 17 18 19* 20*",
       "21 22 23 24 25 26* 27*",
       "28 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {49, 50, 51, 52, 53, 1}},
    {2026, 12, true, {"(29) (30) 1 2 3 4 5*",
       "6* 7 8 9 10 11 12*",
       "13* 14 15 16 17 18 19*",
       "20* 21 22 23 24 25 26*",
       "27* 28 29 30 31 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {49, 50, 51, 52, 53, 1}},
    {2027, 1, false, {"(28) (29) (30) (31) 1 2* 3*",
       "4 5 6 7 8 9* 10*",
       "11 12 13 14 15 16* 17*",
       "18 19 20 21 22 23* 24*",
       "25 26 27 28 29 30* 31*",
       "(1) (2) (3) (4) (5) (6) (7)"}, {53, 1, 2, 3, 4, 5}},
    {2027, 1, true, {"(27) (28) (29) (30) (31) 1 2*",
       "3* 4 5 6 7 8 9*",
       "10* 11 12 13 14 15 16*",
       "17* 18 19 20 21 22 23*",
       "24* 25 26 27 28 29 30*",
       "31* (1) (2) (3) (4) (5) (6)"}, {53, 1, 2, 3, 4, 5}},
    {1753, 1, false, {"1 2 3 4 5 6* 7*",
       "8 9 10 11 12 13* 14*",
       "15 16 17 18 19 20* 21*",
       "22 23 24 25 26 27* 28*",
       "29 30 31 (1) (2) (3) (4)",
       "(5) (6) (7) (8) (9) (10) (11)"}, {1, 2, 3, 4, 5, 6}},
    {1753, 1, true, {"(31) 1 2 3 4 5 6*",
       "7* 8 9 10 11 12 13*",
       "14* 15 16 17 18 19 20*",
       "21* 22 23 24 25 26 27*",
       "28* 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {1, 2, 3, 4, 5, 6}},
    {2150, 12, false, {"(30) 1 2 3 4 5* 6*",
       "7 8 9 10 11 12* 13*",
       "14 15 16 17 18 19* 20*",
       "21 22 23 24 25 26* 27*",
       "28 29 30 31 (1) (2) (3)",
       "(4) (5) (6) (7) (8) (9) (10)"}, {49, 50, 51, 52, 53, 1}},
    {2150, 12, true, {"(29) (30) 1 2 3 4 5*",
       "6* 7 8 9 10 11 12*",
       "13* 14 15 16 17 18 19*",
       "20* 21 22 23 24 25 26*",
       "27* 28 29 30 31 (1) (2)",
       "(3) (4) (5) (6) (7) (8) (9)"}, {49, 50, 51, 52, 53, 1}},
    {1752, 9, false, {"(28) (29) (30) (31) 1 2* 3*",
       "4 5 6 7 8 9* 10*",
       "11 12 13 14 15 16* 17*",
       "18 19 20 21 22 23* 24*",
       "25 26 27 28 29 30* (1)",
       "(2) (3) (4) (5) (6) (7) (8)"}, {35, 36, 37, 38, 39, 40}},
    {1752, 9, true, {"(27) (28) (29) (30) (31) 1 2*",
       "3* 4 5 6 7 8 9*",
       "10* 11 12 13 14 15 16*",
       "17* 18 19 20 21 22 23*",
       "24* 25 26 27 28 29 30*",
       "(1) (2) (3) (4) (5) (6) (7)"}, {35, 36, 37, 38, 39, 40}},
};

TEST(CalendarGrid, LaysOutMonthsAsTheCalendarHasThem) {
  const CivilDate farAway{1900, 1, 1};
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + (c.sundayFirst ? " Sunday" : " Monday"));
    // Day 0 selects no cell, so every colour is the weekday rule's.
    const CalendarMonthGrid grid = FillCalendarGrid(c.year, c.month, 0, farAway, c.sundayFirst);
    EXPECT_EQ(test::GridRows(grid.cells), c.rows);
    EXPECT_EQ(grid.weekNumbers, c.weeks);
    EXPECT_EQ(grid.showWeekNumbers, !c.sundayFirst);
  }
}

TEST(CalendarGrid, CellsCarryTheirMonthAndYear) {
  const CalendarMonthGrid grid = FillCalendarGrid(2026, 1, 15, {2026, 1, 15}, false);
  EXPECT_EQ(grid.cells[0].MonthText, "December");
  EXPECT_EQ(grid.cells[0].YearText, "2025");
  EXPECT_EQ(grid.cells[3].DayText, "1");
  EXPECT_EQ(grid.cells[3].MonthText, "January");
  EXPECT_EQ(grid.cells[41].MonthText, "February");
  EXPECT_EQ(grid.cells[41].YearText, "2026");
}

TEST(CalendarGrid, SelectedDayAndTodayMarkers) {
  // Today selected: navy, both markers on it.
  CalendarMonthGrid grid = FillCalendarGrid(2026, 3, 8, {2026, 3, 8}, false);
  EXPECT_EQ(grid.cells[grid.selectedCell].DayText, "8");
  EXPECT_EQ(grid.cells[grid.selectedCell].Colour, kGridTodayColour);
  EXPECT_TRUE(grid.todayShown);
  EXPECT_EQ(grid.todayCell, grid.selectedCell);
  // Another day of today's month: white, the today marker stays on today.
  grid = FillCalendarGrid(2026, 3, 20, {2026, 3, 8}, false);
  EXPECT_EQ(grid.cells[grid.selectedCell].Colour, kGridSelectedColour);
  EXPECT_EQ(grid.cells[grid.todayCell].DayText, "8");
  EXPECT_EQ(grid.cells[grid.todayCell].Colour, kGridWeekendColour);
  // Another month: the today marker hides.
  grid = FillCalendarGrid(2026, 4, 8, {2026, 3, 8}, false);
  EXPECT_FALSE(grid.todayShown);
  // The same month of another year is not today's month.
  grid = FillCalendarGrid(2025, 3, 8, {2026, 3, 8}, false);
  EXPECT_FALSE(grid.todayShown);
}

TEST(CalendarGrid, HeadersFollowTheWeekStart) {
  EXPECT_EQ(WeekdayHeaders(false), (std::array<std::string, 7>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
  EXPECT_EQ(WeekdayHeaders(true), (std::array<std::string, 7>{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
}

TEST(CalendarGrid, GridPositionsSelectDaysOfTheShownMonthOnly) {
  // February 2010 begins on a Monday and has 28 days.
  const CalendarMonthGrid feb = FillCalendarGrid(2010, 2, 1, {2000, 1, 1}, false);
  for (int p = 0; p < 42; ++p) {
    EXPECT_EQ(DayOfGridPosition(p, feb.firstWeekday, false, feb.monthLength), p < 28 ? p + 1 : 0);
  }
  // September 2024 begins on a Sunday: with Sunday first the eighth cell is the 1st.
  const CalendarMonthGrid sep = FillCalendarGrid(2024, 9, 1, {2000, 1, 1}, true);
  EXPECT_EQ(DayOfGridPosition(6, sep.firstWeekday, true, sep.monthLength), 0);
  EXPECT_EQ(DayOfGridPosition(7, sep.firstWeekday, true, sep.monthLength), 1);
  EXPECT_EQ(DayOfGridPosition(36, sep.firstWeekday, true, sep.monthLength), 30);
  EXPECT_EQ(DayOfGridPosition(37, sep.firstWeekday, true, sep.monthLength), 0);
}

}  // namespace
}  // namespace orbisal
