#include "astronomy/formulas/JewishCalendar.h"

#include <cmath>
#include <cstdint>

#include "astronomy/calendar/JulianDay.h"

namespace orbisal {
namespace {

// 1 Tishri follows 15 Nisan of the same Christian year by this many days.
constexpr int kPassoverToNewYear = 163;

// Rows: months 1..13; columns: year types 0..5.
constexpr int kMonthLengths[13][6] = {
    {30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 29, 29},
    {30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30}, {29, 29, 30, 29, 29, 30},
    {29, 30, 30, 29, 30, 30}, {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30}, {29, 29, 29, 30, 30, 30},
    {0, 0, 0, 29, 29, 29},
};

}  // namespace

int JewishMonthLength(int month, int yearType) {
  if (month < 1 || month > 13 || yearType < 0 || yearType > 5) return 0;
  return kMonthLengths[month - 1][yearType];
}

namespace {

// Gauss's formula for any year from 359 on. The year 10000 is reached too:
// the Jewish year that holds 31 December 9999 ends with its Passover.
double PassoverDay(int year) {
  if (year < kJewishCalendarFirstYear) throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  const std::int64_t y = year;
  // The Gregorian calendar's dropped leap days since the Julian calendar.
  const std::int64_t s = y < 1583 ? 0 : (3 * (y / 100) - 5) / 4;
  const std::int64_t a = (12 * y + 12) % 19;  // place in the 19-year cycle
  const std::int64_t b = y % 4;
  // Mean new moon of Tishri as days after 22 March, with its fraction.
  const long double q = -1.904412361576L + 1.554241796621L * static_cast<long double>(a) +
                        0.25L * static_cast<long double>(b) - 0.003177794022L * static_cast<long double>(y) +
                        static_cast<long double>(s);
  // Rounded down, not toward zero: in early Julian years q is negative, and
  // its integer part toward zero would give the wrong day and weekday.
  const auto m = static_cast<std::int64_t>(std::floor(q));
  const long double r = q - static_cast<long double>(m);
  const std::int64_t c = (m + 3 * y + 5 * b + 2 - s) % 7;  // weekday of the molad
  std::int64_t d = m + 22;
  // The postponements of the new year (no 1 Tishri on Sunday, Wednesday or
  // Friday, and the two molad limits).
  if (c == 2 || c == 4 || c == 6) {
    d = m + 23;
  } else if (c == 1 && a > 6 && r >= 0.63287037L) {
    d = m + 24;
  } else if (c == 0 && a > 11 && r >= 0.897723765L) {
    d = m + 23;
  }
  // d is a day of March, April d - 31 past the 31st. Counted on from 1 March,
  // so that the years from 3430 on, whose Passover can fall in May as the
  // calendar drifts, get their date too.
  // 400 Gregorian years are 146097 days, which carries 1 March past 9999.
  const double march1 = year > kJewishCalendarLastYear ? AstronomicalDateToDateTime(year - 400, 3, 1) + 146097.0
                                                       : AstronomicalDateToDateTime(year, 3, 1);
  return march1 + static_cast<double>(d - 1);
}

}  // namespace

double GaussPassoverDay(int year) {
  if (year > kJewishCalendarLastYear) throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  return PassoverDay(year);
}

int JewishYearType(int jewishYear) {
  if (jewishYear > kJewishCalendarLastYear + 3761) throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  const double length = PassoverDay(jewishYear - 3760) - PassoverDay(jewishYear - 3761);
  const long long days = std::llround(length);
  int type = 0;
  for (int i = 0; i < static_cast<int>(JewishYearLengths.size()); ++i) {
    if (JewishYearLengths[static_cast<std::size_t>(i)] == days) type = i;
  }
  return type;
}

JewishDate DateToJewishDate(double dateTime) {
  if (!(dateTime < kJewishCalendarEnd)) throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  const int year = DateTimeToCalendarDate(dateTime).year;
  JewishDate result;
  double newYear = PassoverDay(year) + kPassoverToNewYear;
  if (newYear > dateTime) {
    newYear = PassoverDay(year - 1) + kPassoverToNewYear;
    result.year = year + 3760;
  } else {
    result.year = year + 3761;
  }
  const int type = JewishYearType(result.year);
  result.month = 7;
  // Rounds half to even in the default rounding mode.
  result.day = static_cast<int>(std::nearbyint(dateTime - newYear + 1));
  while (JewishMonthLength(result.month, type) < result.day) {
    result.day -= JewishMonthLength(result.month, type);
    result.month = result.month % 13 + 1;
  }
  return result;
}

}  // namespace orbisal
