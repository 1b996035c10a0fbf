#include "printing/pages/GazettePage.h"

#include "CalendarPageChecks.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

const char* const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kTwoLetter[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

enum Member { k300, k360Shift, k360X };

PageResult RunMember(PageRun& run, Member member, const GazetteInput& in) {
  switch (member) {
    case k300:
      return ViewGazette(run.printer, run.controls, run.services, in);
    case k360Shift:
      return ViewGazette360(run.printer, run.controls, run.services, in);
    default:
      return ViewGazette360X(run.printer, run.controls, run.services, in);
  }
}

std::array<PictureRef, 4> Icons(int size) {
  return {SmallPicture(size, size), SmallPicture(size, size), SmallPicture(size, size), SmallPicture(size, size)};
}

TEST(MonthlyGazette, DayColumnsSideColumnsAndTitleByLayout) {
  struct Case {
    Member member;
    PaperSize paper;
    int month;
    int x0, y0;
    int titleY;
    int dayX1, dayX2, dayY1, dayY2, mainStep, nameY1, nameY2;
    int sideFirstY, sideStep, nextX, sideDayX;
    int sideLines;  // horizontal rules across one side column
    int gridTop;    // the day columns' first rule, and their cells' edges across
    std::array<std::array<int, 2>, 2> edges;
  } cases[] = {
      {k300, kPaperA4, 3, 125, -125, -129, 247, 997, -187, -187, 150, -205, -205, -198, 75, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
      {k300, kPaperA4, 4, 125, -125, -125, 247, 997, -187, -187, 150, -205, -205, -198, 75, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
      {k360Shift, kPaperA4, 4, 125, -125, -119, 247, 997, -170, -170, 170, -192, -196, -198, 85, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
      {k360X, kPaperA4, 2, 125, -125, -105, 247, 997, -170, -170, 170, -192, -196, -198, 85, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
      {k360X, kPaperA4, 12, 125, -125, -115, 247, 997, -170, -170, 170, -192, -196, -198, 85, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
      // Large: the margin across stays, down it takes half again; the larger layout moves 155 right.
      {k360X, kPaperA2, 2, 125 + 155, -187, -187 - 70, 490, 1917, -458, -450, 320, -500, -496, -498, 160, 3280, 240, 33, -490, {{{460, 1810}, {1870, 3220}}}},
      {k300, kPaperA2, 2, 125, -187, -187, 247, 997, -187, -187, 150, -205, -205, -198, 75, 1740, 122, 33, -190, {{{230, 955}, {985, 1710}}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "member " << k.member << ", " << k.paper.heightMm << " mm, month " << k.month);
    PageRun run(k.paper, k.member == k300 ? 300 : 360);
    run.controls.selectedMonth = k.month;
    run.controls.selectedYear = 2027;
    run.controls.printerLanguage = -1;
    RunMember(run, k.member, GazetteInput{});
    const Page page = run.Portrait();
    const TextItem* title = page.Find(std::string(kMonthNames[k.month - 1]) + " 2027");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, k.titleY);
    EXPECT_TRUE(title->font.bold);
    const int length = DaysInMonth(2027, k.month);
    for (int day = 1; day <= length; ++day) {
      const bool first = day <= 16;
      const int row = first ? day - 1 : day - 17;
      // The day's cell holds its number where the layout puts it, moved at
      // most a tenth of its em to keep its glyphs that far from the rules,
      // and its weekday name.
      const auto& edge = k.edges[first ? 0 : 1];
      const int top = k.y0 + k.gridTop - row * k.mainStep;
      const auto inside = page.InCell({k.x0 + edge[0], top, k.x0 + edge[1], top - k.mainStep}, 0.1);
      ASSERT_EQ(inside.size(), 2u) << day;
      const TextItem* number = inside[0];
      const int nudge = number->font.EmHeight() / 10 + 2;
      EXPECT_NEAR(number->x, k.x0 + (first ? k.dayX1 : k.dayX2), nudge);
      EXPECT_NEAR(number->y, k.y0 + (first ? k.dayY1 : k.dayY2) - row * k.mainStep, nudge);
      EXPECT_EQ(number->text, std::to_string(day));
      const unsigned wd = WeekdayOf(2027, k.month, day);
      const Colour want = wd == 0 || wd == 6 ? kRed : kBlack;
      EXPECT_EQ(number->font.colour, want) << day;
      const TextItem* name = inside[1];
      EXPECT_EQ(name->x, k.x0 + (first ? (k.dayX1 == 247 ? 457 : 927) : (k.dayX1 == 247 ? 1207 : 2367)));
      EXPECT_EQ(name->y, k.y0 + (first ? k.nameY1 : k.nameY2) - row * k.mainStep);
      EXPECT_EQ(name->text, kLongDays[wd]);
      EXPECT_EQ(name->font.colour, want);
    }
    // The next month's side column: every day with its two-letter name, weekends red on silver.
    const int nextMonth = k.month % 12 + 1, nextYear = k.month == 12 ? 2028 : 2027;
    int weekendBands = 0;
    for (auto* f : page.fills)
      if (f->brush.colour == kSilver) ++weekendBands;
    int weekends = 0;
    for (int day = 1; day <= DaysInMonth(nextYear, nextMonth); ++day) {
      const unsigned wd = WeekdayOf(nextYear, nextMonth, day);
      const TextItem* number = page.At(k.x0 + k.nextX + k.sideDayX, k.y0 + k.sideFirstY - (day - 1) * k.sideStep);
      ASSERT_NE(number, nullptr) << day;
      EXPECT_EQ(number->text, std::to_string(day));
      if (wd == 0 || wd == 6) {
        ++weekends;
        EXPECT_EQ(number->font.colour, kRed);
        EXPECT_TRUE(number->opaque);
        EXPECT_EQ(number->background, kSilver);
      }
    }
    for (int day = 1; day <= DaysInMonth(k.month == 1 ? 2026 : 2027, k.month == 1 ? 12 : k.month - 1); ++day) {
      const unsigned wd = WeekdayOf(k.month == 1 ? 2026 : 2027, k.month == 1 ? 12 : k.month - 1, day);
      if (wd == 0 || wd == 6) ++weekends;
    }
    EXPECT_EQ(weekendBands, weekends);
    // 33 rules across each side column, 17 across each day column.
    int sideRules = 0;
    for (auto* l : page.lines)
      if (l->y1 == l->y2 && l->x1 == k.x0 && l->x2 == k.x0 + (k.nextX == 1740 ? 200 : 400) &&
          l->y1 <= k.y0 + (k.nextX == 1740 ? -190 : -490))
        ++sideRules;
    EXPECT_EQ(sideRules, k.sideLines);
  }
}

TEST(MonthlyGazette, SideColumnsRollOverTheYear) {
  struct Case {
    int month;
    const char* before;
    const char* after;
    int previousYear, nextYear;
  } cases[] = {{1, "DEC", "FEB", 2026, 2027}, {12, "NOV", "JAN", 2027, 2028}};
  for (const auto& k : cases) {
    PageRun run(kPaperA4, 300);
    run.controls.selectedMonth = k.month;
    run.controls.selectedYear = 2027;
    ViewGazette(run.printer, run.controls, run.services, GazetteInput{});
    const Page page = run.Portrait();
    EXPECT_NE(page.Find(k.before), nullptr);
    EXPECT_NE(page.Find(k.after), nullptr);
    const int previousMonth = k.month == 1 ? 12 : k.month - 1;
    const int nextMonth = k.month == 12 ? 1 : k.month + 1;
    for (int day = 1; day <= 28; ++day) {
      EXPECT_EQ(page.At(125 + 7, -125 - 198 - (day - 1) * 75)->text, kTwoLetter[WeekdayOf(k.previousYear, previousMonth, day)]);
      EXPECT_EQ(page.At(125 + 1740 + 7, -125 - 198 - (day - 1) * 75)->text, kTwoLetter[WeekdayOf(k.nextYear, nextMonth, day)]);
    }
  }
}

TEST(MonthlyGazette, EventsStackInTheirBoxAndTheRestJoinTheLastLine) {
  GazetteInput in;
  in.events = {{"Solo", "", "", "", 3, 2},          {"First", "", "", "", 10, 2}, {"Second", "", "", "", 10, 2},
               {"A", "", "", "", 20, 2},            {"B", "", "", "", 20, 2},     {"C", "", "", "", 20, 2},
               {"Elsewhere", "", "", "", 4, 3},     {"", "", "", "", 31, 12}};
  for (Member member : {k300, k360Shift, k360X}) {
    SCOPED_TRACE(member);
    PageRun run(kPaperA4, member == k300 ? 300 : 360);
    run.controls.selectedMonth = 2;
    run.controls.selectedYear = 2027;
    RunMember(run, member, in);
    const Page page = run.Portrait();
    const bool at300 = member == k300;
    const int step = at300 ? 150 : 170;
    const int em = at300 ? 25 : 30;
    const int nameY1 = -125 + (at300 ? -205 : -192), nameY2 = -125 + (at300 ? -205 : -196);
    const int drop1 = at300 ? 95 : 118, drop2 = at300 ? 95 : 113;
    const TextItem* solo = page.Find("Solo");
    ASSERT_NE(solo, nullptr);
    EXPECT_EQ(solo->x, 125 + 457);
    EXPECT_EQ(solo->y, nameY1 - 2 * step - drop1);
    EXPECT_EQ(solo->font.colour, kNavy);
    EXPECT_EQ(solo->font.size, 6);
    // Two on one day: one em apart, the second above the first.
    const TextItem* first = page.Find("First");
    const TextItem* second = page.Find("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->y, nameY1 - 9 * step - drop1);
    EXPECT_EQ(second->y, first->y + em);
    // Three: two lines fit under the weekday name; the third joins the second.
    const TextItem* a = page.Find("A");
    const TextItem* bc = page.Find("B, C");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(a->x, 125 + 1207);
    EXPECT_EQ(a->y, nameY2 - 3 * step - drop2);
    EXPECT_EQ(bc->y, a->y + em);
    // No event line reaches up into its weekday name.
    for (auto* t : {first, second, a, bc}) {
      const TextItem* name = nullptr;
      for (auto* n : page.texts)
        if (n->x == t->x && n->y > t->y && n->y - t->y < step && n->font.size >= 13) name = n;
      ASSERT_NE(name, nullptr) << t->text;
      EXPECT_LE(t->y, name->y - name->font.EmHeight()) << t->text;
    }
    EXPECT_EQ(page.Find("Elsewhere"), nullptr);
  }
}

TEST(MonthlyGazette, PhaseIconsOnTheirDaysAtMostOnePerDay) {
  for (PaperSize paper : {kPaperA4, kPaperA2}) {
    SCOPED_TRACE(paper.heightMm);
    const bool large = paper == kPaperA2;
    GazetteInput in;
    in.phases = {{6, 0, ""}, {6, 1, ""}, {13, 1, ""}, {20, 2, ""}, {28, 3, ""}, {30, 0, ""}};
    in.phaseIcons = Icons(8);
    in.largePhaseIcons = Icons(16);
    PageRun run(paper, 360);
    run.controls.selectedMonth = 3;
    run.controls.selectedYear = 2027;
    ViewGazette360X(run.printer, run.controls, run.services, in);
    std::vector<const BitmapItem*> icons;
    for (const auto& item : run.printer.Pages().at(0).items)
      if (auto* b = std::get_if<BitmapItem>(&item)) icons.push_back(b);
    // The 6th once; the 30th is a sixth phase and is not considered.
    ASSERT_EQ(icons.size(), 4u);
    const int x0 = large ? 280 : 125, y0 = large ? -187 : -125;
    const int step = large ? 320 : 170, drop = large ? 260 : 150;
    EXPECT_EQ(icons[0]->x, x0 + (large ? 1670 : 885));
    EXPECT_EQ(icons[0]->y, y0 + (large ? -500 : -192) - 5 * step - drop);
    EXPECT_EQ(icons[0]->picture->width, large ? 16 : 8);
    EXPECT_EQ(icons[3]->x, x0 + (large ? 3080 : 1635));
    EXPECT_EQ(icons[3]->y, y0 + (large ? -496 : -196) - 11 * step - drop);
  }
}

TEST(MonthlyGazette, ShortMonthFillsTwelveBoxesOfTheSecondColumn) {
  PageRun run(kPaperA4, 300);
  run.controls.selectedMonth = 2;
  run.controls.selectedYear = 2027;
  ViewGazette(run.printer, run.controls, run.services, GazetteInput{});
  const Page page = run.Portrait();
  // The second column's cells from the rule at -190, 150 high.
  auto cell = [](int row) { return Rect{125 + 985, -125 - 190 - row * 150, 125 + 1710, -125 - 190 - (row + 1) * 150}; };
  const auto last = page.InCell(cell(11), 0.1);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0]->text, "28");
  EXPECT_NEAR(last[0]->x, 125 + 997, last[0]->font.EmHeight() / 10 + 2);
  EXPECT_TRUE(page.InCell(cell(12), 0.1).empty());
}

TEST(MonthlyGazette, BadMarginMakesNoPage) {
  PageRun run(kPaperA4, 300);
  run.controls.xOffsetText = "1..2";
  EXPECT_THROW(ViewGazette(run.printer, run.controls, run.services, GazetteInput{}), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
