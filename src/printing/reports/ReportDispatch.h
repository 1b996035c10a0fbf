#pragma once

// The reports of the Reports tab and the choice of the page builder that
// Preview and Print run: by the report whose button is down, the report
// resolution, Shift and Ctrl at the click and the report's list item.

#include <array>
#include <optional>
#include <string>

namespace orbisal::printing {

inline constexpr int kReportCount = 26;

struct ReportInfo {
  int number;           // 1 to 26
  const char* button;   // the toggle button's name
  const char* caption;  // as the button shows it
};
extern const std::array<ReportInfo, kReportCount> kReports;
const ReportInfo* ReportByNumber(int number);
// The reports drawn for A3, "(A3)" in their names: they open on A3 paper
// when the printer has it.
bool MadeForA3(int number);

inline constexpr const char* kNotAvailableText = "This report is not available in this version.";

struct DispatchInput {
  int report = 1;       // the report whose button is down
  int printerDpi = 300;
  bool shift = false;
  bool ctrl = false;
  bool print = false;   // Print, else Preview
  int phenomenaItem = 0;   // the "Sun/Moon Phenomena" list
  int riseSetItem = 0;     // the "1 Month Grid Rise/Set" list: 0 Sun/Moon, then the planets
};

struct DispatchPlan {
  std::string builder;           // empty: the report has no page in this version
  int ReportVariantFlag = 0;     // 0 Preview, 1 Print
  int ReportPreviewFlag = 1;
  std::optional<int> eventPagePictureFlag;  // written before the page when set
  bool forceThreeMonthMode = false;  // the side view shows two months while the page is drawn
  // The phenomena list first runs the Planets tab's list with this kind.
  std::optional<int> phenomenaKind;
};

DispatchPlan PlanReport(const DispatchInput& input);

}  // namespace orbisal::printing
