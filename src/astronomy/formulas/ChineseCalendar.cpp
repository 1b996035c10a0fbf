#include "astronomy/formulas/ChineseCalendar.h"

#include <cmath>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Lunation.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/formulas/SolarTerms.h"

namespace orbisal {

namespace {

constexpr long double kMeanLunationDays = 29.530589L;
constexpr double kZoneFrom1929 = 1.0 / 3.0;                  // UTC+8
constexpr double kBeijingMeanTime = 0.32337962962962963;     // 7 h 45 min 40 s
// More months than lie between two solstices: bounds the month walks.
constexpr int kMaxMonthsBack = 16;

double ZoneOffset(double dateTime) {
  return DateTimeToCalendarDate(dateTime).year >= 1929 ? kZoneFrom1929 : kBeijingMeanTime;
}

// The civil day of an instant. The instants are linear counts, so the day is
// the floor (for dates before 1900 truncation would name the next day).
double Day(double dateTime) { return std::floor(dateTime); }

int RoundLunations(long double days) {
  return static_cast<int>(std::nearbyint(days / kMeanLunationDays));
}

double December15(int year) { return AstronomicalDateToDateTime(year, 12, 15); }

}  // namespace

double ChineseTime(double dateTime) { return dateTime + ZoneOffset(dateTime); }
double ChineseTimeToUniversal(double dateTime) { return dateTime - ZoneOffset(dateTime); }

double PreviousNewMoonDay(double c) {
  return Day(ChineseTime(PreviousMoonPhase(kNewMoon, ChineseTimeToUniversal(c))));
}
double NextNewMoonDay(double c) {
  return Day(ChineseTime(NextMoonPhase(kNewMoon, ChineseTimeToUniversal(c))));
}
double NextMajorTermDay(double c) {
  return Day(ChineseTime(NextMajorTerm(ChineseTimeToUniversal(c))));
}
double PreviousMajorTermDay(double c) {
  return Day(ChineseTime(PreviousMajorTerm(ChineseTimeToUniversal(c))));
}

bool MonthHasNoMajorTerm(double m) {
  return PreviousMajorTermDay(m) == PreviousMajorTermDay(NextNewMoonDay(m + 2));
}

bool LeapMonthBetween(double a, double b) {
  // The months from a back to the first one starting at or before b.
  double m = a;
  for (int step = 0; step < kMaxMonthsBack; ++step) {
    if (MonthHasNoMajorTerm(m)) return true;
    if (m <= b) break;
    m = PreviousNewMoonDay(m - 1);
  }
  return false;
}

double ChineseNewYear(int year) {
  const double s1 = NextMajorTermDay(December15(year - 1));
  const double s2 = NextMajorTermDay(December15(year));
  const double m12 = NextNewMoonDay(s1 + 1);
  const double m1 = NextNewMoonDay(m12 + 4);
  const int months = RoundLunations(PreviousNewMoonDay(s2 + 1) - m12);
  if (months == 12 && (MonthHasNoMajorTerm(m12) || MonthHasNoMajorTerm(m1)))
    return NextNewMoonDay(m1 + 1);
  return m1;
}

TChineseDate DateToChineseDate(double dateTime) {
  TChineseDate r;
  const int y = DateTimeToCalendarDate(dateTime).year;
  const double c = Day(dateTime);
  const double s0 = NextMajorTermDay(December15(y - 1));
  const double s1 = NextMajorTermDay(December15(y));
  double A, B;  // first days of the 12th month and of the next 11th month
  if (s0 <= c && c < s1) {
    A = NextNewMoonDay(s0 + 1);
    B = PreviousNewMoonDay(s1 + 1);
  } else {
    const double s2 = NextMajorTermDay(December15(y + 1));
    A = NextNewMoonDay(s1 + 1);
    B = PreviousNewMoonDay(s2 + 1);
  }
  const double start = PreviousNewMoonDay(c + 1);
  r.LeapYear = RoundLunations(B - A) == 12;
  int month = RoundLunations(start - A);
  r.LeapMonth = r.LeapYear && MonthHasNoMajorTerm(start) &&
                !LeapMonthBetween(PreviousNewMoonDay(start), A);
  if (r.LeapYear && (r.LeapMonth || LeapMonthBetween(start, A))) month -= 1;
  r.Month = AdjustedMod(month, 12);
  r.Day = static_cast<std::int32_t>(std::nearbyint(c - start + 1));

  r.Year = y + 2636;
  if (r.Month < 11 || c > AstronomicalDateToDateTime(y, 7, 1)) r.Year += 1;
  r.Cycle = (r.Year - 1) / 60 + 1;
  r.YearInCycle = AdjustedMod(r.Year, 60);
  r.YearBranch = static_cast<std::uint8_t>((r.YearInCycle - 1) % 12);
  r.YearStem = static_cast<std::uint8_t>((r.YearInCycle - 1) % 10);

  const int g = AdjustedMod(static_cast<int>(std::nearbyint(c - Epoch2000 - 6)), 60);
  r.DayBranch = static_cast<std::uint8_t>(g % 12);
  r.DayStem = static_cast<std::uint8_t>(g % 10);

  // The month pillar by the traditional rule: the first month is a yin
  // (branch 2) month, and its stem follows from the year stem (jia and ji
  // years begin with bing-yin, yi and geng years with wu-yin, ...). A leap
  // month shares the pillar of the month it repeats.
  r.MonthBranch = static_cast<std::uint8_t>((r.Month + 1) % 12);
  r.MonthStem = static_cast<std::uint8_t>((2 * (r.YearStem % 5) + 2 + r.Month - 1) % 10);
  return r;
}

}  // namespace orbisal
