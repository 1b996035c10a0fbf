#pragma once

// The month pages with the Calendar tab's month picture: "3 Month With
// View (A3)" and "3 Month No View (A3)" (the selected month as a large
// grid, over the picture or not, and two small grids of neighbouring
// months), and "1 Month Calendar + View" (the picture above one grid).

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/RiseSetGridPage.h"

#include <utility>

namespace orbisal::printing {

// The months the small grids show: the previous and the next month in
// side-view mode 1, else the next two, as (month, year) pairs.
std::pair<std::pair<int, int>, std::pair<int, int>> SmallGridMonths(int month, int year, int miniCalendarMode);

struct ThreeMonthInput {
  DayCells* cells = nullptr;   // the Calendar tab's day cells; weekend days are written back red
  int miniCalendarMode = 2;    // the side view as the dispatch leaves it (1 or 2)
  bool withView = false;       // "3 Month With View (A3)"
  PictureRef StarSignImage;    // the Calendar tab's month picture; null draws none
};

// `controls.selectedMonth` of `controls.selectedYear`. The small grids are
// laid out for the months their titles name. Large paper doubles the page.
PageResult ThreeMonthNoViewClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 const ThreeMonthInput& input);

// One layout for every paper. The selected day's mark is taken off the
// cells (white and navy become black) before they print.
PageResult OneMonthWithViewClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 DayCells& cells, const PictureRef& StarSignImage);

}  // namespace orbisal::printing
