// The Chinese calendar against the published dates of the Chinese New Year
// 1950-2050, the leap months and the sexagenary pillars of known days.
#include "astronomy/formulas/ChineseCalendar.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/DateTime.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

// The first day of the first month, 1950 to 2050.
constexpr const char* kNewYears[] = {
    "1950-02-17", "1951-02-06", "1952-01-27", "1953-02-14", "1954-02-03", "1955-01-24",
    "1956-02-12", "1957-01-31", "1958-02-18", "1959-02-08", "1960-01-28", "1961-02-15",
    "1962-02-05", "1963-01-25", "1964-02-13", "1965-02-02", "1966-01-21", "1967-02-09",
    "1968-01-30", "1969-02-17", "1970-02-06", "1971-01-27", "1972-02-15", "1973-02-03",
    "1974-01-23", "1975-02-11", "1976-01-31", "1977-02-18", "1978-02-07", "1979-01-28",
    "1980-02-16", "1981-02-05", "1982-01-25", "1983-02-13", "1984-02-02", "1985-02-20",
    "1986-02-09", "1987-01-29", "1988-02-17", "1989-02-06", "1990-01-27", "1991-02-15",
    "1992-02-04", "1993-01-23", "1994-02-10", "1995-01-31", "1996-02-19", "1997-02-07",
    "1998-01-28", "1999-02-16", "2000-02-05", "2001-01-24", "2002-02-12", "2003-02-01",
    "2004-01-22", "2005-02-09", "2006-01-29", "2007-02-18", "2008-02-07", "2009-01-26",
    "2010-02-14", "2011-02-03", "2012-01-23", "2013-02-10", "2014-01-31", "2015-02-19",
    "2016-02-08", "2017-01-28", "2018-02-16", "2019-02-05", "2020-01-25", "2021-02-12",
    "2022-02-01", "2023-01-22", "2024-02-10", "2025-01-29", "2026-02-17", "2027-02-06",
    "2028-01-26", "2029-02-13", "2030-02-03", "2031-01-23", "2032-02-11", "2033-01-31",
    "2034-02-19", "2035-02-08", "2036-01-28", "2037-02-15", "2038-02-04", "2039-01-24",
    "2040-02-12", "2041-02-01", "2042-01-22", "2043-02-10", "2044-01-30", "2045-02-17",
    "2046-02-06", "2047-01-26", "2048-02-14", "2049-02-02", "2050-01-23"};

CivilDate ParseDate(const char* text) {
  CivilDate d;
  std::sscanf(text, "%d-%d-%d", &d.year, &d.month, &d.day);
  return d;
}

TEST(ChineseCalendar, NewYear1950To2050) {
  for (const char* text : kNewYears) {
    const CivilDate expected = ParseDate(text);
    EXPECT_EQ(DecodeDate(ChineseNewYear(expected.year)), expected) << text;
  }
}

TEST(ChineseCalendar, NewYearsDayAndTheDayBefore) {
  for (const char* text : {"1985-02-20", "2024-02-10", "2034-02-19"}) {
    const CivilDate d = ParseDate(text);
    const double day = EncodeDate(d.year, d.month, d.day);
    const TChineseDate first = DateToChineseDate(day);
    EXPECT_EQ(first.Month, 1) << text;
    EXPECT_EQ(first.Day, 1) << text;
    EXPECT_FALSE(first.LeapMonth);
    EXPECT_EQ(first.Year, d.year + 2637) << text;
    const TChineseDate before = DateToChineseDate(day - 1);
    EXPECT_EQ(before.Month, 12) << text;
    EXPECT_EQ(before.Year, d.year + 2636) << text;
    EXPECT_GE(before.Day, 29);
  }
}

TEST(ChineseCalendar, LeapMonths) {
  // First days of the leap months of 2017 (6), 2020 (4), 2023 (2), 2025 (6)
  // and 2033 (11), and the last day of the month each one repeats.
  struct Case { int year, month, day, chineseMonth, lastDayBefore; };
  constexpr Case cases[] = {{2017, 7, 23, 6, 29}, {2020, 5, 23, 4, 30}, {2023, 3, 22, 2, 30},
                            {2025, 7, 25, 6, 30}, {2033, 12, 22, 11, 30}};
  for (const Case& c : cases) {
    const double day = EncodeDate(c.year, c.month, c.day);
    const TChineseDate leap = DateToChineseDate(day);
    EXPECT_TRUE(leap.LeapMonth) << c.year;
    EXPECT_TRUE(leap.LeapYear) << c.year;
    EXPECT_EQ(leap.Month, c.chineseMonth) << c.year;
    EXPECT_EQ(leap.Day, 1) << c.year;
    const TChineseDate before = DateToChineseDate(day - 1);
    EXPECT_FALSE(before.LeapMonth) << c.year;
    EXPECT_EQ(before.Month, c.chineseMonth) << c.year;
    EXPECT_EQ(before.Day, c.lastDayBefore) << c.year;
  }
}

TEST(ChineseCalendar, SexagenaryPillars) {
  // Stems 0 jia .. 9 gui, branches 0 zi .. 11 hai, from the almanacs:
  // 2000-01-01 ji-mao year, bing-zi month (11th), wu-wu day;
  // 2024-02-09 gui-mao year, yi-chou month (12th), gui-mao day;
  // 2024-02-10 jia-chen year, bing-yin month (1st), jia-chen day;
  // 2023-03-22 gui-mao year, leap 2nd month with the 2nd month's yi-mao, ji-mao day;
  // 2025-07-25 yi-si year, leap 6th month with the 6th month's gui-wei, yi-wei day;
  // 2033-12-22 gui-chou year, leap 11th month with the 11th month's jia-zi, ding-wei day.
  struct Case { int year, month, day, ys, yb, ms, mb, ds, db; };
  constexpr Case cases[] = {{2000, 1, 1, 5, 3, 2, 0, 4, 6},    {2024, 2, 9, 9, 3, 1, 1, 9, 3},
                            {2024, 2, 10, 0, 4, 2, 2, 0, 4},   {2023, 3, 22, 9, 3, 1, 3, 5, 3},
                            {2025, 7, 25, 1, 5, 9, 7, 1, 7},   {2033, 12, 22, 9, 1, 0, 0, 3, 7}};
  for (const Case& c : cases) {
    const TChineseDate r = DateToChineseDate(EncodeDate(c.year, c.month, c.day));
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(r.YearStem, c.ys);
    EXPECT_EQ(r.YearBranch, c.yb);
    EXPECT_EQ(r.MonthStem, c.ms);
    EXPECT_EQ(r.MonthBranch, c.mb);
    EXPECT_EQ(r.DayStem, c.ds);
    EXPECT_EQ(r.DayBranch, c.db);
  }
}

TEST(ChineseCalendar, ZoneOfTheCalendar) {
  const double before = EncodeDate(1928, 6, 1), after = EncodeDate(1929, 6, 1);
  EXPECT_NEAR(ChineseTime(before) - before, 0.32337962962962963, 1e-9);
  EXPECT_NEAR(ChineseTime(after) - after, 1.0 / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(ChineseTimeToUniversal(ChineseTime(after)), after);
}

}  // namespace
}  // namespace orbisal
