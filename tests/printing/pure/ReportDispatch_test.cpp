#include "printing/reports/ReportDispatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace orbisal::printing {
namespace {

TEST(ReportDispatch, TheReportsMadeForA3) {
  std::set<int> a3;
  for (const ReportInfo& r : kReports)
    if (MadeForA3(r.number)) a3.insert(r.number);
  EXPECT_EQ(a3, (std::set<int>{1, 4, 5, 6, 8, 9, 10, 12, 13, 14, 18, 19, 21, 23, 24, 25, 26}));
  EXPECT_FALSE(MadeForA3(0));
  EXPECT_FALSE(MadeForA3(27));
}

TEST(ReportDispatch, OneTableOfCases) {
  struct Case {
    int report, dpi;
    bool shift, ctrl, print;
    int item;
    const char* builder;
    int previewFlag;
    std::optional<int> pictureFlag;
    std::optional<int> phenomena;
  } cases[] = {
      {1, 300, false, false, false, 0, "OneYearCalendarClick", 1, {}, {}},
      {1, 360, true, false, true, 0, "OneYearCalendar360Click", 0, {}, {}},
      {3, 300, false, false, false, 0, "ViewDiary", 1, {}, {}},
      {3, 360, true, false, true, 0, "ViewDiary360", 0, {}, {}},
      {4, 300, true, false, false, 0, "MoonPhaseCalendarClick", 0, {}, {}},
      {6, 300, true, false, false, 0, "OneMonthWithEventsX", 0, 1, {}},
      {6, 300, false, false, false, 0, "OneMonthWithEventsX", 1, 0, {}},
      {6, 300, false, false, true, 0, "OneMonthWithEventsX", 1, 0, {}},  // mended: Print sets the flag too
      {6, 300, true, false, true, 0, "OneMonthWithEvents", 0, {}, {}},
      {19, 300, false, false, false, 0, "OneMonthWithEventsX", 1, 1, {}},
      {19, 300, true, false, false, 0, "OneMonthWithEventsX", 0, 0, {}},
      {19, 360, false, false, true, 0, "OneMonthWithEventsAndView", 1, {}, {}},
      {7, 300, false, false, false, 0, "OneMonthWithAstroPDSX", 1, {}, {}},
      {7, 300, true, true, false, 0, "OneMonthWithAstroPDS", 0, {}, {}},
      {7, 300, false, true, true, 0, "OneMonthWithAstroPDSZ", 1, {}, {}},
      {7, 300, false, false, false, 3, "", 1, {}, {}},  // a planet's month: not in this version
      {22, 300, false, false, false, 0, "MoonPhaseCalendarClick5B", 1, {}, 7},
      {22, 300, false, false, true, 1, "MoonPhaseCalendarClick5", 1, {}, 8},
      {22, 300, false, false, false, 2, "MoonPhaseCalendarClick5C", 1, {}, 9},
      {22, 300, false, false, true, 3, "OneMonthWithAstroPDSZ", 1, {}, {}},
      {22, 300, false, false, false, 5, "MoonPhaseCalendarClick5D", 1, {}, 7},
      {22, 300, false, false, true, 5, "MoonPhaseCalendarClick5D", 1, {}, 7},  // mended: not the perigee page
      {12, 300, true, true, false, 0, "Landscape1Month(0)", 0, {}, {}},
      {12, 300, false, true, false, 0, "Landscape1Month(1)", 1, {}, {}},
      {12, 300, false, false, false, 0, "OneMonthWithEventsAndView2X", 1, {}, {}},
      {14, 360, true, false, false, 0, "ViewGazette360", 0, {}, {}},
      {14, 360, false, false, false, 0, "ViewGazette360X", 1, {}, {}},
      {26, 300, true, false, false, 0, "ViewPlanner", 1, {}, {}},  // the 300-dpi planner reads Shift the other way
      {26, 360, true, false, false, 0, "ViewPlanner360", 0, {}, {}},
      {21, 300, true, false, false, 0, "TwoYearCalendarBClick3", 0, {}, {}},
      {24, 360, true, true, true, 0, "ThreeYearHorizontalClick", 0, {}, {}},  // whatever the keys and resolution
      {25, 300, false, true, false, 0, "ThreeYearVerticalClick", 1, {}, {}},
      {23, 360, true, false, true, 0, "TwoYearCalendarBClick", 0, {}, {}},
      {2, 360, true, true, true, 0, "OneMonthWithViewClick", 0, {}, {}},
      {5, 300, false, false, false, 0, "ThreeMonthNoViewClick", 1, {}, {}},
      {18, 360, true, false, true, 0, "ThreeMonthNoViewClick", 0, {}, {}},
      {8, 300, false, true, false, 0, "TwoYearCalendarBClick4", 1, {}, {}},
      {9, 300, true, false, false, 0, "Landscape1Month(1)", 0, {}, {}},   // whatever keys are held
      {10, 360, false, true, true, 0, "Landscape1Month(0)", 1, {}, {}},
      {13, 300, true, false, false, 0, "ViewPlanner360X", 0, {}, {}},
      {13, 360, false, false, true, 0, "ViewPlanner360X", 1, {}, {}},
      {14, 300, true, false, true, 0, "ViewGazette", 0, {}, {}},
      {17, 300, false, false, true, 0, "TwoYearCalendarBClick2", 1, {}, {}},
      {21, 300, false, false, true, 0, "TwoYearCalendarBClick3X", 1, {}, {}},
      {4, 360, false, false, true, 0, "MoonPhaseCalendarClick3", 1, {}, {}},
      {22, 300, false, false, false, 3, "OneMonthWithAstroPDSZ", 1, {}, {}},
      {22, 300, false, false, true, 4, "MoonPhaseCalendarClick5D", 1, {}, 7},  // mended: not the perigee page
      {22, 300, false, false, true, 7, "MoonPhaseCalendarClick5D", 1, {}, 7},
      {7, 300, true, false, false, 3, "OneMonthWithAstroPDS", 0, {}, {}},  // Shift wins over the list item
      {11, 300, false, false, false, 0, "", 1, {}, {}},
      {15, 300, false, false, true, 0, "", 1, {}, {}},
      {16, 300, false, false, false, 0, "", 1, {}, {}},
      {20, 300, false, false, false, 0, "", 1, {}, {}},
  };
  for (const auto& k : cases) {
    DispatchInput in;
    in.report = k.report;
    in.printerDpi = k.dpi;
    in.shift = k.shift;
    in.ctrl = k.ctrl;
    in.print = k.print;
    in.phenomenaItem = k.item;
    in.riseSetItem = k.item;
    DispatchPlan plan = PlanReport(in);
    SCOPED_TRACE(testing::Message() << "report " << k.report << " item " << k.item << (k.print ? " print" : " preview"));
    EXPECT_EQ(plan.builder, k.builder);
    EXPECT_EQ(plan.ReportVariantFlag, k.print ? 1 : 0);
    EXPECT_EQ(plan.ReportPreviewFlag, k.previewFlag);
    EXPECT_EQ(plan.eventPagePictureFlag, k.pictureFlag);
    EXPECT_EQ(plan.phenomenaKind, k.phenomena);
  }
}

TEST(ReportDispatch, ThreeMonthPagesForceTheSideView) {
  for (int report : {5, 18}) {
    DispatchInput in;
    in.report = report;
    EXPECT_TRUE(PlanReport(in).forceThreeMonthMode);
    EXPECT_EQ(PlanReport(in).builder, "ThreeMonthNoViewClick");
  }
}

TEST(ReportDispatch, TwentySixReportsWithTheirButtons) {
  std::set<std::string> buttons;
  for (int n = 1; n <= kReportCount; ++n) {
    ASSERT_NE(ReportByNumber(n), nullptr);
    EXPECT_EQ(ReportByNumber(n)->number, n);
    buttons.insert(ReportByNumber(n)->button);
  }
  EXPECT_EQ(buttons.size(), 26u);
  EXPECT_EQ(ReportByNumber(0), nullptr);
  EXPECT_STREQ(ReportByNumber(22)->button, "RxPerigeeApogee");
}

}  // namespace
}  // namespace orbisal::printing
