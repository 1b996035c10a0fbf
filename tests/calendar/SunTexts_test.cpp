/*
 * Checks the sun texts from their small parts up to the full result: the countdown, the twilight
 * times, and the lines for a date and place. A full result carries one line for the main calendar,
 * whose layout depends on the keys held and the countdown, and separate texts for the Julian page.
 * It also updates a daylight flag that the caller owns and passes in.
 */
#include "calendar/SunTexts.h"

#include <gtest/gtest.h>

#include "calendar/CalendarController.h"
#include "calendar/CalendarFakes.h"

namespace orbisal {
namespace {

TEST(SunTexts, CountdownToTheNextSolarEvent) {
  struct Case {
    // Hours as a decimal number, so 12.25 is 12:15.
    double now;
    const char* text;
  };
  // Rise 07:45, transit 12:15, set 16:30.
  const Case cases[] = {
      {6.0, "The sun will rise in 1 hr 45 mins time (07:45)"},
      {10.0, "The sun is at Transit in 2 hrs 15 mins time (12:15)"},
      {12.25, "The sun is at Transit in 0 hrs 0 mins time (12:15)"},
      {15.5 + 1 / 60.0 * 0.4, "The sun will set in 1 hr 0 mins time (16:30)"},
      {16.5 - 59.6 / 60.0, "The sun will set in 1 hr 0 mins time (16:30)"},
      {18.0 + 1 / 60.0, "The sun set 1 hr 31 mins ago (16:30)"},
  };
  // Exactly at transit the text still names the transit, with 0 minutes to go. At 59.6 minutes
  // before sunset the rounding has to carry into the hour, giving 1 hr 0 mins and not 0 hrs 60
  // mins. After sunset the text counts backwards: 18:01 is 1 hr 31 mins past 16:30.
  for (const Case& c : cases) {
    EXPECT_EQ(SolarCountdownText(c.now, 7, 45, 12, 15, 16, 30, "07:45", "12:15", "16:30"), c.text) << c.now;
  }
}

TEST(SunTexts, TwilightEndsBeyondMidnightReadNotAvailable) {
  struct Case {
    int riseHour, riseMinute, setHour, setMinute;
    double length;
    bool hour24;
    const char* text;
  };
  const Case cases[] = {
      {4, 37, 21, 0, 0.5, true, "Twilight: 04:07, 21:30"},
      {4, 37, 20, 35, 0.5, false, "Twilight: 4:07 am, 9:05 pm"},
      // A dawn a quarter of an hour before midnight is no "00:15".
      {0, 0, 22, 0, 0.25, true, "Twilight: N/A, 22:15"},
      {3, 0, 23, 50, 0.25, true, "Twilight: 02:45, N/A"},
      {3, 0, 21, 0, 0.0, true, "Twilight: N/A"},
  };
  // The length is in hours and is taken from the rise and added to the set: 04:37 less 0.5 is
  // 04:07. An end that leaves the day turns N/A by itself, as 23:50 plus 15 minutes does, while a
  // length of 0 replaces both ends with one N/A.
  for (const Case& c : cases) {
    EXPECT_EQ(TwilightText(c.riseHour, c.riseMinute, c.setHour, c.setMinute, c.length, c.hour24), c.text);
  }
}

SunTextInputs Amsterdam(CivilDate date) {
  SunTextInputs in;
  in.date = date;
  in.place = test::AmsterdamOptions().place;
  // These day numbers hold for 2026, so the helper suits dates of that year.
  in.place.daylightStartDay = 88;  // 29 March 2026
  in.place.daylightEndDay = 298;   // 25 October 2026
  return in;
}

TEST(SunTexts, AmsterdamOnMidsummerDay) {
  int daylightActive = 0;
  SunTextInputs in = Amsterdam({2026, 6, 21});
  SunTextResult r = SunTexts(in, daylightActive);
  // With no key held the line shows twilight, 48 minutes on either side: 05:18 back to 04:30 and
  // 22:06 on to 22:54.
  EXPECT_EQ(*r.sunLine, "Rise: 05:18, Set: 22:06, Twilight: 04:30, 22:54");
  EXPECT_EQ(r.julianSunLine, "Rise: 05:18 ( 48°), Set: 22:06 (312°)");
  EXPECT_EQ(r.julianTransit, "Transit: 13:42");
  EXPECT_EQ(r.julianTwilight, "Twilight: 04:30, 22:54, Daylight: (16h 48m)");
  in.keys.shift = true;
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "Sunrise: 05:18, Transit: 13:42, Sunset: 22:06");
  // Assigns all three flags at once, which also releases shift from the step before.
  in.keys = {false, true, false};
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "Rise: 05:18 ( 48° NE), Set: 22:06 (312° NW)");
  in.keys = {false, false, true};
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "Rise: 05:18, (16h 48m), Set: 22:06");
}

TEST(SunTexts, TheCountdownTakesNowAtHome) {
  int daylightActive = 0;
  SunTextInputs in = Amsterdam({2026, 6, 21});
  in.SolarCountdown = true;
  in.isReferenceDate = true;
  in.returnToToday = true;
  in.nowHomeHours = 10.0;
  // 13:42 less 10:00 is 3 hrs 42 mins.
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "The sun is at Transit in 3 hrs 42 mins time (13:42)");
  // Another date with the countdown on leaves the line to the key layouts.
  in.isReferenceDate = false;
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "Rise: 05:18, Set: 22:06, Twilight: 04:30, 22:54");
}

TEST(SunTexts, MidnightSunLeavesNoStaleTimes) {
  int daylightActive = 0;
  SunTextInputs in = Amsterdam({2026, 6, 21});
  in.place.latitude = 69.65;  // Tromso
  in.place.longitude = -18.96;
  const SunTextResult r = SunTexts(in, daylightActive);
  EXPECT_EQ(*r.sunLine, kSunAlwaysAbove);
  EXPECT_EQ(r.julianSunLine, kSunAlwaysAbove);
  EXPECT_EQ(r.julianTransit, "Transit: N/A");
  EXPECT_EQ(r.julianTwilight, "Twilight: N/A, Daylight: N/A");
  // Hiding the sunrise times blanks the line even where it would carry the midnight sun message.
  in.ShowSunriseTimes = false;
  EXPECT_EQ(*SunTexts(in, daylightActive).sunLine, "");
}

TEST(SunTexts, DaylightActiveOnTheStartDayAtZoneZero) {
  struct Case {
    double latitude;
    CivilDate date;
    int before, after;
  };
  const Case cases[] = {
      {51.5, {2026, 3, 29}, 0, 1},  // start day
      {51.5, {2026, 6, 21}, 1, 0},  // another saving day
      {62.0, {2026, 3, 29}, 1, 0},  // the band is open at 62
      {51.5, {2026, 1, 10}, 1, 1},  // no saving: left alone
  };
  // The first three cases start from the opposite of the expected flag, so a call that left it
  // alone would fail. The last starts at 1 and would reveal a call that clears the flag outside
  // the saving period.
  for (const Case& c : cases) {
    SunTextInputs in = Amsterdam(c.date);
    in.place.timeZone = 0;
    in.place.latitude = c.latitude;
    in.place.longitude = 0.12;
    int daylightActive = c.before;
    // The texts are ignored here; what counts is the flag the call changes.
    SunTexts(in, daylightActive);
    EXPECT_EQ(daylightActive, c.after) << c.latitude << " " << c.date.month << "/" << c.date.day;
  }
}

}  // namespace
}  // namespace orbisal
