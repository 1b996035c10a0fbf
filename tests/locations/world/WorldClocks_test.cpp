#include "locations/world/WorldClocks.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(WorldClocks, FavouriteClockAcrossDaysAndYears) {
  struct Case {
    const char* what;
    CivilDate pc;
    int pcHour, pcMinute;
    bool homeDst;
    double homeZone, favouriteZone;
    bool favouriteDst;
    int hour, minute;
    CivilDate date;
    int dayOfYear;
  };
  const Case cases[] = {
      {"both saving, one zone east", {2026, 7, 1}, 10, 15, true, 0, 1, true, 11, 15, {2026, 7, 1}, 182},
      {"back into February", {2027, 3, 1}, 0, 30, true, 0, -5, false, 18, 30, {2027, 2, 28}, 59},
      {"into the next year", {2026, 12, 31}, 23, 50, false, 0, 2, false, 1, 50, {2027, 1, 1}, 1},
      {"same zone", {2026, 5, 5}, 8, 0, false, 3, 3, false, 8, 0, {2026, 5, 5}, 125},
      {"half-hour zone", {2026, 5, 5}, 8, 0, false, 5, 5.5, false, 8, 30, {2026, 5, 5}, 125},
      {"Kathmandu", {2026, 5, 5}, 8, 0, false, 0, 5.75, false, 13, 45, {2026, 5, 5}, 125},
      // Home -12 at 23:30, favourite +14 saving: 23:30 + 27 h, two days on.
      {"more than a day east", {2026, 2, 27}, 23, 30, false, -12, 14, true, 2, 30, {2026, 3, 1}, 60},
      {"more than a day west", {2026, 1, 1}, 0, 10, false, 14, -12, false, 22, 10, {2025, 12, 30}, 364},
  };
  for (const Case& c : cases) {
    const double w = HomeStandardHours(c.pcHour, c.pcMinute, c.homeDst, 0, false);
    const FavouriteLocalClock f = FavouriteClockAt(c.pc, w, c.homeZone, c.favouriteZone, c.favouriteDst, 0);
    EXPECT_EQ(f.hour, c.hour) << c.what;
    EXPECT_EQ(f.minute, c.minute) << c.what;
    EXPECT_EQ(f.date, c.date) << c.what;
    EXPECT_EQ(f.dayOfYear, c.dayOfYear) << c.what;
  }
}

TEST(WorldClocks, DaylightModeNeverDropsEverySavingHour) {
  const double w = HomeStandardHours(10, 0, true, 2, false);
  EXPECT_DOUBLE_EQ(w, 10.0);
  EXPECT_EQ(FavouriteClockAt({2026, 7, 1}, w, 0, 1, true, 2).hour, 11);
  EXPECT_DOUBLE_EQ(HomeStandardHours(10, 0, false, 0, true), 11.0);  // Morocco's Ramadan hour
}

TEST(WorldClocks, TimeDifferenceTexts) {
  struct Case {
    const char *fh, *fm, *hh, *hm;
    int fy, hy, fd, hd, shortForm;
    const char* text;
  };
  const Case cases[] = {
      {"13", "30", "08", "00", 2026, 2026, 100, 100, 1, "+5 hrs 30 mins"},
      {"07", "00", "08", "00", 2026, 2026, 100, 100, 0, "-1 hours, 0 mins"},
      {"08", "00", "08", "00", 2026, 2026, 100, 100, 1, "0 hrs 0 mins"},
      {"22", "00", "01", "00", 2026, 2026, 99, 100, 1, "-3 hrs 0 mins"},   // the day before
      {"01", "00", "22", "00", 2026, 2026, 101, 100, 1, "+3 hrs 0 mins"},  // the day after
      {"01", "50", "23", "50", 2027, 2026, 1, 365, 1, "+2 hrs 0 mins"},    // across the year end
      {"22", "00", "03", "00", 2025, 2026, 365, 1, 0, "-5 hours, 0 mins"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeDifferenceText(c.fh, c.fm, c.hh, c.hm, c.fy, c.hy, c.fd, c.hd, c.shortForm), c.text) << c.text;
  }
}

TEST(WorldClocks, DayStateAndPolarDays) {
  FavouriteSunDay sun;
  sun.riseAndSet = true;
  sun.sunrise = 6.0 / 24;
  sun.sunset = 18.0 / 24;
  sun.twilight = true;
  sun.dawn = 5.5 / 24;
  sun.dusk = 18.5 / 24;
  EXPECT_EQ(DayStateAt(5.0 / 24, sun), DayState::kNight);
  EXPECT_EQ(DayStateAt(5.75 / 24, sun), DayState::kMorningTwilight);
  EXPECT_EQ(DayStateAt(12.0 / 24, sun), DayState::kDay);
  EXPECT_EQ(DayStateAt(18.25 / 24, sun), DayState::kEveningTwilight);
  EXPECT_EQ(DayStateAt(20.0 / 24, sun), DayState::kNight);
  // Twilight that never ends this evening: the evening is twilight to
  // midnight, not night by an earlier day's dusk.
  sun.dusk.reset();
  EXPECT_EQ(DayStateAt(23.5 / 24, sun), DayState::kEveningTwilight);
  sun.dawn.reset();
  EXPECT_EQ(DayStateAt(0.5 / 24, sun), DayState::kMorningTwilight);
  FavouriteSunDay midnightSun;
  midnightSun.aboveHorizon = true;
  EXPECT_EQ(DayStateAt(0.0, midnightSun), DayState::kDay);
  EXPECT_EQ(DayStateAt(0.5, FavouriteSunDay{}), DayState::kNight);
}

TEST(WorldClocks, HighlightColours) {
  EXPECT_EQ(HighlightColours(DayState::kNight, false, false).background, (Rgb{0, 0, 0}));
  EXPECT_EQ(HighlightColours(DayState::kMorningTwilight, false, false).background, (Rgb{0, 0, 128}));
  EXPECT_EQ(HighlightColours(DayState::kEveningTwilight, true, false).text, (Rgb{128, 0, 0}));
  EXPECT_EQ(HighlightColours(DayState::kDay, true, false).background, (Rgb{128, 128, 128}));
  EXPECT_EQ(HighlightColours(DayState::kDay, false, true).background, (Rgb{255, 255, 0}));
}

TEST(WorldClocks, CompareTableRowOfTheCurrentHourReadsTheFavouritesClock) {
  // PC 10:45, favourite half an hour ahead at 11:15.
  const auto rows = CompareHourTable(10, 45, 0, 30, 11, 15);
  EXPECT_EQ(rows[10].homeHour, "10");
  EXPECT_EQ(rows[10].homeMinute, "45");
  EXPECT_EQ(rows[10].awayHour, "11");
  EXPECT_EQ(rows[10].awayMinute, "15");
  EXPECT_EQ(rows[3].homeMinute, "00");
  EXPECT_EQ(rows[3].awayHour, "03");
  EXPECT_EQ(rows[3].awayMinute, "30");
  // Five hours behind: the away column starts at 19.
  const auto west = CompareHourTable(0, 5, 19, 0, 19, 5);
  EXPECT_EQ(west[0].awayHour, "19");
  EXPECT_EQ(west[5].awayHour, "00");
}

}  // namespace
}  // namespace orbisal
