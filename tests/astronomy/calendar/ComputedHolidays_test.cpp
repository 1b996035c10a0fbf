/*
 * Checks the rules that place movable holidays. Each rule takes the weekday of 1 January, the year
 * and a CalendarMode, so W1 supplies that weekday and FromChrono turns a chrono date into the form
 * the rules return. The same rules are held against known dates, against tables by the weekday of
 * the 1st and against plain definitions in std::chrono. Easter-relative days start from
 * GregorianEaster, whose date is first turned into a day number of the year. A last test follows
 * Advent through the Julian years by Julian days.
 */
#include "astronomy/calendar/ComputedHolidays.h"

#include <gtest/gtest.h>

#include <chrono>

#include "astronomy/calendar/JulianDay.h"
#include "support/Printers.h"

namespace orbisal {
namespace {

using namespace std::chrono;

// Gregorian rules for every year, the mode in which W1 works out its weekday.
constexpr CalendarMode kGregorian{0, 0};
// Julian up to 1582. W1 does not fit this mode, so the Advent test at the end finds the weekday
// itself.
constexpr CalendarMode kReform1582{1, 0};

// Fills the fields in the order weekday, day, month, with the weekday brought from ISO 1 to 7 down
// to 0 to 6.
DateAndWeekday FromChrono(sys_days d) {
  const year_month_day ymd{d};
  return {static_cast<int>(weekday{d}.iso_encoding()) - 1, static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month()))};
}

int W1(int year) { return WeekdayOfJanuaryFirst(year, kGregorian); }

TEST(ComputedHolidays, PublishedExamples) {
  // Christmas 2024 is a Wednesday, so the fourth Sunday of Advent is 22 December and the first is
  // three weeks earlier, 1 December.
  EXPECT_EQ(AdventSunday(W1(2024), 2024, kGregorian), (DateAndWeekday{6, 1, 12}));
  EXPECT_EQ(AdventSundayMinus11(W1(2024), 2024, kGregorian), (DateAndWeekday{2, 20, 11}));
  EXPECT_EQ(AdventSundayMinus14(W1(2024), 2024, kGregorian), (DateAndWeekday{6, 17, 11}));
  EXPECT_EQ(AdventSundayMinus7(W1(2024), 2024, kGregorian), (DateAndWeekday{6, 24, 11}));
  EXPECT_EQ(AdventSunday(W1(2023), 2023, kGregorian), (DateAndWeekday{6, 3, 12}));   // Christmas on a Monday
  EXPECT_EQ(AdventSunday(W1(2022), 2022, kGregorian), (DateAndWeekday{6, 27, 11}));  // Christmas on a Sunday

  const DayMonth easter2024 = GregorianEaster(2024);
  // The table is built from Easter's day number: 31 March 2024 is 31 + 29 + 31 = 91. Shrove
  // Tuesday at 47 days before is day 44, 13 February. The day number, the weekday and the call
  // must share one reckoning.
  const auto table = EasterRelativeDates(DayNumberOfYear(easter2024.day, easter2024.month, 2024, kGregorian), 2024,
                                         W1(2024), kGregorian);
  EXPECT_EQ(table[1], (DateAndWeekday{1, 13, 2}));   // Shrove Tuesday
  EXPECT_EQ(table[6], (DateAndWeekday{6, 31, 3}));   // Easter Sunday
  EXPECT_EQ(table[9], (DateAndWeekday{6, 19, 5}));   // Whit Sunday
  EXPECT_EQ(table[11], (DateAndWeekday{3, 30, 5}));  // Corpus Christi
  EXPECT_EQ(table[16], (DateAndWeekday{6, 11, 2}));

  // 27 April 2025 is a Sunday, so the day moves back to Saturday. The March 31 rule below moves
  // forward instead, and in 2024 that carries it into April.
  EXPECT_EQ(April27ExceptSunday(W1(2025), 2025, kGregorian), (DateAndWeekday{5, 26, 4}));
  EXPECT_EQ(April27ExceptSunday(W1(2024), 2024, kGregorian), (DateAndWeekday{5, 27, 4}));
  EXPECT_EQ(March31ExceptSunday(W1(2024), 2024, kGregorian), (DateAndWeekday{0, 1, 4}));
  EXPECT_EQ(March31ExceptSunday(W1(2025), 2025, kGregorian), (DateAndWeekday{0, 31, 3}));
  // The Friday falls between 30 October and 5 November, so the result needs its month as well.
  EXPECT_EQ(FirstFridayFromOctober30(W1(2024), 2024, kGregorian), (DayMonth{1, 11}));
  EXPECT_EQ(FirstFridayFromOctober30(W1(2025), 2025, kGregorian), (DayMonth{31, 10}));
  // This day lies between 23 and 29 November, so the day alone is enough. The Monday after can
  // fall in December and is returned with its month.
  EXPECT_EQ(DayAfterThanksgiving(W1(2024), 2024, kGregorian), 29);
  EXPECT_EQ(MondayAfterThanksgiving(W1(2024), 2024, kGregorian), (DayMonth{2, 12}));
  EXPECT_EQ(MondayAfterThanksgiving(W1(2025), 2025, kGregorian), (DayMonth{1, 12}));
  // The Tuesday after the first Monday, not the first Tuesday, so it runs from the 2nd to the 8th.
  EXPECT_EQ(UsElectionDay(W1(2024), 2024, kGregorian), 5);
  EXPECT_EQ(UsElectionDay(W1(2020), 2020, kGregorian), 3);
  EXPECT_EQ(ThursdayAfterElectionDay(W1(2024), 2024, kGregorian), 7);
  EXPECT_EQ(LastSundayOfMay(W1(2020), 2020, kGregorian), 31);
  EXPECT_EQ(LastSundayOfMay(W1(2024), 2024, kGregorian), 26);
}

// The nearest-Monday and nth-weekday rules for each weekday of the month's 1st.
TEST(ComputedHolidays, WeekdayRulesByWeekdayOfTheFirst) {
  struct Rule {
    const char* name;
    int month;
    int (*routine)(int, int, CalendarMode);
    int byWeekday[7];  // the 1st a Monday .. a Sunday
  };
  // With 1 July a Monday, the Mondays near the 12th are the 8th and the 15th, 4 and 3 days away,
  // so 15 is expected. MondayBeforeMay25 is strict: with 1 May a Friday, the 25th is itself a
  // Monday and 18 is expected. The August row expects the third Wednesday when the 1st is a
  // Monday, Tuesday or Wednesday, as the month then has five.
  const Rule rules[] = {
      {"MondayClosestToJuly12", 7, MondayClosestToJuly12, {15, 14, 13, 12, 11, 10, 9}},
      {"MondayClosestToJune24", 6, MondayClosestToJune24, {22, 21, 27, 26, 25, 24, 23}},
      {"MondayBeforeMay25", 5, MondayBeforeMay25, {22, 21, 20, 19, 18, 24, 23}},
      {"SecondWednesdayOfAugust", 8, SecondWednesdayOfAugust, {17, 16, 15, 14, 13, 12, 11}},
      {"FridayBeforeThirdMondayOfJanuary", 1, FridayBeforeThirdMondayOfJanuary, {12, 18, 17, 16, 15, 14, 13}},
  };
  for (const Rule& rule : rules) {
    // One bit for each weekday of the 1st, so that the check after the loop can prove no column of
    // byWeekday went untested.
    int seen = 0;
    for (int year = 2000; year < 2030; ++year) {
      const int w = WeekdayOfFirstOfMonth(rule.month, year, W1(year), kGregorian);
      EXPECT_EQ(rule.routine(W1(year), year, kGregorian), rule.byWeekday[w]) << rule.name << " " << year;
      seen |= 1 << w;
    }
    EXPECT_EQ(seen, 0x7f) << rule.name;  // every weekday of the 1st was met
  }
}

// Every rule over 1900-2100 against its plain definition, written with
// std::chrono's weekday-indexed dates.
TEST(ComputedHolidays, RulesAgreeWithTheirDefinitionsOverTwoCenturies) {
  for (int y = 1900; y <= 2100; ++y) {
    SCOPED_TRACE(y);
    const year yy{y};
    const int w1 = W1(y);
    const auto day = [](sys_days d) { return FromChrono(d).day; };
    const auto dayMonth = [](sys_days d) { return DayMonth{FromChrono(d).day, FromChrono(d).month}; };
    // Subtracting chrono weekdays gives 0 to 6 days, never a negative count, so a date already on
    // the wanted weekday stays where it is.
    const auto onOrAfter = [](sys_days d, weekday wd) { return d + (wd - weekday{d}); };
    // The two distances add up to 7, so there is no tie. A target that is itself a Monday is 0
    // days from next and 7 from previous, and is returned unchanged.
    const auto nearest = [&](sys_days target) {
      const sys_days next = onOrAfter(target, Monday);
      const sys_days previous = next - days{7};
      return (target - previous) < (next - target) ? previous : next;
    };
    const sys_days thanksgiving{yy / November / Thursday[4]};
    // Built from the first Monday plus a day, because Tuesday[1] would be wrong in years when 1
    // November is a Tuesday.
    const sys_days election = sys_days{yy / November / Monday[1]} + days{1};

    EXPECT_EQ(FirstThursdayFromApril19(w1, y, kGregorian), day(onOrAfter(yy / April / 19, Thursday)));
    EXPECT_EQ(FirstFridayFromOctober30(w1, y, kGregorian), dayMonth(onOrAfter(yy / October / 30, Friday)));
    const sys_days april27{yy / April / 27};
    EXPECT_EQ(April27ExceptSunday(w1, y, kGregorian),
              FromChrono(weekday{april27} == Sunday ? april27 - days{1} : april27));
    EXPECT_EQ(LastSundayOfMay(w1, y, kGregorian), day(sys_days{yy / May / Sunday[last]}));
    EXPECT_EQ(DayAfterThanksgiving(w1, y, kGregorian), day(thanksgiving + days{1}));
    EXPECT_EQ(UsElectionDay(w1, y, kGregorian), day(election));
    EXPECT_EQ(FridayBeforeThirdMondayOfJanuary(w1, y, kGregorian), day(sys_days{yy / January / Monday[3]} - days{3}));
    // Taking a week off the Monday on or after the 25th gives the one strictly before it, even
    // when the 25th is a Monday.
    EXPECT_EQ(MondayBeforeMay25(w1, y, kGregorian), day(onOrAfter(yy / May / 25, Monday) - days{7}));
    EXPECT_EQ(MondayClosestToJuly12(w1, y, kGregorian), day(nearest(yy / July / 12)));
    EXPECT_EQ(MondayClosestToJune24(w1, y, kGregorian), day(nearest(yy / June / 24)));
    EXPECT_EQ(ThursdayAfterElectionDay(w1, y, kGregorian), day(election + days{2}));
    const sys_days march31{yy / March / 31};
    EXPECT_EQ(March31ExceptSunday(w1, y, kGregorian),
              FromChrono(weekday{march31} == Sunday ? march31 + days{1} : march31));
    EXPECT_EQ(MondayAfterThanksgiving(w1, y, kGregorian), dayMonth(thanksgiving + days{4}));
    // ok() is true for a fifth Wednesday only when the month has one. The rule then takes the
    // third Wednesday, otherwise the second.
    const bool fiveWednesdays = year_month_weekday{yy / August / Wednesday[5]}.ok();
    EXPECT_EQ(SecondWednesdayOfAugust(w1, y, kGregorian), day(sys_days{yy / August / Wednesday[fiveWednesdays ? 3 : 2]}));

    // Advent Sunday is the Sunday from 27 November to 3 December.
    const sys_days advent = onOrAfter(yy / November / 27, Sunday);
    EXPECT_EQ(AdventSunday(w1, y, kGregorian), FromChrono(advent));
    // 11 days before a Sunday is a Wednesday, while the 14 and 7 days below land on Sundays again.
    EXPECT_EQ(AdventSundayMinus11(w1, y, kGregorian), FromChrono(advent - days{11}));
    EXPECT_EQ(AdventSundayMinus14(w1, y, kGregorian), FromChrono(advent - days{14}));
    EXPECT_EQ(AdventSundayMinus7(w1, y, kGregorian), FromChrono(advent - days{7}));
  }
}

// The nineteen Easter-relative days of every year 1583-4099, from the Easter
// date by plain day counting.
TEST(ComputedHolidays, EasterRelativeDatesEveryGregorianYear) {
  for (int y = 1583; y <= 4099; ++y) {
    const DayMonth easter = GregorianEaster(y);
    const sys_days easterDay{year{y} / month{static_cast<unsigned>(easter.month)} / day{static_cast<unsigned>(easter.day)}};
    const auto table = EasterRelativeDates(DayNumberOfYear(easter.day, easter.month, y, kGregorian), y, W1(y), kGregorian);
    // Entries count from 1, so index 0 is not looked at. The offsets are read from EasterOffsets,
    // so this loop checks the dates made from them. The offsets themselves are pinned only by the
    // entries listed in PublishedExamples.
    for (int i = 1; i <= 19; ++i) {
      ASSERT_EQ(table[i], FromChrono(easterDay + days{EasterOffsets[i]})) << y << " index " << i;
    }
  }
}

// In the historical reckoning the days follow the Julian calendar before the
// reform: Advent Sunday is a Sunday of that calendar, 27 November to 3 December.
TEST(ComputedHolidays, AdventInJulianReckoning) {
  for (int y = 1; y <= 1581; ++y) {
    // The weekday of 1 January has to come from the same reckoning as the rule, or the Sunday
    // would be counted from the wrong start.
    const DateAndWeekday advent = AdventSunday(WeekdayOfJanuaryFirst(y, kReform1582), y, kReform1582);
    const long double julianDay = JulianDateToJulianDay(y, advent.month, advent.day);
    // Works from the Julian day and not from the returned weekday, so the date and the weekday
    // field are checked separately.
    ASSERT_EQ(static_cast<long long>(julianDay + 0.5L) % 7, 6) << y;  // a Sunday
    ASSERT_EQ(advent.weekday, 6) << y;
    const long double christmas = JulianDateToJulianDay(y, 12, 25);
    // 3 December is 22 days before Christmas and 27 November 28 days. The full 28 occur when
    // Christmas is itself a Sunday.
    ASSERT_GE(christmas - julianDay, 22) << y;
    ASSERT_LE(christmas - julianDay, 28) << y;
  }
}

}  // namespace
}  // namespace orbisal
