#include "core/texts/TimeTexts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ConvertError.h"

namespace orbisal {
namespace {

TEST(TimeTexts, HourMinuteIn24HourAndAmPmForm) {
  struct Case {
    int hour, minute;
    const char* h24;
    const char* h12;
  } cases[] = {{0, 0, "00:00", "12:00 am"},  {0, 5, "00:05", "12:05 am"},  {9, 7, "09:07", "9:07 am"},
               {12, 0, "12:00", "12:00 pm"}, {13, 45, "13:45", "1:45 pm"}, {23, 59, "23:59", "11:59 pm"}};
  for (const Case& c : cases) {
    std::string t24, t12;
    FormatHourMinute(c.hour, c.minute, 1, t24);
    FormatHourMinute(c.hour, c.minute, 0, t12);
    EXPECT_EQ(t24, c.h24);
    EXPECT_EQ(t12, c.h12);
    // Only 1 selects the 24-hour form here; the clock texts take any non-zero.
    std::string t2;
    FormatHourMinute(c.hour, c.minute, 2, t2);
    EXPECT_EQ(t2, c.h12);
    EXPECT_EQ(FormatClockText(std::to_string(c.hour), std::to_string(c.minute), 2), c.h24);
    EXPECT_EQ(FormatClockTextAs(std::to_string(c.hour), std::to_string(c.minute), 0), c.h12);
  }
  std::string s;
  FormatHourMinuteSecond(7, 8, 9, 1, s);
  EXPECT_EQ(s, "07:08:09");
  FormatHourMinuteSecond(19, 8, 9, 0, s);
  EXPECT_EQ(s, "7:08:09 pm");
  FormatHourMinute(9, 7, 1, s, 255, '.');
  EXPECT_EQ(s, "09.07");
}

TEST(TimeTexts, ImpossibleClockTimesRaiseAConversionErrorNotAStop) {
  std::string text = "kept";
  EXPECT_THROW(FormatHourMinute(24, 0, 1, text), EConvertError);
  EXPECT_THROW(FormatHourMinute(10, 60, 1, text), EConvertError);
  EXPECT_THROW(FormatHourMinute(-1, 0, 1, text), EConvertError);
  EXPECT_THROW(FormatHourMinuteSecond(1, 1, 60, 1, text), EConvertError);
  EXPECT_EQ(text, "kept");
  EXPECT_THROW(FormatClockText("ab", "10", 1), EConvertError);
  EXPECT_THROW(FormatClockText("", "10", 1), EConvertError);
  try {
    FormatClockText("24", "00", 1);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'24:00' is not a valid time");
  }
  int h = 10, m = 60, s = 0;
  EXPECT_THROW(RoundHMSToMinute(true, h, m, s), EConvertError);
}

TEST(TimeTexts, AmPmSuffixMovesTheHourToTheTwelveHourClock) {
  struct Case {
    int flag, hour;
    const char* suffix;
    int after;
  } cases[] = {{0, 0, " am", 12}, {0, 11, " am", 11}, {0, 12, " pm", 12},
               {0, 13, " pm", 1}, {0, 23, " pm", 11}, {1, 13, "", 13}, {1, 0, "", 0}};
  for (const Case& c : cases) {
    int hour = c.hour;
    EXPECT_EQ(AmPmSuffix(c.flag, hour), c.suffix) << c.hour;
    EXPECT_EQ(hour, c.after) << c.hour;
  }
}

double At(int h, int m, int s, int ms) { return 45000 + ((h * 60 + m) * 60 + s + ms / 1000.0) / 86400.0; }

TEST(TimeTexts, RoundingToTheMinuteKeepsTheMilliseconds) {
  struct Case {
    double before, after;
  } cases[] = {{At(10, 20, 29, 500), At(10, 20, 0, 500)},
               {At(10, 20, 30, 0), At(10, 21, 0, 0)},
               {At(23, 59, 45, 0), At(0, 0, 0, 0) + 1}};
  for (const Case& c : cases) {
    double value = c.before;
    RoundToMinute(value, true);
    EXPECT_NEAR(value, c.after, 1e-9);  // days; 1e-9 d is about 0.1 ms
    value = c.before;
    RoundToMinute(value, false);
    EXPECT_EQ(value, c.before);
  }
  struct Hms {
    int h, m, s, rh, rm;
  } clocks[] = {{10, 20, 29, 10, 20}, {10, 20, 30, 10, 21}, {23, 59, 30, 0, 0}, {9, 59, 59, 10, 0}};
  for (const Hms& c : clocks) {
    int h = c.h, m = c.m, s = c.s;
    RoundHMSToMinute(true, h, m, s);
    EXPECT_EQ(h, c.rh);
    EXPECT_EQ(m, c.rm);
    EXPECT_EQ(s, 0);
  }
}

TEST(TimeTexts, DurationsBetweenClockTimes) {
  struct Case {
    int sh, sm, eh, em, hours, minutes;
    const char* text;
  } cases[] = {{22, 30, 1, 15, 2, 45, "(21h 15m)"},   {10, 0, 10, 0, 0, 0, "(0h 0m)"},
               {19, 45, 7, 30, 11, 45, "(12h 15m)"}, {7, 30, 19, 45, 12, 15, "(12h 15m)"}};
  for (const Case& c : cases) {
    int hours = -1, minutes = -1;
    HoursMinutesBetween(c.sh, c.sm, c.eh, c.em, hours, minutes);
    EXPECT_EQ(hours, c.hours);
    EXPECT_EQ(minutes, c.minutes);
    EXPECT_EQ(FormatDurationHM(c.sh, c.sm, c.eh, c.em), c.text);
  }
}

TEST(TimeTexts, RiseSetCountdown) {
  struct Case {
    int rh, rm, rs, sh, sm, ss, nh, nm;
    const char* text;
  } cases[] = {
      {8, 4, 40, 17, 0, 0, 6, 0, "Rises: 2 hrs 5 mins "},  // 08:04:40 rounds to 08:05
      {8, 0, 0, 17, 0, 0, 8, 0, "Rises: 0 hrs 0 mins "},   // rise at now counts as to come
      {8, 0, 0, 17, 0, 0, 16, 59, "Sets: 0 hrs 1 min "},
      {8, 0, 0, 17, 0, 0, 17, 0, "Sets: 0 hrs 0 mins "},
      {8, 0, 0, 17, 0, 0, 18, 30, "Set: 1 hr 30 mins ago"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RiseSetCountdownText(c.rh, c.rm, c.rs, 12, 0, 0, c.sh, c.sm, c.ss, c.nh, c.nm), c.text);
  }
}

}  // namespace
}  // namespace orbisal
