#pragma once

// "1 Month Events (A3)" and "1 Month Events View (A3)": the month's grid as
// the Calendar tab shows it, with phase marks or over the month picture,
// and this year's active events in two columns of 25.

#include "printing/pages/RiseSetGridPage.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orbisal::printing {

// One slot of this year's active-event table, as the events keep it.
struct EventLine {
  std::string name;
  std::string weekdayText;  // the locale's short weekday of the date, or "N/A"
  std::string dayText;      // two digits, or ">>" without a date this year
  std::string monthText;    // the locale's short month, or a year number
  int day = 0;              // the date this year; 0 without one
  int month = 0;
};

struct MonthEventsInput {
  bool pictureMode = false;  // the picture flag the dispatch set
  std::vector<PhaseMark> phases;
  DayCells* cells = nullptr;
  std::array<PictureRef, 4> phaseIcons{};
  std::array<PictureRef, 4> largePhaseIcons{};
  PictureRef monthPicture;
  std::vector<EventLine> events;          // up to 50, in table order
  std::optional<std::string> schemeName;  // none when no scheme is chosen
};

// PrintOffsetX and PrintOffsetY as the page scaled them.
using MonthEventsResult = PageResult;

// The page for `controls.selectedMonth` of `controls.selectedYear`, plain or
// with the picture, normal or large by the paper.
MonthEventsResult OneMonthWithEventsX(TPreviewPrinter& printer, const ReportControls& controls,
                                      ReportServices& services, const MonthEventsInput& input);
// The printed picture page: one layout for every paper.
MonthEventsResult OneMonthWithEventsAndView(TPreviewPrinter& printer, const ReportControls& controls,
                                            ReportServices& services, const MonthEventsInput& input);

}  // namespace orbisal::printing
