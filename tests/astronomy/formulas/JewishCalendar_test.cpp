#include "astronomy/formulas/JewishCalendar.h"

#include <gtest/gtest.h>

#include <string>

#include "astronomy/calendar/JulianDay.h"
#include "platform/ConvertError.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

double Gregorian(int y, int m, int d) { return JulianDayToDateTime(GregorianDateToJulianDay(y, m, d)); }

// The arithmetic Hebrew calendar from the molad and the postponement rules
// (Dershowitz and Reingold, Calendrical Calculations, ch. 8): an independent
// formulation of the same calendar. Day counts are R.D. (1 January 1,
// Gregorian, is day 1).
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

long long ElapsedDays(long long h) {
  const long long months = FloorDiv(235 * h - 234, 19);
  const long long parts = 12084 + 13753 * months;
  const long long days = 29 * months + FloorDiv(parts, 25920);
  return ((3 * (days + 1)) % 7 < 3) ? days + 1 : days;
}

long long NewYearRd(long long h) {
  const long long ny0 = ElapsedDays(h - 1), ny1 = ElapsedDays(h), ny2 = ElapsedDays(h + 1);
  const long long correction = ny2 - ny1 == 356 ? 2 : (ny1 - ny0 == 382 ? 1 : 0);
  return -1373427 + ny1 + correction;
}

// Date-time at 0 h of an R.D. day (R.D. 1 begins at Julian day 1721425.5).
double RdToDateTime(long long rd) { return JulianDayToDateTime(1721424.5L + static_cast<long double>(rd)); }

std::string Text(double dateTime) {
  const CivilDate d = DateTimeToCalendarDate(dateTime);
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Published calendars: 15 Nisan and 1 Tishri of these years.
TEST(JewishCalendar, PublishedPassoverAndNewYearDates) {
  struct Case {
    int year;
    int passoverMonth, passoverDay;
    int newYearMonth, newYearDay;
  };
  const Case cases[] = {
      {1900, 4, 14, 9, 24}, {1948, 4, 24, 10, 4}, {2000, 4, 20, 9, 30}, {2001, 4, 8, 9, 18},
      {2020, 4, 9, 9, 19},  {2021, 3, 28, 9, 7},  {2022, 4, 16, 9, 26}, {2023, 4, 6, 9, 16},
      {2024, 4, 23, 10, 3}, {2025, 4, 13, 9, 23}, {2026, 4, 2, 9, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(GaussPassoverDay(c.year), Gregorian(c.year, c.passoverMonth, c.passoverDay));
    EXPECT_EQ(DateToJewishDate(Gregorian(c.year, c.passoverMonth, c.passoverDay)), (JewishDate{c.year + 3760, 1, 15}));
    EXPECT_EQ(DateToJewishDate(Gregorian(c.year, c.newYearMonth, c.newYearDay)), (JewishDate{c.year + 3761, 7, 1}));
    // The day before 1 Tishri is 29 Elul of the year before.
    EXPECT_EQ(DateToJewishDate(Gregorian(c.year, c.newYearMonth, c.newYearDay) - 1), (JewishDate{c.year + 3760, 6, 29}));
  }
}

// Gauss's formula against the molad reckoning for every year it covers up to
// 9999, compared as Julian days so that the calendar of the date (Julian
// before the reform) does not matter.
TEST(JewishCalendar, GaussPassoverAgreesWithMoladReckoning) {
  for (int year = 359; year <= 9999; ++year) {
    ASSERT_EQ(GaussPassoverDay(year), RdToDateTime(NewYearRd(year + 3761) - 163)) << year << ": " << Text(GaussPassoverDay(year));
  }
}

// Every day of 1900-2100 converted, against the molad reckoning's new years
// and the month lengths that follow from the year's length (Heshvan has 30
// days in a year of 355 or 385 days, Kislev 29 in one of 353 or 383).
TEST(JewishCalendar, EveryDayFrom1900To2100) {
  int failures = 0;
  for (long long h = 5660; h <= 5861 && failures < 5; ++h) {
    const long long start = NewYearRd(h), length = NewYearRd(h + 1) - start;
    const bool leap = length > 380;
    int lengths[14] = {0, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0};
    if (length % 10 == 5) lengths[8] = 30;
    if (length % 10 == 3) lengths[9] = 29;
    if (leap) {
      lengths[12] = 30;
      lengths[13] = 29;
    }
    ASSERT_EQ(JewishYearType(static_cast<int>(h)), (leap ? 3 : 0) + static_cast<int>(length % 10 - 3)) << h;
    long long rd = start;
    for (const int month : {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6}) {
      for (int day = 1; day <= lengths[month]; ++day, ++rd) {
        const double t = RdToDateTime(rd);
        if (t < Gregorian(1900, 1, 1) || t > Gregorian(2100, 12, 31)) continue;
        const JewishDate expected{static_cast<int>(h), month, day};
        if (!(DateToJewishDate(t) == expected)) {
          ++failures;
          const JewishDate got = DateToJewishDate(t);
          ADD_FAILURE() << Text(t) << ": " << got.day << "/" << got.month << "/" << got.year << " expected " << day
                        << "/" << month << "/" << h;
        }
      }
    }
    ASSERT_EQ(rd, NewYearRd(h + 1));
  }
}

TEST(JewishCalendar, MonthsAndYearTypes) {
  EXPECT_EQ(JewishYearType(5784), 3);  // 383 days
  EXPECT_EQ(JewishYearType(5785), 2);  // 355 days
  struct Case {
    int y, m, d;
    JewishDate jewish;
  };
  const Case cases[] = {
      {2024, 4, 23, {5784, 1, 15}}, {2024, 1, 1, {5784, 10, 20}}, {2023, 9, 16, {5784, 7, 1}},
      {2023, 3, 22, {5783, 12, 29}}, {2023, 3, 23, {5783, 1, 1}},  // a common year passes Adar II over
      {2025, 3, 30, {5785, 1, 1}},   {2024, 10, 3, {5785, 7, 1}},
      {2024, 3, 10, {5784, 12, 30}}, {2024, 3, 11, {5784, 13, 1}}, {2024, 4, 8, {5784, 13, 29}},
      {2024, 4, 9, {5784, 1, 1}},  // a leap year: Adar (30 days), Adar 2 (29 days), then Nisan
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateToJewishDate(Gregorian(c.y, c.m, c.d)), c.jewish) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(JewishMonthNames[1], "Nisan");
  EXPECT_EQ(JewishMonthNames[7], "Tishri");
  EXPECT_EQ(JewishMonthNames[13], "Adar 2");
}

TEST(JewishCalendar, RangeOfTheFormula) {
  const auto message = [](double (*call)(int), int year) -> std::string {
    try {
      call(year);
    } catch (const E_OutOfAlgorithmRange& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(message(GaussPassoverDay, 358), "Out of range of the algorithm");
  EXPECT_EQ(message(GaussPassoverDay, -5), "Out of range of the algorithm");
  EXPECT_EQ(message(GaussPassoverDay, 359), "no error");
  // Passover of 359 and 1582 fall in the Julian calendar.
  EXPECT_EQ(GaussPassoverDay(1582), RdToDateTime(NewYearRd(1582 + 3761) - 163));
  EXPECT_EQ(DateTimeToCalendarDate(GaussPassoverDay(1582)).month, 4);
  // Early years whose formula value lies before 22 March.
  EXPECT_EQ(DateTimeToCalendarDate(GaussPassoverDay(360)), (CivilDate{360, 3, 18}));
  // The calendar drifts against the seasons: Passover reaches May from 3430 on.
  EXPECT_EQ(DateTimeToCalendarDate(GaussPassoverDay(3430)).month, 5);
  EXPECT_EQ(GaussPassoverDay(9999), RdToDateTime(NewYearRd(9999 + 3761) - 163));

  // A date needs the new year of its own Christian year and of the one before.
  const double newYear359 = GaussPassoverDay(359) + 163;
  EXPECT_EQ(DateToJewishDate(newYear359), (JewishDate{4120, 7, 1}));
  EXPECT_THROW(DateToJewishDate(newYear359 - 1), E_OutOfAlgorithmRange);
  EXPECT_THROW(JewishYearType(4119), E_OutOfAlgorithmRange);
  // The last day a date-time holds lies in a Jewish year that ends in 10000.
  const double lastDay = Gregorian(9999, 12, 31);
  ASSERT_EQ(lastDay + 1, kJewishCalendarEnd);
  const double lastNewYear = RdToDateTime(NewYearRd(13760));
  EXPECT_EQ(DateToJewishDate(lastNewYear), (JewishDate{13760, 7, 1}));
  // Tishri has 30 days, and Heshvan follows.
  const int daysInto = static_cast<int>(lastDay - lastNewYear);
  ASSERT_TRUE(daysInto >= 30 && daysInto < 59) << daysInto;
  EXPECT_EQ(DateToJewishDate(lastDay), (JewishDate{13760, 8, daysInto - 29}));
  const long long length = NewYearRd(13761) - NewYearRd(13760);
  EXPECT_EQ(JewishYearType(13760), (length > 380 ? 3 : 0) + static_cast<int>(length % 10 - 3));
  EXPECT_THROW(DateToJewishDate(kJewishCalendarEnd), E_OutOfAlgorithmRange);
  EXPECT_EQ(message(GaussPassoverDay, 10000), "Out of range of the algorithm");
  EXPECT_THROW(JewishYearType(13761), E_OutOfAlgorithmRange);
}

}  // namespace
}  // namespace orbisal
