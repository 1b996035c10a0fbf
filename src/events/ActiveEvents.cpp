/*
 * Turns event records into dated entries for one year. RuleCodeGroupsUsedBy finds which families
 * of rule codes the records need, and ComputeYearRuleDates, directly or through RuleDatesCache,
 * fills a table of those dates. EvaluateActiveEvents then reads the table for computed events and
 * works out fixed dates and nth weekdays itself, filling slots, text lines and a list of problems.
 * The groups passed must cover the codes the records use, since a code left out of the table is
 * treated as having no rule. Sorting the slots by date is a separate step. Weekdays run from 0 for
 * Monday to 6 for Sunday.
 */
#include "events/ActiveEvents.h"

#include <algorithm>
#include <charconv>

#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/formulas/ComputedEventCodes.h"
#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

constexpr CalendarMode kGregorian{};

// The whole text must be a number: "12x", " 12" and "" all return false. A failed parse may still
// have stored the leading digits, so callers that carry on afterwards set their own fallback
// value.
bool ParseNumber(const std::string& text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// With 1 January on a Wednesday (2), day 32 gives (2 + 31) % 7 = 5, a Saturday.
int WeekdayOfDayOfYear(int jan1Weekday, int dayOfYear) { return (jan1Weekday + dayOfYear - 1) % 7; }

std::string TwoDigitText(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Names of the locale; weekday 0 = Monday.
std::string ShortDayText(int weekday) {
  // The locale's array starts at Sunday, so Monday (0) reads index 1 and Sunday (6) wraps to index
  // 0.
  return CurrentFormatSettings().names.shortDayNames[static_cast<std::size_t>((weekday + 1) % 7)];
}
std::string ShortMonthText(int month) {
  return CurrentFormatSettings().names.shortMonthNames[static_cast<std::size_t>(month - 1)];
}

// The day is a marker, not a date, and must be tested before the value is used as one. Month 12
// makes such entries sort with December.
RuleDate NotInYear(int weekday = 0) { return {DateAndWeekday{weekday, NotThisYearDay, 12}, {}}; }

RuleDate DateOf(int day, int month, int year) {
  const int w1 = WeekdayOfJanuaryFirst(year, kGregorian);
  return {DateAndWeekday{WeekdayOfDayOfYear(w1, DayNumberOfYear(day, month, year, kGregorian)), day, month}, {}};
}

RuleDate SeasonDate(const SeasonTextSettings& seasons, int code, int year, double latitude) {
  static constexpr std::array<int, 4> kQuarter = {1, 2, 3, 0};  // codes 47..50
  static constexpr std::array<const char*, 4> kNorth = {"Spring Begins (", "Summer Begins (", "Autumn Begins (",
                                                        "Winter Begins ("};
  static constexpr std::array<const char*, 4> kSouth = {"Autumn Begins (", "Winter Begins (", "Spring Begins (",
                                                        "Summer Begins ("};
  const auto k = static_cast<std::size_t>(code - 47);
  SeasonTextSettings s = seasons;
  s.selectedYear = year;
  const SeasonText t = EquinoxSolsticeText(s, kQuarter[k], year, s.timeZone);
  // A season whose computed moment falls outside the requested year, or has no valid day or month,
  // is marked as not occurring instead of being listed under the wrong year.
  if (t.day < 1 || t.month < 1 || t.month > 12 || t.year != year) return NotInYear();
  RuleDate r = DateOf(t.day, t.month, year);
  // The name carries the time, for example "Spring Begins (9:05)": only the minutes are padded.
  // The equator counts as north.
  r.name = std::string(latitude >= 0 ? kNorth[k] : kSouth[k]) + std::to_string(t.hour) + ":" +
           TwoDigitText(t.minute) + ")";
  return r;
}

RuleDate ChineseNewYearDate(int year) {
  static constexpr std::array<const char*, 12> kAnimals = {"Rat",   "Ox",     "Tiger",  "Rabbit",
                                                          "Dragon", "Snake",  "Horse",  "Goat",
                                                          "Monkey", "Rooster", "Dog",   "Pig"};
  const double day = ChineseNewYear(year);
  const CivilDate date = DecodeDate(day);
  RuleDate r = DateOf(date.day, date.month, year);
  const TChineseDate chinese = DateToChineseDate(day);
  // Maps a cycle year starting at 1 to an animal: 41 gives 40 % 12 = 4, Dragon. Adding 12 before
  // the second remainder keeps the index from going negative.
  const int animal = ((chinese.YearInCycle - 1) % 12 + 12) % 12;
  r.name = std::string("Chinese New Year (") + kAnimals[static_cast<std::size_t>(animal)] + ")";
  return r;
}

std::optional<RuleDate> FromComputed(int code, int year) {
  const std::optional<DateAndWeekday> d = ComputedEventDate(code, year, kGregorian);
  if (!d) return std::nullopt;
  return RuleDate{*d, {}};
}

// The list's entry of each lunar code 77..93.
constexpr std::array<int, 17> kLunarEntry = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 5};

// The month column holds a year here, or nothing when no date could be worked out.
ActiveEventSlot NotThisYearSlot(const std::string& name, std::string monthText, int category) {
  return ActiveEventSlot{name, "N/A", ">>", std::move(monthText), NotThisYearDay, 12, category};
}

}  // namespace

const std::optional<RuleDate>& YearRuleDates::Code(int code) const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::optional<RuleDate> kNone;
  if (code < kFirstRuleCode || code > kLastRuleCode) return kNone;
  return codes[static_cast<std::size_t>(code)];
}

static unsigned GroupOfCode(int code) {
  // Codes 47 to 50 and 52 lie inside the calendar range tested last, so these narrower tests have
  // to come first.
  if (code >= 47 && code <= 50) return kSeasonRules;
  if (code == 52) return kChineseNewYear;
  if (code >= 77 && code <= kLastRuleCode) return kLunarFestivals;
  if (code >= kFirstRuleCode && code <= 76) return kCalendarRules;
  return 0;
}

unsigned RuleCodeGroupsUsedBy(const std::vector<EventRecord>& records) {
  unsigned groups = 0;
  for (const EventRecord& r : records) {
    int code = 0;
    // Codes that do not parse, or lie outside the known ranges, add no group here; the evaluator
    // reports them when it reaches the record.
    if (r.Active == "True" && r.Computed == "True" && ParseNumber(r.Day, code)) groups |= GroupOfCode(code);
  }
  return groups;
}

YearRuleDates ComputeYearRuleDates(int year, const SeasonTextSettings& seasons, double latitude, unsigned groups) {
  YearRuleDates table;
  table.year = year;
  auto set = [&](int code, std::optional<RuleDate> r) { table.codes[static_cast<std::size_t>(code)] = std::move(r); };
  if (groups & kCalendarRules) {
    // This loop also writes codes 47 to 50 and 52, so it must run before the season and Chinese
    // New Year steps, which replace those entries.
    for (int code = kFirstRuleCode; code <= 76; ++code) set(code, FromComputed(code, year));
    // For 2025 the name shows 2025 + 3760 = 5785.
    if (auto& passover = table.codes[53]; passover && passover->date.day != NotThisYearDay)
      passover->name = "Passover (Pesach Date " + std::to_string(year + 3760) + ")";
  }
  if (groups & kSeasonRules)
    for (int code = 47; code <= 50; ++code) set(code, SeasonDate(seasons, code, year, latitude));
  if (groups & kChineseNewYear) set(52, ChineseNewYearDate(year));
  if (!(groups & kLunarFestivals)) return table;
  SeasonTextSettings s = seasons;
  s.selectedYear = year;
  std::array<int, 19> days{}, months{};
  LunarFestivalDates(s, days, months);
  for (int code = 77; code <= 93; ++code) {
    // The list is not in code order: code 82 reads entry 6, and code 93 goes back to entry 5.
    const auto entry = static_cast<std::size_t>(kLunarEntry[static_cast<std::size_t>(code - 77)]);
    // Both arrays start as zeros, so an entry that was not filled fails the month test. It is then
    // stored as not in this year, because an empty entry would be reported as an unknown rule
    // code.
    const int day = days[entry], month = months[entry];
    // An entry the year's moons did not reach stays unset: no date this year.
    if (month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month)) {
      set(code, DateOf(day, month, year));
    } else {
      set(code, NotInYear());
    }
  }
  return table;
}

namespace {

// selectedYear is not compared: the computation overwrites it with the year asked for, which the
// cache checks separately.
bool SameSettings(const SeasonTextSettings& a, const SeasonTextSettings& b) {
  return a.hour24Clock == b.hour24Clock && a.timeZone == b.timeZone && a.daylightRule == b.daylightRule &&
         a.daylightStartDay == b.daylightStartDay && a.daylightEndDay == b.daylightEndDay &&
         a.dstStartHour == b.dstStartHour && a.dstEndHour == b.dstEndHour && a.daylightActive == b.daylightActive;
}

}  // namespace

const YearRuleDates& RuleDatesCache::For(int year, const SeasonTextSettings& seasons, double latitude,
                                         unsigned groups) {
  // Only the hemisphere matters, as latitude does no more than choose the season names. Moving
  // from 50 to 40 degrees north keeps the cached table.
  const bool south = latitude < 0;
  // The last test is true when a requested group has not been computed yet; asking for fewer
  // groups than are held reuses the table.
  if (!valid_ || year != year_ || !SameSettings(seasons, seasons_) || south != south_ ||
      (groups & ~groups_) != 0) {
    // Ask for what was there too, so switching schemes back and forth keeps it.
    const unsigned wanted = valid_ && year == year_ && SameSettings(seasons, seasons_) && south == south_
                                ? groups | groups_
                                : groups;
    dates_ = ComputeYearRuleDates(year, seasons, latitude, wanted);
    valid_ = true;
    year_ = year;
    seasons_ = seasons;
    south_ = south;
    groups_ = wanted;
  }
  // The caller gets a reference to the cache's own table, so a later call that recomputes changes
  // its contents.
  return dates_;
}

NthWeekdays NthWeekdayDates(int jan1Weekday, int weekday, int month, int year) {
  NthWeekdays r;
  const int n = DaysInMonthOfYear(month, year, kGregorian);
  const int f = WeekdayOfFirstOfMonth(month, year, jan1Weekday, kGregorian);
  // For Thursdays (3) in a 30-day month starting on Saturday (5), this gives -1, then 6 after
  // adding 7. The fourth is 27, and the last is 30 - (31 % 7) = 27 too. The first is at most 7, so
  // the fourth fits in any month.
  int first = weekday - f + 1;
  if (first <= 0) first += 7;
  r.day = {first, first + 7, first + 14, first + 21, n - ((f - ((weekday + 8) % 7) + n) % 7)};
  for (std::size_t i = 0; i < r.day.size(); ++i) r.dayOfYear[i] = DayNumberOfYear(r.day[i], month, year, kGregorian);
  return r;
}

DayMonth MonthDayFromDayOfYear(bool leap, int dayOfYear) {
  const int k = leap ? 1 : 2;
  // Day 60 gives month 3 and day 1 in a common year, but month 2 and day 29 in a leap year. The
  // integer divisions below are part of the formula.
  int m = static_cast<int>(9.0 * (k + dayOfYear) / 275.0 + 0.98);
  // Without this, 31 January would come out as month 2.
  if (dayOfYear < 32) m = 1;
  const int d = dayOfYear - (275 * m) / 9 + k * ((m + 9) / 12) + 30;
  return {d, m};
}

void SortSlotsByDate(MonthEventLines& eventSlots) {
  // Slot 0 is skipped because events are stored from index 1. The stable sort keeps events on the
  // same date in their record order.
  std::stable_sort(eventSlots.begin() + 1, eventSlots.end(), [](const ActiveEventSlot& a, const ActiveEventSlot& b) {
    return a.month != b.month ? a.month < b.month : a.day < b.day;
  });
}

namespace {

// The weekend move of a fixed date, as a shift in days; 0 for none.
int WeekendShift(int weekday, int move, int exclusion) {
  // Indexed by move: 1 goes to Friday, 2 to Monday, 3 to Tuesday, 4 to the nearer of Friday and
  // Monday, 5 to Wednesday. Exclusion 1 leaves Saturdays alone, and 2 leaves Sundays alone.
  static constexpr int kSaturday[6] = {0, -1, 2, 3, -1, 4};
  static constexpr int kSunday[6] = {0, -2, 1, 2, 1, 3};
  if (move < 1 || move > 5) return 0;
  if (weekday == 5 && exclusion != 1) return kSaturday[move];
  if (weekday == 6 && exclusion != 2) return kSunday[move];
  return 0;
}

class Evaluator {
 public:
  // Keeps references to the table and the result, so both must outlive the evaluator.
  Evaluator(const YearRuleDates& year, ActiveEventsResult& out)
      : year_(year), y_(year.year), w1_(WeekdayOfJanuaryFirst(y_, kGregorian)),
        leap_(IsLeapYearInCalendar(y_, kGregorian)), out_(out) {}

  void Add(const EventRecord& r) {
    if (r.Active != "True") {
      ++out_.InactiveEventCount;
      return;
    }
    if (out_.ActiveEventCount >= kMaxActiveEvents) {
      out_.beyondCapacity.push_back(r.Name);
      return;
    }
    // The slot is claimed before the date is known, so every path from here must fill it.
    ActiveEventSlot& slot = out_.eventSlots[static_cast<std::size_t>(++out_.ActiveEventCount)];
    int category = 0;
    if (!ParseNumber(r.Category, category)) category = -1;
    if (r.Computed == "True") {
      Rule(r, slot, category);
    } else if (r.Computed == "False") {
      Dated(r, slot, category);
    } else {
      NoDate(r, slot, category, "its computed flag is neither True nor False");
    }
  }

 private:
  void Rule(const EventRecord& r, ActiveEventSlot& slot, int category) {
    int code = 0;
    const std::optional<RuleDate>* rule = nullptr;
    if (ParseNumber(r.Day, code)) rule = &year_.Code(code);
    if (rule == nullptr || !rule->has_value()) {
      NoDate(r, slot, category, "its rule code \"" + r.Day + "\" is not one of 33 to 93");
      return;
    }
    const RuleDate& d = **rule;
    // A name from the table, such as one carrying a season's time, replaces the record's own.
    const std::string& name = d.name.empty() ? r.Name : d.name;
    if (d.date.day == NotThisYearDay) {
      slot = NotThisYearSlot(name, std::to_string(y_ + 1), category);
      AddLine(name + ": >> N/A, " + std::to_string(y_ + 1), category);
      return;
    }
    Occurs(name, d.date, slot, category);
  }

  void Dated(const EventRecord& r, ActiveEventSlot& slot, int category) {
    int weekday = 0, month = 0, day = 0;
    if (!ParseNumber(r.Weekday, weekday) || weekday < 0 || weekday > 7) {
      NoDate(r, slot, category, "its weekday \"" + r.Weekday + "\" is not 0 to 7");
      return;
    }
    const bool oneOffElsewhere = r.OneOff == "True" && r.OneOffYear != std::to_string(y_);
    if (oneOffElsewhere) {
      // Unlike a rule that misses the year, this fills the slot but adds no text line.
      slot = NotThisYearSlot(r.Name, r.OneOffYear, category);
      return;
    }
    if (!ParseNumber(r.Month, month) || month < 0 || month > 11) {
      NoDate(r, slot, category, "its month \"" + r.Month + "\" is not 0 to 11");
      return;
    }
    ++month;
    if (!ParseNumber(r.Day, day)) {
      NoDate(r, slot, category, "its day \"" + r.Day + "\" is not a number");
      return;
    }
    // Weekday 7 means a fixed day of the month. Below that, the day field counts occurrences: 1 to
    // 4 from the start, 0 or 5 for the last.
    if (weekday < 7) {
      if (day < 0 || day > 5) {
        NoDate(r, slot, category, "its occurrence \"" + r.Day + "\" is not 0 to 5");
        return;
      }
      const NthWeekdays n = NthWeekdayDates(w1_, weekday, month, y_);
      const int d = day == 0 || day == 5 ? n.day[4] : n.day[static_cast<std::size_t>(day - 1)];
      Occurs(r.Name, DateAndWeekday{weekday, d, month}, slot, category);
      return;
    }
    if (day < 1 || day > DaysInMonth(y_, month)) {
      // 29 February in a common year (or a day the month never has): the
      // event does not fall in this year.
      slot = NotThisYearSlot(r.Name, std::to_string(y_ + 1), category);
      return;
    }
    int dayOfYear = DayNumberOfYear(day, month, y_, kGregorian);
    int move = 0, exclusion = 0;
    if (!ParseNumber(r.WeekendMove, move)) move = 0;
    if (!ParseNumber(r.WeekendExclusion, exclusion)) exclusion = 0;
    // 4 July 2026 is day 185, a Saturday; move 1 gives 184, Friday 3 July. A 1 January on a
    // Saturday would become day 0, so it stays put.
    const int shifted = dayOfYear + WeekendShift(WeekdayOfDayOfYear(w1_, dayOfYear), move, exclusion);
    // A date is never moved into another year.
    if (shifted >= 1 && shifted <= (leap_ ? 366 : 365)) dayOfYear = shifted;
    const DayMonth dm = MonthDayFromDayOfYear(leap_, dayOfYear);
    Occurs(r.Name, DateAndWeekday{WeekdayOfDayOfYear(w1_, dayOfYear), dm.day, dm.month}, slot, category);
  }

  void Occurs(const std::string& name, const DateAndWeekday& d, ActiveEventSlot& slot, int category) {
    slot = ActiveEventSlot{name, ShortDayText(d.weekday), TwoDigitText(d.day), ShortMonthText(d.month),
                           d.day, d.month, category};
    AddLine(name + ": " + slot.weekdayText + " " + slot.dayText + " " + slot.monthText + ", " + std::to_string(y_),
            category);
  }

  void NoDate(const EventRecord& r, ActiveEventSlot& slot, int category, const std::string& why) {
    slot = NotThisYearSlot(r.Name, "", category);
    out_.problems.push_back("\"" + r.Name + "\" has no date: " + why + ".");
  }

  void AddLine(std::string text, int category) {
    // An unreadable or out-of-range category drops only the line; the slot remains.
    if (category >= 0 && category < kEventCategories) out_.lines.push_back({std::move(text), category});
  }

  const YearRuleDates& year_;
  int y_, w1_;
  bool leap_;
  ActiveEventsResult& out_;
};

}  // namespace

ActiveEventsResult EvaluateActiveEvents(const std::vector<EventRecord>& records, const YearRuleDates& year) {
  ActiveEventsResult out;
  Evaluator evaluator(year, out);
  for (const EventRecord& r : records) evaluator.Add(r);
  return out;
}

}  // namespace orbisal
