#include "astronomy/calendar/JulianDay.h"

#include <cmath>
#include <cstdint>

#include "platform/ConvertError.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

enum class Calendar { Julian, Gregorian };

int MonthLength(int year, int month, Calendar calendar) {
  if (calendar == Calendar::Julian && month == 2) return year % 4 == 0 ? 29 : 28;
  return DaysInMonth(year, month);
}

std::int64_t Trunc(long double x) { return static_cast<std::int64_t>(std::trunc(x)); }

// Meeus ch. 7: the year starts in March so that the leap day ends it.
long double DateToJulianDay(int year, int month, int day, Calendar calendar) {
  if (year < 1 || year > 9999) throw EConvertError("Invalid year");
  if (month < 1 || month > 12) throw EConvertError("Invalid month");
  // The leap day belongs to the date's own year, not to the shifted one.
  if (day < 1 || day > MonthLength(year, month, calendar)) throw EConvertError("Invalid day");
  std::int64_t y = year;
  std::int64_t m = month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  std::int64_t b = 0;
  if (calendar == Calendar::Gregorian) {
    const std::int64_t a = y / 100;
    b = 2 - a + a / 4;
  }
  const std::int64_t days = Trunc(365.25L * static_cast<long double>(y + 4716)) +
                            Trunc(30.6001L * static_cast<long double>(m + 1)) + day + b;
  return static_cast<long double>(days) - 1524.5L;
}

CivilDate JulianDayToDate(long double julianDay, Calendar calendar) {
  if (julianDay < 0.0L) throw EConvertError("Negative julian dates not supported");
  const std::int64_t z = Trunc(julianDay + 0.5L);
  std::int64_t b = z + 1524;
  if (calendar == Calendar::Gregorian) {
    // Whole Gregorian centuries since 1 March 400, rounded down: before that
    // date they are negative, and rounding toward zero would put the day
    // 1 March 300 on a 29 February that the Gregorian calendar does not have.
    const auto alpha = static_cast<std::int64_t>(std::floor((static_cast<long double>(z) - 1867216.25L) / 36524.25L));
    const std::int64_t quarter = alpha >= 0 ? alpha / 4 : -((3 - alpha) / 4);
    b = z + 1 + alpha - quarter + 1524;
  }
  const std::int64_t c = Trunc((static_cast<long double>(b) - 122.1L) / 365.25L);
  const std::int64_t d = Trunc(365.25L * static_cast<long double>(c));
  const std::int64_t e = Trunc(static_cast<long double>(b - d) / 30.6001L);
  CivilDate date;
  date.day = static_cast<int>(b - d - Trunc(30.6001L * static_cast<long double>(e)));
  if (e < 14) {
    date.month = static_cast<int>(e - 1);
    date.year = static_cast<int>(c - 4716);
  } else {
    date.month = static_cast<int>(e - 13);
    date.year = static_cast<int>(c - 4715);
  }
  return date;
}

}  // namespace

long double DateTimeToJulianDay(double dateTime) {
  return JulianDayOffset + static_cast<long double>(dateTime);
}

double JulianDayToDateTime(long double julianDay) {
  return static_cast<double>(julianDay - JulianDayOffset);
}

long double JulianDateToJulianDay(int year, int month, int day) {
  return DateToJulianDay(year, month, day, Calendar::Julian);
}

long double GregorianDateToJulianDay(int year, int month, int day) {
  return DateToJulianDay(year, month, day, Calendar::Gregorian);
}

long double CalendarDateToJulianDay(int year, int month, int day, long double change) {
  const long double julian = JulianDateToJulianDay(year, month, day);
  if (julian < change) return julian;
  const long double gregorian = GregorianDateToJulianDay(year, month, day);
  if (gregorian < change) throw EConvertError("Date invalid due to calendar change");
  return gregorian;
}

CivilDate JulianDayToJulianDate(long double julianDay) {
  return JulianDayToDate(julianDay, Calendar::Julian);
}

CivilDate JulianDayToGregorianDate(long double julianDay) {
  return JulianDayToDate(julianDay, Calendar::Gregorian);
}

CivilDate JulianDayToCalendarDate(long double julianDay, long double change) {
  if (julianDay < 0.0L) throw EConvertError("Negative julian dates not supported");
  return JulianDayToDate(julianDay, change > julianDay ? Calendar::Julian : Calendar::Gregorian);
}

double AstronomicalDateToDateTime(int year, int month, int day) {
  return JulianDayToDateTime(CalendarDateToJulianDay(year, month, day, ReformJulianDay));
}

CivilDate DateTimeToCalendarDate(double dateTime) {
  return JulianDayToCalendarDate(DateTimeToJulianDay(dateTime), ReformJulianDay);
}

double ReencodeDateTimeByCalendar(double dateTime, bool negativeTimeIsAbsolute) {
  const CivilDate shown = DateTimeToCalendarDate(dateTime);
  // The date-time value whose proleptic Gregorian date is the historical date.
  const double dayValue = JulianDayToDateTime(GregorianDateToJulianDay(shown.year, shown.month, shown.day));
  const double timeOfDay = dateTime - std::floor(dateTime);
  if (negativeTimeIsAbsolute && dayValue < 0.0) return dayValue - timeOfDay;
  return dayValue + timeOfDay;
}

bool DetectDateTimeCalendar() {
  // -1.9 is 28 December 1899 02:24 as a linear count, 29 December 21:36 when
  // the fraction is read as an absolute time of day.
  return DecodeTime(-1.9).hour > 12;
}

}  // namespace orbisal
