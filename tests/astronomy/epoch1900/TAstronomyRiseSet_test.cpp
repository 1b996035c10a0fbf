// Sun and moon rise, set and twilight of the astronomy object for four
// cities, against reference times computed with Astronomy Engine 2.1.19
// (npm "astronomy-engine"; checked by its authors against JPL Horizons and
// NOVAS): SearchRiseSet for rise and set (upper limb, standard refraction),
// SearchAltitude at -6 and -18 degrees for civil and astronomical twilight,
// SearchHourAngle 0 for the transit. Times are local standard time of each
// zone, no daylight saving. An empty reference means the event does not
// happen that day (polar day or night).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "platform/DateTime.h"
#include "AstronomyReferencePlaces.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

using test::Place;
using test::kLondon;
using test::kNewYork;
using test::kSydney;
using test::kTromso;

struct SunCase {
  Place place;
  int year, month, day;
  const char *rise, *transit, *set, *civilStart, *civilEnd, *astroStart, *astroEnd;
};

const SunCase kSunCases[] = {
    {kLondon, 2024, 1, 15, "07:59:52", "12:09:44", "16:20:01", "07:21:20", "16:58:33", "05:59:26", "18:20:30"},
    {kLondon, 2024, 3, 20, "06:02:18", "12:07:49", "18:14:20", "05:29:02", "18:47:42", "04:08:45", "20:08:24"},
    {kLondon, 2024, 6, 21, "03:43:14", "12:02:25", "20:21:36", "02:55:25", "21:09:24", "", ""},
    {kLondon, 2024, 9, 22, "05:47:13", "11:53:02", "17:57:51", "05:13:51", "18:31:07", "03:53:16", "19:51:18"},
    {kLondon, 2024, 12, 21, "08:03:57", "11:58:48", "15:53:39", "07:23:39", "16:33:57", "05:59:37", "17:57:59"},
    {kNewYork, 2024, 1, 15, "07:18:05", "12:05:19", "16:52:51", "06:47:58", "17:22:59", "05:41:23", "18:29:34"},
    {kNewYork, 2024, 3, 20, "05:58:30", "12:03:16", "18:08:43", "05:31:13", "18:36:03", "04:26:44", "19:40:44"},
    {kNewYork, 2024, 6, 21, "04:25:09", "11:57:59", "19:30:48", "03:51:42", "20:04:15", "02:18:37", "21:37:18"},
    {kNewYork, 2024, 9, 22, "05:44:04", "11:48:28", "17:52:12", "05:16:44", "18:19:28", "04:12:09", "19:23:52"},
    {kNewYork, 2024, 12, 21, "07:16:47", "11:54:25", "16:32:03", "06:45:48", "17:03:01", "05:37:57", "18:10:53"},
    {kSydney, 2024, 1, 15, "04:58:59", "12:04:14", "19:09:08", "04:30:38", "19:37:25", "03:18:33", "20:49:16"},
    {kSydney, 2024, 3, 20, "05:58:20", "12:02:35", "18:06:18", "05:33:25", "18:31:11", "04:34:53", "19:29:35"},
    {kSydney, 2024, 6, 21, "07:00:05", "11:56:59", "16:53:53", "06:32:20", "17:21:38", "05:30:36", "18:23:22"},
    {kSydney, 2024, 9, 22, "05:44:40", "11:47:50", "17:51:32", "05:19:46", "18:16:27", "04:21:25", "19:14:57"},
    {kSydney, 2024, 12, 21, "04:40:50", "11:53:14", "19:05:39", "04:11:41", "19:34:48", "02:56:27", "20:50:02"},
    {kTromso, 2024, 1, 15, "11:44:45", "11:53:23", "12:02:44", "08:58:35", "14:48:56", "06:14:45", "17:32:58"},
    {kTromso, 2024, 3, 20, "05:41:43", "11:51:30", "18:03:28", "04:41:32", "19:04:08", "01:41:49", "22:09:18"},
    {kTromso, 2024, 6, 21, "", "11:46:05", "", "", "", "", ""},
    {kTromso, 2024, 9, 22, "05:25:48", "11:36:43", "17:45:28", "04:25:10", "18:45:38", "01:21:20", "21:44:17"},
    {kTromso, 2024, 12, 21, "", "11:42:26", "", "09:31:31", "13:53:21", "06:28:35", "16:56:18"},
};

void PlaceObject(TAstronomy& a, const Place& place, int year, int month, int day) {
  a.SetDate(EncodeDate(year, month, day));
  a.ZoneHours = place.zone;
  a.DaylightHours = 0;
  a.SetHeight(0);
  a.SetLocation(SetCoordinatePair(place.longitude, place.latitude));
  a.SetLocalTime(0);
}

// The object and a copy for an independent scan at a place and date with
// daylight saving hours; returns the date's civil date.
CivilDate PlaceObjects(TAstronomy& a, TAstronomy& scan, const Place& place, int daylightHours, DateTime date) {
  const CivilDate c = DecodeDate(date);
  PlaceObject(a, place, c.year, c.month, c.day);
  a.DaylightHours = daylightHours;
  scan.Assign(a);
  return c;
}

// Seconds of the local clock time of a local sidereal time (hours) on the object's date.
double ClockSeconds(const TAstronomy& a, double lstHours) {
  double gst = 0, local = 0, ut = 0;
  a.SiderealToTimes(gst, local, lstHours / 24.0, ut);
  return (local - std::floor(local)) * 86400.0;
}

double Seconds(const char* text) {
  int h = 0, m = 0, s = 0;
  std::sscanf(text, "%d:%d:%d", &h, &m, &s);
  return h * 3600.0 + m * 60.0 + s;
}

// Difference of two clock times in seconds, across midnight.
double ClockDifference(double a, double b) {
  double d = std::fmod(a - b, 86400.0);
  if (d > 43200) d -= 86400;
  if (d < -43200) d += 86400;
  return d;
}

// The zero of f between lo and hi, where it rises (or falls) through 0,
// halved to under a second.
double HalveCrossing(const std::function<double(double)>& f, double lo, double hi, bool rising) {
  for (int k = 0; k < 20; ++k) {
    const double mid = (lo + hi) / 2;
    ((f(mid) > 0) == rising ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

void ExpectEvents(TAstronomy& a, const SunCase& c, int kind, const char* start, const char* end) {
  TCoordinatePair rise, set;
  std::string text;
  a.SunRiseSetTwilight(kind, rise, text, set);
  const std::string where = std::string(c.place.name) + " " + std::to_string(c.year) + "-" +
                            std::to_string(c.month) + "-" + std::to_string(c.day) + " kind " + std::to_string(kind);
  if (*start == 0) {
    EXPECT_TRUE(text == "NEVER SETS" || text == "NEVER RISES") << where << ": " << text;
    return;
  }
  ASSERT_EQ(text, "") << where;
  EXPECT_NEAR(ClockDifference(ClockSeconds(a, rise.First), Seconds(start)), 0, 60) << where << " start";
  EXPECT_NEAR(ClockDifference(ClockSeconds(a, set.First), Seconds(end)), 0, 60) << where << " end";
}

TEST(TAstronomyRiseSetTest, SunRiseSetAndTwilightWithinOneMinute) {
  TAstronomy a;
  for (const SunCase& c : kSunCases) {
    PlaceObject(a, c.place, c.year, c.month, c.day);
    ExpectEvents(a, c, 0, c.rise, c.set);
    ExpectEvents(a, c, 1, c.civilStart, c.civilEnd);
    ExpectEvents(a, c, 3, c.astroStart, c.astroEnd);
  }
}

TEST(TAstronomyRiseSetTest, PolarDayAndNightAreReportedAsNeverSetsAndNeverRises) {
  TAstronomy a;
  TCoordinatePair rise, set;
  std::string text;
  PlaceObject(a, kTromso, 2024, 6, 21);
  a.SunRiseSetTwilight(0, rise, text, set);
  EXPECT_EQ(text, "NEVER SETS");
  PlaceObject(a, kTromso, 2024, 12, 21);
  a.SunRiseSetTwilight(0, rise, text, set);
  EXPECT_EQ(text, "NEVER RISES");
  PlaceObject(a, kLondon, 2024, 6, 21);  // the sun stays above -18 degrees all night
  a.SunRiseSetTwilight(3, rise, text, set);
  EXPECT_EQ(text, "NEVER SETS");
}

TEST(TAstronomyRiseSetTest, RiseSetStepAtTheEquatorAndNearThePole) {
  TAstronomy a;
  a.SetLocation(SetCoordinatePair(0, 0));
  double riseAz = 0, setAz = 0, rise = 0, set = 0, transit = 0;
  std::string text;
  RiseSetLst(a, SetCoordinatePair(30, 0), 0, riseAz, setAz, rise, set, text);
  EXPECT_EQ(text, "");
  EXPECT_NEAR(rise, 2 + 18, 1e-9);
  EXPECT_NEAR(set, 2 + 6, 1e-9);
  EXPECT_NEAR(riseAz, 90, 1e-9);
  EXPECT_NEAR(setAz, 270, 1e-9);
  a.SetLocation(SetCoordinatePair(0, 70));
  RiseTransitSetLst(a, SetCoordinatePair(30, 25), 0.8333, riseAz, setAz, rise, transit, set, text);
  EXPECT_EQ(text, "NEVER SETS");
  EXPECT_EQ(rise, 0);
  RiseTransitSetLst(a, SetCoordinatePair(30, -25), 0.8333, riseAz, setAz, rise, transit, set, text);
  EXPECT_EQ(text, "NEVER RISES");
  a.SetLocation(SetCoordinatePair(0, 90));
  PlanetRiseSetLst(a, SetCoordinatePair(30, 10), 3, 0, riseAz, setAz, rise, transit, set, text);
  EXPECT_EQ(text, "No Latitude entered!");
  RiseSetLst(a, SetCoordinatePair(30, 10), 0, riseAz, setAz, rise, set, text);
  EXPECT_EQ(text, "No Latitude entered");
}

struct MoonCase {
  Place place;
  int year, month, day;
  const char *rise, *set;
};

const MoonCase kMoonCases[] = {
    {kLondon, 2024, 1, 15, "10:21:34", "21:50:14"},
    {kLondon, 2024, 3, 20, "12:49:45", "04:55:54"},
    {kLondon, 2024, 6, 21, "20:44:02", "02:24:25"},
    {kLondon, 2024, 9, 22, "19:34:53", "12:03:39"},
    {kLondon, 2024, 12, 21, "22:56:59", "11:40:58"},
    {kNewYork, 2024, 1, 15, "10:10:54", "22:07:04"},
    {kNewYork, 2024, 3, 20, "13:42:49", "04:11:21"},
    {kNewYork, 2024, 6, 21, "19:49:04", "03:29:41"},
    {kNewYork, 2024, 9, 22, "20:31:32", "11:24:59"},
    {kNewYork, 2024, 12, 21, "23:13:04", "11:28:15"},
    {kSydney, 2024, 1, 15, "08:51:17", "22:00:24"},
    {kSydney, 2024, 3, 20, "15:46:50", "00:52:02"},
    {kSydney, 2024, 6, 21, "15:49:52", "06:08:53"},
    {kSydney, 2024, 9, 22, "22:53:57", "08:02:40"},
    {kSydney, 2024, 12, 21, "23:20:20", "10:10:05"},
    {kTromso, 2024, 1, 15, "10:47:05", "21:03:35"},
    {kTromso, 2024, 3, 20, "", ""},
    {kTromso, 2024, 6, 21, "", ""},
    {kTromso, 2024, 9, 22, "", ""},
    {kTromso, 2024, 12, 21, "22:04:11", "12:10:17"},
};

TEST(TAstronomyRiseSetTest, MoonRiseAndSetWithinTwoMinutes) {
  TAstronomy a;
  for (const MoonCase& c : kMoonCases) {
    if (*c.rise == 0 || *c.set == 0) continue;  // handled by the texts' tests
    PlaceObject(a, c.place, c.year, c.month, c.day);
    TCoordinatePair rise, set;
    double transit = 0, altitude = 0;
    std::string text;
    a.RiseTransitSet(rise, set, transit, altitude, text);
    const std::string where = std::string(c.place.name) + " " + std::to_string(c.year) + "-" +
                              std::to_string(c.month) + "-" + std::to_string(c.day);
    // Near full moon the transit falls after midnight: "No transit today".
    EXPECT_TRUE(text.empty() || text == "No transit today") << where << ": " << text;
    EXPECT_NEAR(ClockDifference(ClockSeconds(a, rise.First), Seconds(c.rise)), 0, 120) << where << " rise";
    EXPECT_NEAR(ClockDifference(ClockSeconds(a, set.First), Seconds(c.set)), 0, 120) << where << " set";
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// Hour angle of the moon (hours, -12..12) at a local clock time (fraction
// of the object's date).
double MoonHourAngle(TAstronomy& a, DateTime date, double local) {
  a.SetDate(date);
  a.SetLocalTime(local);
  TMoonRec moon;
  a.MoonPosition(moon);
  return std::remainder(a.LST * 24.0 - moon.Equatorial.First, 24.0);
}

// The moon's upper transit on the object's local date found independently:
// the hour angle scanned in 10-minute steps for its rise through 0, then
// halved to under a second. Negative when the date has no transit.
double ScannedTransit(TAstronomy& a, DateTime date) {
  constexpr int kSteps = 144;
  const double end = 1.0 - 1e-9;
  double before = MoonHourAngle(a, date, 0);
  for (int i = 1; i <= kSteps; ++i) {
    const double t1 = i == kSteps ? end : i / double(kSteps);
    const double after = MoonHourAngle(a, date, t1);
    if (before < 0 && after >= 0 && after - before < 1) {
      return HalveCrossing([&](double t) { return MoonHourAngle(a, date, t); }, (i - 1) / double(kSteps), t1, true);
    }
    before = after;
  }
  return -1;
}

// Over three months the transit of each day is found at the time of the
// scan, also when it falls in the last four minutes of the day (London,
// 24 March 2024 at 23:56:47, whose sidereal time recurs at 00:00:47), and a
// day whose transit passes midnight reports "No transit today".
TEST(TAstronomyRiseSetTest, MoonTransitOfEveryDayMatchesAnHourAngleScan) {
  struct Run {
    Place place;
    int daylightHours;
  };
  const Run runs[] = {{kLondon, 0}, {kLondon, 1}, {kNewYork, 0}, {kSydney, 0}};
  TAstronomy a;
  TAstronomy scan;
  for (const Run& run : runs) {
    int daysWithout = 0;
    for (int i = 0; i < 92; ++i) {
      const DateTime date = EncodeDate(2024, 3, 1) + i;
      const CivilDate c = PlaceObjects(a, scan, run.place, run.daylightHours, date);
      TCoordinatePair rise, set;
      double transitLst = 0, altitude = 0;
      std::string text;
      TMoonEventClock clock;
      a.RiseTransitSet(rise, set, transitLst, altitude, text, clock);
      const double expected = ScannedTransit(scan, date);
      const std::string where = std::string(run.place.name) + " +" + std::to_string(run.daylightHours) + "h " +
                                std::to_string(c.month) + "-" + std::to_string(c.day);
      if (expected < 0) {
        ++daysWithout;
        EXPECT_EQ(text, "No transit today") << where;
      } else {
        EXPECT_NE(text, "No transit today") << where;
        EXPECT_NEAR(clock.Transit * 86400.0, expected * 86400.0, 30) << where << " transit (s)";
      }
    }
    EXPECT_EQ(daysWithout, 3) << run.place.name;  // one day in each lunation of 29.5 days
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

using test::kFairbanks;
using test::kReykjavik;

// Geometric altitude of the sun's centre (degrees) at a local clock time of
// a date, the time also below 0 or from 1 on for the neighbouring days.
double SunAltitude(TAstronomy& a, DateTime date, double local) {
  const double day = std::floor(local);
  a.SetDate(date + day);
  a.SetLocalTime(local - day);
  TSunRec sun;
  a.SunPosition(sun);
  const double hourAngle = (a.LST * 24.0 - sun.ApparentEquatorial.First) * 15.0 * astro::kDegToRad;
  const double dec = sun.ApparentEquatorial.Second * astro::kDegToRad;
  return std::asin(a.SinLat * std::sin(dec) + a.CosLat * std::cos(dec) * std::cos(hourAngle)) / astro::kDegToRad;
}

// The sun's crossing of `altitude` found independently: one day from `from`
// (local days) scanned in 10-minute steps, then halved to under a second;
// the first setting crossing (`setting`) or the last rising one, as a clock
// time 0..1. Negative when there is none.
double ScannedCrossing(TAstronomy& a, DateTime date, double altitude, double from, bool setting) {
  constexpr int kSteps = 144;
  double found = -1;
  double before = SunAltitude(a, date, from) - altitude;
  for (int i = 1; i <= kSteps; ++i) {
    const double t0 = from + (i - 1) / double(kSteps), t1 = from + i / double(kSteps);
    const double after = SunAltitude(a, date, t1) - altitude;
    if (setting ? before > 0 && after <= 0 : before < 0 && after >= 0) {
      const double t = HalveCrossing([&](double u) { return SunAltitude(a, date, u) - altitude; }, t0, t1, !setting);
      found = t - std::floor(t);
      if (setting) return found;
    }
    before = after;
  }
  return found;
}

// West of their zone's meridian, near the polar circle, the sun sets (and
// civil twilight ends) in the last four minutes of the day on a few days of
// the year, whose sidereal times recur just after 00:00. Every day of 2024
// the rise before and the set after the transit are those of a scan of the
// sun's altitude crossing the rise and set altitude, within one minute.
TEST(TAstronomyRiseSetTest, SunRiseAndSetOfEveryDayMatchAnAltitudeScan) {
  struct Run {
    Place place;
    int daylightHours, kind;
    double altitude;
  };
  const Run runs[] = {{kReykjavik, 0, 0, -0.8333333},
                      {kReykjavik, 0, 1, -6.0000026},
                      {kFairbanks, 1, 0, -0.8333333},
                      {kFairbanks, 1, 1, -6.0000026}};
  TAstronomy a;
  TAstronomy scan;
  for (const Run& run : runs) {
    int lateSets = 0, compared = 0;
    for (int i = 0; i < 366; ++i) {
      const DateTime date = EncodeDate(2024, 1, 1) + i;
      const CivilDate c = PlaceObjects(a, scan, run.place, run.daylightHours, date);
      TCoordinatePair rise, set;
      std::string text;
      double riseClock = 0, setClock = 0;
      a.SunRiseSetTwilight(run.kind, rise, text, set, riseClock, setClock);
      if (!text.empty()) continue;  // the sun stays above or below all day
      ++compared;
      const double expectedRise = ScannedCrossing(scan, date, run.altitude, -0.4, false);
      const double expectedSet = ScannedCrossing(scan, date, run.altitude, 0.5, true);
      const std::string where = std::string(run.place.name) + " kind " + std::to_string(run.kind) + " " +
                                std::to_string(c.month) + "-" + std::to_string(c.day);
      ASSERT_GE(expectedRise, 0) << where;
      ASSERT_GE(expectedSet, 0) << where;
      EXPECT_NEAR(ClockDifference(riseClock * 86400.0, expectedRise * 86400.0), 0, 60) << where << " rise (s)";
      EXPECT_NEAR(ClockDifference(setClock * 86400.0, expectedSet * 86400.0), 0, 60) << where << " set (s)";
      if (expectedSet > 1.0 - 4.0 / 1440.0) ++lateSets;
    }
    EXPECT_GT(compared, 250) << run.place.name;
    EXPECT_GE(lateSets, 1) << run.place.name << " kind " << run.kind;
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

using test::kLongyearbyen;

// Near the polar circles and beyond, on the days around the start and end
// of the polar day and night the sun's declination at noon alone says
// "above" or "below" while the sun still crosses the altitude in the night
// or around noon. Every day of a year the result is the scan's: a rise and
// a set within one minute, "NEVER ..." when the local day has none, and on
// the day a polar day begins or ends its one event with the other's "...
// on next day".
TEST(TAstronomyRiseSetTest, SunNearThePolesMatchesAnAltitudeScanEveryDay) {
  struct Run {
    Place place;
    int daylightHours, kind;
    double altitude;
  };
  const Run runs[] = {{kTromso, 0, 0, -0.8333333}, {kTromso, 1, 1, -6.0000026}, {kLongyearbyen, 0, 0, -0.8333333}};
  TAstronomy a;
  TAstronomy scan;
  for (const Run& run : runs) {
    int never = 0, oneEvent = 0, failures = 0;
    for (int i = 0; i < 365 && failures < 10; ++i) {
      const DateTime date = EncodeDate(2025, 1, 1) + i;
      const CivilDate c = PlaceObjects(a, scan, run.place, run.daylightHours, date);
      TCoordinatePair rise, set;
      std::string text;
      double riseClock = 0, setClock = 0;
      a.SunRiseSetTwilight(run.kind, rise, text, set, riseClock, setClock);
      const std::string where = std::string(run.place.name) + " kind " + std::to_string(run.kind) + " " +
                                std::to_string(c.month) + "-" + std::to_string(c.day) + ": " + text;
      const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      if (text == "NEVER SETS" || text == "NEVER RISES") {
        ++never;
        EXPECT_LT(ScannedCrossing(scan, date, run.altitude, 0.0, false), 0) << where;
        EXPECT_LT(ScannedCrossing(scan, date, run.altitude, 0.0, true), 0) << where;
        EXPECT_EQ(text == "NEVER SETS", SunAltitude(scan, date, 0.5) > run.altitude) << where;
      } else {
        // The rise before noon and the set after it (the last set before
        // the polar night comes before 12:00). On the day the midnight sun
        // begins the sun rises and then stays up: "Sets on next day"; on
        // the day it ends, "Rises on next day".
        const double expectedRise = ScannedCrossing(scan, date, run.altitude, -0.4, false);
        const double expectedSet = ScannedCrossing(scan, date, run.altitude, 0.4, true);
        oneEvent += !text.empty();
        if (text.empty() || text == "Sets on next day") {
          ASSERT_GE(expectedRise, 0) << where;
          EXPECT_NEAR(ClockDifference(riseClock * 86400.0, expectedRise * 86400.0), 0, 60) << where << " rise (s)";
        }
        if (text.empty() || text == "Rises on next day") {
          ASSERT_GE(expectedSet, 0) << where;
          EXPECT_NEAR(ClockDifference(setClock * 86400.0, expectedSet * 86400.0), 0, 60) << where << " set (s)";
        }
        if (text == "Sets on next day") {
          EXPECT_LT(expectedSet, 0) << where;
        } else if (text == "Rises on next day") {
          EXPECT_LT(expectedRise, 0) << where;
        } else {
          EXPECT_EQ(text, "") << where;
        }
      }
      failures += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() - before;
    }
    EXPECT_GT(never, 30) << run.place.name;
    EXPECT_LE(oneEvent, 2) << run.place.name;
  }
}


// The moonrises that one step of the formula missed or misplaced, as
// published (UT): Tromso 2024-09-15 18:53, 2027-08-15 20:20 and 2027-06-01
// 22:17 (00:17 on 2 June by the clock, with daylight saving); London
// 2027-02-24 22:40 and 2027-02-26 00:00, so 2027-02-25 has none.
TEST(TAstronomyRiseSetTest, PublishedMoonrisesNearTheLimits) {
  struct Case {
    Place place;
    int daylightHours, year, month, day;
    const char* rise;  // local clock time, or "" for none that day
  };
  const Case cases[] = {
      {kTromso, 1, 2024, 9, 15, "20:53:00"}, {kTromso, 1, 2027, 8, 15, "22:20:00"},
      {kTromso, 1, 2027, 6, 2, "00:17:00"},  {kLondon, 0, 2027, 2, 24, "22:40:00"},
      {kLondon, 0, 2027, 2, 25, ""},         {kLondon, 0, 2027, 2, 26, "00:00:00"},
  };
  TAstronomy a;
  for (const Case& c : cases) {
    PlaceObject(a, c.place, c.year, c.month, c.day);
    a.DaylightHours = c.daylightHours;
    TCoordinatePair rise, set;
    double transitLst = 0, altitude = 0;
    std::string text;
    TMoonEventClock clock;
    a.RiseTransitSet(rise, set, transitLst, altitude, text, clock);
    const std::string where = std::string(c.place.name) + " " + std::to_string(c.year) + "-" +
                              std::to_string(c.month) + "-" + std::to_string(c.day) + ": " + text;
    if (*c.rise == 0) {
      EXPECT_EQ(text, "Rises on next day") << where;
    } else {
      EXPECT_NE(text, "Rises on next day") << where;
      EXPECT_NE(text.rfind("NEVER", 0), 0u) << where;
      EXPECT_NEAR(clock.Rise * 86400.0, Seconds(c.rise), 90) << where;
    }
  }
}

// The moon's centre above its rise and set altitude (degrees) at a local
// clock time of a date: the geometric altitude plus semi-diameter and
// refraction, less the parallax.
double MoonExcess(TAstronomy& a, DateTime date, double local) {
  a.SetDate(date);
  a.SetLocalTime(local);
  TMoonRec moon;
  a.MoonPosition(moon);
  const double p = moon.HorizontalParallax;
  const double x = (0.27249 * std::sin(p * astro::kDegToRad) + 0.0098902) / astro::kDegToRad - p;
  const double hourAngle = (a.LST * 24.0 - moon.Equatorial.First) * 15.0 * astro::kDegToRad;
  const double dec = moon.Equatorial.Second * astro::kDegToRad;
  return std::asin(a.SinLat * std::sin(dec) + a.CosLat * std::cos(dec) * std::cos(hourAngle)) / astro::kDegToRad + x;
}

struct ScannedMoonDay {
  double rise = -1, set = -1;  // first crossings in the day, -1 for none
  bool above = false;          // at the day's start
  double closest = 1e9;        // smallest distance (degrees) of a sample from the altitude
};

// The moon's rise and set of a local date found independently: its altitude
// sampled every five minutes, each crossing halved to under a second.
ScannedMoonDay ScanMoonDay(TAstronomy& a, DateTime date) {
  constexpr int kSteps = 288;
  ScannedMoonDay r;
  double before = MoonExcess(a, date, 0);
  r.above = before > 0;
  for (int i = 1; i <= kSteps; ++i) {
    const double t0 = (i - 1) / double(kSteps), t1 = i == kSteps ? 1.0 - 1e-9 : i / double(kSteps);
    const double after = MoonExcess(a, date, t1);
    r.closest = std::fmin(r.closest, std::fabs(after));
    if ((before > 0) != (after > 0)) {
      const bool rising = after > 0;
      double& slot = rising ? r.rise : r.set;
      if (slot < 0) slot = HalveCrossing([&](double t) { return MoonExcess(a, date, t); }, t0, t1, rising);
    }
    before = after;
  }
  return r;
}

// Every day of a year the moon's rise and set are those of the altitude
// scan: an event is reported exactly when the local date holds one, "NEVER
// RISES" or "NEVER SETS" only for a date that holds neither. At Tromso the
// moon of 2024-09-15 rises at 20:53 (daylight saving) while it stays north
// of the declination that one step of the formula needs; London's
// 2027-02-25 has no moonrise.
TEST(TAstronomyRiseSetTest, MoonEventsOfEveryDayMatchAnAltitudeScan) {
  struct Run {
    Place place;
    int year, daylightHours;
  };
  const Run runs[] = {{kTromso, 2024, 1}, {kTromso, 2027, 0}, {kTromso, 2027, 1}, {kLongyearbyen, 2025, 0},
                      {kLondon, 2027, 0}};
  TAstronomy a;
  TAstronomy scan;
  for (const Run& run : runs) {
    int never = 0, missingRise = 0, failures = 0;
    for (DateTime date = EncodeDate(run.year, 1, 1); date < EncodeDate(run.year + 1, 1, 1) && failures < 10;
         date += 1) {
      const CivilDate c = PlaceObjects(a, scan, run.place, run.daylightHours, date);
      TCoordinatePair rise, set;
      double transitLst = 0, altitude = 0;
      std::string text;
      TMoonEventClock clock;
      a.RiseTransitSet(rise, set, transitLst, altitude, text, clock);
      const ScannedMoonDay expected = ScanMoonDay(scan, date);
      const std::string where = std::string(run.place.name) + " " + std::to_string(c.year) + "-" +
                                std::to_string(c.month) + "-" + std::to_string(c.day) + ": " + text;
      const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      if (expected.rise < 0 && expected.set < 0) {
        ++never;
        EXPECT_EQ(text, expected.above ? "NEVER SETS" : "NEVER RISES") << where;
      } else {
        EXPECT_NE(text.rfind("NEVER", 0), 0u) << where;
        EXPECT_EQ(text == "Rises on next day", expected.rise < 0) << where;
        EXPECT_EQ(text == "Sets on next day", expected.set < 0 && expected.rise >= 0) << where;
        // Within 30 s, or where the moon barely leaves the horizon (the
        // time is then vague) at the rise altitude within 0.005 degrees.
        auto crossesAt = [&](double reported, double scanned) {
          return std::fabs(reported - scanned) * 86400.0 <= 30 || std::fabs(MoonExcess(scan, date, reported)) < 0.005;
        };
        if (expected.rise >= 0) {
          EXPECT_TRUE(crossesAt(clock.Rise, expected.rise)) << where << " rise " << clock.Rise * 24 << " h";
        }
        if (expected.set >= 0 && expected.rise >= 0) {
          EXPECT_TRUE(crossesAt(clock.Set, expected.set)) << where << " set " << clock.Set * 24 << " h";
        }
        missingRise += expected.rise < 0;
      }
      failures += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() - before;
    }
    // Polar runs have days of neither; every run has days without a rise.
    if (run.place.latitude > 66) {
      EXPECT_GT(never, 20) << run.place.name;
    }
    EXPECT_GE(missingRise, 1) << run.place.name << " " << run.year;
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The scans step twenty minutes and seek a turn only near the horizon:
// every day of a year at Tromso the moon rises exactly when an altitude
// scan at one-minute steps finds a rise, and sets when it finds a set.
TEST(TAstronomyRiseSetTest, MoonEventsOfEveryDayMatchAMinuteScan) {
  TAstronomy a, scan;
  int rises = 0;
  for (DateTime date = EncodeDate(2027, 1, 1); date < EncodeDate(2028, 1, 1); date += 1) {
    const CivilDate c = PlaceObjects(a, scan, kTromso, 0, date);
    TCoordinatePair rise, set;
    double transitLst = 0, altitude = 0;
    std::string text;
    TMoonEventClock clock;
    a.RiseTransitSet(rise, set, transitLst, altitude, text, clock);
    bool scannedRise = false, scannedSet = false;
    double before = MoonExcess(scan, date, 0);
    for (int i = 1; i <= 1440; ++i) {
      const double after = MoonExcess(scan, date, i == 1440 ? 1 - 1e-9 : i / 1440.0);
      if ((before > 0) != (after > 0)) (after > 0 ? scannedRise : scannedSet) = true;
      before = after;
    }
    const std::string where = std::to_string(c.month) + "-" + std::to_string(c.day) + ": " + text;
    const bool never = text.rfind("NEVER", 0) == 0;
    EXPECT_EQ(!never && text != "Rises on next day", scannedRise) << where;
    EXPECT_EQ(!never && text != "Sets on next day", scannedSet) << where;
    rises += scannedRise;
  }
  EXPECT_GT(rises, 150);  // the polar days and nights have none
}

}  // namespace
}  // namespace orbisal
