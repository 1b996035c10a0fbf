#pragma once

// "Sun/Moon Phenomena": the year's phenomena as the Planets tab's list last
// found them ("Moon Phenomena" and "Sun Phenomena" beside twelve small
// months, "Sun & Moon Phenomena" in four quarter columns on a landscape
// page) and the eclipse lists in three columns of 50. A report stays one
// page: what does not fit above the paper's bottom edge is counted in a
// last line instead.

#include "planets/EclipseList.h"
#include "planets/Phenomena.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include <string>

namespace orbisal::printing {

struct PhenomenaPageInput {
  const planets::PhenomenaTable* table = nullptr;  // null: an empty list
  std::string homeTimeZoneText;
};

// The year is the report's year box, raised to 1 when below.
PageResult MoonPhaseCalendarClick5(TPreviewPrinter& portrait, const ReportControls& controls,
                                   ReportServices& services, const PhenomenaPageInput& input);   // "Moon Only"
PageResult MoonPhaseCalendarClick5C(TPreviewPrinter& portrait, const ReportControls& controls,
                                    ReportServices& services, const PhenomenaPageInput& input);  // "Sun Only"
PageResult MoonPhaseCalendarClick5B(TPreviewPrinter& landscape, const ReportControls& controls,
                                    ReportServices& services, const PhenomenaPageInput& input);  // "Sun & Moon"

struct EclipsePageInput {
  int kind = planets::kSolarEclipses;
  const planets::EclipseDates* dates = nullptr;
  const planets::EclipseTexts* texts = nullptr;
  std::string homeTimeZoneText;
};
// The eclipse kind of a "Sun/Moon Phenomena" list item (4 to 7).
int EclipseKindOfItem(int item);
// The eclipse list, previewed or printed like the other lists.
PageResult MoonPhaseCalendarClick5D(TPreviewPrinter& landscape, const ReportControls& controls,
                                    ReportServices& services, const EclipsePageInput& input);

// "5 more entries did not fit on the page."
std::string NotFittedText(int count);

}  // namespace orbisal::printing
