#include "events/EventDayInfo.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

EventRecord Fixed(const std::string& name, int day, int month) {
  return EventRecord{name, std::to_string(day), "7", std::to_string(month - 1), "0", "0", "True", "False", "11",
                     "False", "2015"};
}

MonthEventLines Table(const std::vector<EventRecord>& records, int year) {
  ActiveEventsResult r = EvaluateActiveEvents(records, ComputeYearRuleDates(year, SeasonTextSettings{}, 51, 0));
  SortSlotsByDate(r.eventSlots);
  return r.eventSlots;
}

TEST(EventDayInfo, SaintsFollowTheCommonYearTable) {
  EXPECT_EQ(SaintOfDay(2023, 1, 2), "St Basil");
  EXPECT_EQ(SaintOfDay(2024, 2, 29), SaintOfDay(2024, 2, 28));
  EXPECT_EQ(SaintOfDay(2024, 3, 1), SaintOfDay(2023, 3, 1));
  EXPECT_EQ(SaintOfDay(2024, 12, 31), SaintOfDay(2023, 12, 31));
  EXPECT_EQ(SaintsTable().size(), 365u);
}

TEST(EventDayInfo, EventOfTheDayAndCountdown) {
  const MonthEventLines eventSlots =
      Table({Fixed("Seventh", 7, 5), Fixed("Also seventh", 7, 5), Fixed("Later", 10, 5), Fixed("Next", 8, 5)}, 2024);
  struct Case {
    int day;
    const char* eventText;
    const char* countdown;
  } const cases[] = {
      {7, "Event - Seventh: Tue, 07 May, 2024", "Next event in 0 days >> Also seventh: Tue, 7 May, 2024"},
      {8, "Event - Next: Wed, 08 May, 2024", "Next event in 2 days >> Later: Fri, 10 May, 2024"},
      {9, "Event - N/A", "Next event in 1 day >> Later: Fri, 10 May, 2024"},
  };
  for (const Case& c : cases) {
    const EventDayTexts t = EventDayInfo(eventSlots, 2024, 5, c.day, false);
    EXPECT_EQ(t.eventText, c.eventText) << c.day;
    EXPECT_EQ(t.countdown, c.countdown) << c.day;
  }
  EXPECT_EQ(EventDayInfo(eventSlots, 2024, 5, 9, true).eventText, "Event - N/A; Saint: " + SaintOfDay(2024, 5, 9));
}

TEST(EventDayInfo, AfterTheYearsLastEventTheCountdownGoesOnToNextYear) {
  const std::vector<EventRecord> records = {Fixed("Spring", 1, 3), Fixed("Summer", 1, 6)};
  const MonthEventLines thisYear = Table(records, 2024), nextYear = Table(records, 2025);
  // Placeholders and day-32 slots are never named.
  const EventDayTexts after = EventDayInfo(thisYear, 2024, 7, 1, false, &nextYear);
  EXPECT_EQ(after.eventText, "Event - N/A");
  EXPECT_EQ(after.countdown, "Next event in 243 days >> Spring: Sat, 1 Mar, 2025");
  const EventDayTexts lastEvent = EventDayInfo(thisYear, 2024, 6, 1, false, &nextYear);
  EXPECT_EQ(lastEvent.eventText, "Event - Summer: Sat, 01 Jun, 2024");
  EXPECT_EQ(lastEvent.countdown, "Next event in 273 days >> Spring: Sat, 1 Mar, 2025");
  EXPECT_EQ(EventDayInfo(thisYear, 2024, 7, 1, false).countdown, "Next event: N/A");
}

TEST(EventDayInfo, OnTheLastDayOfTheYearTheCountdownNamesNewYearsDay) {
  const MonthEventLines eventSlots = Table({Fixed("Hogmanay", 31, 12)}, 2024);
  const EventDayTexts t = EventDayInfo(eventSlots, 2024, 12, 31, true);
  EXPECT_EQ(t.eventText, "Event - Hogmanay: Tue, 31 Dec, 2024; Saint: " + SaintOfDay(2024, 12, 31));
  EXPECT_EQ(t.countdown, "Next event in 1 day >> New Year's Day: Wed, 1 Jan, 2025");
}

}  // namespace
}  // namespace orbisal
