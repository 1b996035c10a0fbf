#pragma once

// "Monthly Gazette (A3)": the selected month in two wide day columns (1 to
// 16 and 17 to the end) with the long weekday names, the day's events and
// the moon's principal phases, between narrow columns of the previous and
// the next month, under a title box.

#include "astronomy/texts/RiseSetTexts.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/MonthEventsPage.h"

#include <array>
#include <string>
#include <vector>

namespace orbisal::printing {

struct GazetteInput {
  std::vector<EventLine> events;   // this year's active-event table, up to 50 slots
  std::vector<PhaseMark> phases;   // the month's principal phases in date order
  std::array<PictureRef, 4> phaseIcons{};
  std::array<PictureRef, 4> largePhaseIcons{};
};

// The month's phases from the program's phase routine (day and icon).
std::vector<PhaseMark> GazettePhases(int month, int year, const RiseSetSettings& home);

// `controls.selectedMonth` of `controls.selectedYear`. A day's events stand
// one line apart in its box; those that do not fit join its last line,
// separated by ", ".
PageResult ViewGazette(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                       const GazetteInput& input);     // 300 dpi
PageResult ViewGazette360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const GazetteInput& input);  // 360 dpi with Shift: the library's phases
// 360 dpi: the larger layout and the large phase pictures on large paper.
PageResult ViewGazette360X(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                           const GazetteInput& input);

}  // namespace orbisal::printing
