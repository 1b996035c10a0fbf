#pragma once

// The year's perigee and apogee page: the year's twelve month grids, the
// home time-zone line and the list of the Moon's perigees and apogees with
// the year's closest perigee and farthest apogee.

#include "platform/DateTime.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include <functional>
#include <string>

namespace orbisal::printing {

struct ApsisPair {
  DateTime perigee = 0, apogee = 0;  // local date-times
  double perigeeDistance = 0, apogeeDistance = 0;
  std::string perigeeText, apogeeText;  // the distances with their unit
};

// The first perigee and the first apogee after a date.
class ApsisSource {
 public:
  virtual ~ApsisSource() = default;
  virtual ApsisPair NextAfter(DateTime date) const = 0;
};

struct PerigeePageInput {
  int year = 2026;               // the Reports tab's year; below 1 is 1
  std::string homeTimeZoneText;  // the home location's time-zone line
  const ApsisSource* apsides = nullptr;
  // The Planets tab's return to the current date and time, after a preview
  // or a print that did not fail.
  std::function<void()> refreshPlanets;
};

using PerigeePageResult = PageResult;

PerigeePageResult OneMonthWithAstroPDSZ(TPreviewPrinter& printer, const ReportControls& controls,
                                        ReportServices& services, const PerigeePageInput& input);

// "hh:nn am/pm": the 12-hour clock with two-digit hours.
std::string TwelveHourText(DateTime value);

}  // namespace orbisal::printing
