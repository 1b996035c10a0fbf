#include "astronomy/calendar/JulianEaster.h"

#include "astronomy/calendar/JulianDay.h"

namespace orbisal {

DayMonth JulianEaster(int year) {
  const int a = year % 4, b = year % 7, c = year % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int n = d + e + 114;
  return {n % 31 + 1, n / 31};
}

DayMonth JulianEasterInGregorian(int year) {
  const DayMonth julian = JulianEaster(year);
  const CivilDate gregorian = JulianDayToGregorianDate(JulianDateToJulianDay(year, julian.month, julian.day));
  return {gregorian.day, gregorian.month};
}

}  // namespace orbisal
