#include "astronomy/formulas/ComputedEventCodes.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/Printers.h"

namespace orbisal {
namespace {

using namespace std::chrono;

constexpr CalendarMode kGregorian{0, 0};

struct Case {
  int code;
  int year;
  int day;
  int month;
  int weekday;  // 0 = Monday
  const char* what;
};

// Dates as published in the civil and church calendars of those years.
TEST(ComputedEventCodes, PublishedDates) {
  const Case cases[] = {
      {33, 2024, 13, 2, 1, "Shrove Tuesday"},
      {34, 2024, 14, 2, 2, "Ash Wednesday"},
      {36, 2024, 24, 3, 6, "Palm Sunday"},
      {38, 2024, 29, 3, 4, "Good Friday"},
      {40, 2024, 31, 3, 6, "Easter Sunday"},
      {41, 2024, 1, 4, 0, "Easter Monday"},
      {42, 2024, 9, 5, 3, "Ascension Day"},
      {43, 2024, 19, 5, 6, "Whit Sunday"},
      {44, 2024, 20, 5, 0, "Whit Monday"},
      {46, 2024, 30, 5, 3, "Corpus Christi"},
      {54, 2024, 13, 2, 1, "Shrove Tuesday again"},
      {60, 2024, 26, 4, 4, "Danish Prayer Day"},
      {61, 2024, 12, 2, 0, "Rose Monday"},
      {34, 2025, 5, 3, 2, "Ash Wednesday"},
      {35, 2025, 30, 3, 6, "Laetare Sunday"},
      {37, 2025, 17, 4, 3, "Maundy Thursday"},
      {39, 2025, 19, 4, 5, "Holy Saturday"},
      {45, 2025, 15, 6, 6, "Trinity Sunday"},
      {46, 2025, 19, 6, 3, "Corpus Christi"},
      {58, 2025, 7, 6, 5, "Whit Saturday"},
      {59, 2025, 2, 3, 6, "Quinquagesima Sunday"},
      {60, 2025, 16, 5, 4, "Danish Prayer Day"},
      {62, 2025, 22, 4, 1, "Easter Tuesday"},
      {42, 2038, 3, 6, 3, "Ascension Day, latest Easter"},
      {46, 2038, 24, 6, 3, "Corpus Christi, latest Easter"},
      {51, 2024, 1, 12, 6, "Advent Sunday"},
      {51, 2023, 3, 12, 6, "Advent Sunday, Christmas on a Monday"},
      {51, 2022, 27, 11, 6, "Advent Sunday, Christmas on a Sunday"},
      {55, 2022, 16, 11, 2, "Day of Repentance and Prayer"},
      {55, 2023, 22, 11, 2, "Day of Repentance and Prayer"},
      {55, 2024, 20, 11, 2, "Day of Repentance and Prayer"},
      {56, 2024, 17, 11, 6, "National Day of Mourning (Germany)"},
      {57, 2024, 24, 11, 6, "Sunday of the Dead"},
      {57, 2023, 26, 11, 6, "Sunday of the Dead"},
      {53, 2023, 6, 4, 3, "Passover"},
      {53, 2024, 23, 4, 1, "Passover"},
      {53, 2025, 13, 4, 6, "Passover"},
      {63, 2023, 20, 4, 3, "First Day of Summer (Iceland)"},
      {63, 2024, 25, 4, 3, "First Day of Summer (Iceland)"},
      {63, 2025, 24, 4, 3, "First Day of Summer (Iceland)"},
      {64, 2024, 1, 11, 4, "first Friday from 30 October"},
      {64, 2025, 31, 10, 4, "first Friday from 30 October"},
      {64, 2026, 30, 10, 4, "first Friday from 30 October"},
      {65, 2023, 27, 4, 3, "King's Day (Netherlands)"},
      {65, 2024, 27, 4, 5, "King's Day (Netherlands)"},
      {65, 2025, 26, 4, 5, "King's Day (Netherlands), 27th a Sunday"},
      {66, 2004, 6, 6, 6, "Mother's Day (France), moved by Whit Sunday"},
      {66, 2020, 7, 6, 6, "Mother's Day (France), moved by Whit Sunday"},
      {66, 2024, 26, 5, 6, "Mother's Day (France)"},
      {66, 2025, 25, 5, 6, "Mother's Day (France)"},
      {67, 2023, 24, 11, 4, "day after Thanksgiving (US)"},
      {67, 2024, 29, 11, 4, "day after Thanksgiving (US)"},
      {67, 2025, 28, 11, 4, "day after Thanksgiving (US)"},
      {68, 2020, 3, 11, 1, "US Election Day"},
      {68, 2022, 8, 11, 1, "US Election Day"},
      {68, 2024, 5, 11, 1, "US Election Day"},
      {69, 2024, 12, 1, 4, "Friday before Martin Luther King Jr. Day"},
      {69, 2025, 17, 1, 4, "Friday before Martin Luther King Jr. Day"},
      {70, 2020, 18, 5, 0, "Victoria Day (Canada), 25 May a Monday"},
      {70, 2024, 20, 5, 0, "Victoria Day (Canada)"},
      {70, 2025, 19, 5, 0, "Victoria Day (Canada)"},
      {71, 2024, 15, 7, 0, "Orangemen's Day (Newfoundland)"},
      {71, 2025, 14, 7, 0, "Orangemen's Day (Newfoundland)"},
      {72, 2024, 24, 6, 0, "Discovery Day (Newfoundland)"},
      {72, 2025, 23, 6, 0, "Discovery Day (Newfoundland)"},
      {73, 2024, 7, 11, 3, "Thursday after US Election Day"},
      {74, 2023, 31, 3, 4, "31 March"},
      {74, 2024, 1, 4, 0, "31 March a Sunday"},
      {74, 2025, 31, 3, 0, "31 March"},
      {75, 2023, 27, 11, 0, "Monday after Thanksgiving (US)"},
      {75, 2024, 2, 12, 0, "Monday after Thanksgiving (US), in December"},
      {75, 2025, 1, 12, 0, "Monday after Thanksgiving (US), in December"},
      {76, 2024, 14, 8, 2, "second Wednesday of August"},
      {76, 2025, 13, 8, 2, "second Wednesday of August"},
      {76, 2029, 15, 8, 2, "third Wednesday, August with five"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " " << c.year << " " << c.what);
    const auto date = ComputedEventDate(c.code, c.year, kGregorian);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, (DateAndWeekday{c.weekday, c.day, c.month}));
  }
}

// The US election codes have no date in odd years, nor Passover before the
// first year its formula covers: day 32 of December marks "not this year".
TEST(ComputedEventCodes, NoDateThisYear) {
  const struct {
    int code;
    int year;
  } cases[] = {{68, 2023}, {68, 2025}, {73, 2023}, {73, 1999}, {53, 358}, {53, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " " << c.year);
    const auto date = ComputedEventDate(c.code, c.year, kGregorian);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->day, NotThisYearDay);
    EXPECT_EQ(date->month, 12);
  }
  const auto first = ComputedEventDate(53, 359, kGregorian);
  ASSERT_TRUE(first.has_value());
  EXPECT_NE(first->day, NotThisYearDay);
}

// 15 Nisan never falls on a Monday, Wednesday or Friday (the postponements of
// the Jewish new year exclude them). In the historical reckoning the Julian
// dates before the reform get their own weekdays, so the rule holds in every
// year the formula covers.
TEST(ComputedEventCodes, PassoverWeekdayFollowsTheReckoning) {
  constexpr CalendarMode kHistorical{1, 0};
  for (int y = 359; y <= 2400; ++y) {
    const auto date = ComputedEventDate(53, y, kHistorical);
    ASSERT_TRUE(date.has_value());
    ASSERT_NE(date->day, NotThisYearDay) << y;
    ASSERT_TRUE(date->weekday == 1 || date->weekday == 3 || date->weekday == 5 || date->weekday == 6)
        << y << " weekday " << date->weekday;
  }
}

// Seasons, the new moon and the Chinese calendar are dated elsewhere, and
// numbers outside the rule codes have no date at all.
TEST(ComputedEventCodes, CodesNotDatedHere) {
  for (int code : {0, 32, 47, 48, 49, 50, 52, 77, 85, 93, 94, -1}) {
    EXPECT_FALSE(ComputedEventDate(code, 2024, kGregorian).has_value()) << code;
  }
}

// Over two centuries every date the table gives is a real day whose weekday
// is the one the table states, and the moved Mother's Day code is the last
// Sunday of May unless that is Whit Sunday, then the Sunday after.
TEST(ComputedEventCodes, DatesAreRealDaysOnTheirWeekdays) {
  for (int y = 1900; y <= 2100; ++y) {
    for (int code = 33; code <= 93; ++code) {
      const auto date = ComputedEventDate(code, y, kGregorian);
      if (!date || date->day == NotThisYearDay) continue;
      const year_month_day ymd{year{y}, month{static_cast<unsigned>(date->month)}, day{static_cast<unsigned>(date->day)}};
      ASSERT_TRUE(ymd.ok()) << code << " " << y;
      ASSERT_EQ(static_cast<int>(weekday{sys_days{ymd}}.iso_encoding()) - 1, date->weekday) << code << " " << y;
    }
    const sys_days lastSundayOfMay{year{y} / May / Sunday[last]};
    const DayMonth easter = GregorianEaster(y);
    const sys_days whitSunday =
        sys_days{year{y} / month{static_cast<unsigned>(easter.month)} / day{static_cast<unsigned>(easter.day)}} + days{49};
    const year_month_day expected{lastSundayOfMay == whitSunday ? lastSundayOfMay + days{7} : lastSundayOfMay};
    const auto mothersDay = ComputedEventDate(66, y, kGregorian);
    ASSERT_TRUE(mothersDay.has_value());
    EXPECT_EQ(mothersDay->day, static_cast<int>(static_cast<unsigned>(expected.day()))) << y;
    EXPECT_EQ(mothersDay->month, static_cast<int>(static_cast<unsigned>(expected.month()))) << y;
  }
}

}  // namespace
}  // namespace orbisal
