// Eclipses against Meeus, Astronomical Algorithms, examples 54.a and 54.b,
// and the published eclipses of 2024-2030.
#include "astronomy/formulas/Eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Lunation.h"
#include "platform/DateTime.h"
#include "support/Printers.h"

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

namespace orbisal {
namespace {

EclipseKind LunarEclipseKind(int year, int month, int day) {
  double t = EncodeDate(year, month, day) - 3;
  EclipseCircumstances c;
  const EclipseKind kind = NextEclipse(t, false, c);
  const CivilDate d = DecodeDate(t);
  EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, year * 10000 + month * 100 + day);
  return kind;
}

// Published lunar eclipses across the range, with the grazing totality of
// 2015 April 4 (under five minutes) and the deep partial ones around it.
TEST(Eclipses, PublishedLunarEclipseKinds) {
  const PublishedEclipse published[] = {
      {1967, 4, 24, kTotalEclipse},  {1967, 10, 18, kTotalEclipse}, {1968, 4, 13, kTotalEclipse},
      {1968, 10, 6, kTotalEclipse},  {1982, 1, 9, kTotalEclipse},   {1982, 7, 6, kTotalEclipse},
      {1982, 12, 30, kTotalEclipse}, {1985, 5, 4, kTotalEclipse},   {1985, 10, 28, kTotalEclipse},
      {1989, 2, 20, kTotalEclipse},  {1989, 8, 17, kTotalEclipse},  {1992, 12, 9, kTotalEclipse},
      {1993, 6, 4, kTotalEclipse},   {1993, 11, 29, kTotalEclipse}, {1996, 4, 4, kTotalEclipse},
      {1996, 9, 27, kTotalEclipse},  {2000, 1, 21, kTotalEclipse},  {2000, 7, 16, kTotalEclipse},
      {2003, 5, 16, kTotalEclipse},  {2003, 11, 9, kTotalEclipse},  {2004, 5, 4, kTotalEclipse},
      {2004, 10, 28, kTotalEclipse}, {2006, 3, 14, kPenumbralEclipse}, {2006, 9, 7, kPartialEclipse},
      {2007, 3, 3, kTotalEclipse},   {2007, 8, 28, kTotalEclipse},  {2008, 2, 21, kTotalEclipse},
      {2008, 8, 16, kPartialEclipse}, {2009, 12, 31, kPartialEclipse}, {2010, 6, 26, kPartialEclipse},
      {2010, 12, 21, kTotalEclipse}, {2011, 6, 15, kTotalEclipse},  {2011, 12, 10, kTotalEclipse},
      {2013, 4, 25, kPartialEclipse}, {2014, 4, 15, kTotalEclipse}, {2014, 10, 8, kTotalEclipse},
      {2015, 4, 4, kTotalEclipse},   {2015, 9, 28, kTotalEclipse},  {2017, 2, 11, kPenumbralEclipse},
      {2017, 8, 7, kPartialEclipse}, {2018, 1, 31, kTotalEclipse},  {2018, 7, 27, kTotalEclipse},
      {2019, 1, 21, kTotalEclipse},  {2019, 7, 16, kPartialEclipse}, {2021, 5, 26, kTotalEclipse},
      {2021, 11, 19, kPartialEclipse}, {2022, 5, 16, kTotalEclipse}, {2022, 11, 8, kTotalEclipse},
      {2023, 5, 5, kPenumbralEclipse}, {2023, 10, 28, kPartialEclipse}, {2032, 4, 25, kTotalEclipse},
      {2032, 10, 18, kTotalEclipse}, {2033, 4, 14, kTotalEclipse},  {2033, 10, 8, kTotalEclipse},
  };
  for (const PublishedEclipse& e : published)
    EXPECT_EQ(LunarEclipseKind(e.year, e.month, e.day), e.kind) << e.year << "-" << e.month << "-" << e.day;
}

// The twenty-first century has 57 partial and 85 total lunar eclipses; two of
// its 86 penumbral ones are too shallow for these series.
TEST(Eclipses, LunarEclipsesOfTheTwentyFirstCenturyByKind) {
  int partial = 0, total = 0, penumbral = 0;
  EclipseCircumstances c;
  const double end = EncodeDate(2101, 1, 1);
  for (double t = EncodeDate(2001, 1, 1); t < end; t += 1) {
    const EclipseKind kind = NextEclipse(t, false, c);
    if (t >= end) break;
    partial += kind == kPartialEclipse;
    total += kind == kTotalEclipse;
    penumbral += kind == kPenumbralEclipse;
    if (kind == kTotalEclipse) {
      EXPECT_GT(c.TotalMinutes, 0) << DecodeDate(t).year;
    } else if (kind == kPartialEclipse) {
      EXPECT_EQ(c.TotalMinutes, 0) << DecodeDate(t).year;
    }
  }
  EXPECT_EQ(partial, 57);
  EXPECT_EQ(total, 85);
  EXPECT_EQ(penumbral, 84);
}

}  // namespace
}  // namespace orbisal
