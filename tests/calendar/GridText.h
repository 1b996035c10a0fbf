#pragma once

// A grid written as its rows: "(30) 1 2 3 4 5* 6*", a day of another month
// in brackets, a Saturday or Sunday of the month with a star.

#include <array>
#include <string>
#include <vector>

#include "astronomy/calendar/MonthGrid.h"

namespace orbisal::test {

inline std::vector<std::string> GridRows(const MonthGridCells& cells) {
  std::vector<std::string> rows;
  for (std::size_t r = 0; r < 6; ++r) {
    std::string row;
    for (std::size_t c = 0; c < 7; ++c) {
      const MonthGridCell& cell = cells[r * 7 + c];
      if (!row.empty()) row += ' ';
      if (cell.Colour == kGridOtherMonthColour) {
        row += "(" + cell.DayText + ")";
      } else {
        row += cell.DayText + (cell.Colour == kGridWeekendColour ? "*" : "");
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace orbisal::test
