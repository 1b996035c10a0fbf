#pragma once

// "200 Year Calendar": a perpetual calendar of the years 1889 to 2102. Seven
// month grids lettered A to G (a month beginning on Monday to Sunday), the
// years in fourteen columns by year type (the weekday of 1 January, common
// or leap), and the key that gives each month of each type its grid.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include <array>

namespace orbisal::printing {

inline constexpr int kFirstPerpetualYear = 1889;
inline constexpr int kLastPerpetualYear = 2102;

// The year table: 38 rows of 14 columns, 0 where no year stands. Column
// 2w + 1 holds common years whose 1 January falls on weekday w (0 Monday),
// column 2w + 2 leap years; a year goes into the row of the year before
// while its column lies to the right, else into the next row.
using PerpetualYearTable = std::array<std::array<int, 14>, 38>;
PerpetualYearTable BuildPerpetualYearTable();

// The grid (0 = A, Monday, to 6 = G, Sunday) on which month 1..12 of a year
// of column 1..14 begins.
int PerpetualKeyLetter(int month, int column);

// The page does not depend on the selected date or the changeover.
PageResult TwoYearCalendarBClick2(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services);

}  // namespace orbisal::printing
