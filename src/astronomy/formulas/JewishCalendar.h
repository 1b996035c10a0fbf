#pragma once

// The Jewish calendar: Passover (15 Nisan) by Gauss's formula, the length
// class of a Jewish year, and the Jewish date of a day. Dates are date-time
// values (days from 30 December 1899, local civil date); Christian years are
// Julian before 15 October 1582 and Gregorian after, as the date routines of
// JulianDay.h take them.
//
// Jewish months as the user sees them: 1 Nisan .. 6 Elul, 7 Tishri (the
// year's first month) .. 12 Adar (Adar I in a leap year), 13 Adar II.

#include <array>
#include <string_view>

#include "astronomy/formulas/OutOfAlgorithmRange.h"

namespace orbisal {

// The range of every routine here, the same for all: the days from 1 Tishri
// 4120 (autumn of the Christian year 359, where Gauss's formula starts) to
// 31 December 9999, the last day a date-time holds. So GaussPassoverDay takes
// the Christian years 359 to 9999, JewishYearType the Jewish years 4120 to
// 13760 (the year that holds 31 December 9999), and DateToJewishDate the
// days between. Outside it each raises E_OutOfAlgorithmRange ("Out of range
// of the algorithm").
inline constexpr int kJewishCalendarFirstYear = 359;
inline constexpr int kJewishCalendarLastYear = 9999;
// Date-time of 1 January 10000 (0 h), the first value past the range.
inline constexpr double kJewishCalendarEnd = 2958466.0;

// Month names by month number (element 0 is empty).
inline constexpr std::array<std::string_view, 14> JewishMonthNames = {
    "",       "Nisan",  "Iyar",   "Sivan",  "Tammuz", "Av",   "Elul",
    "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar 2"};

// Lengths in days of the six year types: 0-2 common (deficient, regular,
// complete), 3-5 leap.
inline constexpr std::array<int, 6> JewishYearLengths = {353, 354, 355, 383, 384, 385};

// Days of month 1..13 in a year of the type (0 for Adar II of a common year).
int JewishMonthLength(int month, int yearType);

// Date-time at 0 h of 15 Nisan in the given Christian year (359 to 9999).
// Gauss's Passover formula.
double GaussPassoverDay(int year);

// Type 0..5 of Jewish year `jewishYear` (4120 to 13760) by its length (0 when
// the length is none of the six).
int JewishYearType(int jewishYear);

struct JewishDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const JewishDate&, const JewishDate&) = default;
};

// Jewish date of the day of a date-time (pass the day at 0 h), from 1 Tishri
// 4120 to 31 December 9999.
JewishDate DateToJewishDate(double dateTime);

}  // namespace orbisal
