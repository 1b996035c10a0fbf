#include "astronomy/calendar/JulianDay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "platform/ConvertError.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

constexpr long double kDayTolerance = 1e-9L;  // days

// Meeus, Astronomical Algorithms (2nd ed.), example 7.a, 7.b and table 7.a.
struct MeeusCase {
  bool gregorian;
  int year, month;
  long double day;  // with its fraction
  long double julianDay;
};
constexpr MeeusCase kMeeus[] = {
    {true, 1957, 10, 4.81L, 2436116.31L}, {false, 333, 1, 27.5L, 1842713.0L},
    {true, 2000, 1, 1.5L, 2451545.0L},    {true, 1999, 1, 1.0L, 2451179.5L},
    {true, 1987, 1, 27.0L, 2446822.5L},   {true, 1987, 6, 19.5L, 2446966.0L},
    {true, 1988, 1, 27.0L, 2447187.5L},   {true, 1988, 6, 19.5L, 2447332.0L},
    {true, 1900, 1, 1.0L, 2415020.5L},    {true, 1600, 1, 1.0L, 2305447.5L},
    {true, 1600, 12, 31.0L, 2305812.5L},  {false, 837, 4, 10.3L, 2026871.8L},
    {false, -123, 12, 31.0L, 1676496.5L}, {false, -122, 1, 1.0L, 1676497.5L},
    {false, -1000, 7, 12.5L, 1356001.0L}, {false, -1000, 2, 29.0L, 1355866.5L},
    {false, -1001, 8, 17.9L, 1355671.4L}, {false, -4712, 1, 1.5L, 0.0L},
    {false, -584, 5, 28.63L, 1507900.13L},
};

TEST(JulianDay, MeeusWorkedExamplesFromDates) {
  for (const MeeusCase& c : kMeeus) {
    if (c.year < 1) continue;  // the date routines take years 1 to 9999
    const int wholeDay = static_cast<int>(c.day);
    const long double midnight = c.gregorian ? GregorianDateToJulianDay(c.year, c.month, wholeDay)
                                             : JulianDateToJulianDay(c.year, c.month, wholeDay);
    EXPECT_NEAR(static_cast<double>(midnight + (c.day - wholeDay)), static_cast<double>(c.julianDay), 1e-6)
        << c.year << "-" << c.month << "-" << wholeDay;
  }
}

TEST(JulianDay, MeeusWorkedExamplesToDates) {
  for (const MeeusCase& c : kMeeus) {
    const CivilDate date = c.gregorian ? JulianDayToGregorianDate(c.julianDay) : JulianDayToJulianDate(c.julianDay);
    EXPECT_EQ(date, (CivilDate{c.year, c.month, static_cast<int>(c.day)})) << static_cast<double>(c.julianDay);
    // The historical calendar gives the same for every one of them.
    EXPECT_EQ(JulianDayToCalendarDate(c.julianDay, ReformJulianDay), date);
  }
}

// Every Gregorian day of years 1 to 9999 against the day count of std::chrono
// (1970-01-01 0 h is Julian day 2440587.5), both ways.
TEST(JulianDay, GregorianAgreesWithChronoEveryDay) {
  using namespace std::chrono;
  const sys_days last{year{9999} / December / 31};
  int failures = 0;
  for (sys_days d{year{1} / January / 1}; d <= last && failures < 5; d += days{1}) {
    const year_month_day ymd{d};
    const CivilDate date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                            static_cast<int>(static_cast<unsigned>(ymd.day()))};
    const long double expected = 2440587.5L + d.time_since_epoch().count();
    const long double got = GregorianDateToJulianDay(date.year, date.month, date.day);
    const CivilDate back = JulianDayToGregorianDate(expected + 0.999L);
    if (got != expected || !(back == date)) {
      ++failures;
      ADD_FAILURE() << date.year << "-" << date.month << "-" << date.day << ": " << static_cast<double>(got)
                    << " back " << back.year << "-" << back.month << "-" << back.day;
    }
  }
}

// Every Julian-calendar day of years 1 to 9999, walked one day at a time, against
// the integer day-number formula for the Julian calendar
// JDN = 367Y - 7(Y + 5001 + (M - 9)/7)/4 + 275M/9 + D + 1729777 (noon).
TEST(JulianDay, JulianCalendarAgreesWithDayNumberFormulaEveryDay) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  CivilDate date{1, 1, 1};
  int failures = 0;
  while (date.year <= 9999 && failures < 5) {
    const long long y = date.year, m = date.month;
    const long long jdn = 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + date.day + 1729777;
    const long double expected = static_cast<long double>(jdn) - 0.5L;
    const long double got = JulianDateToJulianDay(date.year, date.month, date.day);
    const CivilDate back = JulianDayToJulianDate(expected + 0.5L);
    if (got != expected || !(back == date)) {
      ++failures;
      ADD_FAILURE() << date.year << "-" << date.month << "-" << date.day << ": " << static_cast<double>(got);
    }
    const int length = (date.month == 2 && date.year % 4 == 0) ? 29 : kLengths[date.month - 1];
    if (++date.day > length) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
}

std::string ConvertMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no error";
}

// The calendar in force across the change of October 1582.
TEST(JulianDay, CalendarChangeOfOctober1582) {
  struct Case {
    int year, month, day;
    long double julianDay;  // 0 h; negative: the error text below
    const char* error;
  };
  const Case cases[] = {
      {1582, 10, 4, 2299159.5L, nullptr},
      {1582, 10, 15, 2299160.5L, nullptr},
      {1582, 10, 5, 0, "Date invalid due to calendar change"},
      {1582, 10, 10, 0, "Date invalid due to calendar change"},
      {1582, 10, 14, 0, "Date invalid due to calendar change"},
      {1500, 2, 29, 2268991.5L, nullptr},  // Julian leap day before the change
      {1700, 2, 29, 0, "Invalid day"},     // after the change: not a Gregorian leap year
      {1900, 2, 29, 0, "Invalid day"},
      {2000, 2, 29, 2451603.5L, nullptr},
      {1, 1, 1, 1721423.5L, nullptr},
      {9999, 12, 31, 5373483.5L, nullptr},
      {0, 12, 31, 0, "Invalid year"},
      {10000, 1, 1, 0, "Invalid year"},
      {2024, 0, 1, 0, "Invalid month"},
      {2024, 13, 1, 0, "Invalid month"},
      {2024, 15, 1, 0, "Invalid month"},
      {2024, 4, 31, 0, "Invalid day"},
      {2024, 1, 0, 0, "Invalid day"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    if (c.error) {
      EXPECT_EQ(ConvertMessage([&] { CalendarDateToJulianDay(c.year, c.month, c.day, ReformJulianDay); }), c.error);
    } else {
      EXPECT_EQ(CalendarDateToJulianDay(c.year, c.month, c.day, ReformJulianDay), c.julianDay);
      EXPECT_EQ(JulianDayToCalendarDate(c.julianDay, ReformJulianDay), (CivilDate{c.year, c.month, c.day}));
    }
  }
}

// February of the century years, in both calendars: the leap day is judged by
// the date's own year (January and February count as months 13 and 14 of the
// year before inside the formula).
TEST(JulianDay, FebruaryOfCenturyYearsInBothCalendars) {
  struct Case {
    int year;
    bool julianLeap, gregorianLeap;
  };
  for (const Case c : {Case{1700, true, false}, Case{1900, true, false}, Case{2000, true, true},
                       Case{2100, true, false}, Case{2023, false, false}, Case{2024, true, true}}) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(ConvertMessage([&] { JulianDateToJulianDay(c.year, 2, 29); }), c.julianLeap ? "no error" : "Invalid day");
    EXPECT_EQ(ConvertMessage([&] { GregorianDateToJulianDay(c.year, 2, 29); }),
              c.gregorianLeap ? "no error" : "Invalid day");
    // 1 March follows the last day of February in each calendar.
    EXPECT_EQ(JulianDateToJulianDay(c.year, 3, 1) - JulianDateToJulianDay(c.year, 2, 28), c.julianLeap ? 2 : 1);
    EXPECT_EQ(GregorianDateToJulianDay(c.year, 3, 1) - GregorianDateToJulianDay(c.year, 2, 28),
              c.gregorianLeap ? 2 : 1);
  }
}

TEST(JulianDay, InstantsOfADayGiveThatDay) {
  struct Case {
    long double julianDay;
    CivilDate date;
  };
  const Case cases[] = {
      {2299160.49L, {1582, 10, 4}}, {2299160.5L, {1582, 10, 15}}, {2451544.99L, {2000, 1, 1}},
      {2451544.5L, {2000, 1, 1}},   {2451544.49L, {1999, 12, 31}}, {0.0L, {-4712, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JulianDayToCalendarDate(c.julianDay, ReformJulianDay), c.date) << static_cast<double>(c.julianDay);
  }
  // Proleptic Gregorian dates before 400: 1 March 300 follows 28 February.
  EXPECT_EQ(JulianDayToGregorianDate(1830691.5L), (CivilDate{300, 3, 1}));
  EXPECT_EQ(JulianDayToGregorianDate(1830690.5L), (CivilDate{300, 2, 28}));
  EXPECT_EQ(JulianDayToGregorianDate(1721423.5L), (CivilDate{0, 12, 30}));
  EXPECT_EQ(ConvertMessage([] { JulianDayToCalendarDate(-0.5L, ReformJulianDay); }),
            "Negative julian dates not supported");
  EXPECT_EQ(ConvertMessage([] { JulianDayToJulianDate(-0.5L); }), "Negative julian dates not supported");
  EXPECT_EQ(ConvertMessage([] { JulianDayToGregorianDate(-1e-9L); }), "Negative julian dates not supported");
}

TEST(JulianDay, DateTimeValues) {
  EXPECT_EQ(DateTimeToJulianDay(0.0), 2415018.5L);
  EXPECT_EQ(JulianDayToDateTime(2451545.0L), 36526.5);
  EXPECT_EQ(JulianDayToDateTime(2451544.5L), 36526.0);  // 1 January 2000
  EXPECT_NEAR(static_cast<double>(DateTimeToJulianDay(36526.75)), 2451545.25, 1e-9);
  EXPECT_EQ(AstronomicalDateToDateTime(1899, 12, 30), 0.0);
  EXPECT_EQ(GregorianDateToJulianDay(1752, 9, 14), kChangeover1752JulianDay);
  EXPECT_EQ(JulianDateToJulianDay(1752, 9, 2) + 1, kChangeover1752JulianDay);
  EXPECT_EQ(AstronomicalDateToDateTime(1582, 10, 15), JulianDayToDateTime(2299160.5L));
  EXPECT_EQ(AstronomicalDateToDateTime(1582, 10, 4), JulianDayToDateTime(2299159.5L));
  EXPECT_EQ(DateTimeToCalendarDate(JulianDayToDateTime(2299160.25L)), (CivilDate{1582, 10, 4}));
  EXPECT_EQ(DateTimeToCalendarDate(-1.25), (CivilDate{1899, 12, 28}));
}

// What the platform's decoding would show for a re-encoded value: the date of
// its whole part, the time of day from the fraction by the platform's rule.
struct Shown {
  CivilDate date;
  double hours;
};
Shown Decode(double value, bool negativeTimeIsAbsolute) {
  const double whole = negativeTimeIsAbsolute ? std::trunc(value) : std::floor(value);
  const double fraction = negativeTimeIsAbsolute ? std::fabs(value - whole) : value - whole;
  return {JulianDayToGregorianDate(JulianDayOffset + static_cast<long double>(whole)), fraction * 24.0};
}

TEST(JulianDay, ReencodingShowsTheHistoricalDateAndTime) {
  struct Case {
    double instant;  // linear date-time
    CivilDate date;
    double hours;
  };
  const Case cases[] = {
      {36526.75, {2000, 1, 1}, 18.0},
      {-1.25, {1899, 12, 28}, 18.0},
      {-0.5, {1899, 12, 29}, 12.0},
      {-3.0, {1899, 12, 27}, 0.0},
      {JulianDayToDateTime(2299159.5L) + 0.5, {1582, 10, 4}, 12.0},
      {JulianDayToDateTime(2299160.5L) + 0.25, {1582, 10, 15}, 6.0},
      {JulianDayToDateTime(JulianDateToJulianDay(1066, 10, 14)) + 0.375, {1066, 10, 14}, 9.0},
  };
  for (const bool absolute : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.instant << (absolute ? " absolute" : " linear"));
      const Shown shown = Decode(ReencodeDateTimeByCalendar(c.instant, absolute), absolute);
      EXPECT_EQ(shown.date, c.date);
      EXPECT_NEAR(shown.hours, c.hours, 1e-6);  // hours
    }
  }
  EXPECT_EQ(ReencodeDateTimeByCalendar(36526.75, true), 36526.75);
  EXPECT_EQ(ReencodeDateTimeByCalendar(-1.25, true), -2.75);
  EXPECT_EQ(ReencodeDateTimeByCalendar(-1.25, false), -1.25);
  // 29 February 1500 (Julian) has no proleptic Gregorian date-time.
  EXPECT_EQ(ConvertMessage([] {
              ReencodeDateTimeByCalendar(JulianDayToDateTime(JulianDateToJulianDay(1500, 2, 29)), true);
            }),
            "Invalid day");
}

TEST(JulianDay, ThePlatformReadsNegativeTimesByTheirAbsoluteFraction) {
  EXPECT_TRUE(DetectDateTimeCalendar());
  EXPECT_EQ(ReencodeDateTimeByCalendar(-1.25), -2.75);
}

}  // namespace
}  // namespace orbisal
