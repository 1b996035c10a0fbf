// The eclipse forecast against NASA's eclipse tables (Espenak): contact
// times in UT, tolerance 3 minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/epoch1900/U_Astronomy.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

TAstronomy At(double latitude, double eastLongitude, double zone) {
  TAstronomy a;
  a.SetDate(EncodeDate(2024, 1, 1));
  a.ZoneHours = zone;
  a.DaylightHours = 0;
  a.SetLocation(SetCoordinatePair(eastLongitude, latitude));
  a.SetLocalTime(0.5);
  return a;
}

double Utc(int year, int month, int day, int hour, int minute) {
  return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

constexpr double kThreeMinutes = 3.0 / 1440.0;

TEST(TAstronomyEclipseTest, TotalLunarEclipseContacts) {
  struct Case {
    int year, month, day;
    int p1[2], u1[2], u2[2], mid[2], u3[2], u4[2], p4[2];
  };
  const Case cases[] = {
      // 2022 November 8 and 2025 March 14 (the forecast asked on the day of the full moon).
      {2022, 11, 8, {8, 2}, {9, 9}, {10, 16}, {10, 59}, {11, 41}, {12, 49}, {13, 56}},
      {2025, 3, 14, {3, 57}, {5, 9}, {6, 26}, {6, 59}, {7, 31}, {8, 48}, {10, 0}},
  };
  TAstronomy a = At(51.5074, -0.1278, 0);
  for (const Case& c : cases) {
    TEclipseRec r;
    TEclipsePhases p;
    a.EclipseForecast('L', r, EncodeDate(c.year, c.month, c.day), p);
    auto t = [&](const int (&hm)[2]) { return Utc(c.year, c.month, c.day, hm[0], hm[1]); };
    EXPECT_EQ(r.Text, "Lunar eclipse is certain ");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.PhaseDate, EncodeDate(c.year, c.month, c.day));
    EXPECT_NEAR(r.Start, t(c.p1), kThreeMinutes);
    EXPECT_NEAR(p.UmbralStart, t(c.u1), kThreeMinutes);
    EXPECT_NEAR(p.TotalStart, t(c.u2), kThreeMinutes);
    EXPECT_NEAR(r.Middle, t(c.mid), kThreeMinutes);
    EXPECT_NEAR(p.TotalFinish, t(c.u3), kThreeMinutes);
    EXPECT_NEAR(p.UmbralFinish, t(c.u4), kThreeMinutes);
    EXPECT_NEAR(r.Finish, t(c.p4), kThreeMinutes);
  }
  // 2025 March 14: umbral magnitude 1.178.
  TEclipseRec r;
  TEclipsePhases p;
  a.EclipseForecast('l', r, EncodeDate(2025, 3, 14), p);
  EXPECT_NEAR(r.Magnitude, 1.178, 0.01);
}

TEST(TAstronomyEclipseTest, LunarEclipseKinds) {
  struct Case { int year, month, day, status; const char* text; };
  const Case cases[] = {
      {2024, 9, 18, 1, "Lunar eclipse is certain "},   // partial, no totality
      {2024, 3, 25, 2, "Lunar eclipse is certain "},   // penumbral only
      {2024, 6, 22, 1, " No Lunar eclipse "},
  };
  TAstronomy a = At(51.5074, -0.1278, 0);
  for (const Case& c : cases) {
    TEclipseRec r;
    TEclipsePhases p;
    a.EclipseForecast('L', r, EncodeDate(c.year, c.month, c.day), p);
    EXPECT_EQ(r.Status, c.status) << c.year << "-" << c.month;
    EXPECT_EQ(r.Text, c.text) << c.year << "-" << c.month;
  }
  // 2024 September 18: umbral phase 02:13 to 03:15 UT.
  TEclipseRec r;
  TEclipsePhases p;
  a.EclipseForecast('L', r, EncodeDate(2024, 9, 18), p);
  EXPECT_NEAR(p.UmbralStart, Utc(2024, 9, 18, 2, 13), kThreeMinutes);
  EXPECT_NEAR(p.UmbralFinish, Utc(2024, 9, 18, 3, 15), kThreeMinutes);
  EXPECT_EQ(p.TotalStart, 0);
}

TEST(TAstronomyEclipseTest, SolarEclipseSeenFromAPlace) {
  struct Case {
    const char* place;
    double latitude, longitude;
    int year, month, day;
    int start[2], mid[2], finish[2];
  };
  const Case cases[] = {
      {"Dallas", 32.78, -96.80, 2024, 4, 8, {17, 23}, {18, 42}, {20, 2}},
      {"London", 51.5074, -0.1278, 2025, 3, 29, {10, 8}, {11, 3}, {12, 0}},
  };
  for (const Case& c : cases) {
    TAstronomy a = At(c.latitude, c.longitude, 0);
    TEclipseRec r;
    TEclipsePhases p;
    a.EclipseForecast('S', r, EncodeDate(c.year, c.month, c.day), p);
    auto t = [&](const int (&hm)[2]) { return Utc(c.year, c.month, c.day, hm[0], hm[1]); };
    EXPECT_EQ(r.Status, 0) << c.place;
    EXPECT_NEAR(r.Start, t(c.start), kThreeMinutes) << c.place;
    EXPECT_NEAR(r.Middle, t(c.mid), kThreeMinutes) << c.place;
    EXPECT_NEAR(r.Finish, t(c.finish), kThreeMinutes) << c.place;
  }
  // The annular eclipse of 2024 October 2 is not seen from London.
  TAstronomy london = At(51.5074, -0.1278, 1);
  london.SetLocalTime(0.75);
  TEclipseRec r;
  TEclipsePhases p;
  london.EclipseForecast('s', r, EncodeDate(2024, 10, 2), p);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Text, "Solar eclipse is certain  but is not seen from this location  ");
  // The object's zone and time are restored.
  EXPECT_EQ(london.ZoneHours, 1);
  EXPECT_NEAR(london.LocalTime, 0.75, 1e-9);
  EXPECT_EQ(london.GetDate(), EncodeDate(2024, 1, 1));
}

}  // namespace
}  // namespace orbisal
