#include "events/EventDayInfo.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

constexpr CalendarMode kGregorian{};

bool Dated(const ActiveEventSlot& s) { return !s.Placeholder() && s.day >= 1 && s.day <= 31 && !s.name.empty(); }

std::string EventText(const ActiveEventSlot& s, int year) {
  return s.name + ": " + s.weekdayText + ", " + s.dayText + " " + s.monthText + ", " + std::to_string(year);
}

std::string Countdown(int days, const std::string& name, const std::string& weekday, const std::string& dayShown,
                      const std::string& month, int year) {
  return "Next event in " + std::to_string(days) + (days == 1 ? " day >> " : " days >> ") + name + ": " + weekday +
         ", " + dayShown + " " + month + ", " + std::to_string(year);
}

std::string CountdownTo(const ActiveEventSlot& s, int eventYear, int fromDayOfYear, int fromYear) {
  int days = DayNumberOfYear(s.day, s.month, eventYear, kGregorian) - fromDayOfYear;
  if (eventYear > fromYear) days += IsLeapYearInCalendar(fromYear, kGregorian) ? 366 : 365;
  return Countdown(days, s.name, s.weekdayText, std::to_string(s.day), s.monthText, eventYear);
}

// The first dated slot of a table, or -1.
int FirstDated(const MonthEventLines& eventSlots, int from) {
  for (int k = from; k <= kMaxActiveEvents; ++k)
    if (Dated(eventSlots[static_cast<std::size_t>(k)])) return k;
  return -1;
}

// The first event dated on or after the day; -1 when none is left this year.
int FindNextEvent(const MonthEventLines& eventSlots, int month, int day) {
  for (int k = 1; k <= kMaxActiveEvents; ++k) {
    const ActiveEventSlot& s = eventSlots[static_cast<std::size_t>(k)];
    if (Dated(s) && (s.month > month || (s.month == month && s.day >= day))) return k;
  }
  return -1;
}

}  // namespace

std::string SaintOfDay(int year, int month, int day) {
  int d = DayNumberOfYear(day, month, year, kGregorian);
  if (IsLeapYear(year) && d > 59) --d;
  if (d < 1 || d > 365) return "N/A";
  return SaintsTable()[static_cast<std::size_t>(d - 1)];
}

EventDayTexts EventDayInfo(const MonthEventLines& eventSlots, int year, int month, int day, bool showSaints,
                           const MonthEventLines* nextYear) {
  EventDayTexts out;
  const std::string saint = SaintOfDay(year, month, day);
  out.saint = "Saint: " + saint;
  const int today = DayNumberOfYear(day, month, year, kGregorian);
  const bool lastDay = today == (IsLeapYearInCalendar(year, kGregorian) ? 366 : 365);

  const int found = FindNextEvent(eventSlots, month, day);
  const bool isToday = found > 0 && eventSlots[static_cast<std::size_t>(found)].month == month &&
                       eventSlots[static_cast<std::size_t>(found)].day == day;
  const std::string saintTail = showSaints ? "; Saint: " + saint : "";
  out.eventText = isToday ? "Event - " + EventText(eventSlots[static_cast<std::size_t>(found)], year) + saintTail
                          : (showSaints ? "Event - N/A; Saint: " + saint : "Event - N/A");

  if (isToday && lastDay) {
    // The year's last day: the countdown names the next day, New Year's Day.
    const int weekday = DayOfWeek(EncodeDate(year + 1, 1, 1)) - 1;  // 0 = Sunday
    out.countdown = Countdown(1, "New Year's Day",
                              CurrentFormatSettings().names.shortDayNames[static_cast<std::size_t>(weekday)], "1",
                              "Jan", year + 1);
    return out;
  }
  const int next = found < 0 ? -1 : FirstDated(eventSlots, isToday ? found + 1 : found);
  if (next > 0) {
    out.countdown = CountdownTo(eventSlots[static_cast<std::size_t>(next)], year, today, year);
  } else if (const int first = nextYear ? FirstDated(*nextYear, 1) : -1; first > 0) {
    out.countdown = CountdownTo((*nextYear)[static_cast<std::size_t>(first)], year + 1, today, year);
  } else {
    out.countdown = "Next event: N/A";
  }
  return out;
}

}  // namespace orbisal
