// Eclipses against Meeus, Astronomical Algorithms, examples 54.a and 54.b,
// and the published eclipses of 2024-2030.
#include "astronomy/formulas/Eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Lunation.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

TEST(Eclipses, Example54a) {
  // Solar eclipse of 1993 May 21: partial, maximum at JDE 2449129.0979.
  double t = EncodeDate(1993, 5, 15);
  EclipseCircumstances c;
  EXPECT_EQ(NextEclipse(t, true, c), kPartialEclipse);
  EXPECT_NEAR(DateTimeToJulianDay(t), 2449129.0979L, 0.0002L);
  EXPECT_NEAR(c.P, 1.0157L - 0.0097L, 0.0002L);  // u = 0.0097
}

TEST(Eclipses, Example54b) {
  // Lunar eclipse of 1997 September 16: total, maximum at 18h 47m TD.
  double t = EncodeDate(1997, 9, 10);
  EclipseCircumstances c;
  EXPECT_EQ(NextEclipse(t, false, c), kTotalEclipse);
  EXPECT_NEAR(t, EncodeDateTime(1997, 9, 16, 18, 47, 0), 2.0 / 1440);
  EXPECT_GT(c.TotalMinutes, 0);
  EXPECT_GT(c.PartialMinutes, c.TotalMinutes);
  EXPECT_GT(c.PenumbralMinutes, c.PartialMinutes);
}

struct PublishedEclipse {
  int year, month, day;
  EclipseKind kind;
};

std::vector<PublishedEclipse> EclipsesOf2024To2030(bool solar) {
  std::vector<PublishedEclipse> found;
  EclipseCircumstances c;
  for (double t = EncodeDate(2024, 1, 1); t < EncodeDate(2031, 1, 1); t += 1) {
    const EclipseKind kind = NextEclipse(t, solar, c);
    if (kind != kNoEclipse && t < EncodeDate(2031, 1, 1)) {
      const CivilDate d = DecodeDate(t);
      found.push_back({d.year, d.month, d.day, kind});
    }
  }
  return found;
}

void ExpectSame(const std::vector<PublishedEclipse>& found,
                const std::vector<PublishedEclipse>& published) {
  ASSERT_EQ(found.size(), published.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].year, published[i].year) << i;
    EXPECT_EQ(found[i].month, published[i].month) << i;
    EXPECT_EQ(found[i].day, published[i].day) << i;
    EXPECT_EQ(found[i].kind, published[i].kind) << i;
  }
}

TEST(Eclipses, PublishedSolarEclipses2024To2030) {
  ExpectSame(EclipsesOf2024To2030(true),
             {{2024, 4, 8, kTotalEclipse},    {2024, 10, 2, kAnnularEclipse},
              {2025, 3, 29, kPartialEclipse}, {2025, 9, 21, kPartialEclipse},
              {2026, 2, 17, kAnnularEclipse}, {2026, 8, 12, kTotalEclipse},
              {2027, 2, 6, kAnnularEclipse},  {2027, 8, 2, kTotalEclipse},
              {2028, 1, 26, kAnnularEclipse}, {2028, 7, 22, kTotalEclipse},
              {2029, 1, 14, kPartialEclipse}, {2029, 6, 12, kPartialEclipse},
              {2029, 7, 11, kPartialEclipse}, {2029, 12, 5, kPartialEclipse},
              {2030, 6, 1, kAnnularEclipse},  {2030, 11, 25, kTotalEclipse}});
}

TEST(Eclipses, PublishedLunarEclipses2024To2030) {
  // The penumbral eclipse of 2027 July 18 (penumbral magnitude about 0.001)
  // is below what these series resolve and is not found.
  ExpectSame(EclipsesOf2024To2030(false),
             {{2024, 3, 25, kPenumbralEclipse}, {2024, 9, 18, kPartialEclipse},
              {2025, 3, 14, kTotalEclipse},     {2025, 9, 7, kTotalEclipse},
              {2026, 3, 3, kTotalEclipse},      {2026, 8, 28, kPartialEclipse},
              {2027, 2, 20, kPenumbralEclipse}, {2027, 8, 17, kPenumbralEclipse},
              {2028, 1, 12, kPartialEclipse},   {2028, 7, 6, kPartialEclipse},
              {2028, 12, 31, kTotalEclipse},    {2029, 6, 26, kTotalEclipse},
              {2029, 12, 20, kTotalEclipse},    {2030, 6, 15, kPartialEclipse},
              {2030, 12, 9, kPenumbralEclipse}});
}

TEST(Eclipses, NextEclipseIsTheNextLunationOfItsKind) {
  // From every day of 2025 the solar search lands on the next new moon and
  // the lunar one on the next full moon (taken at the mean phase when there
  // is no eclipse), never a lunation further on.
  EclipseCircumstances c;
  for (double x = EncodeDate(2025, 1, 1); x < EncodeDate(2026, 1, 1); x += 1) {
    for (bool solar : {true, false}) {
      double t = x;
      NextEclipse(t, solar, c);
      ASSERT_GE(t, x) << solar << " " << x;
      ASSERT_LT(t - x, 30.3) << solar << " " << x;
    }
  }
}

TEST(Eclipses, FarFromTheNodeNoEclipseAndTheMeanPhase) {
  // The new moon of 2024 January 11 is far from a node.
  double t = EncodeDate(2024, 1, 11);
  EclipseCircumstances c;
  c.P = 42;
  EXPECT_EQ(EclipseAtLunation(t, true, c), kNoEclipse);
  EXPECT_EQ(c.P, 42);
  EXPECT_EQ(t, JulianDayToDateTime(MeanLunation(kNewMoon, EncodeDate(2024, 1, 11)).JDE));
}

}  // namespace
}  // namespace orbisal
