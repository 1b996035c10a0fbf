/*
 * Checks how lists of moon phases are laid out in rows for display. MoonPhaseDisplayB fills three
 * blocks of five rows, one block per month, and MoonPhaseYearList puts a year of one kind of moon
 * into the same tab. Rows without a phase must be blanked, because a tab is reused between calls
 * and a stale row could still be selected. MoonPhaseDisplayA returns its own rows for one month,
 * and the last test covers the one-line phase text.
 */
#include "displays/MoonPhaseLayouts.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings Utc() {
  RiseSetSettings home;
  home.daylightRule = 2;
  return home;
}

int PhasesIn(int year, int month) {
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, month, year, 0, kAllPhases, kMonthRange, Utc(), count, list);
  return count;
}

// Finds the first month from 2020 to 2039 with the wanted number of phases. If there is none it
// returns a default date, so the caller checks the year before using it.
CivilDate MonthWithPhases(int phases) {
  for (int year = 2020; year < 2040; ++year) {
    for (int month = 1; month <= 12; ++month) {
      if (PhasesIn(year, month) == phases) return {year, month, 1};
    }
  }
  return {};
}

TEST(MoonPhaseDisplayB, NovemberRunsIntoJanuaryOfTheNextYear) {
  MoonPhasesTab tab;
  MoonPhaseDisplayB(2024, 11, Utc(), tab);
  EXPECT_EQ(tab.dates[0].month, 11);
  EXPECT_EQ(tab.dates[0].year, 2024);
  EXPECT_EQ(tab.dates[5].month, 12);
  EXPECT_EQ(tab.dates[10].month, 1);
  EXPECT_EQ(tab.dates[10].year, 2025);
  // The third block starts at row 10. Two spaces follow the year, and the prefix compared is nine
  // characters long.
  EXPECT_EQ(tab.rows[10].yearAndTime.substr(0, 9), "2025  at ");
  // Full moon 15 Nov 2024 21:28 UTC.
  bool found = false;
  for (int r = 0; r < 5; ++r) {
    if (tab.rows[r].phaseName == "Full Moon: ") {
      found = true;
      EXPECT_EQ(tab.rows[r].weekday, "Fri");
      EXPECT_EQ(tab.rows[r].date, "15  Nov");
      // 21:28 shows as 09 on the twelve-hour clock. The comparison stops before the minutes.
      EXPECT_EQ(tab.rows[r].yearAndTime.substr(0, 13), "2024  at  09:");
      EXPECT_EQ(tab.rows[r].picture, "Backgrounds\\MOON3.BMP");
      EXPECT_TRUE(tab.rows[r].handCursor);
    }
  }
  EXPECT_TRUE(found);
}

TEST(MoonPhaseDisplayB, RowsBeyondAThreePhaseMonthAreEmptyAndDoNothing) {
  const CivilDate three = MonthWithPhases(3);
  ASSERT_NE(three.year, 0);
  MoonPhasesTab tab;
  // These fields go in as day, month, year, unlike CivilDate; the 1999 is read back as the year
  // below. Old values are planted so that the clearing can be seen.
  tab.dates[3] = {9, 9, 1999};
  MoonPhaseDisplayB(three.year, three.month, Utc(), tab);
  for (int r : {3, 4}) {
    EXPECT_TRUE(tab.rows[r].phaseName.empty());
    EXPECT_FALSE(tab.rows[r].handCursor);
    EXPECT_EQ(tab.rows[r].picture, kEmptyRowPicture);
    EXPECT_TRUE(tab.dates[r].Empty());
  }
  EXPECT_EQ(tab.dates[3].year, 1999);  // an empty row's year stays
  CivilDate date{2000, 1, 1};
  // Selecting an empty row returns false and leaves the caller's date as it was.
  EXPECT_FALSE(SelectMoonWindow(tab, 4, date));
  EXPECT_EQ(date, (CivilDate{2000, 1, 1}));
  ASSERT_TRUE(SelectMoonWindow(tab, 1, date));
  EXPECT_EQ(date.month, three.month);
}

TEST(MoonPhaseYearList, SeparatorRowsAndTheThirteenthMoon) {
  MoonPhasesTab tab;
  MoonPhaseYearList(2023, true, Utc(), tab);  // 13 full moons
  // Moons stand in groups of four, at rows 0 to 3, 5 to 8 and 10 to 13, with rows 4 and 9 blank
  // between them. A thirteenth moon takes row 14.
  EXPECT_TRUE(tab.dates[4].Empty());
  EXPECT_TRUE(tab.dates[9].Empty());
  EXPECT_FALSE(tab.dates[14].Empty());
  EXPECT_EQ(tab.rows[14].phaseName, "Full Moon: ");
  EXPECT_EQ(tab.rows[0].date, "06 Jan");
  EXPECT_EQ(tab.rows[0].picture, "Backgrounds\\MOON3.BMP");

  // The same tab is reused, so row 14 still holds the thirteenth moon of 2023 and must be blanked
  // for a year of twelve.
  MoonPhaseYearList(2025, false, Utc(), tab);  // 12 new moons
  EXPECT_TRUE(tab.dates[14].Empty());
  EXPECT_EQ(tab.rows[14].picture, kEmptyRowPicture);
  EXPECT_EQ(tab.rows[0].phaseName, "New Moon: ");
  EXPECT_EQ(tab.rows[0].picture, "Backgrounds\\MOON4.BMP");
  MoonPhaseYearList(2024, false, Utc(), tab);
  EXPECT_EQ(tab.rows[0].yearAndTime, "2024  at  11:57 am");
}

TEST(MoonPhaseDisplayA, SideViewRowsAndPictures) {
  const SideView view = MoonPhaseDisplayA(2024, 1, Utc());
  // Last quarter 4 Jan 03:30, new moon 11 Jan, first quarter 18 Jan, full moon 25 Jan.
  EXPECT_EQ(view[0].weekday, "Thu");
  EXPECT_EQ(view[0].dateAndTime, "04  Jan at  03:30 am");
  EXPECT_EQ(view[0].picture, "Backgrounds\\MOON2b.BMP");
  EXPECT_EQ(view[0].phase, "Last Quarter");
  EXPECT_EQ(view[3].picture, "Backgrounds\\MOON3.BMP");
  // January 2024 has four phases, so the fifth row gets the empty picture and no text.
  EXPECT_EQ(view[4].picture, kEmptyRowPicture);
  EXPECT_TRUE(view[4].dateAndTime.empty());
}

TEST(LastNextPhaseText, FirstPhaseOnOrAfterTheDate) {
  RiseSetSettings home = Utc();
  home.hour24Clock = 1;
  EXPECT_EQ(LastNextPhaseTextForDate({2024, 1, 19}, home), "Full Moon, Thu 25 Jan 2024 at 17:54");
  // The search crosses into the next month when the rest of this one has no phase.
  EXPECT_EQ(LastNextPhaseTextForDate({2024, 1, 26}, home), "Last Quarter, Fri 2 Feb 2024 at 23:18");
  home.hour24Clock = 0;
  // The date counts from its start, so a phase later on the same day is found. Here the hour is
  // not padded: 5:54 pm, where the tab rows print two digits.
  EXPECT_EQ(LastNextPhaseTextForDate({2024, 1, 25}, home), "Full Moon, Thu 25 Jan 2024 at 5:54 pm");
}

}  // namespace
}  // namespace orbisal
