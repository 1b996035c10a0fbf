// The moon rise and set table texts at London (51.5074 N, 0.1278 W, zone 0,
// no daylight saving) in March 2024. Reference times (Astronomy Engine
// 2.1.19, local GMT): 1st no rise, set 08:26; 14th rise 07:43, no set; 20th
// set 04:55, rise 12:49, transit 21:12; 26th transit 00:35, set 06:10, rise
// 19:57; 30th no rise; 31st rise 01:01, transit 04:26, set 07:47. The 24th
// has its transit at 23:56:47 by a scan of the moon's hour angle, in the
// last four minutes of the day, whose sidereal times recur just after 00:00.
#include "astronomy/texts/RiseSetTable.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings s;
  s.latitude = 51.5074;
  s.longitude = 0.1278;
  s.timeZone = 0;
  s.daylightRule = 2;
  return s;
}

TEST(RiseSetTableTest, StatesThroughAMonth) {
  struct Case { int day, state; const char *text4, *text13; };
  const Case cases[] = {
      {1, 6, "         0827", "T: 04:00 S: 08:27 R: N/A*"},
      {14, 2, "0744     ", "R: 07:44 T: 15:50 S: N/A*"},
      {20, 3, "1250 0456", "S: 04:56 R: 12:50 T: 21:12"},
      {24, 3, "1737 0552", "S: 05:52 R: 17:37 T: 23:57"},
      {25, 4, "1847 0601", "S: 06:01 R: 18:47 T: N/A"},
      {26, 5, "1958 0611", "T: 00:36 S: 06:11 R: 19:58"},
      {31, 1, "0101 0748", "R: 01:01 T: 04:27 S: 07:48"},
  };
  TAstronomy astronomy;
  for (const Case& c : cases) {
    int daylightActive = 0;
    RiseSetTableResult r;
    RiseSetTable(astronomy, London(), daylightActive, c.day, 3, r, false, true, 1, 2024);
    EXPECT_EQ(r.flag, 1);
    EXPECT_EQ(r.state, c.state) << c.day;
    EXPECT_EQ(r.texts[3], c.text4) << c.day;
    EXPECT_EQ(r.texts[12], c.text13) << c.day;
  }
}

TEST(RiseSetTableTest, AllTextsOfOneDay) {
  const char* const expected24[14] = {
      "Transit: 21:12",
      "Set: 04:56 (310\u00B0), Rise: 12:50 (52\u00B0)",
      "Moonset: 04:56 (310\u00B0), Moonrise: 12:50 (52\u00B0), Transit: 21:12",
      "1250 0456",
      "Transit: 21:12",
      "Moonrise: 12:50",
      "Moonset: 04:56",
      "Set: 04:56 (310\u00B0 NW), Rise: 12:50 (52\u00B0 NE)",
      "Moon's Altitude at Transit: 59.93\u00B0 (179.98\u00B0 S)",
      "Azimuth at set: 310.47\u00B0 NW, Azimuth at rise: 51.72\u00B0 NE",
      "Moonset: 04:56, Moonrise: 12:50, Transit: 21:12",
      "Set: 04:56, Rise: 12:50, Transit: 21:12",
      "S: 04:56 R: 12:50 T: 21:12",
      "S: 04:56, R: 12:50",
  };
  TAstronomy astronomy;
  int daylightActive = 0;
  RiseSetTableResult r;
  RiseSetTable(astronomy, London(), daylightActive, 20, 3, r, true, true, 1, 2024);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(r.texts[i], expected24[i]) << "text " << i + 1;
  EXPECT_EQ(r.moonTransitAltitudeText, "59.93\u00B0 (179.98\u00B0 S)");

  // The 12-hour clock; text 9 is left as the caller had it without the altitude flag.
  RiseSetTableResult am;
  am.texts[8] = "kept";
  RiseSetTable(astronomy, London(), daylightActive, 20, 3, am, false, true, 0, 2024);
  EXPECT_EQ(am.texts[2], "Moonset: 4:56 am (310\u00B0), Moonrise: 12:50 pm (52\u00B0), Transit: 9:12 pm");
  EXPECT_EQ(am.texts[13], "S: 4:56 am, R: 12:50 pm");
  EXPECT_EQ(am.texts[12], "S: 04:56 R: 12:50 T: 21:12");
  EXPECT_EQ(am.texts[8], "kept");
}

TEST(RiseSetTableTest, CircumpolarMoon) {
  RiseSetSettings tromso = London();
  tromso.latitude = 69.6492;
  tromso.longitude = -18.9553;
  tromso.timeZone = 1;
  TAstronomy astronomy;
  int daylightActive = 0;
  RiseSetTableResult r;
  RiseSetTable(astronomy, tromso, daylightActive, 19, 3, r, true, true, 1, 2024);
  EXPECT_EQ(r.state, 7);
  EXPECT_EQ(r.texts[3], "> Above <");
  EXPECT_EQ(r.texts[12], "> Moon above horizon! <");
  EXPECT_EQ(r.texts[1], ">> Moon constantly above the horizon! <<");
  EXPECT_EQ(r.texts[8], "Moon's Altitude at Transit: N/A");
}

TEST(RiseSetTableTest, DaylightSavingAddsAnHour) {
  // Saving from day 91 (1 April) to day 300 of 2024: 20 March has none, 20 May has it.
  RiseSetSettings s = London();
  s.daylightRule = 0;
  s.daylightStartDay = 91;
  s.daylightEndDay = 300;
  s.dstStartHour = 1;
  s.dstEndHour = 2;
  TAstronomy astronomy;
  int daylightActive = 0;
  RiseSetTableResult plain, saving;
  RiseSetTable(astronomy, London(), daylightActive, 20, 5, plain, false, true, 1, 2024);
  RiseSetTable(astronomy, s, daylightActive, 20, 5, saving, false, true, 1, 2024);
  const int plainHour = std::stoi(plain.texts[3].substr(0, 2));
  const int savingHour = std::stoi(saving.texts[3].substr(0, 2));
  EXPECT_EQ(savingHour, plainHour + 1);
  EXPECT_EQ(saving.texts[3].substr(2, 2), plain.texts[3].substr(2, 2));  // the same minute
}

}  // namespace
}  // namespace orbisal
