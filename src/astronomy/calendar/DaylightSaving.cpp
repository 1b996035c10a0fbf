/*
 * Turns the two sides of a daylight saving rule into days of the year and tests a moment against
 * them. DstSideDayOfYear gives the start and end days, which the caller passes on to ApplyDstHour
 * or DaylightInForce; both decide through InForce. Day numbers follow the process-wide reckoning,
 * so both sides and the tested date must be worked out under the same setting.
 */
#include "astronomy/calendar/DaylightSaving.h"

#include "astronomy/calendar/CalendarArithmetic.h"

namespace orbisal {

DstRuleDayList DstRuleDays(int weekday, int month, int year) {
  DstRuleDayList r;
  const int jan1 = WeekdayOfJanuaryFirst(year);
  const int length = DaysInMonthOfYear(month, year);
  const int firstWeekday = WeekdayOfFirstOfMonth(month, year, jan1);
  r.first = weekday - firstWeekday + 1;
  if (r.first <= 0) r.first += 7;
  r.second = r.first + 7;
  r.third = r.first + 14;
  r.fourth = r.first + 21;
  // The remainder is how far the month's last day lies past the wanted weekday. March 2024,
  // Sunday: (4 + 31 - 0) % 7 = 0, so the 31st.
  r.last = length - ((firstWeekday + length - ((weekday + 8) % 7)) % 7);
  r.firstDay = DayNumberOfYear(r.first, month, year);
  r.secondDay = r.firstDay + 7;
  r.thirdDay = r.firstDay + 14;
  r.fourthDay = r.firstDay + 21;
  r.lastDay = DayNumberOfYear(r.last, month, year);
  return r;
}

int DstSideDayOfYear(int occurrence, int weekday, int month, int year) {
  // InForce reads the 0 returned here as a missing side.
  if (month < 1 || month > 12 || weekday < 0 || weekday > 7 || occurrence < 0 || occurrence > 32) return 0;
  // Weekday 7 marks a fixed date, with occurrence as the day of the month.
  if (weekday == 7) return DayNumberOfYear(occurrence, month, year);
  const DstRuleDayList days = DstRuleDays(weekday, month, year);
  switch (occurrence) {
    case 0: return days.lastDay;
    case 1: return days.firstDay;
    case 2: return days.secondDay;
    case 3: return days.thirdDay;
    default: return days.fourthDay;
  }
}

namespace {

bool InForce(int startDay, int endDay, int rule, double startHour, double endHour, int d, double x) {
  if (startDay == 0 || endDay == 0 || rule != kDaylightByRule) return rule == kDaylightAlways;
  if (startDay < endDay) {
    // The start hour is included and the end hour excluded.
    return (d == startDay && x >= startHour) || (d > startDay && d < endDay) || (d == endDay && x < endHour);
  }
  // Southern period, spanning the turn of the year.
  if (d < endDay) return true;
  if (d == endDay) return x < endHour;
  if (d < startDay) return false;
  if (d == startDay) return x >= startHour;
  return true;
}

}  // namespace

void ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour,
                  int minute, int& day, int& month, int& year, bool& rolledOver) {
  rolledOver = false;
  const int d = DayNumberOfYear(day, month, year);
  // Taken before the hour is changed, so both limits are compared with the time as passed in.
  const double x = hour + minute / 60.0;
  if (InForce(startDay, endDay, rule, startHour, endHour, d, x)) ++hour;
  if (hour > 23) {
    rolledOver = true;
    hour = 0;
    if (++day > DaysInMonthOfYear(month, year)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

bool DaylightInForce(int startDay, int endDay, int rule, double startHour, double endHour, int year,
                     int month, int day, int hour, int minute) {
  return InForce(startDay, endDay, rule, startHour, endHour, DayNumberOfYear(day, month, year),
                 hour + minute / 60.0);
}

}  // namespace orbisal
