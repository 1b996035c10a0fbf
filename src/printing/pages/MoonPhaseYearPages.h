#pragma once

// "Yearly Moon Phases (A3)": every principal phase of a year, grouped by
// month in two columns (January to June, July to December), under the Moon
// tab's picture and the home time-zone line.

#include "astronomy/texts/RiseSetTexts.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/YearViewPages.h"

#include <array>
#include <string>
#include <vector>

namespace orbisal::printing {

struct MoonPhaseYearInput {
  std::vector<YearPhase> phases;  // the year's phases in the home clock time
  PictureRef MoonPhaseImage;  // the Moon tab's picture; null draws none
  std::string homeTimeZoneText;
};

// The page for the report's year box, from the program's phases; large
// paper doubles sizes, steps and margins.
PageResult MoonPhaseCalendarClick3(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, const MoonPhaseYearInput& input);

// A phase of the astronomy library in the home clock time: the daylight-
// saving hour is added, and a phase it carries past midnight stands on the
// next day. `kind` 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
struct ClockPhase {
  int day = 0, month = 0, year = 0;
  int kind = 0;
  int hour = 0, minute = 0;
};
// The library's phases of each month of `year`, as that month's call
// gives them.
std::array<std::vector<ClockPhase>, 12> LibraryYearPhases(const RiseSetSettings& home, int year);

struct LibraryMoonPhaseInput {
  std::array<std::vector<ClockPhase>, 12> months;
  PictureRef MoonPhaseImage;
  std::string homeTimeZoneText;
};

// The Shift variant: one layout for every paper, the months navy and black
// by turns. It prints the report's year box, as the plain page does.
PageResult MoonPhaseCalendarClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const LibraryMoonPhaseInput& input);

}  // namespace orbisal::printing
