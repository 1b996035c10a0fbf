#pragma once

// This year's active events: the dates of a scheme's active events in one
// year, as the table of 50 slots (`MonthEventLines`) that the event display,
// the Events tab and the printed calendars read, and the lines of this
// year's event list.
//
// Every rule code's date comes from the astronomy library: the Easter,
// Advent, Passover and weekday-rule holidays from ComputedEventDate, the
// seasons from EquinoxSolsticeText, Chinese New Year from the Chinese
// calendar and the lunar festivals from LunarFestivalDates. The arithmetic
// here is Gregorian whatever the Julian tab shows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/texts/SeasonTexts.h"
#include "events/EventScheme.h"

namespace orbisal {

inline constexpr int kFirstRuleCode = 33;
inline constexpr int kLastRuleCode = 93;
inline constexpr int kEventCategories = 20;  // 0..19 have a name and a picture

// One slot of the active-event table.
struct ActiveEventSlot {
  std::string name;         // field 1, or the evaluated name of codes 47..50, 52, 53
  std::string weekdayText;  // the locale's short day name; "N/A" when not this year
  std::string dayText;      // two digits; ">>" when not this year
  std::string monthText;    // the locale's short month name; when not this year the year it falls in
  int day = 31;             // 1..31; 32 = not this year; 31 in a cleared slot
  int month = 12;           // 1..12; 12 when not this year and in a cleared slot
  int category = 0;
  bool Placeholder() const { return name.empty() && day == 31 && month == 12 && dayText.empty(); }
  friend bool operator==(const ActiveEventSlot&, const ActiveEventSlot&) = default;
};

// Slot 0 is the sorts' working slot; 1..50 the events.
using MonthEventLines = std::array<ActiveEventSlot, kMaxActiveEvents + 1>;

// A rule code's result in a year.
struct RuleDate {
  DateAndWeekday date;  // day 32 (month 12) when it does not occur in the year
  std::string name;     // the evaluated name of codes 47..50, 52, 53; empty otherwise
};

// The dates of every rule code 33..93 in one year, worked out once per load.
struct YearRuleDates {
  int year = 0;
  std::array<std::optional<RuleDate>, kLastRuleCode + 1> codes{};
  const std::optional<RuleDate>& Code(int code) const;
};

// The rule codes that need the astronomy of the seasons, the Chinese
// calendar or the year's new moons cost tens of milliseconds a year; a load
// asks only for the groups its active events use.
enum RuleCodeGroup : unsigned {
  kCalendarRules = 1,   // 33..46, 51, 53..76: Easter, Advent, Passover, weekday rules
  kSeasonRules = 2,     // 47..50
  kChineseNewYear = 4,  // 52
  kLunarFestivals = 8,  // 77..93
  kAllRuleGroups = 15,
};
unsigned RuleCodeGroupsUsedBy(const std::vector<EventRecord>& records);

// `seasons` gives the home zone and daylight-saving rule for the season
// times and the lunar festivals; a latitude below 0 names the seasons of the
// southern hemisphere. Codes of groups not asked for stay unset.
YearRuleDates ComputeYearRuleDates(int year, const SeasonTextSettings& seasons, double latitude,
                                   unsigned groups = kAllRuleGroups);

// The last year's rule dates, kept while the year, the home location and the
// groups asked for stay the same (every write of a scheme reloads it).
class RuleDatesCache {
 public:
  const YearRuleDates& For(int year, const SeasonTextSettings& seasons, double latitude, unsigned groups);

 private:
  bool valid_ = false;
  int year_ = 0;
  SeasonTextSettings seasons_;
  bool south_ = false;
  unsigned groups_ = 0;
  YearRuleDates dates_;
};

// One line of this year's event list (Event Editor): its text and category
// (whose picture it shows).
struct EventListLine {
  std::string text;
  int category = 0;
  friend bool operator==(const EventListLine&, const EventListLine&) = default;
};

struct ActiveEventsResult {
  MonthEventLines eventSlots{};
  int ActiveEventCount = 0;    // active events given a slot
  int InactiveEventCount = 0;
  std::vector<EventListLine> lines;
  // Active events beyond the 50 slots (by name); they get no slot.
  std::vector<std::string> beyondCapacity;
  // Active events whose fields give no date (by name and reason); their slot
  // is marked as not this year.
  std::vector<std::string> problems;
};

// The year's slots and list for the records in file order.
ActiveEventsResult EvaluateActiveEvents(const std::vector<EventRecord>& records, const YearRuleDates& year);

// Day of the month of the first to fourth and the last `weekday` (0 Monday)
// of the month (1..12) in the year, then the day of the year of each.
struct NthWeekdays {
  std::array<int, 5> day{};        // first, second, third, fourth, last
  std::array<int, 5> dayOfYear{};
};
NthWeekdays NthWeekdayDates(int jan1Weekday, int weekday, int month, int year);

// Month and day of a day of the year (1..365 or 366).
DayMonth MonthDayFromDayOfYear(bool leap, int dayOfYear);

// Puts slots 1..50 into ascending (month, day) order; equal dates keep their
// order, so events not in the year (day 32) and the cleared slots come last.
void SortSlotsByDate(MonthEventLines& eventSlots);

}  // namespace orbisal
