// Season, perihelion, perigee and festival texts, zone 0 and kilometres.
// Published instants (UT): equinoxes and solstices of 2024 March 20 03:06,
// June 20 20:51, September 22 12:44, December 21 09:20; perihelion 2024
// January 3 00:39, aphelion July 5 05:06; perigee 2024 March 10 07:03
// (356,895 km, the year's closest).
#include "astronomy/texts/SeasonTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {
namespace {

SeasonTextSettings Gmt() {
  SeasonTextSettings s;
  s.timeZone = 0;
  s.distanceUnit = 1;
  s.hour24Clock = 1;
  s.daylightRule = 2;
  return s;
}

TEST(SeasonTextsTest, EquinoxAndSolsticeTexts) {
  struct Case { int quarter; const char* text; int weekday; };
  const Case cases[] = {
      {0, "Winter Solstice: 21 December 2024 at 09:20", 5},
      {1, "Spring Equinox: 20 March 2024 at 03:06", 2},
      {2, "Summer Solstice: 20 June 2024 at 20:51", 3},
      {3, "Autumn Equinox: 22 September 2024 at 12:44", 6},
  };
  for (const Case& c : cases) {
    const SeasonText t = EquinoxSolsticeText(Gmt(), c.quarter, 2024, 0);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.weekday, c.weekday) << c.quarter;
  }
  EXPECT_EQ(EquinoxSolsticeText(Gmt(), 4, 2024, 0).text, "");
  // Daylight saving by the rule (1 April to day 300) moves the June solstice
  // an hour on; permanent saving moves only the autumn-equinox text.
  SeasonTextSettings summer = Gmt();
  summer.daylightRule = 0;
  summer.daylightStartDay = 91;
  summer.daylightEndDay = 300;
  summer.dstStartHour = 1;
  summer.dstEndHour = 2;
  EXPECT_EQ(EquinoxSolsticeText(summer, 2, 2024, 0).text, "Summer Solstice: 20 June 2024 at 21:51");
  SeasonTextSettings permanent = Gmt();
  permanent.daylightRule = 1;
  EXPECT_EQ(AutumnEquinoxText(permanent, 2024, 0).text, "Autumn Equinox: 22 September 2024 at 13:44");
  EXPECT_EQ(EquinoxSolsticeText(permanent, 3, 2024, 0).text, "Autumn Equinox: 22 September 2024 at 12:44");
}

TEST(SeasonTextsTest, PerihelionAndAphelion) {
  const ApsisTexts a = PerihelionText(Gmt(), 1, 1, 2024, EncodeDate(2024, 1, 1));
  EXPECT_NEAR(a.first, EncodeDateTime(2024, 1, 3, 0, 39), 2.0 / 1440);
  EXPECT_NEAR(a.second, EncodeDateTime(2024, 7, 5, 5, 6), 3.0 / 1440);
  EXPECT_EQ(a.firstText, "Next Perihelion: Wed, 3 January 2024 at 00:39, Distance: 147,102,727.027 km (2 days)");
  EXPECT_EQ(a.secondText, "Next Aphelion: Fri, 5 July 2024 at 05:07, Distance: 152,102,133.992 km (186 days)");
  struct Case { int day; const char* suffix; };
  for (const Case& c : {Case{3, " (Today)"}, Case{2, " (1 day)"}, Case{4, ""}}) {
    const ApsisTexts t = PerihelionText(Gmt(), c.day, 1, 2024, EncodeDate(2024, 1, 1));
    EXPECT_TRUE(t.firstText.ends_with(std::string("km") + c.suffix)) << t.firstText;
  }
  // The main timer's trace marks the step between the two searches.
  std::vector<std::string> log;
  PerihelionText(Gmt(), 1, 1, 2024, EncodeDate(2024, 1, 1), [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(log, std::vector<std::string>{"Timer1Time: 03012016 - 24B"});
}

TEST(SeasonTextsTest, PerigeeApogeeAndTheClosestPerigee) {
  double nextApogee = 0;
  const ApsisTexts t = PerigeeText(Gmt(), 1, 3, 2024, EncodeDate(2024, 3, 1), nextApogee);
  EXPECT_NEAR(t.first, EncodeDateTime(2024, 3, 10, 7, 3), 5.0 / 1440);
  EXPECT_NEAR(t.firstDistance, 356895, 20);
  EXPECT_EQ(t.firstText, "Next Perigee: Sun, 10 March 2024 at 07:06, Distance: 356,893.85 km (9 days)");
  EXPECT_EQ(t.secondText, "Next Apogee: Sat, 23 March 2024 at 15:45, Distance: 406,295.23 km (22 days)");
  EXPECT_EQ(nextApogee, t.second);

  FixedClock clock(EncodeDate(2024, 3, 1));
  ScopedClock scoped(clock);
  const ClosestPerigee c = ClosestPerigeeText(Gmt(), EncodeDate(2024, 1, 1), nextApogee);
  EXPECT_EQ(c.closestText, "Closest Perigee: Sun, 10 Mar 2024 at 07:06, Distance: 356,893.85 km (9 days)");
  EXPECT_EQ(c.nextPerigeeText.rfind("Next Perigee: Sat, 13 January 2024", 0), 0u) << c.nextPerigeeText;
  EXPECT_EQ(c.nextApogeeText.rfind("Next Apogee: Mon, 1 January 2024", 0), 0u) << c.nextApogeeText;
}

TEST(SeasonTextsTest, LunarFestivalsCountTheLeapMonth) {
  // Hong Kong's lunar holidays. 2020 has a leap fourth month (from 23 May):
  // the Tuen Ng festival (fifth month, fifth day) is 25 June, not 27 May.
  struct Case { int year; int entry; int day, month; };
  const Case cases[] = {
      {2020, 0, 25, 1},   // Lunar New Year, a Saturday
      {2020, 3, 8, 2},    // fifteenth day of the first month
      {2020, 5, 4, 4},    // 5 April 2020 was a Sunday
      {2020, 8, 30, 4},   // the Buddha's birthday
      {2020, 10, 25, 6},  // Tuen Ng, after the leap month
      {2020, 14, 1, 10},  // Mid-Autumn
      {2020, 17, 26, 10}, // Chung Yeung, 25 October a Sunday
      {2023, 0, 25, 1},   // Lunar New Year on Sunday 22 January, moved by three days
      {2024, 0, 10, 2},
      {2024, 14, 17, 9},
      {2024, 17, 11, 10},
      {2015, 5, 6, 4},
  };
  for (const Case& c : cases) {
    SeasonTextSettings s = Gmt();
    s.selectedYear = c.year;
    std::array<int, 19> days{}, months{};
    days[9] = months[9] = 99;
    LunarFestivalDates(s, days, months);
    EXPECT_EQ(days[c.entry], c.day) << c.year << " entry " << c.entry;
    EXPECT_EQ(months[c.entry], c.month) << c.year << " entry " << c.entry;
    EXPECT_EQ(days[9], 99);
  }
}

}  // namespace
}  // namespace orbisal
