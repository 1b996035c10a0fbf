// Moon phases against Meeus, Astronomical Algorithms, examples 49.a and
// 49.b, and against the published phase tables (universal time, converted
// to dynamical time with the Delta T of their year).
#include "astronomy/formulas/MoonPhases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/OutOfAlgorithmRange.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

constexpr double kSecond = 1.0 / 86400.0;  // days

TEST(MoonPhases, Examples49aAnd49b) {
  // 49.a: new moon of 1977 February, JDE 2443192.65118 (18d 3h 37m 42s TD).
  EXPECT_NEAR(DateTimeToJulianDay(MainPhaseTime(kNewMoon, EncodeDate(1977, 2, 14))),
              2443192.65118L, 2 * kSecond);
  // 49.b: the first last quarter of 2044, JDE 2467636.49186.
  EXPECT_NEAR(DateTimeToJulianDay(MainPhaseTime(kLastQuarter, EncodeDate(2044, 1, 20))),
              2467636.49186L, 2 * kSecond);
}

struct PublishedPhase {
  TMoonPhase kind;
  int year, month, day, hour, minute;  // universal time, to the minute
  double deltaT;                       // seconds, TD - UT of that year
};

// Every phase of 2024 and some phases of other years, from the published
// tables of the phases of the moon.
constexpr PublishedPhase kPublishedPhases[] = {
    {0, 1999, 8, 11, 11, 8, 63.7},  {0, 2000, 1, 6, 18, 14, 63.8},  {4, 2000, 1, 21, 4, 40, 63.8},
    {0, 2017, 8, 21, 18, 30, 68.9},
    {6, 2024, 1, 4, 3, 30, 69.2},   {0, 2024, 1, 11, 11, 57, 69.2}, {2, 2024, 1, 18, 3, 53, 69.2},
    {4, 2024, 1, 25, 17, 54, 69.2}, {6, 2024, 2, 2, 23, 18, 69.2},  {0, 2024, 2, 9, 22, 59, 69.2},
    {2, 2024, 2, 16, 15, 1, 69.2},  {4, 2024, 2, 24, 12, 30, 69.2}, {6, 2024, 3, 3, 15, 23, 69.2},
    {0, 2024, 3, 10, 9, 0, 69.2},   {2, 2024, 3, 17, 4, 11, 69.2},  {4, 2024, 3, 25, 7, 0, 69.2},
    {6, 2024, 4, 2, 3, 14, 69.2},   {0, 2024, 4, 8, 18, 21, 69.2},  {2, 2024, 4, 15, 19, 13, 69.2},
    {4, 2024, 4, 23, 23, 49, 69.2}, {6, 2024, 5, 1, 11, 27, 69.2},  {0, 2024, 5, 8, 3, 22, 69.2},
    {2, 2024, 5, 15, 11, 48, 69.2}, {4, 2024, 5, 23, 13, 53, 69.2}, {6, 2024, 5, 30, 17, 13, 69.2},
    {0, 2024, 6, 6, 12, 38, 69.2},  {2, 2024, 6, 14, 5, 18, 69.2},  {4, 2024, 6, 22, 1, 8, 69.2},
    {6, 2024, 6, 28, 21, 53, 69.2}, {0, 2024, 7, 5, 22, 57, 69.2},  {2, 2024, 7, 13, 22, 49, 69.2},
    {4, 2024, 7, 21, 10, 17, 69.2}, {6, 2024, 7, 28, 2, 52, 69.2},  {0, 2024, 8, 4, 11, 13, 69.2},
    {2, 2024, 8, 12, 15, 19, 69.2}, {4, 2024, 8, 19, 18, 26, 69.2}, {6, 2024, 8, 26, 9, 26, 69.2},
    {0, 2024, 9, 3, 1, 55, 69.2},   {2, 2024, 9, 11, 6, 6, 69.2},   {4, 2024, 9, 18, 2, 34, 69.2},
    {6, 2024, 9, 24, 18, 50, 69.2}, {0, 2024, 10, 2, 18, 49, 69.2}, {2, 2024, 10, 10, 18, 55, 69.2},
    {4, 2024, 10, 17, 11, 26, 69.2}, {6, 2024, 10, 24, 8, 3, 69.2}, {0, 2024, 11, 1, 12, 47, 69.2},
    {2, 2024, 11, 9, 5, 56, 69.2},  {4, 2024, 11, 15, 21, 28, 69.2}, {6, 2024, 11, 23, 1, 28, 69.2},
    {0, 2024, 12, 1, 6, 21, 69.2},  {2, 2024, 12, 8, 15, 27, 69.2}, {4, 2024, 12, 15, 9, 2, 69.2},
    {6, 2024, 12, 22, 22, 18, 69.2}, {0, 2024, 12, 30, 22, 27, 69.2},
};

TEST(MoonPhases, WithinAMinuteOfThePublishedTables) {
  for (const PublishedPhase& p : kPublishedPhases) {
    const double published = EncodeDateTime(p.year, p.month, p.day, p.hour, p.minute, 0) +
                             p.deltaT * kSecond;
    SCOPED_TRACE(std::to_string(p.year) + "-" + std::to_string(p.month) + "-" +
                 std::to_string(p.day) + " kind " + std::to_string(p.kind));
    // From a date well before the phase and from one just after it.
    EXPECT_NEAR(NextMoonPhase(p.kind, published - 10), published, 60 * kSecond);
    EXPECT_NEAR(PreviousMoonPhase(p.kind, published + 0.1), published, 60 * kSecond);
  }
}

TEST(MoonPhases, MainPhaseIsTheOneNearestTheDate) {
  // For every main kind and every day of 2024 the phase found lies within
  // half a lunation (and the spread of the true phase about the mean one).
  for (TMoonPhase kind : {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter})
    for (double x = EncodeDate(2024, 1, 1); x < EncodeDate(2025, 1, 1); x += 1)
      ASSERT_LT(std::fabs(MainPhaseTime(kind, x) - x), 15.5) << int(kind) << " " << x;
}

TEST(MoonPhases, NextAndPreviousIncludeTheDateItself) {
  const double newMoon = MainPhaseTime(kNewMoon, EncodeDate(2024, 4, 8));
  EXPECT_EQ(NextMoonPhase(kNewMoon, newMoon), newMoon);
  EXPECT_EQ(PreviousMoonPhase(kNewMoon, newMoon), newMoon);
  EXPECT_GT(NextMoonPhase(kNewMoon, newMoon + kSecond), newMoon + 29);
  EXPECT_LT(PreviousMoonPhase(kNewMoon, newMoon - kSecond), newMoon - 29);
}

TEST(MoonPhases, IntermediatePhasesLieBetweenTheMainOnes) {
  // Waxing crescent, waxing gibbous, waning gibbous and waning crescent of
  // the lunation that begins with the new moon of 2024 April 8.
  const double newMoon = MainPhaseTime(kNewMoon, EncodeDate(2024, 4, 8));
  double previous = newMoon;
  for (TMoonPhase kind = 1; kind < 8; ++kind) {
    const double t = NextMoonPhase(kind, newMoon);
    EXPECT_GT(t, previous) << int(kind);
    // The main phases come from their own series, a few seconds from the
    // iterated age.
    EXPECT_NEAR(MoonAge(t), kind * 29.530589 / 8, kind % 2 ? 1e-6 : 1e-4) << int(kind);
    previous = t;
  }
  EXPECT_LT(previous, NextMoonPhase(kNewMoon, newMoon + 1));
}

TEST(MoonPhases, Errors) {
  EXPECT_EQ(MoonPhaseTime(8, EncodeDate(2024, 1, 1)), 0.0);
  auto message = [](auto f) {
    try {
      f();
    } catch (const E_OutOfAlgorithmRange& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([] { NextMoonPhase(8, EncodeDate(2024, 1, 1)); }), "No TDateTime possible");
  EXPECT_EQ(message([] { PreviousMoonPhase(9, EncodeDate(2024, 1, 1)); }), "No TDateTime possible");
  EXPECT_EQ(message([] { MainPhaseTime(1, EncodeDate(2024, 1, 1)); }), "Invalid TMoonPhase");
}

TEST(SecondFullMoon, PublishedBlueMoons) {
  // Second full moons of a calendar month (universal time): 2018 January 31,
  // 2018 March 31, 2020 October 31, 2023 August 31, 2026 May 31.
  struct Case { int fromYear, fromMonth, fromDay, year, month, day; };
  constexpr Case cases[] = {{2017, 6, 1, 2018, 1, 31}, {2018, 2, 1, 2018, 3, 31},
                            {2018, 4, 1, 2020, 10, 31}, {2020, 10, 2, 2020, 10, 31},
                            {2020, 11, 1, 2023, 8, 31}, {2023, 9, 1, 2026, 5, 31}};
  for (const Case& c : cases) {
    const CivilDate d = DecodeDate(NextSecondFullMoon(EncodeDate(c.fromYear, c.fromMonth, c.fromDay)));
    EXPECT_EQ(d, (CivilDate{c.year, c.month, c.day})) << c.fromYear << "-" << c.fromMonth;
  }
}

// The kept phases are the computed ones, bit for bit, for every main phase
// of 1900 to 2100 asked from dates on either side, twice (the second round
// after later lunations have taken the places of the first).
TEST(MoonPhases, KeptPhasesEqualAFreshComputation) {
  for (int pass = 0; pass < 2; ++pass) {
    for (double probe = EncodeDate(1900, 1, 1); probe < EncodeDate(2101, 1, 1); probe += 9.5) {
      for (TMoonPhase kind : {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter}) {
        ASSERT_EQ(MainPhaseTime(kind, probe), SearchMainPhaseTime(kind, probe)) << probe << " " << kind;
      }
    }
  }
}

}  // namespace
}  // namespace orbisal
