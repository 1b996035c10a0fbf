#include "printing/reports/ReportDispatch.h"

#include <string_view>

namespace orbisal::printing {

const std::array<ReportInfo, kReportCount> kReports = {{
    {1, "RxReportButton12Months", "12 Month Calendar (A3)"},
    {2, "RxReportButton1MonthCalendarAndView", "1 Month Calendar + View"},
    {3, "RxReportButtonMonthlyDiary", "Monthly Diary"},
    {4, "RxReportButtonYearlyMoonPhases", "Yearly Moon Phases (A3)"},
    {5, "RxReportButton3MonthNoView", "3 Month No View (A3)"},
    {6, "RxReportButton1MonthAndEvents", "1 Month Events (A3)"},
    {7, "RxReportButton1MonthAndAstronomy", "1 Month Grid Rise/Set"},
    {8, "RxReportButton1YearAndView", "1 Year + View (A3)"},
    {9, "RxReportButton1YearMoonrise", "1 Month Landscape (A3)"},
    {10, "RxReportButton1MonthAndPlanets", "1 Month Small (A3)"},
    {11, "RxReportButtonViewAnd3Months", "View + 3 Months"},
    {12, "RxReportButtonViewAnd1Month", "View + 1 Month Grid (A3)"},
    {13, "RxReportLandscapePlanner", "Landscape Planner (A3)"},
    {14, "RxReportButtonGazette", "Monthly Gazette (A3)"},
    {15, "RxReportButtonMonthlyGazetteAndView", "Monthly Gazette + View"},
    {16, "RxReportButtonMonthlyGazetteAndEvents", "Monthly Gazette + Events"},
    {17, "RxReportButton200YearCalendar", "200 Year Calendar"},
    {18, "RxReportButton3MonthAndView", "3 Month With View (A3)"},
    {19, "RxReportButton1MonthEventsAndView", "1 Month Events View (A3)"},
    {20, "RxReportButton1YearSunrise", "1 Year Rise/Set"},
    {21, "RxReportButton1YearAndEvents", "1 Year + Events (A3)"},
    {22, "RxPerigeeApogee", "Sun/Moon Phenomena"},
    {23, "RxReportButton24MonthCalendar", "2 Year Horizontal (A3)"},
    {24, "RxReportButton3YearHorizontal", "3 Year Horizontal (A3)"},
    {25, "RxReportButton3YearVertical", "3 Year Vertical (A3)"},
    {26, "RxReportButtonYearlyPlanner", "Portrait Planner (A3)"},
}};

const ReportInfo* ReportByNumber(int number) {
  if (number < 1 || number > kReportCount) return nullptr;
  return &kReports[static_cast<std::size_t>(number - 1)];
}

bool MadeForA3(int number) {
  const ReportInfo* report = ReportByNumber(number);
  return report && std::string_view(report->caption).find("(A3)") != std::string_view::npos;
}

DispatchPlan PlanReport(const DispatchInput& in) {
  DispatchPlan plan;
  plan.ReportVariantFlag = in.print ? 1 : 0;
  plan.ReportPreviewFlag = in.shift ? 0 : 1;
  const bool at300 = in.printerDpi == 300;
  switch (in.report) {
    case 1:
      plan.builder = at300 ? "OneYearCalendarClick" : "OneYearCalendar360Click";
      break;
    case 2:
      plan.builder = "OneMonthWithViewClick";
      break;
    case 3:
      plan.builder = at300 ? "ViewDiary" : "ViewDiary360";
      break;
    case 4:
      plan.builder = in.shift ? "MoonPhaseCalendarClick" : "MoonPhaseCalendarClick3";
      break;
    case 5:
    case 18:
      plan.builder = "ThreeMonthNoViewClick";
      plan.forceThreeMonthMode = true;
      break;
    case 6:
      if (in.print && in.shift) {
        plan.builder = "OneMonthWithEvents";
      } else {
        // Print sets the picture flag as Preview does, so the printed variant
        // never depends on an earlier preview of another report.
        plan.eventPagePictureFlag = in.shift ? 1 : 0;
        plan.builder = "OneMonthWithEventsX";
      }
      break;
    case 7:
      if (in.shift)
        plan.builder = "OneMonthWithAstroPDS";
      else if (in.ctrl)
        plan.builder = "OneMonthWithAstroPDSZ";
      else if (in.riseSetItem == 0)
        plan.builder = "OneMonthWithAstroPDSX";
      break;  // the planets' month pages are not in this version
    case 8:
      plan.builder = "TwoYearCalendarBClick4";
      break;
    case 9:
      plan.builder = "Landscape1Month(1)";
      break;
    case 10:
      plan.builder = "Landscape1Month(0)";
      break;
    case 12:
      plan.builder = in.shift ? "Landscape1Month(0)" : in.ctrl ? "Landscape1Month(1)" : "OneMonthWithEventsAndView2X";
      break;
    case 13:
      plan.builder = "ViewPlanner360X";
      break;
    case 14:
      plan.builder = at300 ? "ViewGazette" : in.shift ? "ViewGazette360" : "ViewGazette360X";
      break;
    case 17:
      plan.builder = "TwoYearCalendarBClick2";
      break;
    case 19:
      if (in.print) {
        plan.builder = "OneMonthWithEventsAndView";
      } else {
        plan.eventPagePictureFlag = in.shift ? 0 : 1;
        plan.builder = "OneMonthWithEventsX";
      }
      break;
    case 21:
      plan.builder = in.shift ? "TwoYearCalendarBClick3" : "TwoYearCalendarBClick3X";
      break;
    case 22:
      switch (in.phenomenaItem) {
        case 0:
          plan.phenomenaKind = 7;
          plan.builder = "MoonPhaseCalendarClick5B";
          break;
        case 1:
          plan.phenomenaKind = 8;
          plan.builder = "MoonPhaseCalendarClick5";
          break;
        case 2:
          plan.phenomenaKind = 9;
          plan.builder = "MoonPhaseCalendarClick5C";
          break;
        case 3:
          plan.builder = "OneMonthWithAstroPDSZ";
          break;
        default:
          // The eclipse lists, printed as previewed.
          plan.phenomenaKind = 7;
          plan.builder = "MoonPhaseCalendarClick5D";
          break;
      }
      break;
    case 23:
      plan.builder = "TwoYearCalendarBClick";
      break;
    case 24:
      plan.builder = "ThreeYearHorizontalClick";
      break;
    case 25:
      plan.builder = "ThreeYearVerticalClick";
      break;
    case 26:
      if (at300) {
        plan.ReportPreviewFlag = in.shift ? 1 : 0;
        plan.builder = "ViewPlanner";
      } else {
        plan.builder = "ViewPlanner360";
      }
      break;
    default:
      break;  // 11, 15, 16, 20: no page in this version
  }
  return plan;
}

}  // namespace orbisal::printing
