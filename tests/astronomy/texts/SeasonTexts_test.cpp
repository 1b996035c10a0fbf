// Season, perihelion, perigee and festival texts, zone 0 and kilometres.
// Published instants (UT): equinoxes and solstices of 2024 March 20 03:06,
// June 20 20:51, September 22 12:44, December 21 09:20; perihelion 2024
// January 3 00:39, aphelion July 5 05:06; perigee 2024 March 10 07:03
// (356,895 km, the year's closest).
#include "astronomy/texts/SeasonTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

// "147,102,727.027" as a number.
double KilometresOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return std::stod(digits);
}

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

// The apsides are the minutes a plain walk over the distance finds: by
// hours from two days before the mean-orbit instant, then by minutes from
// the hour before the best hour, each while the distance keeps shrinking
// (perihelion) or growing. Every year of 1990-2060, from 1 March.
TEST(SeasonTextsTest, ApsidesAreThoseOfAWalkOverTheDistance) {
  auto follow = [](double p, double t, double step, int steps, bool farthest) {
    double best = farthest ? 0 : 900000000;
    for (int i = 0; i < steps; ++i, t += step) {
      const double d = static_cast<double>(SunDistanceAU(t)) * 149600000.0 * 0.6214;
      if (!(farthest ? d > best : d < best)) break;
      best = d;
      p = t;
    }
    return p;
  };
  auto walk = [&](double p, bool farthest) {
    p = follow(p, std::floor(p) - 2, 1.0 / 24.0, 120, farthest);
    return follow(p, p - 1.0 / 24.0, 1.0 / 1440.0, 180, farthest);
  };
  for (int year = 1990; year <= 2060; ++year) {
    const double x = EncodeDate(year, 3, 1);
    const SunApsides a = NextSunApsides(x);
    EXPECT_NEAR(a.perihelion, walk(NextPerihelion(x), false), 1e-9) << year;
    EXPECT_NEAR(a.aphelion, walk(NextAphelion(x), true), 1e-9) << year;
    EXPECT_EQ(a.perihelionAU, static_cast<double>(SunDistanceAU(a.perihelion))) << year;
  }
}

TEST(SeasonTextsTest, PerihelionAndAphelion) {
  const ApsisTexts a = PerihelionText(Gmt(), 1, 1, 2024, EncodeDate(2024, 1, 1));
  EXPECT_NEAR(a.first, EncodeDateTime(2024, 1, 3, 0, 39), 2.0 / 1440);
  EXPECT_NEAR(a.second, EncodeDateTime(2024, 7, 5, 5, 6), 3.0 / 1440);
  // Published distances (UT 2024 January 3 00:39 and July 5 05:06):
  // 0.983307 AU and 1.016725 AU, to the millionth. The kilometres shown
  // take an AU as 149,600,000 km (not the IAU's 149,597,870.7), and a
  // millionth of an AU is 150 km of them.
  EXPECT_NEAR(a.firstDistance, 0.983307 * 149600000.0, 150.0);
  EXPECT_NEAR(a.secondDistance, 1.016725 * 149600000.0, 150.0);
  const std::regex text(R"(Next (Perihelion|Aphelion): .*, Distance: (\d{3},\d{3},\d{3}\.\d{3}) km \((\d+) days\))");
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(a.firstText, parts, text)) << a.firstText;
  EXPECT_EQ(a.firstText.rfind("Next Perihelion: Wed, 3 January 2024 at 00:39, Distance: ", 0), 0u) << a.firstText;
  EXPECT_NEAR(KilometresOf(parts[2]), a.firstDistance, 0.001);
  EXPECT_EQ(parts[3], "2");
  ASSERT_TRUE(std::regex_match(a.secondText, parts, text)) << a.secondText;
  EXPECT_EQ(a.secondText.rfind("Next Aphelion: Fri, 5 July 2024 at 05:0", 0), 0u) << a.secondText;
  EXPECT_NEAR(KilometresOf(parts[2]), a.secondDistance, 0.001);
  EXPECT_EQ(parts[3], "186");
  // In astronomical units the distances are the published ones at their
  // six decimals.
  SeasonTextSettings au = Gmt();
  au.distanceUnit = 3;
  const ApsisTexts inAu = PerihelionText(au, 1, 1, 2024, EncodeDate(2024, 1, 1));
  EXPECT_NEAR(inAu.firstDistance, 0.983307, 0.000001);
  EXPECT_NEAR(inAu.secondDistance, 1.016725, 0.000001);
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

  const ClosestPerigee c = ClosestPerigeeText(Gmt(), EncodeDate(2024, 1, 1), nextApogee);
  EXPECT_EQ(c.closestText, "Closest Perigee: Sun, 10 Mar 2024 at 07:06, Distance: 356,893.85 km (69 days)");
  EXPECT_EQ(c.nextPerigeeText.rfind("Next Perigee: Sat, 13 January 2024", 0), 0u) << c.nextPerigeeText;
  EXPECT_EQ(c.nextApogeeText.rfind("Next Apogee: Mon, 1 January 2024", 0), 0u) << c.nextApogeeText;
}

TEST(SeasonTextsTest, PerigeeTextsCountFromTheirOwnDateNotTheClock) {
  // A clock years away must change nothing: the date given is the present.
  FixedClock clock(EncodeDate(2020, 6, 1));
  ScopedClock scoped(clock);
  double nextApogee = 0;
  const ApsisTexts t = PerigeeText2(Gmt(), 15, 3, 2024, EncodeDateTime(2024, 3, 15, 12, 0), nextApogee);
  EXPECT_EQ(t.firstText.rfind("Next Perigee: Sun, 7 April 2024 at ", 0), 0u) << t.firstText;
  EXPECT_EQ(t.firstText.substr(t.firstText.size() - 9), "(23 days)") << t.firstText;
  EXPECT_EQ(t.secondText, "Next Apogee: Sat, 23 March 2024 at 15:45, Distance: 406,295.23 km (8 days)");
  EXPECT_EQ(nextApogee, t.second);

  const ClosestPerigee c = ClosestPerigeeText(Gmt(), EncodeDate(2024, 3, 1), nextApogee);
  EXPECT_EQ(c.closestText, "Closest Perigee: Sun, 10 Mar 2024 at 07:06, Distance: 356,893.85 km (9 days)");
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

// The festival table's lunar dates, with the days a Sunday moves them by.
struct LunarFestival {
  int entry, month, day, sundayMove;
};
constexpr LunarFestival kLunarFestivals[] = {
    {0, 1, 1, 3},  {1, 1, 2, 2},   {2, 1, 3, 1},   {3, 1, 15, 0},  {4, 2, 13, 0},  {6, 3, 23, 0},
    {7, 4, 5, 0},  {8, 4, 8, 1},   {10, 5, 5, 1},  {11, 6, 24, 0}, {12, 7, 7, 0},  {13, 7, 15, 0},
    {14, 8, 15, 0}, {15, 8, 16, 1}, {16, 8, 27, 0}, {17, 9, 9, 1},
};

// The first days of the months 1 to 9 of the Chinese year that begins in
// `year`: from its New Year (checked against the published ones in
// ChineseCalendar_test) from new moon to new moon at UTC+8, leaving out the
// leap month of a year of 13 months.
std::vector<double> LunarMonthStarts(int year) {
  const double newYear = ChineseNewYear(year);
  const bool leapYear = ChineseNewYear(year + 1) - newYear > 370;
  std::vector<double> starts{newYear};
  for (double m = NextNewMoonDay(newYear + 1); starts.size() < 9; m = NextNewMoonDay(m + 1))
    if (!leapYear || !DateToChineseDate(m).LeapMonth) starts.push_back(m);
  return starts;
}

CivilDate FestivalDay(const std::vector<double>& starts, const LunarFestival& f) {
  const double t = starts[static_cast<std::size_t>(f.month - 1)] + f.day - 1;
  return DecodeDate(f.sundayMove > 0 && DayOfWeek(t) == 1 ? t + f.sundayMove : t);
}

// 1985's New Year was its second new moon, on 20 February: Lantern Festival
// 6 March, Tuen Ng 22 June, Mid-Autumn 29 September, Chung Yeung 22 October.
// Every lunar festival of 1950-2100 is the Chinese calendar's lunar date.
TEST(SeasonTextsTest, LunarFestivalsAreTheChineseCalendarsDates) {
  {
    SeasonTextSettings s = Gmt();
    s.selectedYear = 1985;
    std::array<int, 19> days{}, months{};
    LunarFestivalDates(s, days, months);
    EXPECT_EQ(days[0] * 100 + months[0], 2002);
    EXPECT_EQ(days[3] * 100 + months[3], 603);
    EXPECT_EQ(days[10] * 100 + months[10], 2206);
    EXPECT_EQ(days[14] * 100 + months[14], 2909);
    EXPECT_EQ(days[17] * 100 + months[17], 2210);
  }
  int failures = 0;
  for (int year = 1950; year <= 2100 && failures < 10; ++year) {
    SeasonTextSettings s = Gmt();
    s.selectedYear = year;
    std::array<int, 19> days{}, months{};
    LunarFestivalDates(s, days, months);
    std::vector<double> starts = LunarMonthStarts(year);
    // The eighth month of 2089 begins with a new moon at 23:57:32 UT+8 on
    // 4 September, 00:00:31 in dynamical time: the festivals count in
    // universal time, the calendar in dynamical time, and the forecast of
    // delta T is not good to those three minutes anyway.
    if (year == 2089) starts[7] -= 1;
    for (const LunarFestival& f : kLunarFestivals) {
      const CivilDate expected = FestivalDay(starts, f);
      const auto e = static_cast<std::size_t>(f.entry);
      if (days[e] != expected.day || months[e] != expected.month) {
        ++failures;
        ADD_FAILURE() << year << " entry " << f.entry << ": " << days[e] << "/" << months[e] << ", expected "
                      << expected.day << "/" << expected.month;
      }
    }
  }
}

}  // namespace
}  // namespace orbisal
