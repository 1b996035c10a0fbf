/*
 * Checks the dated list of moon phases that MonthMoonPhases builds for a month or a year, against
 * published instants and against rules that hold for any such list. Each call fills count and a
 * list whose entries run from 1 to count, in local time. The zone is a separate argument, while
 * the daylight rule comes from the settings, so the later tests vary the two independently. The
 * last test covers the small text helpers.
 */
#include "displays/MoonPhaseInstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orbisal {
namespace {

RiseSetSettings Utc() {
  RiseSetSettings home;
  home.daylightRule = 2;  // never
  return home;
}

// One reference instant, to the minute. It is encoded as a DateTime and looked up in the computed
// list by code and time together.
struct PublishedPhase {
  PhaseCode code;
  int year, month, day, hour, minute;  // UTC
};

// Published instants of 2024's principal phases, universal time.
const std::vector<PublishedPhase> kPublished2024 = {
    {kPhaseLastQuarter, 2024, 1, 4, 3, 30}, {kPhaseNew, 2024, 1, 11, 11, 57},
    {kPhaseFirstQuarter, 2024, 1, 18, 3, 53}, {kPhaseFull, 2024, 1, 25, 17, 54},
    {kPhaseLastQuarter, 2024, 2, 2, 23, 18}, {kPhaseNew, 2024, 2, 9, 22, 59},
    {kPhaseFirstQuarter, 2024, 2, 16, 15, 1}, {kPhaseFull, 2024, 2, 24, 12, 30},
    {kPhaseNew, 2024, 3, 10, 9, 0},          {kPhaseFull, 2024, 3, 25, 7, 0},
    {kPhaseNew, 2024, 4, 8, 18, 21},         {kPhaseFull, 2024, 4, 23, 23, 49},
    {kPhaseNew, 2024, 5, 8, 3, 22},          {kPhaseFull, 2024, 5, 23, 13, 53},
    {kPhaseFull, 2024, 8, 19, 18, 26},       {kPhaseNew, 2024, 10, 2, 18, 49},
    {kPhaseFull, 2024, 10, 17, 11, 26},
};

TEST(MonthMoonPhases, YearOfPhasesMatchesPublishedTimesWithinAMinute) {
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, 2024, 0, kAllPhases, kYearRange, Utc(), count, list);
  // A lunation of about 29.53 days holds four phases, so a year holds about 49.5 of them.
  ASSERT_GE(count, 48);
  ASSERT_LE(count, 50);
  for (int i = 2; i <= count; ++i) {
    EXPECT_LT(list.instants[i - 1], list.instants[i]);
    // Consecutive principal phases have codes two apart, wrapping at 8. A skipped or doubled phase
    // breaks the chain even where the published table has no entry.
    EXPECT_EQ(list.codes[i], (list.codes[i - 1] + 2) % 8) << "entry " << i;
  }
  for (const PublishedPhase& p : kPublished2024) {
    const DateTime expected = EncodeDateTime(p.year, p.month, p.day, p.hour, p.minute);
    bool found = false;
    for (int i = 1; i <= count; ++i) {
      // A DateTime counts days, so one minute is 1 / kMinutesPerDay. The extra 1e-9 keeps
      // floating-point noise from failing a difference of exactly one minute.
      if (list.codes[i] == p.code && std::abs(list.instants[i] - expected) <= 1.0 / kMinutesPerDay + 1e-9) found = true;
    }
    EXPECT_TRUE(found) << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute;
  }
}

TEST(MonthMoonPhases, InstantsFallOnWholeMinutes) {
  int count = 0;
  PhaseTimeList list;
  // A zone of 5.75 hours is 5 h 45 min, so rounding must still land on whole minutes after a
  // fractional offset.
  MonthMoonPhases(1, 3, 2031, 5.75, kAllPhases, kMonthRange, Utc(), count, list);
  ASSERT_GE(count, 3);
  for (int i = 1; i <= count; ++i) {
    const double minutes = list.instants[i] * kMinutesPerDay;
    EXPECT_NEAR(minutes, std::round(minutes), 1e-3);
  }
}

TEST(MonthMoonPhases, MonthsHoldThreeToFivePhases) {
  // Both start outside the possible range, so the first month replaces them. The exact checks
  // below need 21 years of months to be sure of meeting both extremes.
  int fewest = 9, most = 0;
  for (int year = 2020; year <= 2040; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int count = 0;
      PhaseTimeList list;
      MonthMoonPhases(1, month, year, 0, kAllPhases, kMonthRange, Utc(), count, list);
      fewest = std::min(fewest, count);
      most = std::max(most, count);
    }
  }
  EXPECT_EQ(fewest, 3);
  EXPECT_EQ(most, 5);
}

TEST(MonthMoonPhases, ZoneMovesALateFullMoonIntoTheNewYear) {
  // Full moon 31 Dec 2009 19:13 UTC is 05:13 on 1 January at UTC+10.
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, 2010, 10, kFullMoonsOnly, kYearRange, Utc(), count, list);
  ASSERT_GE(count, 12);
  EXPECT_NEAR(list.instants[1], EncodeDateTime(2010, 1, 1, 5, 13), 1.5 / kMinutesPerDay);
  for (int i = 1; i <= count; ++i) EXPECT_EQ(list.codes[i], kPhaseFull);

  // The same moon must not show up in 2009 as well: the year is judged by local time, so that list
  // ends with an earlier full moon.
  MonthMoonPhases(1, 1, 2009, 10, kFullMoonsOnly, kYearRange, Utc(), count, list);
  EXPECT_EQ(DecodeDate(list.instants[count]).year, 2009);
}

TEST(MonthMoonPhases, DaylightHourCarriesAPhaseIntoTheNextMonth) {
  // Full moon 31 Jan 2018 13:27 UTC: 23:27 standard time at UTC+10, 00:27 on
  // 1 February with the southern summer's hour.
  RiseSetSettings home = Utc();
  // The start day lies after the end day, so daylight time runs across the new year and covers 31
  // January.
  home.daylightRule = 0;
  home.daylightStartDay = 280;
  home.daylightEndDay = 91;
  home.dstStartHour = 2;
  home.dstEndHour = 3;
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, 2018, 10, kAllPhases, kMonthRange, home, count, list);
  for (int i = 1; i <= count; ++i) EXPECT_EQ(DecodeDate(list.instants[i]).month, 1);
  // January has another full moon at its start, so the check looks at the last entry instead of
  // searching the list for the code.
  EXPECT_NE(list.codes[count], kPhaseFull);

  MonthMoonPhases(1, 2, 2018, 10, kAllPhases, kMonthRange, home, count, list);
  ASSERT_GE(count, 1);
  EXPECT_EQ(list.codes[1], kPhaseFull);
  // 13:27 plus 10 hours is 23:27 on 31 January, and the daylight hour makes it 00:27 on 1
  // February. The month must therefore be chosen after that hour is added.
  EXPECT_NEAR(list.instants[1], EncodeDateTime(2018, 2, 1, 0, 27), 1.5 / kMinutesPerDay);
}

TEST(MonthMoonPhases, YearListsOfOneKind) {
  struct Case {
    int year, kind, expected;
  };
  // A year holds about 12.4 lunations, so each kind occurs 12 or 13 times. In 2024 the two kinds
  // differ, which shows that the filter is applied.
  for (const Case c : {Case{2023, kFullMoonsOnly, 13}, Case{2024, kFullMoonsOnly, 12},
                       Case{2024, kNewMoonsOnly, 13}, Case{2025, kNewMoonsOnly, 12}}) {
    int count = 0;
    PhaseTimeList list;
    MonthMoonPhases(1, 1, c.year, 0, c.kind, kYearRange, Utc(), count, list);
    EXPECT_EQ(count, c.expected) << c.year;
  }
}

TEST(PhaseTexts, TwelveHourFormAndMonthNumber) {
  // Noon and midnight hours both print as 12, and other hours are padded to two digits: 15:07
  // becomes 03:07 pm. The month number is not padded.
  EXPECT_EQ(PhaseTimeText(EncodeDateTime(2024, 9, 5, 12, 5)), "12:05 pm");
  EXPECT_EQ(PhaseTimeText(EncodeDateTime(2024, 9, 5, 0, 30)), "12:30 am");
  EXPECT_EQ(PhaseTimeText(EncodeDateTime(2024, 9, 5, 15, 7)), "03:07 pm");
  EXPECT_EQ(MonthNumberText(EncodeDateTime(2024, 9, 5, 15, 7)), "9");
}

}  // namespace
}  // namespace orbisal
