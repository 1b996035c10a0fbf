#include "astronomy/formulas/SolarTerms.h"

#include <array>
#include <cmath>
#include <mutex>

#include "astronomy/SolarTermTable.h"
#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/formulas/DeltaT.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"

namespace orbisal {

namespace {

// The walk over the major terms finds its term within a year of months.
constexpr int kMaxMonthSteps = 14;

// Month of each season quarter's event: December, March, June, September.
constexpr int kQuarterMonth[4] = {12, 3, 6, 9};
constexpr int kQuarterTerm[4] = {18, 0, 6, 12};

// Calendar date and clock time of a linear instant (days from 30 December
// 1899, continuous through 0, as the astronomy routines count), to the
// millisecond.
void DecodeInstant(double x, CivilDate& date, ClockTime& time) {
  double day = std::floor(x);
  long long ms = std::llround((x - day) * kMillisecondsPerDay);
  if (ms >= static_cast<long long>(kMillisecondsPerDay)) {
    day += 1;
    ms = 0;
  }
  date = CivilFromDayNumber(static_cast<int>(day));
  time = {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

double DayOfYearTime(const CivilDate& date, const ClockTime& time) {
  return DayNumberOfYear(date.day, date.month, date.year, CalendarMode{}) +
         (time.hour + time.minute / 60.0 + time.second / 3600.0) / 24.0;
}

}  // namespace

namespace {

// Outside the table the terms are searched with the full theory of the Sun,
// and the Chinese calendar asks for the same few dozen terms of a year again
// and again (each date looks up the solstices, the terms of its months and
// of its neighbours). The results are kept: a term is a pure function of its
// year and number, so a kept value is the computed one, bit for bit.
struct KeptTerm {
  int year = 0, term = -1;
  double date = 0.0;
};
constexpr std::size_t kKeptTerms = 512;  // about twenty years of terms

}  // namespace

TermTableYears TabulatedSolarTermYears() { return {solarterms::kFirstYear, solarterms::kLastYear}; }

double SolarTermDate(int year, int term) {
  // The build ran the same search over the calendar's years.
  if (year >= solarterms::kFirstYear && year <= solarterms::kLastYear && term >= 0 && term < 24)
    return solarterms::kDates[year - solarterms::kFirstYear][term];
  static std::mutex guard;
  static std::array<KeptTerm, kKeptTerms> kept;
  const auto slot = static_cast<std::size_t>(((static_cast<long long>(year) * 24 + term) % 
                                              static_cast<long long>(kKeptTerms) + kKeptTerms) % kKeptTerms);
  {
    const std::lock_guard<std::mutex> lock(guard);
    const KeptTerm& k = kept[slot];
    if (k.year == year && k.term == term) return k.date;
  }
  const double date = SearchSolarTermDate(year, term);
  const std::lock_guard<std::mutex> lock(guard);
  kept[slot] = {year, term, date};
  return date;
}

double SeasonStartByTerm(int year, int quarter) {
  if (quarter < 0 || quarter > 3) return 0.0;
  return SolarTermDate(year, kQuarterTerm[quarter]);
}

int MajorTermOfMonth(int month) { return ((month - 2) * 2 + 22) % 24; }

namespace {
// Walks the major terms month by month (direction +1 forward, -1 backward)
// from the month of the date until one lies at or after it (forward) or
// before it (backward).
double WalkMajorTerms(double dateTime, int direction) {
  const CivilDate d = DateTimeToCalendarDate(dateTime);
  int y = d.year, m = d.month;
  double r = dateTime;
  for (int step = 0; step < kMaxMonthSteps; ++step) {
    r = SolarTermDate(y, MajorTermOfMonth(m));
    m += direction;
    if (m > 12) m = 1, ++y;
    if (m < 1) m = 12, --y;
    if (direction > 0 ? r >= dateTime : r < dateTime) break;
  }
  return r;
}
}  // namespace

double NextMajorTerm(double dateTime) { return WalkMajorTerms(dateTime, +1); }
double PreviousMajorTerm(double dateTime) { return WalkMajorTerms(dateTime, -1); }

LocalSeasonStart EquinoxDateTime(int year, int quarter, double zoneHours) {
  LocalSeasonStart r;
  r.quarter = quarter;
  if (quarter < 0 || quarter > 3) return r;
  // Delta T of the event's own month.
  const double deltaT = DeltaTSeconds(year, kQuarterMonth[quarter]);
  double x = SeasonStartByTerm(year, quarter) + zoneHours / 24.0 - deltaT / kSecondsPerDay;
  // Round to the minute, milliseconds ignored: 30 seconds or more round up.
  CivilDate date;
  ClockTime time;
  DecodeInstant(x, date, time);
  const int seconds = time.second;
  if (seconds >= 30)
    x += (60 - seconds) / kMinutesPerDay / 60.0;
  else
    x -= seconds / kMinutesPerDay / 60.0;
  DecodeInstant(x, date, time);
  r.year = date.year;
  r.month = date.month;
  r.day = date.day;
  r.hour = time.hour;
  r.minute = time.minute;
  r.second = time.second;
  r.dayOfYearTime = DayOfYearTime(date, time);
  return r;
}

LocalSeasonStart NextSeasonStart(int day, int month, int year, int hour, int minute, int second,
                                 double zoneHours) {
  const double g = DayOfYearTime({year, month, day}, {hour, minute, second, 0});
  for (int quarter : {1, 2, 3, 0}) {
    LocalSeasonStart r = EquinoxDateTime(year, quarter, zoneHours);
    if (r.dayOfYearTime > g) return r;
  }
  return EquinoxDateTime(year + 1, 1, zoneHours);
}

}  // namespace orbisal
