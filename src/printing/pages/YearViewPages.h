#pragma once

// The year pages of small month blocks in four bands of three: "1 Year +
// View (A3)" under the Calendar tab's month picture, and "1 Year + Events
// (A3)" with this year's active events and, normally, the year's moon
// phases.

#include "astronomy/texts/RiseSetTexts.h"
#include "events/ActiveEvents.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/MonthEventsPage.h"

#include <optional>
#include <string>
#include <vector>

namespace orbisal::printing {

// One small month: the name line at (x, y), the weekday header a row
// lower, the six week rows below it, `rowStep` apart and `columnStep`
// across, each ended by its week number. Returns the y eight rows below.
int DrawMonthBlock(TCanvas& canvas, const ReportControls& controls, const PrintedMonthGrid& grid, int month,
                   int year, int x, int y, int rowStep, int columnStep);

// "1 Year + View (A3)": `controls.selectedYear` as the title, `StarSignImage`
// (the picture the Calendar tab shows; null draws none) stretched over the
// upper page, the twelve months below. Wide paper takes the larger layout;
// the margins stay as typed.
PageResult TwoYearCalendarBClick4(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const PictureRef& StarSignImage);

// A principal phase of the year in the home clock time: kind 0 new moon,
// 2 first quarter, 4 full moon, 6 last quarter.
struct YearPhase {
  int kind = 0;
  double instant = 0;  // days since 30 December 1899
};
// Throws ReportInputError for a year the dates cannot hold (outside 1 to 9999).
void CheckPhaseYear(int year);
// All principal phases whose home clock date lies in `year`, in time order.
std::vector<YearPhase> YearMoonPhases(int year, const RiseSetSettings& home);

// Slots 1 to 50 of the events' active-event table as the pages read them.
std::vector<EventLine> EventLinesOf(const MonthEventLines& slots);

// This year's event slots in two columns of 25 from (x0, y), `pitch` apart,
// the second column at `secondColumn`, the list ending at `end`; `r`
// scales the offsets within a row. The canvas font comes down until the
// rows and the date fields keep clear of each other; a name too long for
// its column is set smaller. Returns the y below the first column's 25 rows.
int DrawEventColumns(TCanvas& canvas, const ReportControls& controls, const std::vector<EventLine>& events, int year,
                     int x0, int y, int r, int pitch, int secondColumn, int end);

struct YearEventsInput {
  std::vector<EventLine> events;          // this year's active-event table, up to 50 slots
  std::optional<std::string> schemeName;  // none when no scheme is chosen
  std::vector<YearPhase> phases;          // the ordinary page's phase lines
  std::string homeZoneText;               // "TZ: " and the zone
  std::string homeDaylightText;           // ", DST: " and the rule
};

// "1 Year + Events (A3)" for `controls.selectedYear`: the months, the
// events in two columns of 25 and the phases.
PageResult TwoYearCalendarBClick3X(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, const YearEventsInput& input);
// The Shift variant: other spacing, "Scheme: ", the list in the report
// colour, no phases.
PageResult TwoYearCalendarBClick3(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                  const YearEventsInput& input);

}  // namespace orbisal::printing
