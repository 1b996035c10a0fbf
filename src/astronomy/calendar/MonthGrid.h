#pragma once

// The six-row, seven-column grid of one month of the years 1 to 1753 in the
// reformed calendar: Julian reckoning up to the changeover, Gregorian after
// it, the days the reform removed left out. Used by the Julian tab, the month
// menu in Julian mode and the printed calendars of early years.
//
// Changeover: the 1582 reform (Thursday 4 October 1582 is followed by Friday
// 15 October) or the 1752 reform (Wednesday 2 September 1752 is followed by
// Thursday 14 September). Years begin on 1 January in both.

#include <array>
#include <cstdint>
#include <string>

namespace orbisal {

// Colours are 0x00BBGGRR.
inline constexpr std::uint32_t kGridWeekdayColour = 0x00000000;  // black: Monday to Friday of the month
inline constexpr std::uint32_t kGridWeekendColour = 0x000000FF;  // red: Saturday and Sunday of the month
inline constexpr std::uint32_t kGridOtherMonthColour = 0x00C0C0C0;  // silver: days of the months around it

struct MonthGridCell {
  std::string DayText;    // the day of the month, "1" .. "31"
  std::uint32_t Colour = kGridWeekdayColour;
  std::string MonthText;  // long month name (not written by BuildMonthGrid)
  std::string YearText;   // year digits (not written by BuildMonthGrid)
};

// Cells 1 to 42 row by row are elements 0 to 41; column 1 is Monday, or
// Sunday when the week starts on Sunday.
using MonthGridCells = std::array<MonthGridCell, 42>;

// The cells of the grid last built, for the Julian tab's day clicks.
extern MonthGridCells JulianMonthCells;

struct ReformMonthLayout {
  int firstWeekday = 0;  // weekday (0 = Monday) of the 1st as the calendar arithmetic has it
  std::array<std::string, 42> dayTexts;
  std::array<std::uint32_t, 42> colours{};
  std::array<int, 6> weekNumbers{};  // ISO-style, of the Monday-first rows
};

// Lays out month 1..12 of year 1..1753. The week numbers follow the ISO rule
// in the reformed reckoning; with Monday first the months from the gap to the
// end of the reform year (and January 1583 for the 1582 reform) keep counting
// across the gap, so the reform year ends with week 51.
ReformMonthLayout LayOutReformMonth(bool weekStartsSunday, bool changeover1752, int month, int year);

// Writes DayText and Colour of all 42 cells (MonthText and YearText stay as
// the caller had them) and the six week numbers, copies the cells to
// JulianMonthCells and returns the weekday of the 1st.
int BuildMonthGrid(bool weekStartsSunday, bool changeover1752, int month, int year, MonthGridCells& cells,
                   std::array<int, 6>& weekNumbers);

}  // namespace orbisal
