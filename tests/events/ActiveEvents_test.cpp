#include "events/ActiveEvents.h"

#include <gtest/gtest.h>

#include <map>

namespace orbisal {
namespace {

SeasonTextSettings Greenwich() {
  SeasonTextSettings s;
  s.timeZone = 0;
  s.daylightRule = 2;  // no daylight saving: season times stay in UT
  return s;
}

EventRecord Rule(int code, std::string name = "Rule") {
  return EventRecord{std::move(name), std::to_string(code), "7", "0", "0", "0", "True", "True", "15", "False",
                     "2015"};
}

EventRecord Fixed(int day, int month, int move = 0, int exclusion = 0) {
  return EventRecord{"Fixed",  std::to_string(day), "7",     std::to_string(month - 1), std::to_string(move),
                     std::to_string(exclusion),       "True", "False",                   "11",
                     "False", "2015"};
}

EventRecord NthWeekday(int occurrence, int weekday, int month) {
  return EventRecord{"Nth",  std::to_string(occurrence), std::to_string(weekday), std::to_string(month - 1), "0", "0",
                     "True", "False",                    "11",                    "False",                   "2015"};
}

// The astronomy of a year is worked out once for all its cases.
const YearRuleDates& Year(int year, double latitude) {
  static std::map<std::pair<int, bool>, YearRuleDates> years;
  const auto key = std::make_pair(year, latitude < 0);
  auto it = years.find(key);
  if (it == years.end()) it = years.emplace(key, ComputeYearRuleDates(year, Greenwich(), latitude)).first;
  return it->second;
}

ActiveEventSlot Only(const EventRecord& r, int year, double latitude = 51.5) {
  const ActiveEventsResult result = EvaluateActiveEvents({r}, Year(year, latitude));
  EXPECT_EQ(result.ActiveEventCount, 1);
  return result.eventSlots[1];
}

// Dates known from almanacs and official calendars.
TEST(ActiveEvents, EachRuleCodeGivesTheKnownDate) {
  struct Case {
    int code, year, day, month;
    const char* what;
  } const cases[] = {
      {33, 2024, 13, 2, "Shrove Tuesday"},        {34, 2024, 14, 2, "Ash Wednesday"},
      {35, 2024, 10, 3, "Mothering Sunday (UK)"}, {35, 2025, 30, 3, "Mothering Sunday (UK)"},
      {36, 2025, 13, 4, "Palm Sunday"},           {37, 2025, 17, 4, "Maundy Thursday"},
      {38, 2025, 18, 4, "Good Friday"},           {39, 2025, 19, 4, "Holy Saturday"},
      {40, 2024, 31, 3, "Easter Sunday"},         {40, 2025, 20, 4, "Easter Sunday"},
      {40, 2038, 25, 4, "Easter Sunday (latest)"}, {41, 2024, 1, 4, "Easter Monday"},
      {42, 2024, 9, 5, "Ascension Day"},          {43, 2024, 19, 5, "Whit Sunday"},
      {44, 2024, 20, 5, "Whit Monday"},           {46, 2024, 30, 5, "Corpus Christi"},
      {51, 2023, 3, 12, "Advent Sunday"},         {51, 2024, 1, 12, "Advent Sunday"},
      {51, 2025, 30, 11, "Advent Sunday"},        {54, 2024, 13, 2, "Shrove Tuesday again"},
      {52, 2023, 22, 1, "Chinese New Year"},      {52, 2024, 10, 2, "Chinese New Year"},
      {52, 2025, 29, 1, "Chinese New Year"},      {53, 2023, 6, 4, "Passover"},
      {53, 2024, 23, 4, "Passover"},              {53, 2025, 13, 4, "Passover"},
      {47, 2024, 20, 3, "March equinox"},         {48, 2024, 20, 6, "June solstice"},
      {49, 2024, 22, 9, "September equinox"},     {50, 2024, 21, 12, "December solstice"},
      {63, 2024, 25, 4, "first Thursday from 19 April"}, {63, 2025, 24, 4, "first Thursday from 19 April"},
      {65, 2024, 27, 4, "27 April"},              {65, 2025, 26, 4, "26 April when the 27th is a Sunday"},
      {66, 2004, 6, 6, "last Sunday of May, Whit Sunday moves it"}, {66, 2024, 26, 5, "last Sunday of May"},
      {67, 2023, 24, 11, "day after Thanksgiving"}, {67, 2024, 29, 11, "day after Thanksgiving"},
      {68, 2024, 5, 11, "US election day"},       {73, 2024, 7, 11, "Thursday after election day"},
      {69, 2024, 12, 1, "Friday before Martin Luther King Day"}, {70, 2024, 20, 5, "Victoria Day (Canada)"},
      {70, 2025, 19, 5, "Victoria Day (Canada)"}, {71, 2024, 15, 7, "Monday nearest 12 July"},
      {72, 2024, 24, 6, "Monday nearest 24 June"}, {74, 2024, 1, 4, "31 March was a Sunday"},
      {75, 2024, 2, 12, "Monday after Thanksgiving"}, {76, 2024, 14, 8, "second Wednesday of August"},
      {77, 2024, 10, 2, "Lunar New Year's Day"},  {80, 2024, 24, 2, "Lantern Festival"},
      {85, 2024, 10, 6, "Dragon Boat Festival"},  {89, 2024, 17, 9, "Mid-Autumn Festival"},
      {90, 2024, 18, 9, "the day after Mid-Autumn"}, {92, 2024, 11, 10, "Chung Yeung Festival"},
      {93, 2024, 5, 4, "Ching Ming"}, {93, 2026, 4, 4, "Ching Ming, the Saturday before on a Sunday"},
  };
  for (const Case& c : cases) {
    const ActiveEventSlot slot = Only(Rule(c.code), c.year);
    EXPECT_EQ(slot.day, c.day) << c.code << " " << c.what << " " << c.year;
    EXPECT_EQ(slot.month, c.month) << c.code << " " << c.what << " " << c.year;
  }
}

TEST(ActiveEvents, RuleCodesSetTheirNamesAndTexts) {
  EXPECT_EQ(Only(Rule(52), 2023).name, "Chinese New Year (Rabbit)");
  EXPECT_EQ(Only(Rule(52), 2024).name, "Chinese New Year (Dragon)");
  EXPECT_EQ(Only(Rule(53), 2024).name, "Passover (Pesach Date 5784)");
  // The March equinox of 2024 fell at 3:06 UT.
  EXPECT_EQ(Only(Rule(47), 2024).name, "Spring Begins (3:06)");
  EXPECT_EQ(Only(Rule(47), 2024, -33).name, "Autumn Begins (3:06)");
  EXPECT_EQ(Only(Rule(50), 2024, -33).name.rfind("Summer Begins (", 0), 0u);

  const ActiveEventSlot easter = Only(Rule(40, "Easter"), 2024);
  EXPECT_EQ(easter, (ActiveEventSlot{"Easter", "Sun", "31", "Mar", 31, 3, 15}));
}

TEST(ActiveEvents, ElectionDaysInOddYearsAreNotThisYear) {
  const ActiveEventsResult r =
      EvaluateActiveEvents({Rule(68, "US Election Day")}, ComputeYearRuleDates(2023, Greenwich(), 40));
  EXPECT_EQ(r.eventSlots[1], (ActiveEventSlot{"US Election Day", "N/A", ">>", "2024", 32, 12, 15}));
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].text, "US Election Day: >> N/A, 2024");
}

TEST(ActiveEvents, FixedDatesMoveOffTheWeekendAsTheirRuleSays) {
  // 4 May 2024 is a Saturday, 5 May a Sunday; 31 December 2022 a Saturday,
  // 1 January 2023 a Sunday.
  struct Case {
    int year, day, month, move, exclusion;
    int expectDay, expectMonth;
  } const cases[] = {
      {2024, 4, 5, 0, 0, 4, 5},    // no move
      {2024, 4, 5, 2, 0, 6, 5},    // Saturday to the next Monday
      {2024, 4, 5, 2, 1, 4, 5},    // Saturday excluded
      {2024, 4, 5, 2, 2, 6, 5},    // excluding Sunday does not stop a Saturday move
      {2024, 5, 5, 1, 0, 3, 5},    // Sunday to the previous Friday
      {2024, 5, 5, 3, 0, 7, 5},    // Sunday to the next Tuesday
      {2024, 4, 5, 4, 0, 3, 5},    // closest work day: Saturday back to Friday
      {2024, 5, 5, 4, 0, 6, 5},    // closest work day: Sunday on to Monday
      {2024, 4, 5, 5, 0, 8, 5},    // Saturday to the next Wednesday
      {2024, 6, 5, 2, 0, 6, 5},    // a Monday stays
      {2024, 30, 11, 2, 0, 2, 12}, // across a month end
      {2022, 31, 12, 2, 0, 31, 12},  // never into the next year
      {2023, 1, 1, 1, 0, 1, 1},      // never into the year before
  };
  for (const Case& c : cases) {
    const ActiveEventSlot slot = Only(Fixed(c.day, c.month, c.move, c.exclusion), c.year);
    EXPECT_EQ(slot.day, c.expectDay) << c.day << "/" << c.month << "/" << c.year << " move " << c.move;
    EXPECT_EQ(slot.month, c.expectMonth) << c.day << "/" << c.month << "/" << c.year << " move " << c.move;
  }
}

TEST(ActiveEvents, NthWeekdaysOfAMonth) {
  // Mother's Day in the US: the second Sunday of May.
  EXPECT_EQ(Only(NthWeekday(2, 6, 5), 2024).day, 12);
  EXPECT_EQ(Only(NthWeekday(2, 6, 5), 2025).day, 11);
  // Thanksgiving (US): the fourth Thursday of November.
  EXPECT_EQ(Only(NthWeekday(4, 3, 11), 2024).day, 28);
  // The last Monday of May, by occurrence 0 or 5.
  EXPECT_EQ(Only(NthWeekday(0, 0, 5), 2024).day, 27);
  EXPECT_EQ(Only(NthWeekday(5, 0, 5), 2024).day, 27);
  EXPECT_EQ(Only(NthWeekday(1, 0, 9), 2024).weekdayText, "Mon");
}

TEST(ActiveEvents, OneOffEventsOfAnotherYearHaveNoLine) {
  EventRecord trip = Fixed(10, 6);
  trip.OneOff = "True";
  trip.OneOffYear = "2030";
  const ActiveEventsResult other = EvaluateActiveEvents({trip}, ComputeYearRuleDates(2029, Greenwich(), 51));
  EXPECT_TRUE(other.lines.empty());
  EXPECT_EQ(other.eventSlots[1].monthText, "2030");
  EXPECT_EQ(other.eventSlots[1].day, 32);
  const ActiveEventsResult same = EvaluateActiveEvents({trip}, ComputeYearRuleDates(2030, Greenwich(), 51));
  ASSERT_EQ(same.lines.size(), 1u);
  EXPECT_EQ(same.lines[0].text, "Fixed: Mon 10 Jun, 2030");
}

TEST(ActiveEvents, DaysAMonthDoesNotHaveGiveNoDateButFinishTheLoad) {
  const ActiveEventsResult r = EvaluateActiveEvents({Fixed(29, 2), Fixed(31, 4), Fixed(1, 1)},
                                                    ComputeYearRuleDates(2023, Greenwich(), 51));
  EXPECT_EQ(r.ActiveEventCount, 3);
  EXPECT_EQ(r.eventSlots[1].day, 32);
  EXPECT_EQ(r.eventSlots[2].day, 32);
  EXPECT_EQ(r.eventSlots[3].day, 1);
  EXPECT_EQ(Only(Fixed(29, 2), 2024).day, 29);
}

TEST(ActiveEvents, RecordsThatNameNoDateAreReported) {
  EventRecord badFlag = Fixed(1, 1);
  badFlag.Computed = "Maybe";
  EventRecord badCode = Rule(99);
  EventRecord badOccurrence = NthWeekday(6, 0, 5);
  const ActiveEventsResult r =
      EvaluateActiveEvents({badFlag, badCode, badOccurrence}, ComputeYearRuleDates(2024, Greenwich(), 51));
  EXPECT_EQ(r.ActiveEventCount, 3);
  EXPECT_EQ(r.problems.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.eventSlots[static_cast<std::size_t>(k)].day, 32);
}

TEST(ActiveEvents, AtMostFiftyActiveEventsTakeASlotAndTheRestAreReported) {
  std::vector<EventRecord> records;
  for (int i = 0; i < 53; ++i) {
    EventRecord r = Fixed(1 + i % 28, 1 + i % 12);
    r.Name = "E" + std::to_string(i);
    records.push_back(r);
  }
  records[3].Active = "False";
  const ActiveEventsResult r = EvaluateActiveEvents(records, ComputeYearRuleDates(2024, Greenwich(), 51));
  EXPECT_EQ(r.ActiveEventCount, 50);
  EXPECT_EQ(r.InactiveEventCount, 1);
  EXPECT_EQ(r.beyondCapacity, (std::vector<std::string>{"E51", "E52"}));
  EXPECT_EQ(r.lines.size(), 50u);
}

TEST(ActiveEvents, CategoriesBeyondTheTableAndInactiveEventsHaveNoLine) {
  EventRecord odd = Fixed(1, 3);
  odd.Category = "25";
  EventRecord off = Fixed(2, 3);
  off.Active = "False";
  const ActiveEventsResult r = EvaluateActiveEvents({odd, off}, ComputeYearRuleDates(2024, Greenwich(), 51));
  EXPECT_EQ(r.ActiveEventCount, 1);
  EXPECT_EQ(r.eventSlots[1].day, 1);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(r.eventSlots[2].Placeholder());
}

TEST(ActiveEvents, TheDateSortKeepsEqualDatesInOrderAndPutsOtherYearsLast) {
  EventRecord a = Fixed(5, 3), b = Fixed(1, 2), c = Fixed(5, 3), later = Rule(68);
  a.Name = "a";
  b.Name = "b";
  c.Name = "c";
  ActiveEventsResult r = EvaluateActiveEvents({later, a, b, c}, ComputeYearRuleDates(2023, Greenwich(), 51));
  SortSlotsByDate(r.eventSlots);
  EXPECT_EQ(r.eventSlots[1].name, "b");
  EXPECT_EQ(r.eventSlots[2].name, "a");
  EXPECT_EQ(r.eventSlots[3].name, "c");
  EXPECT_TRUE(r.eventSlots[4].Placeholder());
  EXPECT_EQ(r.eventSlots[50].name, "Rule");
}

TEST(ActiveEvents, DayOfYearConversions) {
  EXPECT_EQ(MonthDayFromDayOfYear(false, 60), (DayMonth{1, 3}));
  EXPECT_EQ(MonthDayFromDayOfYear(true, 60), (DayMonth{29, 2}));
  EXPECT_EQ(MonthDayFromDayOfYear(true, 366), (DayMonth{31, 12}));
  EXPECT_EQ(MonthDayFromDayOfYear(false, 1), (DayMonth{1, 1}));
}

}  // namespace
}  // namespace orbisal
