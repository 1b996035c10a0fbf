#pragma once

// One-month grids with the month's principal moon phases in their cells:
// the plain event page printed with Shift, "View + 1 Month Grid (A3)" under
// the month picture, and the landscape month in two sizes of day number.

#include "astronomy/texts/RiseSetTexts.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/MonthEventsPage.h"

#include <array>
#include <vector>

namespace orbisal::printing {

// "1 Month Events (A3)" printed with Shift: the plain event page, "Scheme: "
// over the list, the list in navy. `input.phases` are the library's.
PageResult OneMonthWithEvents(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                              const MonthEventsInput& input);

struct MonthGridInput {
  DayCells* cells = nullptr;  // the Calendar tab's cells; the selection mark is written back off
  std::vector<PhaseMark> phases;
  std::array<PictureRef, 4> phaseIcons{};
  std::array<PictureRef, 4> largePhaseIcons{};
  PictureRef StarSignImage;  // the Calendar tab's month picture
};

// "View + 1 Month Grid (A3)": twice the size on large paper.
PageResult OneMonthWithEventsAndView2X(TPreviewPrinter& printer, const ReportControls& controls,
                                       ReportServices& services, const MonthGridInput& input);

// "1 Month Small (A3)" (mode 0) and "1 Month Landscape (A3)" (mode 1, large
// day numbers), on the landscape engine.
PageResult Landscape1Month(TPreviewPrinter& landscape, const ReportControls& controls, ReportServices& services,
                           int mode, const MonthGridInput& input);

}  // namespace orbisal::printing
