#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "support/Printers.h"
#include "support/ScopedSystemZone.h"

namespace orbisal {
namespace {

struct KnownDay {
  int year, month, day;
  int dayNumber;    // days from 30/12/1899
  int dayOfWeek;    // 1 = Sunday
  int fromMonday;   // 0 = Monday
};

// Day counts as spreadsheets and the 1899 epoch count them (1/1/1970 is the
// Unix epoch, 25569); weekdays from the published calendars.
const KnownDay kKnownDays[] = {
    {1899, 12, 30, 0, 7, 5},         // the epoch, a Saturday
    {1899, 12, 29, -1, 6, 4},        // Friday
    {1899, 12, 31, 1, 1, 6},         // Sunday
    {1900, 1, 1, 2, 2, 0},           // Monday
    {1900, 3, 1, 61, 5, 3},          // 1900 has no 29 February
    {1970, 1, 1, 25569, 5, 3},       // Thursday
    {2000, 1, 1, 36526, 7, 5},       // Saturday
    {2000, 2, 29, 36585, 3, 1},      // Tuesday
    {2000, 3, 1, 36586, 4, 2},
    {2018, 12, 30, 43464, 1, 6},     // Sunday
    {2019, 1, 2, 43467, 4, 2},
    {1582, 10, 15, -115858, 6, 4},   // first Gregorian day, a Friday
    {1, 1, 1, -693593, 2, 0},        // proleptic 1 January 1: a Monday
    {9999, 12, 31, 2958465, 6, 4},   // Friday
};

TEST(DateTime, KnownDaysEncodeDecodeAndWeekday) {
  for (const KnownDay& k : kKnownDays) {
    SCOPED_TRACE(::testing::Message() << k.day << "/" << k.month << "/" << k.year);
    const DateTime value = EncodeDate(k.year, k.month, k.day);
    EXPECT_EQ(value, k.dayNumber);
    EXPECT_EQ(DecodeDate(value), (CivilDate{k.year, k.month, k.day}));
    EXPECT_EQ(DayOfWeek(value), k.dayOfWeek);
    EXPECT_EQ(WeekdayFromMonday(value), k.fromMonday);
    // The time of day does not change the day, on either side of the epoch.
    const DateTime evening = ComposeDateTime(value, EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(DecodeDate(evening), (CivilDate{k.year, k.month, k.day}));
    EXPECT_EQ(DayOfWeek(evening), k.dayOfWeek);
  }
}

TEST(DateTime, EveryDayFollowsTheDayBefore) {
  // Walks month and year ends from 1899 to 2101: each day number decodes to
  // the day after the previous one, and back.
  CivilDate expected{1899, 12, 1};
  for (int n = EncodeDate(1899, 12, 1); n <= EncodeDate(2101, 1, 31); ++n) {
    ASSERT_EQ(DecodeDate(n), expected) << n;
    ASSERT_EQ(EncodeDate(expected.year, expected.month, expected.day), n);
    if (++expected.day > DaysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  };
  for (const Case& c : {Case{1900, false}, Case{2000, true}, Case{2100, false}, Case{2024, true},
                        Case{2023, false}, Case{1600, true}, Case{4, true}}) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    DateTime ignored = 0;
    EXPECT_EQ(TryEncodeDate(c.year, 2, 29, ignored), c.leap) << c.year;
  }
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(2019, m), lengths[m - 1]) << m;
  EXPECT_EQ(DaysInMonth(2019, 0), 0);
  EXPECT_EQ(DaysInMonth(2019, 13), 0);
}

TEST(DateTime, InvalidDatesAndTimesAreRefused) {
  struct BadDate {
    int year, month, day;
  };
  for (const BadDate& b : {BadDate{2019, 2, 29}, BadDate{1900, 2, 29}, BadDate{2019, 4, 31},
                           BadDate{2019, 13, 1}, BadDate{2019, 0, 1}, BadDate{2019, 1, 0},
                           BadDate{0, 1, 1}, BadDate{10000, 1, 1}, BadDate{2019, 12, 32}}) {
    DateTime result = 123;
    EXPECT_FALSE(TryEncodeDate(b.year, b.month, b.day, result));
    EXPECT_EQ(result, 123) << "untouched on failure";
    EXPECT_THROW(EncodeDate(b.year, b.month, b.day), EConvertError);
  }
  struct BadTime {
    int hour, minute, second, millisecond;
  };
  for (const BadTime& b : {BadTime{24, 0, 0, 0}, BadTime{0, 60, 0, 0}, BadTime{0, 0, 60, 0},
                           BadTime{0, 0, 0, 1000}, BadTime{-1, 0, 0, 0}}) {
    DateTime result = 0;
    EXPECT_FALSE(TryEncodeTime(b.hour, b.minute, b.second, b.millisecond, result));
    EXPECT_THROW(EncodeTime(b.hour, b.minute, b.second, b.millisecond), EConvertError);
  }
  try {
    EncodeDate(2019, 2, 29);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("29/2/2019"), std::string::npos) << e.what();
  }
}

TEST(DateTime, TimesRoundTripToTheMillisecond) {
  const ClockTime times[] = {{0, 0, 0, 0},     {6, 0, 0, 0},    {12, 0, 0, 0},
                             {10, 20, 29, 500}, {10, 20, 30, 0}, {23, 59, 59, 999},
                             {13, 7, 1, 1}};
  const CivilDate days[] = {{2000, 1, 1}, {1899, 12, 30}, {1899, 12, 29}, {1066, 10, 14}};
  for (const CivilDate& d : days) {
    for (const ClockTime& t : times) {
      const DateTime value =
          EncodeDateTime(d.year, d.month, d.day, t.hour, t.minute, t.second, t.millisecond);
      EXPECT_EQ(DecodeTime(value), t) << value;
      EXPECT_EQ(DecodeDate(value), d) << value;
      EXPECT_EQ(DateOf(value), EncodeDate(d.year, d.month, d.day));
    }
  }
  EXPECT_EQ(EncodeTime(6, 0), 0.25);
  EXPECT_EQ(EncodeTime(18, 0), 0.75);
}

TEST(DateTime, DaysBeforeTheEpochKeepTheTimeAsAPositiveFraction) {
  // 29/12/1899 06:00 is -1.25: the whole part names the day, the fraction's
  // size is the time of day.
  const DateTime value = EncodeDateTime(1899, 12, 29, 6, 0);
  EXPECT_EQ(value, -1.25);
  EXPECT_EQ(DecodeTime(-1.25), (ClockTime{6, 0, 0, 0}));
  EXPECT_EQ(DecodeDate(-1.25), (CivilDate{1899, 12, 29}));
  EXPECT_EQ(TimeOf(-1.25), 0.25);
  EXPECT_EQ(DateOf(-1.25), -1);
}

TEST(DateTime, DecodeRoundsToTheNearestMillisecond) {
  // A value a hair below midnight is that midnight, not 23:59:59.999.
  const DateTime almost = EncodeDate(2000, 1, 2) - 1e-10;
  EXPECT_EQ(DecodeDate(almost), (CivilDate{2000, 1, 2}));
  EXPECT_EQ(DecodeTime(almost), (ClockTime{0, 0, 0, 0}));
  // Times computed by arithmetic still show the expected clock time.
  EXPECT_EQ(DecodeTime(EncodeDate(2000, 1, 1) + 10.0 / 24 + 20.0 / 1440 + 30.0 / 86400),
            (ClockTime{10, 20, 30, 0}));
}

TEST(DateTime, ValuesOutsideTheCalendarAreReported) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 2958466.0, -693594.0, 1e300}) {
    EXPECT_THROW(DecodeDate(bad), EConvertError) << bad;
    EXPECT_THROW(DayOfWeek(bad), EConvertError) << bad;
  }
}

TEST(DateTime, IncMonthCutsTheDayToTheMonthLength) {
  struct Case {
    CivilDate from;
    int months;
    CivilDate to;
  };
  const Case cases[] = {
      {{2019, 1, 31}, 1, {2019, 2, 28}},  {{2020, 1, 31}, 1, {2020, 2, 29}},
      {{2019, 12, 15}, 1, {2020, 1, 15}}, {{2020, 1, 15}, -1, {2019, 12, 15}},
      {{2019, 3, 31}, -1, {2019, 2, 28}}, {{2019, 5, 31}, 13, {2020, 6, 30}},
      {{2019, 5, 10}, -24, {2017, 5, 10}}, {{2019, 5, 10}, 0, {2019, 5, 10}},
  };
  for (const Case& c : cases) {
    const DateTime from = EncodeDateTime(c.from.year, c.from.month, c.from.day, 14, 30);
    const DateTime to = IncMonth(from, c.months);
    EXPECT_EQ(DecodeDate(to), c.to) << c.from.day << "/" << c.from.month << " + " << c.months;
    EXPECT_EQ(DecodeTime(to), (ClockTime{14, 30, 0, 0}));
  }
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
  EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -1), EConvertError);
}

TEST(DateTime, NowDateAndTimeReadTheCurrentClock) {
  FixedClock clock(EncodeDateTime(2018, 11, 26, 17, 45, 12, 250));
  {
    ScopedClock use(clock);
    EXPECT_EQ(Now(), EncodeDateTime(2018, 11, 26, 17, 45, 12, 250));
    EXPECT_EQ(Date(), EncodeDate(2018, 11, 26));
    EXPECT_EQ(DecodeTime(Time()), (ClockTime{17, 45, 12, 250}));
    clock.Set(EncodeDate(2001, 1, 1));
    EXPECT_EQ(Date(), EncodeDate(2001, 1, 1));
  }
  EXPECT_EQ(&CurrentClock(), &SystemClock());
}

// A civil zone of a fixed offset (in hours).
struct FixedOffsetZone : CivilZone {
  explicit FixedOffsetZone(double hours) : hours(hours) {}
  double OffsetAt(DateTime) const override { return hours / 24; }
  double hours;
};

// The civil time is the UTC instant seen in the system's zone until the
// program sets a zone of its own; then the system's zone no longer matters.
TEST(DateTime, CivilTimeIsUtcInTheSystemZoneOrInTheZoneTheProgramSets) {
  const DateTime utc = EncodeDateTime(2026, 3, 3, 14, 0);  // a Tuesday
  const DateTime july = EncodeDateTime(2026, 7, 1, 14, 0);
  struct Case {
    const char* system;
    double set;  // hours; NaN: no zone set
    DateTime utc, civil;
  };
  const double none = std::nan("");
  const Case cases[] = {
      {"UTC", none, utc, utc},
      {"America/New_York", none, utc, EncodeDateTime(2026, 3, 3, 9, 0)},
      {"America/New_York", none, july, EncodeDateTime(2026, 7, 1, 10, 0)},  // summer time
      {"Pacific/Auckland", none, utc, EncodeDateTime(2026, 3, 4, 3, 0)},
      {"UTC", 13, utc, EncodeDateTime(2026, 3, 4, 3, 0)},
      {"America/New_York", 13, utc, EncodeDateTime(2026, 3, 4, 3, 0)},
      {"Asia/Kathmandu", -5, utc, EncodeDateTime(2026, 3, 3, 9, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.set));
    testing::ScopedSystemZone system(c.system);
    std::optional<ScopedCivilZone> zone;
    if (!std::isnan(c.set)) zone.emplace(std::make_shared<FixedOffsetZone>(c.set));
    EXPECT_NEAR(CivilFromUtc(c.utc), c.civil, 1e-9);
    EXPECT_NEAR(UtcFromCivil(c.civil), c.utc, 1e-9);
    FixedUtcClock clock(c.utc);
    ScopedClock use(clock);
    EXPECT_NEAR(Now(), c.civil, 1e-9);
    EXPECT_EQ(UtcNow(), c.utc);
  }
}

// The system clock's civil time follows the zone set, to the millisecond.
TEST(DateTime, TheSystemClockShowsItsUtcInTheCivilZone) {
  testing::ScopedSystemZone system("UTC");
  ScopedCivilZone zone(std::make_shared<FixedOffsetZone>(5.75));
  const DateTime utc = SystemClock().UtcNow();
  const DateTime civil = SystemClock().Now();
  EXPECT_NEAR((civil - utc) * 24, 5.75, 1.0 / 3600);  // read a moment apart
}

TEST(DateTime, SystemClockShowsATimeAfterTheYear2000) {
  const DateTime now = SystemClock().Now();
  EXPECT_GT(now, EncodeDate(2000, 1, 1));
  EXPECT_LT(now, EncodeDate(9999, 1, 1));
}

}  // namespace
}  // namespace orbisal
