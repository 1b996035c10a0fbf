#pragma once

// The year calendars: the twelve months of a year in six pairs, and the
// 36 small months of three years as bands or columns between rules.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

namespace orbisal::printing {

// "12 Month Calendar (A3)" at 300 dpi: the larger paper only scales the
// margins; short paper tightens the rows. `year` is the report's year box.
PageResult OneYearCalendarClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                int year);
// The same report at 360 dpi, with a layout twice the size on large paper.
PageResult OneYearCalendar360Click(TPreviewPrinter& printer, const ReportControls& controls,
                                   ReportServices& services, int year);

// The Julian tab's year (`julianYear`) in the reckoning of that tab, with
// the system's month and weekday names whatever the printer language. It
// always previews, also when asked to print.
PageResult OneYearJulianCalendar360Click(TPreviewPrinter& printer, const ReportControls& controls,
                                         ReportServices& services, int julianYear);

// "3 Year Horizontal (A3)" and "3 Year Vertical (A3)": the year before the
// report's year box, that year and the year after. Wide paper switches both
// to their larger layout.
PageResult ThreeYearHorizontalClick(TPreviewPrinter& printer, const ReportControls& controls,
                                    ReportServices& services, int yearBox);
PageResult ThreeYearVerticalClick(TPreviewPrinter& printer, const ReportControls& controls,
                                  ReportServices& services, int yearBox);

// "2 Year Horizontal (A3)": the year of the report's year box and the next,
// eight bands of three months with a rule between the years. Wide paper
// switches to the larger layout; the margins stay as typed.
PageResult TwoYearCalendarBClick(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                                 int yearBox);

}  // namespace orbisal::printing
