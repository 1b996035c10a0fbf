#include "core/timer/MinuteStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal {
namespace {

// Home locations (longitudes west positive) with the daylight-saving period
// of 2024 where one applies.
MinuteStatusSettings London() {
  MinuteStatusSettings s;
  s.place.latitude = 51.5074;
  s.place.longitude = 0.1278;
  s.place.timeZone = 0;
  s.place.daylightRule = 0;
  s.place.daylightStartDay = 91;  // 31 March
  s.place.daylightEndDay = 301;   // 27 October
  s.place.dstStartHour = 1;
  s.place.dstEndHour = 2;
  s.place.hour24Clock = 1;
  s.place.distanceUnit = 1;
  s.homeCaption = "London, United Kingdom";
  return s;
}

MinuteStatusSettings Sydney() {
  MinuteStatusSettings s;
  s.place.latitude = -33.8688;
  s.place.longitude = -151.2093;
  s.place.timeZone = 10;
  s.place.daylightRule = 2;  // June: no saving in force
  s.place.hour24Clock = 0;
  s.place.distanceUnit = 1;
  return s;
}

MinuteStatusSettings Tromso() {
  MinuteStatusSettings s;
  s.place.latitude = 69.6492;
  s.place.longitude = -18.9553;
  s.place.timeZone = 1;
  s.place.daylightRule = 2;
  s.place.hour24Clock = 1;
  s.place.distanceUnit = 1;
  return s;
}

DateTime At(int year, int month, int day, int hour, int minute) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute);
}

struct StatusCase {
  const char* name;
  MinuteStatusSettings settings;
  DateTime now;
  std::string sunLine, julianLine, transitLine, azimuthLine, twilightLine, seasonLine, weekLine;
  int DayPhase;
  std::string perigeeLine, apogeeLine, closestLine;
};

// Times checked against published almanac times (to the minute); the texts
// are the program's own.
TEST(MinuteStatus, TextsForFixedPlacesAndMinutes) {
  const StatusCase cases[] = {
      {"London at midsummer noon", London(), At(2024, 6, 21, 12, 0),
       "Sunrise: 04:43, Transit: 13:02 (16h 39m), Sunset: 21:22", "Rise: 04:43 ( 49°), Set: 21:22 (311°)",
       "Sun's Altitude at Transit: 61.9° (179.8°), Time Eq: -1 min 48 secs, Delta T: 74.14 secs",
       "Azimuth at rise: 48.9° NE, Azimuth at set: 311.1° NW",
       "Twilight Start: 03:57, Civil Twilight: (0h 46m), Twilight End: 22:08",
       "Next Equinox/Solstice: 22 September 2024 at 13:44 - Autumn Equinox (93 days)",
       "Week: 25, Days Gone: 173, Days Left: 193; Star Sign: ", 1,
       "Next Perigee: Thu, 27 June 2024 at 12:46, Distance: 369,288.78 km (6 days)",
       "Next Apogee: Fri, 12 July 2024 at 09:13, Distance: 404,364.45 km (21 days)",
       "Closest Perigee: Thu, 17 Oct 2024 at 01:46, Distance: 357,172.46 km (118 days)"},
      // In the southern winter the sun transits in the north.
      {"Sydney on a winter morning", Sydney(), At(2024, 6, 21, 9, 30),
       "Sunrise: 7:00 am, Transit: 11:57 am (9h 54m), Sunset: 4:54 pm",
       "Rise: 7:00 am ( 62°), Set: 4:54 pm (298°)",
       "Sun's Altitude at Transit: 32.7° (360.0°), Time Eq: -1 min 48 secs, Delta T: 74.14 secs",
       "Azimuth at rise: 62.0° ENE, Azimuth at set: 298.0° WNW",
       "Twilight Start: 6:33 am, Civil Twilight: (0h 27m), Twilight End: 5:21 pm",
       "Next Equinox/Solstice: 22 September 2024 at 10:44 pm - Autumn Equinox (93 days)",
       "Week: 25, Days Gone: 173, Days Left: 193; Star Sign: ", 1,
       "Next Perigee: Thu, 27 June 2024 at 9:46 pm, Distance: 369,288.78 km (6 days)",
       "Next Apogee: Fri, 12 July 2024 at 6:13 pm, Distance: 404,364.45 km (21 days)",
       "Closest Perigee: Thu, 17 Oct 2024 at 10:46 am, Distance: 357,172.46 km (118 days)"},
      {"Tromsø in polar night", Tromso(), At(2024, 12, 21, 12, 0),
       ">> The Sun is constantly below the horizon! <<", ">> Sun constantly below the horizon! <<",
       "Time Eq: 1 min 55 secs, Delta T: 74.44 secs", "Azimuth at rise: N/A, Azimuth at set: N/A",
       "Twilight Start: N/A, Twilight End: N/A",
       "Next Equinox/Solstice: 20 March 2025 at 10:01 - Spring Equinox (89 days)",
       "Week: 51, Days Gone: 356, Days Left: 10; Star Sign: ", 0,
       "Next Perigee: Wed, 8 January 2025 at 00:35, Distance: 370,173.80 km (18 days)",
       "Next Apogee: Tue, 24 December 2024 at 08:26, Distance: 404,485.48 km (3 days)",
       // No perigee of 2024 is left: the closest of the next year.
       "Closest Perigee: Wed, 5 Nov 2025 at 23:30, Distance: 356,832.90 km (319 days)"},
      {"Tromsø under the midnight sun", Tromso(), At(2024, 6, 21, 0, 30),
       ">> The Sun is constantly above the horizon! <<", ">> Sun constantly above the horizon! >>",
       "Time Eq: -1 min 48 secs, Delta T: 74.14 secs", "Azimuth at rise: N/A, Azimuth at set: N/A",
       "Twilight Start: N/A, Twilight End: N/A",
       "Next Equinox/Solstice: 22 September 2024 at 13:44 - Autumn Equinox (93 days)",
       "Week: 25, Days Gone: 173, Days Left: 193; Star Sign: ", 1,
       "Next Perigee: Thu, 27 June 2024 at 12:46, Distance: 369,288.78 km (6 days)",
       "Next Apogee: Fri, 12 July 2024 at 09:13, Distance: 404,364.45 km (21 days)",
       "Closest Perigee: Thu, 17 Oct 2024 at 01:46, Distance: 357,172.46 km (118 days)"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    MinuteStatus status;
    status.Run(c.now, true, true, c.settings);
    EXPECT_EQ(status.texts.Label493_2010, c.sunLine);
    EXPECT_EQ(status.texts.AstroLabel6, c.sunLine);
    EXPECT_EQ(status.texts.Label448, c.julianLine);
    EXPECT_EQ(status.texts.AstroLabel8, c.transitLine);
    EXPECT_EQ(status.texts.AstroLabel10, c.azimuthLine);
    EXPECT_EQ(status.texts.AstroLabel11, c.twilightLine);
    EXPECT_EQ(status.texts.AstroLabel565, c.seasonLine);
    EXPECT_EQ(status.texts.Label490_2010, c.weekLine);
    EXPECT_EQ(status.DayPhase, c.DayPhase);
    EXPECT_EQ(status.texts.AstroLabel528, c.perigeeLine);
    EXPECT_EQ(status.texts.AstroLabel641, c.apogeeLine);
    EXPECT_EQ(status.texts.AstroLabel800, c.closestLine);
  }
}

TEST(MinuteStatus, TrayFractionsFollowTodaysSun) {
  MinuteStatus london;
  london.Run(At(2024, 6, 21, 12, 0), true, true, London());
  EXPECT_NEAR(london.SunriseDayFraction, (4 + 43 / 60.0) / 24, 1e-9);
  EXPECT_NEAR(london.SunsetDayFraction, (21 + 22 / 60.0) / 24, 1e-9);
  EXPECT_NEAR(london.DawnDayFraction, (3 + 57 / 60.0) / 24, 1e-9);
  EXPECT_NEAR(london.DuskDayFraction, (22 + 8 / 60.0) / 24, 1e-9);
  EXPECT_EQ(london.DayPhaseAt((4 + 20 / 60.0) / 24), 2);  // civil twilight before sunrise
  EXPECT_EQ(london.DayPhaseAt(1.0 / 24), 0);

  // Polar night is night all day and the midnight sun day all day, at any hour.
  MinuteStatus night, day;
  night.Run(At(2024, 12, 21, 12, 0), true, true, Tromso());
  day.Run(At(2024, 6, 21, 0, 30), true, true, Tromso());
  for (double t : {0.0, 0.25, 0.5, 0.99}) {
    EXPECT_EQ(night.DayPhaseAt(t), 0) << t;
    EXPECT_EQ(day.DayPhaseAt(t), 1) << t;
  }
}

TEST(MinuteStatus, SunCountdownOnTheSelectedDay) {
  MinuteStatusSettings s = London();
  s.countdownSolarEvent = true;
  s.selected = {2024, 6, 21};
  const struct {
    int hour, minute;
    const char* text;
  } cases[] = {
      {3, 0, "The sun will rise in 1 hr 43 mins time (04:43)"},
      {12, 0, "The sun is at Transit in 1 hr 2 mins time (13:02)"},
      {23, 30, "The sun set 2 hrs 8 mins ago (21:22)"},
  };
  for (const auto& c : cases) {
    MinuteStatus status;
    status.Run(At(2024, 6, 21, c.hour, c.minute), true, true, s);
    EXPECT_EQ(status.texts.Label487, c.text);
    EXPECT_TRUE(status.sunLineForSelectedDay);
  }
}

TEST(MinuteStatus, TheCalendarsSunLineIsOnlyReplacedForToday) {
  const struct {
    const char* name;
    MinuteStatusSettings settings;
    CivilDate selected;
    bool countdown;
    bool replaced;
  } cases[] = {
      {"countdown, today shown", London(), {2024, 6, 21}, true, true},
      {"countdown, another day shown", London(), {2024, 7, 1}, true, false},
      {"no countdown", London(), {2024, 6, 21}, false, false},
      {"midnight sun, today shown", Tromso(), {2024, 6, 21}, false, true},
      {"midnight sun, another day shown", Tromso(), {2024, 12, 1}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MinuteStatusSettings s = c.settings;
    s.selected = c.selected;
    s.countdownSolarEvent = c.countdown;
    MinuteStatus status;
    status.Run(At(2024, 6, 21, 12, 0), true, true, s);
    EXPECT_EQ(status.sunLineForSelectedDay, c.replaced);
    // The seconds between minutes leave the line alone.
    status.Run(At(2024, 6, 21, 12, 0) + 5.0 / 86400, false, false, s);
    EXPECT_FALSE(status.sunLineForSelectedDay);
  }
}

TEST(MinuteStatus, PlanetsStepFollowsNowUnlessTheUserChoseAnInstant) {
  const struct {
    bool refresh, pickersShown, realTime;
    bool display, withSeconds;
  } cases[] = {
      {false, false, false, true, false},  // following now: every minute
      {false, false, true, true, true},    // and every second with seconds
      {false, true, false, false, false},  // a chosen instant stays drawn
      {false, true, true, false, false},
      {true, true, false, true, false},    // a refresh redraws it
      {true, true, true, true, false},     // the chosen instant has no seconds
  };
  for (const auto& c : cases) {
    const PlanetsStep step = PlanetsStepOf(c.refresh, c.pickersShown, c.realTime);
    EXPECT_EQ(step.display, c.display) << c.refresh << c.pickersShown << c.realTime;
    EXPECT_EQ(step.withSeconds, c.withSeconds) << c.refresh << c.pickersShown << c.realTime;
  }
}

// The sign goes with the whole value, so a value between -1 and 0 minutes
// still reads as negative.
TEST(MinuteStatus, EquationOfTimeKeepsItsSignBelowOneMinute) {
  MinuteStatus status;
  status.Run(At(2024, 8, 31, 12, 0), true, true, London());
  EXPECT_EQ(status.texts.AstroLabel8.find("Time Eq: -0 mins "), status.texts.AstroLabel8.find("Time Eq: "))
      << status.texts.AstroLabel8;
}

TEST(MinuteStatus, EclipsesFromTheFirstDaysOfJanuary) {
  MinuteStatusSettings s = London();
  s.place.daylightRule = 2;
  MinuteStatus status;
  status.Run(At(2028, 1, 1, 0, 0), true, true, s);
  EXPECT_EQ(status.texts.SolarEclipseLabel, "Annular Solar Eclipse: Wednesday, 26 January 2028 at 15:09 (25 days)");
  EXPECT_EQ(status.texts.LunarEclipseLabel, "Partial Lunar Eclipse: Wednesday, 12 January 2028 at 04:14 (11 days)");

  // The found eclipse is kept; only its day count moves on.
  status.Run(At(2028, 1, 26, 17, 0), true, false, s);
  EXPECT_EQ(status.texts.SolarEclipseLabel, "Annular Solar Eclipse: Wednesday, 26 January 2028 at 15:09 (Today)");
  EXPECT_EQ(status.texts.LunarEclipseLabel, "Partial Lunar Eclipse: Thursday, 6 July 2028 at 18:21 (162 days)");

  // Once it has passed, the next one.
  status.Run(At(2028, 1, 27, 0, 0), true, false, s);
  EXPECT_EQ(status.texts.SolarEclipseLabel.rfind("Total Solar Eclipse: Saturday, 22 July 2028", 0), 0u)
      << status.texts.SolarEclipseLabel;
}

TEST(MinuteStatus, DisabledSearchesSaySo) {
  MinuteStatusSettings s = London();
  s.preventSolar = s.preventLunar = s.preventPerihelion = s.preventPerigee = s.preventClosest = true;
  MinuteStatus status;
  status.Run(At(2024, 6, 21, 12, 0), true, true, s);
  EXPECT_EQ(status.texts.SolarEclipseLabel, "Next Solar Eclipse: Disabled");
  EXPECT_EQ(status.texts.LunarEclipseLabel, "Next Lunar Eclipse: Disabled");
  EXPECT_EQ(status.texts.AstroLabel642, "Next Perihelion: Disabled");
  EXPECT_EQ(status.texts.AstroLabel643, "Next Aphelion: Disabled");
  EXPECT_EQ(status.texts.AstroLabel528, "Next Perigee: Disabled");
  EXPECT_EQ(status.texts.AstroLabel641, "Next Apogee: Disabled");
  EXPECT_EQ(status.texts.AstroLabel800, "Closest Perigee: Disabled");
}

// A moon instant chosen on the Calendar tab moves the moon texts only: the
// sun, the tray's day phase and today's week line stay with now.
TEST(MinuteStatus, ChosenMoonInstantLeavesTodayAlone) {
  MinuteStatus plain, chosen;
  MinuteStatusSettings s = London();
  plain.Run(At(2024, 6, 21, 12, 0), true, true, s);
  s.moonInstant = At(2024, 7, 6, 3, 0);
  chosen.Run(At(2024, 6, 21, 12, 0), true, true, s);
  EXPECT_NE(chosen.texts.AstroLabel9, plain.texts.AstroLabel9);
  EXPECT_NE(chosen.texts.MoonFraction_2010, plain.texts.MoonFraction_2010);
  EXPECT_EQ(chosen.texts.Label490_2010, plain.texts.Label490_2010);
  EXPECT_EQ(chosen.texts.AstroLabel4, plain.texts.AstroLabel4);
  EXPECT_EQ(chosen.DayPhase, plain.DayPhase);
  EXPECT_EQ(chosen.SunriseDayFraction, plain.SunriseDayFraction);
}

TEST(MinuteStatus, MoonPositionAtTheMoonsInstantInTheRealTimeForm) {
  MinuteStatus status;
  MinuteStatusSettings s = London();
  s.moonInstant = At(2024, 7, 6, 3, 0);
  s.realTimeAstronomy = true;
  MinuteStatusHooks hooks;
  DateTime asked = 0;
  bool realTime = false;
  hooks.moonPosition = [&](DateTime at, bool value) {
    asked = at;
    realTime = value;
    return MinuteStatusHooks::MoonPosition{"az", "alt"};
  };
  status.Run(At(2024, 6, 21, 12, 0), true, true, s, hooks);
  EXPECT_EQ(asked, *s.moonInstant);
  EXPECT_TRUE(realTime);
  EXPECT_EQ(status.texts.MazText_2010, "az");
  EXPECT_EQ(status.texts.MaltText_2010, "alt");
}

TEST(MinuteStatus, DaylightActiveOnTheStartDayBetweenTheLatitudes) {
  const struct {
    double latitude;
    int expected;
  } cases[] = {{51.5, 1}, {62.0, 0}, {49.0, 0}};
  for (const auto& c : cases) {
    MinuteStatusSettings s = London();
    s.place.latitude = c.latitude;
    MinuteStatus status;
    status.Run(At(2024, 3, 31, 14, 0), true, true, s);
    EXPECT_EQ(status.DaylightActive, c.expected) << c.latitude;
  }
}

TEST(MinuteStatus, GatesLeaveTheCostlyPartsToTheMinute) {
  MinuteStatus status;
  MinuteStatusSettings s = London();
  int planets = 0;
  MinuteStatusHooks hooks;
  hooks.planets = [&](DateTime, bool) { ++planets; };
  // The first run computes everything, whatever the second.
  status.Run(At(2024, 6, 21, 12, 0) + 20.0 / 86400, false, false, s, hooks);
  EXPECT_FALSE(status.texts.Label493_2010.empty());
  EXPECT_EQ(planets, 1);
  const std::string position = status.texts.AstroLabel23;
  // Later seconds leave the minute's texts alone...
  status.Run(At(2024, 6, 21, 12, 0) + 40.0 / 86400, false, false, s, hooks);
  EXPECT_EQ(status.texts.AstroLabel23, position);
  EXPECT_EQ(status.texts.AstroLabel4, "Friday, 21 June 2024 at 12:00");
  EXPECT_EQ(planets, 1);
  // ...unless real-time astronomy follows every second.
  s.realTimeAstronomy = true;
  status.Run(At(2024, 6, 21, 12, 0) + 40.0 / 86400, false, false, s, hooks);
  EXPECT_NE(status.texts.AstroLabel23, position);
  EXPECT_EQ(status.texts.AstroLabel4, "Friday, 21 June 2024 at 12:00:40");
  EXPECT_EQ(planets, 2);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

TEST(MinuteStatus, DailyRefreshesKeepTheApsisTextsOfAFreshSearch) {
  // One status carried day by day past a perihelion (early January), an
  // aphelion (early July), the year's closest perigee (October) and the turn
  // of the year shows what a fresh search of each day shows. (On
  // the day of an apsis itself a fresh search may already give next year's.)
  MinuteStatus status;
  const MinuteStatusSettings s = London();
  for (int day = 0; day <= 380; day += 10) {
    const DateTime now = At(2024, 6, 20, 12, 0) + day;
    status.Run(now, true, true, s);
    const CivilDate today = DecodeDate(now);
    const SeasonTextSettings season = SeasonSettings(s, status.DaylightActive, today.year);
    const ApsisTexts fresh = PerihelionText(season, today.day, today.month, today.year, now);
    SCOPED_TRACE(day);
    EXPECT_EQ(status.texts.AstroLabel642, fresh.firstText);
    EXPECT_EQ(status.texts.AstroLabel643, fresh.secondText);
    double nextApogee = 0;
    EXPECT_EQ(status.texts.AstroLabel800, ClosestPerigeeText(season, now, nextApogee).closestText);
  }
}

// While no built tab shows the apsis texts their searches wait; the catch-up
// (or the first run that wants them, refresh or not) makes what a status
// that always wanted them has.
TEST(MinuteStatus, ApsisTextsWaitUntilWantedAndCatchUp) {
  const DateTime now = At(2024, 6, 20, 12, 0);
  MinuteStatusSettings wanted = London();
  MinuteStatusSettings waiting = wanted;
  waiting.apsidesWanted = false;
  MinuteStatus always;
  always.Run(now, true, true, wanted);
  ASSERT_FALSE(always.texts.AstroLabel642.empty());
  ASSERT_FALSE(always.texts.AstroLabel528.empty());

  const auto apsides = [](const MinuteStatus& m) {
    const MinuteStatusTexts& t = m.texts;
    return std::vector<std::string>{t.AstroLabel642, t.AstroLabel643, t.AstroLabel528, t.AstroLabel641,
                                    t.AstroLabel800};
  };
  for (const bool byCatchUp : {true, false}) {
    SCOPED_TRACE(byCatchUp ? "caught up" : "next minute");
    MinuteStatus status;
    status.Run(now, true, true, waiting);
    EXPECT_EQ(apsides(status), std::vector<std::string>(5));
    EXPECT_EQ(status.texts.AstroLabel6, always.texts.AstroLabel6);
    status.CatchUpApsides(now, waiting);  // still not wanted
    EXPECT_EQ(apsides(status), std::vector<std::string>(5));
    if (byCatchUp) {
      status.CatchUpApsides(now, wanted);
    } else {
      status.Run(now + 1.0 / 1440, true, false, wanted);
    }
    EXPECT_EQ(apsides(status), apsides(always));
  }
}

// The searches' lasting findings, kept as a cache file's text and taken back
// by the status of a later start, give that start the texts its own search
// gives, without searching where they still hold; a later day, other
// settings and a passed apsis search again.
TEST(MinuteStatus, KeptSearchesGiveTheTextsOfAFreshSearch) {
  const DateTime found = At(2024, 6, 20, 12, 0);
  MinuteStatus first;
  first.Run(found, true, true, London());
  const std::string kept = first.KeptSearchesText();
  ASSERT_FALSE(kept.empty());
  const auto apsides = [](const MinuteStatus& m) {
    const MinuteStatusTexts& t = m.texts;
    return std::vector<std::string>{t.AstroLabel642, t.AstroLabel643, t.AstroLabel528, t.AstroLabel641,
                                    t.AstroLabel800};
  };
  MinuteStatusSettings otherZone = London();
  otherZone.place.timeZone = 2;
  const struct {
    const char* what;
    DateTime now;
    MinuteStatusSettings settings;
    int searches;  // the long searches the later start still runs
  } cases[] = {
      {"the same minute", found, London(), 0},
      {"a week on", found + 7, London(), 0},
      {"another zone", found, otherZone, 1},             // the closest perigee is of its settings
      {"after the aphelion", found + 20, London(), 1},   // early July
      {"the next year", At(2025, 1, 2, 12, 0), London(), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MinuteStatus fresh;
    fresh.Run(c.now, true, true, c.settings);
    MinuteStatus later;
    ASSERT_TRUE(later.TakeKeptSearches(kept));
    const int before = later.KeptSearchesChanges();
    later.Run(c.now, true, true, c.settings);
    EXPECT_EQ(apsides(later), apsides(fresh));
    EXPECT_EQ(later.KeptSearchesChanges() - before, c.searches);
  }
}

// A cache file of another kind, a damaged one or one cut short is not taken.
TEST(MinuteStatus, DamagedKeptSearchesAreNotTaken) {
  MinuteStatus first;
  first.Run(At(2024, 6, 20, 12, 0), true, true, London());
  const std::string kept = first.KeptSearchesText();
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string t = kept;
    const std::size_t at = t.find(from);
    return at == std::string::npos ? std::string("not found") : t.replace(at, from.size(), to);
  };
  const std::string damaged[] = {
      "",
      kept.substr(0, kept.size() / 2),
      kept.substr(0, kept.size() - 1),
      replaced("Orbisal apsis searches 1", "Orbisal eclipse list 1"),
      replaced("sun ", "sun x"),
      replaced("sun ", "sun nan "),
      replaced("\nend\n", "\n"),
      replaced("\nend\n", "\nend\nmore\n"),
      kept + "sun 1 2 3 4 5\n",
  };
  for (const std::string& text : damaged) {
    MinuteStatus later;
    EXPECT_FALSE(later.TakeKeptSearches(text)) << text;
    EXPECT_TRUE(later.KeptSearchesText().empty()) << text;
  }
  MinuteStatus later;
  EXPECT_TRUE(later.TakeKeptSearches(kept));
  EXPECT_EQ(later.KeptSearchesText(), kept);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The minute's pass brings the "Prevent Screen Saver" mark in line with
// whether the screen saver may start, whoever changed that.
TEST(MinuteStatus, ScreenSaverMarkFollowsTheHold) {
  const struct {
    bool mayStart, checkedBefore;
    bool checkedAfter;
    int enabled;
  } cases[] = {
      {true, false, false, 1},
      {true, true, false, 1},
      {false, false, true, 0},
      {false, true, true, 0},
  };
  for (const auto& c : cases) {
    MinuteStatus status;
    status.preventScreenSaverChecked = c.checkedBefore;
    status.ScreenSaverEnabled = c.checkedBefore ? 0 : 1;
    MinuteStatusSettings s = London();
    s.screenSaverActive = c.mayStart;
    status.Run(At(2024, 6, 21, 12, 0), true, true, s);
    EXPECT_EQ(status.preventScreenSaverChecked, c.checkedAfter) << c.mayStart << c.checkedBefore;
    EXPECT_EQ(status.ScreenSaverEnabled, c.enabled) << c.mayStart << c.checkedBefore;
  }
}

}  // namespace
}  // namespace orbisal
