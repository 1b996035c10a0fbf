// Solar terms, equinoxes and solstices against Meeus, Astronomical
// Algorithms, example 27.a, and the published instants (universal time).
#include "astronomy/formulas/SolarTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "astronomy/calendar/JulianDay.h"
#include "platform/DateTime.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

constexpr double kSecond = 1.0 / 86400.0;  // days

TEST(SolarTerms, AngleDifference) {
  struct Case { long double a, b, expected; };
  constexpr Case cases[] = {{10, 350, 20}, {350, 10, -20}, {0, 180, 180}, {180, 0, 180}};
  for (const Case& c : cases) EXPECT_EQ(AngleDifference(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(SolarTerms, Example27a) {
  // The June solstice of 1962: 1962 June 21, 21h 24m 42s TD.
  EXPECT_NEAR(SeasonStartByTerm(1962, 2), EncodeDateTime(1962, 6, 21, 21, 24, 42), 1 * kSecond);
}

TEST(SolarTerms, PublishedEquinoxesAndSolstices) {
  // Universal time to the minute, with the Delta T of each year.
  struct Case { int year, quarter, month, day, hour, minute; double deltaT; };
  constexpr Case cases[] = {
      {2000, 1, 3, 20, 7, 35, 63.8},  {2000, 2, 6, 21, 1, 48, 63.8},
      {2000, 3, 9, 22, 17, 27, 63.8}, {2000, 0, 12, 21, 13, 37, 63.8},
      {2020, 1, 3, 20, 3, 50, 69.4},  {2020, 2, 6, 20, 21, 44, 69.4},
      {2020, 3, 9, 22, 13, 31, 69.4}, {2020, 0, 12, 21, 10, 2, 69.4},
      {2024, 1, 3, 20, 3, 6, 69.2},   {2024, 2, 6, 20, 20, 51, 69.2},
      {2024, 3, 9, 22, 12, 44, 69.2}, {2024, 0, 12, 21, 9, 21, 69.2}};
  for (const Case& c : cases) {
    const double published =
        EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, 0) + c.deltaT * kSecond;
    EXPECT_NEAR(SeasonStartByTerm(c.year, c.quarter), published, 60 * kSecond)
        << c.year << " quarter " << c.quarter;
  }
}

TEST(SolarTerms, TermsFallInTheirMonths) {
  for (int year : {1950, 2000, 2024, 2050}) {
    EXPECT_EQ(DecodeDate(SolarTermDate(year, 20)).month, 1) << year;
    EXPECT_EQ(DecodeDate(SolarTermDate(year, 20)).year, year);
    EXPECT_EQ(DecodeDate(SolarTermDate(year, 22)).month, 2) << year;
    const CivilDate december = DecodeDate(SolarTermDate(year, 18));
    EXPECT_EQ(december.month, 12);
    EXPECT_GE(december.day, 20);
    EXPECT_LE(december.day, 23);
  }
  EXPECT_EQ(SeasonStartByTerm(2024, 4), 0.0);
}

TEST(SolarTerms, MajorTerms) {
  constexpr int expected[] = {20, 22, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(MajorTermOfMonth(m), expected[m - 1]);
  const double equinox = SolarTermDate(2024, 0);
  EXPECT_EQ(NextMajorTerm(equinox), equinox);
  EXPECT_EQ(NextMajorTerm(equinox + kSecond), SolarTermDate(2024, 2));
  EXPECT_EQ(PreviousMajorTerm(equinox), SolarTermDate(2024, 22));
  EXPECT_EQ(PreviousMajorTerm(EncodeDate(2024, 1, 5)), SolarTermDate(2023, 18));
}

TEST(Seasons, LocalTimesRoundedToTheMinute) {
  // 2024 March equinox 03:06 UT, at UTC+8 11:06; June solstice 20:51 UT.
  const LocalSeasonStart march = EquinoxDateTime(2024, 1, 8);
  EXPECT_EQ((CivilDate{march.year, march.month, march.day}), (CivilDate{2024, 3, 20}));
  EXPECT_EQ(march.hour, 11);
  EXPECT_EQ(march.minute, 6);
  EXPECT_EQ(march.second, 0);
  EXPECT_NEAR(march.dayOfYearTime, 80 + 11.1 / 24, 1e-9);
  const LocalSeasonStart june = EquinoxDateTime(2024, 2, 0);
  EXPECT_EQ(june.day, 20);
  EXPECT_EQ(june.hour, 20);
  EXPECT_EQ(june.minute, 51);
}

TEST(Seasons, NextSeasonStart) {
  struct Case { int day, month, year, quarter, eventYear, eventMonth, eventDay; };
  constexpr Case cases[] = {{1, 1, 2024, 1, 2024, 3, 20}, {20, 3, 2024, 2, 2024, 6, 20},
                            {1, 7, 2024, 3, 2024, 9, 22}, {1, 10, 2024, 0, 2024, 12, 21},
                            {25, 12, 2024, 1, 2025, 3, 20}};
  for (const Case& c : cases) {
    const LocalSeasonStart r = NextSeasonStart(c.day, c.month, c.year, 12, 0, 0, 0);
    EXPECT_EQ(r.quarter, c.quarter) << c.day << "/" << c.month;
    EXPECT_EQ((CivilDate{r.year, r.month, r.day}), (CivilDate{c.eventYear, c.eventMonth, c.eventDay}));
  }
}

// The table the build computed holds, for every year and term, exactly what
// a fresh search gives here; it covers the calendar's years and the years on
// either side of them.
TEST(SolarTerms, TableEqualsAFreshSearch) {
  const TermTableYears table = TabulatedSolarTermYears();
  EXPECT_LE(table.first, 1752);
  EXPECT_GE(table.last, 2151);
  for (int year = table.first; year <= table.last; ++year)
    for (int term = 0; term < 24; ++term)
      ASSERT_EQ(SolarTermDate(year, term), SearchSolarTermDate(year, term)) << year << " " << term;
}

// Outside the table the terms are searched and kept, and a kept term is the
// searched one, bit for bit, also where years 64 apart take each other's
// places.
TEST(SolarTerms, TermsOutsideTheTableAreSearched) {
  const TermTableYears table = TabulatedSolarTermYears();
  std::vector<int> years;
  for (int k = 1; k <= 3; ++k)
    years.insert(years.end(), {table.first - k, table.last + k, table.last + k + 64});
  for (int pass = 0; pass < 2; ++pass) {
    for (int year : years)
      for (int term = 0; term < 24; ++term)
        EXPECT_EQ(SolarTermDate(year, term), SearchSolarTermDate(year, term))
            << year << " " << term;
    std::reverse(years.begin(), years.end());
  }
}

// The kept terms are the searched ones, bit for bit, over 1900 to 2100 and
// in an order that makes years 64 apart take each other's places.
TEST(SolarTerms, KeptTermsEqualAFreshSearch) {
  struct Term {
    int year, term;
    double searched;
  };
  std::vector<Term> terms;
  for (int year = 1900; year <= 2100; year += 4)
    for (int term = 0; term < 24; ++term) terms.push_back({year, term, SearchSolarTermDate(year, term)});
  for (int pass = 0; pass < 2; ++pass) {
    for (const Term& t : terms) EXPECT_EQ(SolarTermDate(t.year, t.term), t.searched) << t.year << " " << t.term;
    std::reverse(terms.begin(), terms.end());
  }
}

}  // namespace
}  // namespace orbisal
