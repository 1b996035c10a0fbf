#include "astronomy/formulas/ComputedEventCodes.h"

#include "astronomy/calendar/ComputedHolidays.h"
#include "astronomy/formulas/JewishCalendar.h"
#include "astronomy/calendar/JulianDay.h"

namespace orbisal {
namespace {

// Index into the Easter-relative table of each Easter-based code; 0 where the
// code is not Easter-based. Codes 33 and 54 share a date.
int EasterIndexOfCode(int code) {
  switch (code) {
    case 33: case 54: return 1;
    case 34: return 2;
    case 35: return 3;
    case 36: return 4;
    case 37: return 12;
    case 38: return 5;
    case 39: return 14;
    case 40: return 6;
    case 41: return 7;
    case 42: return 8;
    case 43: return 9;
    case 44: return 13;
    case 45: return 10;
    case 46: return 11;
    case 58: return 15;
    case 59: return 16;
    case 60: return 17;
    case 61: return 18;
    case 62: return 19;
    default: return 0;
  }
}

std::array<DateAndWeekday, 20> EasterTable(int year, int jan1Weekday, CalendarMode mode) {
  const DayMonth easter = GregorianEaster(year);
  return EasterRelativeDates(DayNumberOfYear(easter.day, easter.month, year, mode), year, jan1Weekday, mode);
}

DateAndWeekday NotThisYear(int weekday) { return {weekday, NotThisYearDay, 12}; }

std::optional<DateAndWeekday> Passover(int year, int jan1Weekday, CalendarMode mode) {
  double passover = 0;
  try {
    passover = GaussPassoverDay(year);
  } catch (const E_OutOfAlgorithmRange&) {
    // Before 359 the formula has no answer; the event then has no date this
    // year rather than stopping the year's events.
    return NotThisYear(0);
  }
  const CivilDate date = DateTimeToCalendarDate(passover);
  return DateAndWeekday{(WeekdayOfFirstOfMonth(date.month, year, jan1Weekday, mode) + date.day - 1) % 7, date.day,
                        date.month};
}

}  // namespace

std::optional<DateAndWeekday> ComputedEventDate(int code, int year, CalendarMode mode) {
  const int w1 = WeekdayOfJanuaryFirst(year, mode);
  if (const int index = EasterIndexOfCode(code); index != 0) {
    return EasterTable(year, w1, mode)[static_cast<std::size_t>(index)];
  }
  const bool evenYear = year % 2 == 0;
  switch (code) {
    case 51: return AdventSunday(w1, year, mode);
    case 53: return Passover(year, w1, mode);
    case 55: return AdventSundayMinus11(w1, year, mode);
    case 56: return AdventSundayMinus14(w1, year, mode);
    case 57: return AdventSundayMinus7(w1, year, mode);
    case 63: return DateAndWeekday{3, FirstThursdayFromApril19(w1, year, mode), 4};
    case 64: {
      const DayMonth d = FirstFridayFromOctober30(w1, year, mode);
      return DateAndWeekday{4, d.day, d.month};
    }
    case 65: return April27ExceptSunday(w1, year, mode);
    case 66: {
      // When the last Sunday of May is Whit Sunday it gives way to the Sunday
      // after, 1 to 7 June.
      const int day = LastSundayOfMay(w1, year, mode);
      if (day == EasterTable(year, w1, mode)[9].day) return DateAndWeekday{6, day + 7 - 31, 6};
      return DateAndWeekday{6, day, 5};
    }
    case 67: return DateAndWeekday{4, DayAfterThanksgiving(w1, year, mode), 11};
    case 68: return evenYear ? DateAndWeekday{1, UsElectionDay(w1, year, mode), 11} : NotThisYear(1);
    case 69: return DateAndWeekday{4, FridayBeforeThirdMondayOfJanuary(w1, year, mode), 1};
    case 70: return DateAndWeekday{0, MondayBeforeMay25(w1, year, mode), 5};
    case 71: return DateAndWeekday{0, MondayClosestToJuly12(w1, year, mode), 7};
    case 72: return DateAndWeekday{0, MondayClosestToJune24(w1, year, mode), 6};
    case 73: return evenYear ? DateAndWeekday{3, ThursdayAfterElectionDay(w1, year, mode), 11} : NotThisYear(3);
    case 74: return March31ExceptSunday(w1, year, mode);
    case 75: {
      const DayMonth d = MondayAfterThanksgiving(w1, year, mode);
      return DateAndWeekday{0, d.day, d.month};
    }
    case 76: return DateAndWeekday{2, SecondWednesdayOfAugust(w1, year, mode), 8};
    default: return std::nullopt;
  }
}

}  // namespace orbisal
