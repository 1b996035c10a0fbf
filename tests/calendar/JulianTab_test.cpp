/*
 * Drives the Julian calendar tab through its buttons, year edit and day clicks, and reads the
 * results from the last page it drew. The tab has two modes: in Julian mode it shows its own
 * month, and in normal mode the same buttons move the date of the calendar controller. Both share
 * the controller's options, so the place, the saving rule and the week start set there also shape
 * the Julian page. A changeover flag chooses between the 1582 and the 1752 reform and decides how
 * a date, an Easter or a grid is reckoned.
 */
#include "calendar/JulianTab.h"

#include <gtest/gtest.h>

#include "calendar/CalendarFakes.h"
#include "calendar/GridText.h"

namespace orbisal {
namespace {

// Keeps a copy of the latest page, so a test sees what its last call drew and not the steps before
// it.
class PageRecorder : public JulianView {
 public:
  void JulCalDisplay(const JulianPage& p) override {
    page = p;
    ++shown;
  }
  JulianPage page;
  int shown = 0;
};

class JulianTabTest : public ::testing::Test {
 protected:
  JulianTabTest()
      : view(log), services(log), calendar(view, services.All(), test::AmsterdamOptions(), clock),
        tab(page, calendar, false) {}

  // Sets the week start and the reform first and then enters Julian mode, which opens the reform
  // month: September 1752 for true, October 1582 for false. Calling it again in the same test goes
  // back to that month, whatever was shown before.
  JulianTab& Julian(bool changeover1752, bool sundayFirst) {
    calendar.SetWeekStart(sundayFirst);
    tab.SetChangeover1752(changeover1752);
    tab.ToolButton9Click(true);
    return tab;
  }

  // Members are built in the order they are declared. The log comes before the fakes that write to
  // it, the view, services and clock before the calendar, and the calendar and page before the tab
  // that is built on them.
  test::StepLog log;
  test::RecordingView view;
  test::RecordingServices services;
  FixedClock clock{EncodeDateTime(2026, 3, 10, 10, 0, 0)};
  CalendarController calendar;
  PageRecorder page;
  JulianTab tab;
};

TEST_F(JulianTabTest, ReformMonthsInBothReckoningsAndWeekStarts) {
  struct Case {
    bool changeover1752;
    int year, month;
    bool sundayFirst;
    std::vector<std::string> rows;
  };
  // October 1582 and September 1752, each as the reform of its year left it
  // and as the other reform's calendar (all Julian, or all Gregorian) has it.
  const Case cases[] = {
      {false, 1582, 10, false, {"1 2 3 4 15 16* 17*", "18 19 20 21 22 23* 24*", "25 26 27 28 29 30* 31*",
                                "(1) (2) (3) (4) (5) (6) (7)", "(8) (9) (10) (11) (12) (13) (14)",
                                "(15) (16) (17) (18) (19) (20) (21)"}},
      {false, 1582, 10, true, {"(30) 1 2 3 4 15 16*", "17* 18 19 20 21 22 23*", "24* 25 26 27 28 29 30*",
                               "31* (1) (2) (3) (4) (5) (6)", "(7) (8) (9) (10) (11) (12) (13)",
                               "(14) (15) (16) (17) (18) (19) (20)"}},
      {true, 1582, 10, false, {"1 2 3 4 5 6* 7*", "8 9 10 11 12 13* 14*", "15 16 17 18 19 20* 21*",
                               "22 23 24 25 26 27* 28*", "29 30 31 (1) (2) (3) (4)", "(5) (6) (7) (8) (9) (10) (11)"}},
      {true, 1582, 10, true, {"(30) 1 2 3 4 5 6*", "7* 8 9 10 11 12 13*", "14* 15 16 17 18 19 20*",
                              "21* 22 23 24 25 26 27*", "28* 29 30 31 (1) (2) (3)", "(4) (5) (6) (7) (8) (9) (10)"}},
      {true, 1752, 9, false, {"(31) 1 2 14 15 16* 17*", "18 19 20 21 22 23* 24*", "25 26 27 28 29 30* (1)",
                              "(2) (3) (4) (5) (6) (7) (8)", "(9) (10) (11) (12) (13) (14) (15)",
                              "(16) (17) (18) (19) (20) (21) (22)"}},
      {true, 1752, 9, true, {"(30) (31) 1 2 14 15 16*", "17* 18 19 20 21 22 23*", "24* 25 26 27 28 29 30*",
                             "(1) (2) (3) (4) (5) (6) (7)", "(8) (9) (10) (11) (12) (13) (14)",
                             "(15) (16) (17) (18) (19) (20) (21)"}},
      {false, 1752, 9, false, {"(28) (29) (30) (31) 1 2* 3*", "4 5 6 7 8 9* 10*", "11 12 13 14 15 16* 17*",
                               "18 19 20 21 22 23* 24*", "25 26 27 28 29 30* (1)", "(2) (3) (4) (5) (6) (7) (8)"}},
      {false, 1752, 9, true, {"(27) (28) (29) (30) (31) 1 2*", "3* 4 5 6 7 8 9*", "10* 11 12 13 14 15 16*",
                              "17* 18 19 20 21 22 23*", "24* 25 26 27 28 29 30*", "(1) (2) (3) (4) (5) (6) (7)"}},
  };
  // Every grid has 42 cells, so a shortened month is filled up from the next one. October 1582
  // keeps 21 days: Thursday the 4th is followed by Friday the 15th, and three rows of November
  // come after it. In 1752, Wednesday 2 September is followed by Thursday the 14th.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + (c.changeover1752 ? " 1752" : " 1582") +
                 (c.sundayFirst ? " Sunday" : " Monday"));
    JulianTab& t = Julian(c.changeover1752, c.sundayFirst);
    // Both year and month are set because entering opens the month of the chosen reform, which in
    // half of the cases is not the month under test.
    t.JulYearEdit2Change(std::to_string(c.year));
    t.MonthMenu(c.month);
    EXPECT_EQ(test::GridRows(page.page.JulianMonthCells), c.rows);
    // Week numbers go with weeks that start on Monday and are hidden when Sunday comes first.
    EXPECT_EQ(page.page.showWeekNumbers, !c.sundayFirst);
  }
  Julian(true, false).MonthMenu(9);
  EXPECT_EQ(page.page.weekNumbers, (std::array<int, 6>{36, 37, 38, 39, 40, 41}));
  // No month is chosen here, so the numbers from 40 on belong to October 1582, the month that
  // entering opens.
  Julian(false, false);
  EXPECT_EQ(page.page.weekNumbers, (std::array<int, 6>{40, 41, 42, 43, 44, 45}));
}

TEST_F(JulianTabTest, EnteringShowsTheReformMonthAndItsTexts) {
  Julian(true, false);
  EXPECT_EQ(page.page.JulianMonth, 9);
  EXPECT_EQ(page.page.JulianYear, 1752);
  EXPECT_EQ(page.page.monthName, "September");
  EXPECT_EQ(page.page.yearText, "1752");
  EXPECT_EQ(page.page.reformText, "Gregorian Calendar starts 14th Sep 1752 AD");
  // No day is selected on entering, so the place of the sun's transit holds the hint to click one.
  EXPECT_EQ(page.page.sunTransit, kJulianClickHint);
  EXPECT_EQ(page.page.romanYear, "MDCCLII");
  EXPECT_EQ(page.page.easter, "Easter Sunday: 29 March 1752");
}

TEST_F(JulianTabTest, EasterFollowsTheReckoningOfTheYear) {
  struct Case {
    int year;
    bool changeover1752;
    const char* text;
  };
  const Case cases[] = {
      {1500, false, "Easter Sunday: 19 April 1500"},  // Julian, not the Gregorian rule's 1 April
      {1582, false, "Easter Sunday: 15 April 1582"},
      {1583, false, "Easter Sunday: 10 April 1583"},  // Gregorian after the 1582 reform
      {1700, true, "Easter Sunday: 31 March 1700"},   // still Julian under the 1752 reform
      {1700, false, "Easter Sunday: 11 April 1700"},
      {1753, true, "Easter Sunday: 22 April 1753"},
  };
  // Easter falls before the reform month, so the reform year itself still follows the Julian rule:
  // 1582 gives 15 April and 1583 is the first Gregorian one. The year 1700 appears under both
  // reforms, with 31 March as a Julian and 11 April as a Gregorian date.
  for (const Case& c : cases) EXPECT_EQ(JulianTab::EasterText(c.year, c.changeover1752), c.text);
}

TEST_F(JulianTabTest, NavigationLimits) {
  JulianTab& t = Julian(true, false);
  t.MonthMenu(12);
  // Button 5 steps a month forward and button 6 a year. At December 1752 both leave the page where
  // it is, so the month does not wrap round to January.
  t.RxSpeedButton5Click();
  EXPECT_EQ(page.page.JulianMonth, 12);
  EXPECT_EQ(page.page.JulianYear, 1752);
  t.RxSpeedButton6Click();
  EXPECT_EQ(page.page.JulianYear, 1752);
  t.JulYearEdit2Change("1");
  t.MonthMenu(1);
  // January of year 1 is the lower end. Going back a month or a year from there changes nothing.
  t.RxSpeedButton7Click();
  EXPECT_EQ(page.page.JulianMonth, 1);
  EXPECT_EQ(page.page.JulianYear, 1);
  t.RxSpeedButton8Click();
  EXPECT_EQ(page.page.JulianYear, 1);
  t.JulYearEdit2Change("1581");
  t.MonthMenu(12);
  // Away from the limits, a step past December carries into the next year.
  t.RxSpeedButton5Click();
  EXPECT_EQ(page.page.JulianMonth, 1);
  EXPECT_EQ(page.page.JulianYear, 1582);
}

TEST_F(JulianTabTest, TheYearEditClampsAndSaysWhatItDrew) {
  JulianTab& t = Julian(true, false);
  // The return value is the text the edit should hold afterwards. Each prefix of a longer year is
  // accepted as a year of its own, so typing is not disturbed before the limit is passed.
  EXPECT_EQ(t.JulYearEdit2Change("1"), "1");
  EXPECT_EQ(t.JulYearEdit2Change("18"), "18");
  EXPECT_EQ(t.JulYearEdit2Change("180"), "180");
  // 1800 lies past the last year, so the page draws 1752 and the edit is given the same number;
  // the two must not disagree.
  EXPECT_EQ(t.JulYearEdit2Change("1800"), "1752");
  EXPECT_EQ(page.page.JulianYear, 1752);
  EXPECT_EQ(page.page.yearText, "1752");
  EXPECT_EQ(page.page.romanYear, "MDCCLII");
  // An empty edit draws year 1 and is left for the user to type on.
  EXPECT_EQ(t.JulYearEdit2Change(""), "");
  EXPECT_EQ(page.page.JulianYear, 1);
  // Unlike an empty edit, a number below 1 is replaced by the year that was drawn.
  EXPECT_EQ(t.JulYearEdit2Change("-5"), "1");
}

TEST_F(JulianTabTest, DayClicksUseThePagesOwnCells) {
  JulianTab& t = Julian(true, false);  // September 1752, Monday first
  // Another caller's grid does not change what a click on the page reads.
  MonthGridCells other;
  std::array<int, 6> weeks{};
  // Fills a grid for February 1700 outside the page. If clicks read a grid shared between callers,
  // cell 3 below would no longer be 14 September.
  BuildMonthGrid(false, true, 2, 1700, other, weeks);
  t.DayPressed(0, false);  // (31 August): another month
  // -1 means that no cell is selected. A day of another month is ignored and leaves the sun line
  // empty.
  EXPECT_EQ(page.page.JulianSelectedCell, -1);
  EXPECT_EQ(page.page.sunLine, "");
  t.DayPressed(3, false, {});  // 14 September 1752
  // The first row reads (31) 1 2 14, so cell 3 is the first day after the reform.
  EXPECT_EQ(page.page.JulianSelectedCell, 3);
  EXPECT_NE(page.page.sunLine.find("Rise: "), std::string::npos);
  EXPECT_NE(page.page.twilight.find(", Daylight: ("), std::string::npos);
  t.DayPressed(10, true);  // right button: back to the reform month, texts reset
  EXPECT_EQ(page.page.JulianSelectedCell, -1);
  EXPECT_EQ(page.page.sunTransit, kJulianClickHint);
}

TEST_F(JulianTabTest, JulianDatesReachTheAstronomyAsTheirGregorianDay) {
  // The difference is 11 days in 1752 and 10 in 1582. A date from the reform on is Gregorian
  // already and comes back unchanged.
  EXPECT_EQ(JulianTab::GregorianDateOf(1752, 9, 2, true), (CivilDate{1752, 9, 13}));
  EXPECT_EQ(JulianTab::GregorianDateOf(1752, 9, 14, true), (CivilDate{1752, 9, 14}));
  EXPECT_EQ(JulianTab::GregorianDateOf(1582, 10, 4, false), (CivilDate{1582, 10, 14}));
  // 1500 is a leap year in the Julian calendar but not in the Gregorian, so 1 March is the first
  // day on which the difference is 10 and no longer 9.
  EXPECT_EQ(JulianTab::GregorianDateOf(1500, 3, 1, false), (CivilDate{1500, 3, 11}));
  // Julian 2 September 1752 and Gregorian 13 September 1752 are one day:
  // the same sun texts.
  JulianTab& t = Julian(true, false);
  t.DayPressed(2, false);  // 2 September 1752
  // The first 11 characters, as in "Rise: 05:18", hold the rise time; the comparison below stops
  // there because the set time may differ by a minute between the two years.
  const std::string julianDay = page.page.sunLine;
  // Has to be set before the date changes, since the date change is what produces the calendar's
  // text.
  calendar.Options().place.daylightRule = 2;  // the page applies no saving to old dates
  calendar.DateTimePicker1Change({1753, 9, 13});
  EXPECT_NE(julianDay, "");
  // In 1753 as in 1752 the sun rises at nearly the same minute on 13 September.
  EXPECT_EQ(julianDay.substr(0, 11), view.julianSun.substr(0, 11));
}

TEST_F(JulianTabTest, MidnightSunDaysLeaveNoOtherDaysTimes) {
  calendar.Options().place.latitude = 69.65;  // Tromso
  // East is negative in these settings.
  calendar.Options().place.longitude = -18.96;
  JulianTab& t = Julian(true, false);
  t.JulYearEdit2Change("1700");
  t.MonthMenu(6);
  t.DayPressed(10, false);  // a day in the middle of June
  // With no rise or set there is nothing to measure twilight or day length from, so each text says
  // N/A instead of keeping a time.
  EXPECT_EQ(page.page.sunLine, kSunAlwaysAbove);
  EXPECT_EQ(page.page.sunTransit, "Transit: N/A");
  EXPECT_EQ(page.page.twilight, "Twilight: N/A, Daylight: N/A");
}

TEST_F(JulianTabTest, AHeaderPressInJulianModeSwapsTheWeekStart) {
  JulianTab& t = Julian(true, false);
  t.Label375MouseDown();
  // The week start is an option of the calendar and not of the page, so the press changes it for
  // both.
  EXPECT_TRUE(calendar.Options().WeekStartsSunday);
  EXPECT_EQ(page.page.headers[0], "Su");
  EXPECT_EQ(test::GridRows(page.page.JulianMonthCells)[0], "(30) (31) 1 2 14 15 16*");
  // The Julian page stays where it was.
  EXPECT_EQ(page.page.JulianMonth, 9);
  EXPECT_EQ(page.page.JulianYear, 1752);
}

TEST_F(JulianTabTest, NormalModeForwardsToTheCalendarTab) {
  tab.ToolButton9Click(false);
  // Leaving Julian mode shows the date of the fixed clock, and from here on the buttons move this
  // date and not the Julian page.
  EXPECT_EQ(calendar.Selected(), (CivilDate{2026, 3, 10}));
  tab.RxSpeedButton5Click();
  EXPECT_EQ(calendar.Selected(), (CivilDate{2026, 4, 10}));
  tab.RxSpeedButton6Click();
  EXPECT_EQ(calendar.Selected(), (CivilDate{2027, 4, 10}));
  calendar.DateTimePicker1Change({2150, 2, 10});
  tab.RxSpeedButton6Click();
  // 2150 is the last year the calendar steps to, so the date stays.
  EXPECT_EQ(calendar.Selected(), (CivilDate{2150, 2, 10}));
  tab.OROriginalTabSheetShow();
  EXPECT_TRUE(page.page.julianMode);
  tab.ClearJulianCalendar();
  EXPECT_FALSE(page.page.julianMode);
}

TEST(JulianClockLine, NowAndTheDaysOfTheYear) {
  // The flag chooses the 24-hour clock. The last pair is the day of the year and the days left:
  // 363 + 2 = 365.
  EXPECT_EQ(JulianTab::ClockLine(EncodeDateTime(2026, 12, 29, 9, 30, 12), false),
            "Tue, 29 Dec, 2026 at 9:30:12 am, Day: 363-2");
  EXPECT_EQ(JulianTab::ClockLine(EncodeDateTime(2024, 12, 31, 21, 5, 0), true),
            "Tue, 31 Dec, 2024 at 21:05:00, Day: 366-0");
  // On the 12-hour clock the hour after midnight reads 12 am and not 0.
  EXPECT_EQ(JulianTab::ClockLine(EncodeDateTime(2025, 1, 1, 0, 0, 7), false),
            "Wed, 1 Jan, 2025 at 12:00:07 am, Day: 1-364");
}

}  // namespace
}  // namespace orbisal
