/*
 * Checks the two small month calendars beside the main one and the choice of side panel for each
 * view. The view number decides which two months appear, and the week start decides the headers,
 * the first column and whether week numbers are shown. The cells are compared as rows of text.
 */
#include "calendar/MiniCalendar.h"

#include <gtest/gtest.h>

#include "calendar/GridText.h"
#include "calendar/SidePanel.h"

namespace orbisal {
namespace {

TEST(MiniCalendar, WhichMonthsByView) {
  struct Case {
    int month, mode;
    int leftMonth, leftYear, rightMonth, rightYear;
  };
  const Case cases[] = {
      {1, 1, 12, 2025, 2, 2026},  {12, 1, 11, 2026, 1, 2027}, {11, 2, 12, 2026, 1, 2027},
      {12, 2, 1, 2027, 2, 2027},  {12, 0, 1, 2027, 2, 2027},  {12, 3, 1, 2027, 2, 2027},
      {12, 4, 1, 2027, 2, 2027},
  };
  // Mode 1 puts the month before on the left and the month after on the right. The other modes
  // show the next two months, so December 2026 gives January and February 2027, and November
  // splits the pair across two years.
  for (const Case& c : cases) {
    const MiniCalendars m = CalcMiniCalendar(2026, c.month, c.mode, false);
    EXPECT_EQ(m.left.month, c.leftMonth);
    EXPECT_EQ(m.left.year, c.leftYear);
    EXPECT_EQ(m.right.month, c.rightMonth);
    EXPECT_EQ(m.right.year, c.rightYear);
  }
  EXPECT_EQ(CalcMiniCalendar(2026, 1, 1, false).left.title, "December 2025");
}

TEST(MiniCalendar, HeadersAndCells) {
  // Monday is "Mo" when it leads the row but "M" after Sunday, so the headers are not one list
  // rotated.
  EXPECT_EQ(MiniCalendarHeaders(false), (std::array<std::string, 7>{"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}));
  EXPECT_EQ(MiniCalendarHeaders(true), (std::array<std::string, 7>{"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}));
  // February 2010 (Monday 1st, 28 days) as the right calendar of December 2009.
  const MiniCalendars m = CalcMiniCalendar(2009, 12, 2, false);
  const std::vector<std::string> rows = test::GridRows(m.right.cells);
  // A month that begins on Monday starts in the first cell here, and its 28 days leave two full
  // rows for March.
  EXPECT_EQ(rows[0], "1 2 3 4 5 6* 7*");
  EXPECT_EQ(rows[4], "(1) (2) (3) (4) (5) (6) (7)");
  EXPECT_EQ(rows[5], "(8) (9) (10) (11) (12) (13) (14)");
  EXPECT_TRUE(m.right.showWeekNumbers);
  EXPECT_EQ(m.right.weekNumbers[0], 5);
  // Sunday first and a month beginning on a Sunday: a whole row before it.
  const MiniCalendars s = CalcMiniCalendar(2024, 7, 2, true);  // August and September 2024
  EXPECT_EQ(test::GridRows(s.right.cells)[0], "(25) (26) (27) (28) (29) (30) (31)");
  EXPECT_EQ(test::GridRows(s.right.cells)[1], "1* 2 3 4 5 6 7*");
  EXPECT_FALSE(s.right.showWeekNumbers);
}

TEST(SidePanel, EachViewShowsOnePanel) {
  // The argument is the view number, the same one that selects the months of the small calendars.
  EXPECT_TRUE(SidePanelFor(0).moonPhases);
  EXPECT_TRUE(SidePanelFor(1).miniCalendars);
  EXPECT_TRUE(SidePanelFor(2).miniCalendars);
  EXPECT_EQ(SidePanelFor(2).buttonDown, SideButton::MiniCalendars);
  EXPECT_TRUE(SidePanelFor(3).dailyDiary);
  EXPECT_TRUE(SidePanelFor(3).diskPicture);
  EXPECT_TRUE(SidePanelFor(4).weeklyDiary);
  EXPECT_FALSE(SidePanelFor(4).header);
  EXPECT_FALSE(SidePanelFor(1).diskPicture);
  // Views 1 and 2 share one panel, so the way back from its button needs a choice, and it is 2.
  EXPECT_EQ(ModeOfSideButton(SideButton::MiniCalendars), 2);
}

}  // namespace
}  // namespace orbisal
