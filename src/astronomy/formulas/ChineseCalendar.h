#pragma once

// The Chinese lunisolar calendar from the solar terms and the new moons:
// months begin on the day of a new moon, the month holding the December
// solstice is the eleventh, and in a year of 13 months the first month
// without a major term is the leap month. Days are counted in the calendar's
// zone: UTC+8 from 1929, the mean time of the Beijing meridian before.
//
// A "Chinese day" is a whole date-time (days from 30 December 1899) of that
// zone's civil date.

#include <cstdint>

namespace orbisal {

struct TChineseDate {
  std::int32_t Cycle = 0;        // number of the 60-year cycle
  std::int32_t YearInCycle = 0;  // 1..60
  std::int32_t Year = 0;         // running year number, Gregorian year + 2636 or + 2637
  std::int32_t Month = 0;        // 1..12
  bool LeapMonth = false;        // the month is intercalary
  bool LeapYear = false;         // the year from solstice to solstice has 13 months
  std::int32_t Day = 0;          // 1..30
  // Branches 0..11 (zi, chou, yin, ...), stems 0..9 (jia, yi, bing, ...).
  std::uint8_t YearBranch = 0, YearStem = 0;
  std::uint8_t DayBranch = 0, DayStem = 0;
  std::uint8_t MonthBranch = 0, MonthStem = 0;
};

// An instant (TD taken as universal time) shifted into / out of the
// calendar's zone.
double ChineseTime(double dateTime);
double ChineseTimeToUniversal(double dateTime);

// The Chinese day of the last new moon at or before / the first new moon at
// or after the start of the Chinese day c.
double PreviousNewMoonDay(double c);
double NextNewMoonDay(double c);

// The Chinese day of the next / previous major term from the start of c.
double NextMajorTermDay(double c);
double PreviousMajorTermDay(double c);

// Whether no major term falls in the Chinese month starting on day m.
bool MonthHasNoMajorTerm(double m);

// Whether a month without a major term lies among the months from the one
// starting at a back to the first one starting at or before b.
bool LeapMonthBetween(double a, double b);

// The Chinese day of the New Year of the Gregorian year.
double ChineseNewYear(int year);

// The Chinese date of the day of dateTime (a civil date of the calendar's
// zone; the time of day is dropped).
TChineseDate DateToChineseDate(double dateTime);

}  // namespace orbisal
