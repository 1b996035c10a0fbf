#pragma once

// The year planners: "Portrait Planner (A3)" (one column per month, 37
// Monday-first weekday rows) and "Landscape Planner (A3)" (twelve month
// rows, 37 weekday columns). Weekends are shaded, the cells outside a month
// take the brush picture of the Shift choice.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

namespace orbisal::printing {

struct PlannerInput {
  int startMonth = 1;  // the Reports tab's month
  int monthCount = 12;  // the count list: 1 to 12
};

// The planners that take the Shift choice the other way round leave the
// flag inverted; it is handed back so the tab can keep it.
struct PlannerResult : PageResult {
  int ReportPreviewFlag = 1;
};

// 300 dpi: one geometry for every paper; the flag as the dispatch set it
// (1 when Shift was held).
PlannerResult ViewPlanner(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const PlannerInput& input);
// 360 dpi: twice the size on large paper, the bands, lines and title width
// of wide paper.
PlannerResult ViewPlanner360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const PlannerInput& input);
// The landscape planner: twelve rows from the start month; the title names
// the years those rows span.
PlannerResult ViewPlanner360X(TPreviewPrinter& landscape, const ReportControls& controls, ReportServices& services,
                              const PlannerInput& input);

// The portrait planner's month column width for a count of 1 to 12.
int PlannerColumnWidth(int count, bool large);

}  // namespace orbisal::printing
