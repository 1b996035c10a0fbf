#include "calendar/CalendarController.h"

#include <gtest/gtest.h>

#include <functional>

#include "calendar/CalendarFakes.h"

namespace orbisal {
namespace {

using test::AmsterdamOptions;
using test::RecordingServices;
using test::RecordingView;
using test::StepLog;

class CalendarControllerTest : public ::testing::Test {
 protected:
  CalendarControllerTest() : view(log), services(log), controller(view, services.All(), AmsterdamOptions(), clock) {}

  StepLog log;
  RecordingView view;
  RecordingServices services;
  FixedClock clock{EncodeDateTime(2026, 3, 10, 10, 0, 0)};
  CalendarController controller;
};

TEST_F(CalendarControllerTest, RunsItsStepsInOrder) {
  controller.DateTimePicker1Change({2026, 3, 10});
  const std::vector<std::string> expected = {
      "mini calendars", "year and month", "picture", "grid", "preview", "moon phases", "statistics", "sun line",
      "julian sun", "sort by name", "event rows", "julian moon", "year texts", "moon line", "diary", "picker",
      "caption"};
  EXPECT_EQ(log.steps, expected);
  EXPECT_EQ(view.picker, (CivilDate{2026, 3, 10}));
  EXPECT_EQ(view.caption, "Orbisal 2019 - Amsterdam, Netherlands");
}

TEST_F(CalendarControllerTest, ReloadsThePictureOnlyWhenTheMonthChanges) {
  controller.DateTimePicker1Change({2026, 3, 10});
  controller.DateTimePicker1Change({2026, 3, 11});
  controller.DateTimePicker1Change({2026, 3, 31});
  EXPECT_EQ(log.Count("picture"), 1);
  EXPECT_EQ(log.Count("moon phases"), 1);
  EXPECT_EQ(log.Count("sort by name"), 1);
  controller.DateTimePicker1Change({2026, 4, 1});
  EXPECT_EQ(log.Count("picture"), 2);
  EXPECT_EQ(view.picture, "/program/Seasons_Nature_01\\April.JPG");
  EXPECT_EQ(log.Count("moon phases"), 2);
  EXPECT_EQ(log.Count("sort by name"), 1);
  // 31 December to 1 January: a new year sorts the events again.
  controller.DateTimePicker1Change({2026, 12, 31});
  controller.DateTimePicker1Change({2027, 1, 1});
  EXPECT_EQ(log.Count("sort by name"), 2);
  // The own picture stands for every month while the option is on.
  controller.Options().UseOwnPicture = true;
  controller.Options().OwnPicturePath = "/home/me/own.jpg";
  controller.ChangeView();
  EXPECT_EQ(view.picture, "/home/me/own.jpg");
  const int loads = log.Count("picture");
  controller.DateTimePicker1Change({2027, 1, 2});
  EXPECT_EQ(log.Count("picture"), loads);
}

TEST_F(CalendarControllerTest, AMissingPictureShowsNoneAndSaysSo) {
  services.missing = true;
  controller.DateTimePicker1Change({2026, 3, 10});
  EXPECT_EQ(view.picture, "");
  ASSERT_EQ(view.problems.size(), 1u);
  EXPECT_NE(view.problems[0].find("Seasons_Nature_01\\March.JPG"), std::string::npos);
  // The rest of the change still ran.
  EXPECT_EQ(view.caption, "Orbisal 2019 - Amsterdam, Netherlands");
}

TEST_F(CalendarControllerTest, TheJulianTabsTextsFollowEveryDateWithTheOptionsOff) {
  controller.Options().ShowSunriseTimes = false;
  controller.Options().ShowMoonriseTimes = false;
  controller.DateTimePicker1Change({1999, 6, 21});
  EXPECT_EQ(view.sunLine, "");
  EXPECT_EQ(view.moonLine, "");
  EXPECT_EQ(view.romanYear, "MCMXCIX");
  EXPECT_EQ(view.easter, "Easter Sunday: 4 April 1999");
  const std::string sun1999 = view.julianSun;
  EXPECT_NE(sun1999.find("Rise: "), std::string::npos);
  controller.DateTimePicker1Change({2026, 12, 21});
  EXPECT_EQ(view.romanYear, "MMXXVI");
  EXPECT_EQ(view.easter, "Easter Sunday: 5 April 2026");
  EXPECT_NE(view.julianSun, sun1999);
}

// "View Moonrise Times" decides the moon line on every way of choosing a
// date: a day click and the return to today no more fill it while the option
// is off than a month change does, and each fills it while it is on.
TEST_F(CalendarControllerTest, TheMoonLineFollowsItsOptionOnEveryPath) {
  struct Path {
    const char* name;
    std::function<void(CalendarController&)> run;
  };
  const Path paths[] = {
      {"date picker", [](CalendarController& c) { c.DateTimePicker1Change({2026, 6, 21}); }},
      {"day cell", [](CalendarController& c) { c.DayCellPressed(12); }},
      {"return to today", [](CalendarController& c) { c.RightButtonCal(); }},
      {"month menu", [](CalendarController& c) { c.MonthMenu(7); }},
      {"year up-down", [](CalendarController& c) { c.UpDown7Click(2027); }},
      {"option change", [](CalendarController& c) { c.Refresh(); }},
  };
  for (const bool on : {false, true}) {
    for (const Path& path : paths) {
      controller.Options().ShowMoonriseTimes = on;
      view.moonLine = "unset";
      path.run(controller);
      if (on) {
        EXPECT_NE(view.moonLine.find("Rise: "), std::string::npos) << path.name;
      } else {
        EXPECT_EQ(view.moonLine, "") << path.name;
      }
      EXPECT_EQ(controller.Options().ShowMoonriseTimes, on) << path.name;
    }
  }
}

TEST_F(CalendarControllerTest, TheTabsTextsForAFixedPlaceAndDate) {
  // Amsterdam, 21 June 2026, Ctrl held: the azimuth layouts.
  controller.DateTimePicker1Change({2026, 6, 21}, {false, true, false});
  EXPECT_EQ(view.weekdayCounts,
            "[10/3/2026] Mo: 14, Tu: 15, We: 15, Th: 15, Fr: 15, Sa: 15, Su: 15 [21/6/2026]");
  EXPECT_EQ(view.statistics, "Days: 103, Weekends: 15, Working Days: 74 (14 Weeks, 4 Days), Day: 172-193");
  EXPECT_EQ(view.sunLine, "Rise: 05:18 ( 48° NE), Set: 22:06 (312° NW)");
  EXPECT_EQ(view.moonLine, "Set: 01:15 (275° W), Rise: 13:19 (90° E)");
  EXPECT_EQ(view.julianMoon, "Set: 01:15 (275°), Rise: 13:19 (90°)");
  EXPECT_EQ(view.julianMoonTransit, "Transit: 19:30");
  EXPECT_EQ(view.romanYear, "MMXXVI");
  EXPECT_EQ(view.easter, "Easter Sunday: 5 April 2026");
}

TEST_F(CalendarControllerTest, TheCountdownRunsOnTheHomeClock) {
  // The program's clock is the home's (Amsterdam, summer time): 07:00.
  clock.Set(EncodeDateTime(2026, 6, 21, 7, 0, 0));
  controller.Options().SolarCountdown = true;
  controller.RightButtonCal();
  EXPECT_EQ(view.sunLine, "The sun is at Transit in 6 hrs 42 mins time (13:42)");
}

TEST_F(CalendarControllerTest, CaptionOnTheEventsTabAndTheDuration) {
  view.page = kEventsPage;
  controller.DateTimePicker1Change({2026, 3, 10});
  EXPECT_EQ(view.caption, "Selected Date: 10 Mar 2026");
  controller.Options().KeepWindowCaption = true;
  double now = 0;
  controller.SetStopwatch([&now] { return now += 1047; });
  controller.DateTimePicker1Change({2026, 3, 11});
  EXPECT_EQ(view.caption, "1047 ms");
  EXPECT_EQ(CalendarController::DurationCaption(5.2), "05 ms");
}

TEST_F(CalendarControllerTest, UnsavedDiaryTextIsSavedBeforeTheMemosRefill) {
  controller.DateTimePicker1Change({2026, 3, 10});
  services.unsaved = true;
  log.steps.clear();
  controller.DateTimePicker1Change({2026, 3, 11});
  EXPECT_EQ(log.Count("diary save"), 1);
  EXPECT_EQ(log.Count("diary"), 1);
  // A save that fails keeps the text: no refill, and the user is told.
  services.unsaved = true;
  services.saveWorks = false;
  log.steps.clear();
  controller.DayChanged();
  EXPECT_EQ(log.Count("diary"), 0);
  EXPECT_EQ(view.problems.size(), 1u);
}

TEST_F(CalendarControllerTest, MidnightKeepsTheSelectedDate) {
  controller.DateTimePicker1Change({2026, 3, 20});
  clock.Set(EncodeDateTime(2026, 3, 11, 0, 0, 1));
  controller.DayChanged();
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 20}));
  EXPECT_EQ(view.grid.cells[static_cast<std::size_t>(view.grid.todayCell)].DayText, "11");
}

TEST_F(CalendarControllerTest, ReturnToTodayShowsTheTextsForThatPassOnly) {
  controller.Options().ShowSunriseTimes = false;
  controller.DateTimePicker1Change({2030, 1, 1});
  controller.RightButtonCal();
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 10}));
  EXPECT_TRUE(controller.ReturnToTodayFlag());
  EXPECT_NE(view.sunLine, "");
  EXPECT_FALSE(controller.Options().ShowSunriseTimes);
  // In Julian mode the selected date stays.
  controller.DateTimePicker1Change({2030, 1, 1});
  controller.RightButtonCal(true);
  EXPECT_EQ(controller.Selected(), (CivilDate{2030, 1, 1}));
}

TEST_F(CalendarControllerTest, DayCellsSelectOnlyDaysOfTheShownMonth) {
  controller.DateTimePicker1Change({2010, 2, 5});  // begins on a Monday
  controller.DayCellPressed(27);
  EXPECT_EQ(controller.Selected(), (CivilDate{2010, 2, 28}));
  EXPECT_FALSE(controller.ReturnToTodayFlag());
  controller.DayCellPressed(28);
  EXPECT_EQ(controller.Selected(), (CivilDate{2010, 2, 28}));
}

TEST_F(CalendarControllerTest, NavigationStaysWithinTheSelectableYears) {
  struct Case {
    CivilDate from;
    const char* action;
    CivilDate to;
  };
  const Case cases[] = {
      {{2027, 1, 31}, "+M", {2027, 2, 28}},   {{2150, 12, 5}, "+M", {2150, 12, 5}},
      {{1753, 1, 5}, "-M", {1753, 1, 5}},     {{2026, 1, 15}, "-M", {2025, 12, 15}},
      {{2150, 12, 31}, "+D", {2150, 12, 31}}, {{1753, 1, 1}, "-D", {1753, 1, 1}},
      {{2026, 12, 31}, "+D", {2027, 1, 1}},   {{1753, 1, 20}, "month 0", {1753, 1, 20}},
      {{2150, 12, 20}, "month 13", {2150, 12, 20}}, {{2026, 12, 20}, "month 13", {2027, 1, 20}},
      {{2026, 1, 31}, "month 0", {2025, 12, 31}}, {{2024, 3, 31}, "menu 2", {2024, 2, 29}},
      {{2024, 2, 29}, "year 2025", {2025, 2, 28}}, {{2024, 2, 29}, "year 1700", {1753, 2, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    controller.DateTimePicker1Change(c.from);
    const std::string a = c.action;
    if (a == "+M") controller.SpeedButton13Click();
    if (a == "-M") controller.SpeedButton2Click();
    if (a == "+D") controller.SpeedButton1Click();
    if (a == "-D") controller.DayLessButtonClick();
    if (a == "month 0") controller.UpDown10Click(0);
    if (a == "month 13") controller.UpDown10Click(13);
    if (a == "menu 2") controller.MonthMenu(2);
    if (a == "year 2025") controller.UpDown7Click(2025);
    if (a == "year 1700") controller.UpDown7Click(1700);
    EXPECT_EQ(controller.Selected(), c.to);
  }
}

TEST_F(CalendarControllerTest, MemosOutsideTheDiaryYearsTakeNoText) {
  controller.Options().MiniCalendarMode = kViewDailyDiary;
  controller.DateTimePicker1Change({2026, 3, 10});
  services.unsaved = true;
  controller.UpDown7Click(2040);
  EXPECT_EQ(log.Count("diary save"), 1);  // the typed text is kept first
  EXPECT_FALSE(services.dailyEditable);
  EXPECT_FALSE(view.julianButton);
  controller.UpDown7Click(2026);
  EXPECT_TRUE(services.dailyEditable);
  // The month up-down makes the memos read-only just as the year up-down does.
  controller.DateTimePicker1Change({2030, 12, 1});
  controller.UpDown10Click(13);
  EXPECT_EQ(controller.Selected().year, 2031);
  EXPECT_FALSE(services.dailyEditable);
  EXPECT_FALSE(services.weeklyEditable);
}

TEST_F(CalendarControllerTest, ADamagedDaylightRuleIsReportedAndIgnored) {
  CalendarOptions options = AmsterdamOptions();
  options.HomeLocationFields[kLocStartMonth - 1] = "March";
  CalendarController damaged(view, services.All(), options, clock);
  damaged.DateTimePicker1Change({2026, 7, 1});
  EXPECT_EQ(damaged.DaylightStartDay(), 0);
  EXPECT_EQ(damaged.DaylightEndDay(), 0);
  EXPECT_EQ(view.problems.size(), 1u);
  // Said once a year, not on every date change.
  damaged.DateTimePicker1Change({2026, 7, 2});
  EXPECT_EQ(view.problems.size(), 1u);
}

TEST_F(CalendarControllerTest, WeekStartToggleReturnsToToday) {
  controller.DateTimePicker1Change({2030, 5, 5});
  controller.Label81MouseDown();
  EXPECT_TRUE(controller.Options().WeekStartsSunday);
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 10}));
  EXPECT_FALSE(view.grid.showWeekNumbers);
  EXPECT_EQ(view.grid.headers[0], "Su");
}

TEST_F(CalendarControllerTest, TheGridMarksThisYearsEventsAndKeepsTheDaysColours) {
  services.events = {{{2026, 12, 25}, "Christmas Day"},
                     {{2026, 12, 25}, "Our Wedding Day"},
                     {{2026, 12, 31}, "New Year's Eve"},
                     {{2026, 11, 26}, "Thanksgiving"}};
  controller.DateTimePicker1Change({2026, 12, 10});
  // December 2026 begins on a Tuesday: with Monday first the 25th is cell 25.
  EXPECT_EQ(view.grid.cells[25].DayText, "25");
  EXPECT_EQ(view.grid.marks[25], kGridMarkEvent);
  EXPECT_EQ(view.grid.notes[25], "Christmas Day\nOur Wedding Day");
  EXPECT_EQ(view.grid.cells[25].Colour, kGridWeekdayColour);
  EXPECT_EQ(view.grid.marks[31], kGridMarkEvent);
  int marked = 0;
  for (std::uint8_t mark : view.grid.marks) marked += mark != 0;
  EXPECT_EQ(marked, 2);  // November's event is not on December's grid, not even on a silver day

  controller.Options().WeekStartsSunday = true;
  controller.DateTimePicker1Change({2026, 12, 11});
  EXPECT_EQ(view.grid.cells[26].DayText, "25");
  EXPECT_EQ(view.grid.marks[26], kGridMarkEvent);

  // An event switched off elsewhere: the marks follow without a date change.
  services.events.erase(services.events.begin(), services.events.begin() + 2);
  log.steps.clear();
  controller.RefreshGridMarks();
  EXPECT_EQ(log.steps, std::vector<std::string>{"grid"});
  EXPECT_EQ(view.grid.marks[26], 0);
  EXPECT_TRUE(view.grid.notes[26].empty());
  EXPECT_EQ(view.grid.marks[32], kGridMarkEvent);  // 31 December
}

TEST_F(CalendarControllerTest, TheGridMarksTheDaylightSavingChangeDays) {
  // Amsterdam 2026: saving from Sunday 29 March to Sunday 25 October.
  controller.DateTimePicker1Change({2026, 3, 10});
  EXPECT_EQ(view.grid.cells[34].DayText, "29");
  EXPECT_EQ(view.grid.marks[34], kGridMarkDaylightStart);
  EXPECT_EQ(view.grid.notes[34], "Daylight saving starts");
  controller.DateTimePicker1Change({2026, 10, 1});
  EXPECT_EQ(view.grid.cells[27].DayText, "25");
  EXPECT_EQ(view.grid.marks[27], kGridMarkDaylightEnd);

  // A permanent saving has no change days.
  controller.Options().place.daylightRule = 1;
  controller.DateTimePicker1Change({2026, 3, 11});
  for (std::uint8_t mark : view.grid.marks) EXPECT_EQ(mark, 0);
}

TEST_F(CalendarControllerTest, TheJewishDateMessageRefillsTheDiaryViewsFirst) {
  controller.DateTimePicker1Change({2026, 3, 10});
  const int refills = log.Count("diary");
  const std::string text = controller.JewishDateConversion();
  EXPECT_NE(text.find("Christian to Jewish Calendar Conversion."), std::string::npos);
  EXPECT_EQ(log.Count("diary"), refills);  // the moon-phase view has no memos

  controller.Options().MiniCalendarMode = kViewWeeklyDiary;
  services.unsaved = true;
  controller.JewishDateConversion();
  EXPECT_EQ(log.steps.end()[-2], "diary save");  // typed text goes to disk before the refill
  EXPECT_EQ(log.steps.back(), "diary");
}

}  // namespace
}  // namespace orbisal
