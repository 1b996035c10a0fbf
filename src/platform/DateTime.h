#pragma once

// The program's date-time value and its calendar arithmetic.
//
// A date-time is a day count from 30 December 1899 (day 0) with the time of
// day as the fraction: 1.0 is 31/12/1899 00:00, 36526.25 is 01/01/2000 06:00.
// Before day 0 the whole part still names the day and the fraction's
// magnitude is the time of day: -1.25 is 29/12/1899 06:00 (not 18:00).
// Dates are proleptic Gregorian, years 1 to 9999; times are civil time (see
// CivilZone below) unless a name says UTC (the value carries no zone). A
// date-time is resolved to whole milliseconds when it is decoded, so
// encode/decode round trips are exact.
//
// Encoding checks its arguments: the Try forms return false, the plain forms
// throw EConvertError with a message that names the bad value.

#include "platform/ConvertError.h"

#include <memory>

namespace orbisal {

// Days from 30 December 1899, time of day as the fraction (see above).
using DateTime = double;

// A date of a calendar: a date-time's (proleptic Gregorian) or a Julian
// day's in the Julian or the Gregorian calendar.
struct CivilDate {
  int year = 0;   // 1 to 9999 for a date-time; a Julian day's reaches year 0 and before
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's length
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct ClockTime {
  int hour = 0;         // 0 to 23
  int minute = 0;       // 0 to 59
  int second = 0;       // 0 to 59
  int millisecond = 0;  // 0 to 999
  friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kMinutesPerDay = 1440.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kMillisecondsPerDay = 86400000.0;

// Day counts of the first and last representable days (1/1/1 and 31/12/9999).
inline constexpr int kMinDateDay = -693593;
inline constexpr int kMaxDateDay = 2958465;

// Gregorian leap year: divisible by 4, except centuries not divisible by 400.
constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Length of `month` (1 to 12) in `year`; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(int year, int month) {
  constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

// True when year/month/day is a date of years 1 to 9999.
constexpr bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

// True when hour:minute:second.millisecond is a time of day (0:00 to 23:59:59.999).
constexpr bool IsValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

// Day count (days from 30/12/1899) of a valid Gregorian date; no checks.
// Hinnant's days_from_civil, shifted to the 1899 epoch.
constexpr int DayNumber(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;                                          // [0, 399]
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                  // [0, 146096]
  return era * 146097 + doe - 693899;  // 693899 = days from 1/3/0 to 30/12/1899
}

// The date of a day count (inverse of DayNumber); no range checks.
CivilDate CivilFromDayNumber(int dayNumber);

// Date at midnight; false (and `result` untouched) for an invalid date.
bool TryEncodeDate(int year, int month, int day, DateTime& result);
DateTime EncodeDate(int year, int month, int day);  // throws EConvertError

// Fraction of a day, in [0, 1); false for an invalid time.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& result);
DateTime EncodeTime(int hour, int minute, int second = 0, int millisecond = 0);  // throws

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, DateTime& result);
DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second = 0,
                        int millisecond = 0);  // throws EConvertError

// Joins a date (whole day count) and a time of day (fraction in [0, 1)),
// following the rule for days before 30/12/1899.
DateTime ComposeDateTime(DateTime date, DateTime time);

// The day count of `value` (its whole part, after rounding to the millisecond).
int DayNumberOf(DateTime value);
// Midnight of the value's day, and the value's time of day in [0, 1).
DateTime DateOf(DateTime value);
DateTime TimeOf(DateTime value);

// Decoding throws EConvertError for a value outside years 1 to 9999 or not a number.
CivilDate DecodeDate(DateTime value);
ClockTime DecodeTime(DateTime value);
void DecodeDateTime(DateTime value, CivilDate& date, ClockTime& time);

// Day of the week as the platform numbers it: 1 = Sunday ... 7 = Saturday.
int DayOfWeek(DateTime value);
// Day of the week on the system's own scale: 0 = Monday ... 6 = Sunday.
int WeekdayFromMonday(DateTime value);

// The same day and time `months` later (earlier when negative); the day is
// cut to the target month's length (31/1 + 1 month = 28/2 or 29/2).
// Throws EConvertError when the result leaves years 1 to 9999.
DateTime IncMonth(DateTime value, int months = 1);

// The zone of the program's civil time. The system clock keeps UTC; what
// Now() shows is that instant in the civil zone: the system's own zone until
// the program sets another (the almanac sets its home location's, so that
// every clock it shows tells the home's time whatever the system's zone).
class CivilZone {
 public:
  virtual ~CivilZone() = default;
  // Civil time less UTC at the UTC instant `utc`, in days.
  virtual double OffsetAt(DateTime utc) const = 0;
};

// Makes `zone` the civil zone; an empty pointer gives back the system's own.
void SetCivilZone(std::shared_ptr<const CivilZone> zone);
// The civil time of a UTC instant, and the UTC instant a civil time names
// (in the hour a change of summer time repeats, one of its two instants).
DateTime CivilFromUtc(DateTime utc);
DateTime UtcFromCivil(DateTime civil);

// Makes `zone` the civil zone until this object is destroyed, then the
// previous one again.
class ScopedCivilZone {
 public:
  explicit ScopedCivilZone(std::shared_ptr<const CivilZone> zone);
  ~ScopedCivilZone();
  ScopedCivilZone(const ScopedCivilZone&) = delete;
  ScopedCivilZone& operator=(const ScopedCivilZone&) = delete;

 private:
  std::shared_ptr<const CivilZone> previous_;
};

// Source of the current date and time. The process has one current clock
// (the system's, unless a test installs another with ScopedClock).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;  // civil date and time
  // The same instant in UTC.
  virtual DateTime UtcNow() const { return UtcFromCivil(Now()); }
};

// The PC's clock, to the millisecond: its UTC seen in the civil zone.
const Clock& SystemClock();

// A clock that always shows the same moment; for tests.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime now) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};

// A clock stopped at one UTC instant, shown in the civil zone in force when
// it is read; for tests.
class FixedUtcClock : public Clock {
 public:
  explicit FixedUtcClock(DateTime utc) : utc_(utc) {}
  DateTime Now() const override { return CivilFromUtc(utc_); }
  DateTime UtcNow() const override { return utc_; }
  void Set(DateTime utc) { utc_ = utc; }

 private:
  DateTime utc_;
};

// The clock Now(), UtcNow(), Date() and Time() read.
const Clock& CurrentClock();

// Makes `clock` the current clock until this object is destroyed, then the
// previous one again. `clock` must outlive it.
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* previous_;
};

DateTime Now();     // civil date and time of day
DateTime UtcNow();  // the same instant in UTC
DateTime Date();  // today at midnight
DateTime Time();  // time of day, fraction in [0, 1)

}  // namespace orbisal
