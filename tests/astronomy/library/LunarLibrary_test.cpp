#include "astronomy/library/LunarLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orbisal::lunar {
namespace {

TEST(LunarLibraryTest, JulianDayRoundTrip) {
  // Meeus, Astronomical Algorithms, example 7.a: 1957 October 4.81 = JD 2436116.31.
  double jd = 0;
  GregToJul(10, 1957, jd, 4.81);
  EXPECT_NEAR(jd, 2436116.31, 1e-6);
  int day = 0, month = 0, year = 0;
  double fraction = 0;
  JulToGreg(day, month, year, 2436116.31, fraction);
  EXPECT_EQ(day, 4);
  EXPECT_EQ(month, 10);
  EXPECT_EQ(year, 1957);
  EXPECT_NEAR(fraction, 0.81, 1e-6);
}

TEST(LunarLibraryTest, DateDifferenceIsSigned) {
  int days = 0;
  DateDifference(1, 1, 2024, 1, 3, 2024, days);
  EXPECT_EQ(days, 60);
  DateDifference(1, 3, 2024, 1, 1, 2024, days);
  EXPECT_EQ(days, -60);
}

TEST(LunarLibraryTest, EarthDistanceLondonParis) {
  // Great-circle distance London - Paris on the 6371 km sphere: 343.6 km.
  double km = 0, miles = 0;
  EarthDistance(km, 51.5074, 0.1278, 48.8566, -2.3522, 1);
  EarthDistance(miles, 51.5074, 0.1278, 48.8566, -2.3522, 0);
  EXPECT_NEAR(km, 343.6, 0.5);
  EXPECT_NEAR(miles, km * 0.6214, 1e-9);
}

TEST(LunarLibraryTest, MoonFractionAndPhaseAngle) {
  // Full moon 2024 April 23 23:49 UT.
  double jd = 0, full = 0, later = 0;
  GregToJul(4, 2024, jd, 23 + (23 + 49 / 60.0) / 24.0);
  CalcMoonsFraction(full, jd);
  EXPECT_GE(full, 0.995);
  CalcMoonsFraction(later, jd + 3);
  EXPECT_LT(later, full);
  // The bright limb of a waxing moon faces the sun in the west.
  double v0 = 0;
  std::array<double, 9> v{};
  GregToJul(4, 2024, jd, 15.8);
  NowTimes(0, 3, v0, jd, 51.5, 0.13, 0, v);
  double angle = 0;
  Moons_Angle(angle, v0, v[0], v[1], v[2]);
  EXPECT_GT(angle, 200);
  EXPECT_LT(angle, 340);
  EXPECT_GT(v[7], 40);  // first quarter on 15 April
  EXPECT_LT(v[7], 70);
  // The per cent keeps its decimals and agrees with the fraction.
  double fraction = 0;
  CalcMoonsFraction(fraction, jd);
  EXPECT_NEAR(v[7], fraction * 100, 0.01);
  double sum = 0;
  for (int k = 0; k < 10; ++k) {
    NowTimes(0, 3, v0, jd + k * 0.0137, 51.5, 0.13, 0, v);
    sum += std::fabs(v[7] * 10 - std::nearbyint(v[7] * 10));
  }
  EXPECT_GT(sum, 0.5);  // not whole tenths of a per cent
  // Near the full moon a tenth of a day still tells waxing from waning.
  double before = 0, after = 0;
  GregToJul(4, 2024, jd, 23 + (23 + 49 / 60.0) / 24.0 - 0.3);
  CalcMoonsFraction(before, jd);
  CalcMoonsFraction(after, jd + 0.1);
  EXPECT_GT(after, before);
}

TEST(LunarLibraryTest, SunRiseTransitSetAndPolarStatus) {
  std::array<int, 9> t{};
  std::array<double, 9> r{};
  std::string text;
  int code = -1;
  std::uint8_t above = 9;
  // London 2024 March 20: 06:02:18, 12:07:49, 18:14:20 (Astronomy Engine).
  RiseAndSet(1, 0, 0, 20, 3, 2024, 51.5074, 0.1278, 0, 0, 2, 0, 0, 0, 0, t, r, text, code, above);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(t[0] * 3600 + t[1] * 60 + t[2], 6 * 3600 + 2 * 60 + 18, 60);
  EXPECT_NEAR(t[3] * 3600 + t[4] * 60 + t[5], 12 * 3600 + 7 * 60 + 49, 60);
  EXPECT_NEAR(t[6] * 3600 + t[7] * 60 + t[8], 18 * 3600 + 14 * 60 + 20, 60);
  EXPECT_NEAR(r[2], 0.0, 0.3);  // declination at the equinox
  // The same day with daylight saving in force: one hour later.
  std::array<int, 9> d{};
  RiseAndSet(1, 0, 0, 20, 3, 2024, 51.5074, 0.1278, 0, 0, 1, 1, 0, 0, 0, d, r, text, code, above);
  EXPECT_EQ(d[0], t[0] + 1);
  // Reykjavik, 13 June 2024: sunset in the day's last minutes, 23:58:11 by a
  // scan of the sun's altitude, not the day's first minutes.
  RiseAndSet(1, 0, 0, 13, 6, 2024, 64.1466, 21.9426, 0, 0, 2, 0, 0, 0, 0, t, r, text, code, above);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(t[6] * 3600 + t[7] * 60 + t[8], 23 * 3600 + 58 * 60 + 11, 60);
  // Tromso: midnight sun and polar night.
  RiseAndSet(1, 0, 0, 21, 6, 2024, 69.6492, -18.9553, 1, 0, 2, 0, 0, 0, 0, t, r, text, code, above);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(above, 1);
  RiseAndSet(1, 0, 0, 21, 12, 2024, 69.6492, -18.9553, 1, 0, 2, 0, 0, 0, 0, t, r, text, code, above);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(above, 0);
}

TEST(LunarLibraryTest, MoonPhasesOfAMonth) {
  // January 2024 (UT): last quarter 4th 03:30, new moon 11th 11:57, first
  // quarter 18th 03:53, full moon 25th 17:54 (published phase tables).
  std::array<int, 6> days{}, kinds{}, hours{}, minutes{};
  std::array<std::string, 6> texts;
  int count = 0, a = 0, b = 0, c = 0;
  CalcNextMoonPhases(0, 1, 2024, 0, 0.0, 0, 2, 1, days, kinds, hours, minutes, count, a, b, c, texts);
  ASSERT_EQ(count, 4);
  const int expected[4][4] = {{4, 3, 3, 30}, {11, 0, 11, 57}, {18, 1, 3, 53}, {25, 2, 17, 54}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(days[i], expected[i][0]) << i;
    EXPECT_EQ(kinds[i], expected[i][1]) << i;
    EXPECT_NEAR(hours[i] * 60 + minutes[i], expected[i][2] * 60 + expected[i][3], 2) << i;
  }
  EXPECT_EQ(texts[1].rfind("New Moon: 11 at 11:5", 0), 0u) << texts[1];
  EXPECT_EQ(days[4], 0);
  // At UTC+8 the full moon of 25 January falls on the 26th at 01:54.
  CalcNextMoonPhases(0, 1, 2024, 0, 8.0, 0, 2, 1, days, kinds, hours, minutes, count, a, b, c, texts);
  EXPECT_EQ(days[3], 26);
  EXPECT_EQ(hours[3], 1);
}

// The new moons alone are the new moons of the full month listing, in every
// month of 1900 to 2100, at the festivals' zone and at UTC.
TEST(LunarLibraryTest, NewMoonDaysAreTheListingsNewMoons) {
  for (const double zone : {8.0, 0.0}) {
    for (int year = 1900; year <= 2100; ++year) {
      for (int month = 1; month <= 12; ++month) {
        std::array<int, 6> days{}, kinds{}, hours{}, minutes{}, newMoons{};
        std::array<std::string, 6> texts;
        int count = 0, a = 0, b = 0, c = 0;
        CalcNextMoonPhases(0, month, year, 0, zone, 0, 0, 1, days, kinds, hours, minutes, count, a, b, c, texts);
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
          if (kinds[static_cast<std::size_t>(i)] == 0) expected.push_back(days[static_cast<std::size_t>(i)]);
        const int n = NewMoonDaysOfMonth(month, year, zone, newMoons);
        ASSERT_EQ(std::vector<int>(newMoons.begin(), newMoons.begin() + n), expected) << year << "-" << month;
        for (std::size_t i = static_cast<std::size_t>(n); i < newMoons.size(); ++i) EXPECT_EQ(newMoons[i], 0);
      }
    }
  }
  std::array<int, 6> none{};
  EXPECT_EQ(NewMoonDaysOfMonth(13, 2024, 8.0, none), 0);
}

TEST(LunarLibraryTest, EphemerisTimeIsDeltaT) {
  double deltaT = 0;
  EphemerisTime(1, 2000, deltaT);
  EXPECT_NEAR(deltaT, 63.8, 1.0);  // 63.8 s at 2000.0 (Espenak and Meeus)
}

}  // namespace
}  // namespace orbisal::lunar
