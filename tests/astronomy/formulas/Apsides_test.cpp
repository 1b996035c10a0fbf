// Perigee, apogee, perihelion and aphelion against Meeus, Astronomical
// Algorithms, example 50.a, and the published tables (universal time).
#include "astronomy/formulas/Apsides.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/calendar/JulianDay.h"
#include "platform/DateTime.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

constexpr double kMinute = 1.0 / 1440.0;  // days
constexpr double kDeltaT2024 = 69.2 / 86400.0;

TEST(LunarApsides, Example50a) {
  // Apogee of 1988 October: JDE 2447442.3543 (October 7, 20h 30m TD).
  EXPECT_NEAR(DateTimeToJulianDay(PerigeeApogee(true, EncodeDate(1988, 10, 1))), 2447442.3543L,
              0.0001L);
}

TEST(LunarApsides, PublishedPerigeesAndApogeesOf2024) {
  // Universal time. The series is good to about half an hour for perigees and
  // a few minutes for apogees.
  struct Case { bool apogee; int month, day, hour, minute; double tolerance; };
  constexpr Case cases[] = {
      {false, 1, 13, 10, 35, 35 * kMinute}, {false, 2, 10, 18, 52, 35 * kMinute},
      {false, 3, 10, 7, 3, 35 * kMinute},   {false, 4, 7, 17, 50, 35 * kMinute},
      {true, 1, 1, 15, 28, 5 * kMinute},    {true, 1, 29, 8, 14, 5 * kMinute},
      {true, 2, 25, 14, 59, 5 * kMinute},   {true, 3, 23, 15, 45, 5 * kMinute}};
  for (const Case& c : cases) {
    const double published = EncodeDateTime(2024, c.month, c.day, c.hour, c.minute, 0) + kDeltaT2024;
    const double found = c.apogee ? NextApogee(published - 10) : NextPerigee(published - 10);
    EXPECT_NEAR(found, published, c.tolerance) << c.apogee << " " << c.month << "-" << c.day;
  }
}

TEST(Apsides, TheEventNearestTheDate) {
  // Published instants (universal time): apogees of 2024 January 1 15:28 and
  // January 29 08:14, perigee of 2024 January 13 10:35; aphelia of 2024
  // July 5 05:06 and 2025 July 3 19:55, perihelion of 2025 January 4 13:28.
  struct Case {
    bool moon, far;
    int fromYear, fromMonth, fromDay;
    int year, month, day, hour, minute;
    double tolerance;  // days
  };
  constexpr Case cases[] = {
      {true, true, 2024, 1, 1, 2024, 1, 1, 15, 28, 5 * kMinute},
      {true, true, 2023, 12, 20, 2024, 1, 1, 15, 28, 5 * kMinute},
      {true, true, 2024, 1, 20, 2024, 1, 29, 8, 14, 5 * kMinute},
      {true, false, 2024, 1, 20, 2024, 1, 13, 10, 35, 35 * kMinute},
      {false, true, 2024, 6, 1, 2024, 7, 5, 5, 6, 0.25},
      {false, true, 2025, 1, 1, 2024, 7, 5, 5, 6, 0.25},
      {false, true, 2025, 4, 10, 2025, 7, 3, 19, 55, 0.25},
      {false, false, 2025, 3, 1, 2025, 1, 4, 13, 28, 0.25}};
  for (const Case& c : cases) {
    const double from = EncodeDate(c.fromYear, c.fromMonth, c.fromDay);
    const double found = c.moon ? PerigeeApogee(c.far, from) : EarthPerihelionAphelion(c.far, from);
    const double published =
        EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, 0) + kDeltaT2024;
    EXPECT_NEAR(found, published, c.tolerance) << c.fromYear << "-" << c.fromMonth << "-" << c.fromDay;
  }
  // From every day of 2024 no event of the kind lies nearer than the one found.
  for (double x = EncodeDate(2024, 1, 1); x < EncodeDate(2025, 1, 1); x += 1)
    for (bool far : {false, true}) {
      ASSERT_LT(std::fabs(PerigeeApogee(far, x) - x), 16.5) << far << " " << x;
      ASSERT_LT(std::fabs(EarthPerihelionAphelion(far, x) - x), 184.0) << far << " " << x;
    }
}

TEST(LunarApsides, NextNeverBeforeTheDateAndAroundBracketsIt) {
  for (double x = EncodeDate(2024, 1, 1); x < EncodeDate(2025, 1, 1); x += 0.75) {
    const double perigee = NextPerigee(x), apogee = NextApogee(x);
    ASSERT_GE(perigee, x);
    ASSERT_LT(perigee - x, 28.6);
    ASSERT_GE(apogee, x);
    ASSERT_LT(apogee - x, 28.6);
    for (const ApsesAround& a : {PerigeesAround(x), ApogeesAround(x)}) {
      ASSERT_LE(a.before, x);
      ASSERT_GT(a.after, x);
      ASSERT_GT(a.after - a.before, 24.0);  // two neighbouring events, not one twice
      ASSERT_LT(a.after - a.before, 31.0);
    }
    ASSERT_EQ(PerigeesAround(x).after, perigee > x ? perigee : NextPerigee(x + 1e-6));
  }
}

TEST(LunarApsides, ApogeesAroundADateJustBeforeAnApogee) {
  // Three days before the apogee of 2024 January 29 the last apogee is that
  // of January 1, not a probe date.
  const double apogee = NextApogee(EncodeDate(2024, 1, 20));
  const ApsesAround a = ApogeesAround(apogee - 3);
  EXPECT_EQ(a.after, apogee);
  EXPECT_EQ(a.before, NextApogee(EncodeDate(2023, 12, 31)));
}

TEST(EarthApsides, PublishedPerihelionDates) {
  // Dates (universal time) of the Earth's perihelion 2020-2026.
  constexpr CivilDate published[] = {{2020, 1, 5}, {2021, 1, 2}, {2022, 1, 4}, {2023, 1, 4},
                                     {2024, 1, 3}, {2025, 1, 4}, {2026, 1, 3}};
  for (const CivilDate& d : published)
    EXPECT_EQ(DecodeDate(NextPerihelion(EncodeDate(d.year, 1, 1))), d) << d.year;
}

TEST(EarthApsides, PublishedAphelia) {
  // 2024 July 5 05:06 and 2025 July 3 19:55 (universal time); the flat
  // minimum of the distance leaves the instant uncertain by hours.
  EXPECT_NEAR(NextAphelion(EncodeDate(2024, 1, 1)), EncodeDateTime(2024, 7, 5, 5, 6, 0), 0.25);
  EXPECT_NEAR(NextAphelion(EncodeDate(2025, 1, 1)), EncodeDateTime(2025, 7, 3, 19, 55, 0), 0.25);
}

TEST(EarthApsides, NextPerihelionAroundTheYearsPerihelion) {
  const double perihelion = NextPerihelion(EncodeDate(2024, 1, 1));
  EXPECT_EQ(NextPerihelion(perihelion - 0.01), perihelion);
  EXPECT_EQ(DecodeDate(NextPerihelion(perihelion + 0.01)).year, 2025);
}

}  // namespace
}  // namespace orbisal
