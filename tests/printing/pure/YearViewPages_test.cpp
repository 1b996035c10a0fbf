#include "printing/pages/YearViewPages.h"

#include "CalendarPageChecks.h"
#include "events/EventsModel.h"
#include "platform/DateTime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

std::vector<const TextItem*> MonthLines(const Page& page) {
  std::vector<const TextItem*> lines;
  for (auto* t : page.texts)
    for (const char* name : kMonthNames)
      if (t->text.rfind(std::string(name) + " ", 0) == 0) lines.push_back(t);
  return lines;
}

TEST(YearWithView, TitlePictureAndTwelveMonthsOfTheSelectedYear) {
  // Margins 1.25 cm: 125 units on every paper.
  struct Case {
    PaperSize paper;
    int dpi;
    int q, d, titleSize;
    double gridSize;  // at 360 dpi on A3 brought down to the rows: em 89 in 78
    int xL, bandColumn;
    int titleY;
    Rect picture;
    int firstBand;
    int bandGap;
  } cases[] = {
      {kPaperA4, 300, 36, 75, 28, 9, 65, 673, -108, {65, -300, 2015, -1325}, -108 - 4 - 1275, 46},
      {kPaperA4, 360, 42, 75, 28, 9, 65, 673, -108, {65, -300, 2015, -1525}, -108 - 4 - 1475, 52},
      {kPaperA3, 300, 78, 140, 48, 18, 148, 1350, -125, {148, -485, 148 + 3825, -2975}, -125 - 4 - 2950, 68},
      {kPaperA3, 360, 78, 140, 48, 17.8, 148, 1350, -125, {148, -485, 148 + 3825, -2975}, -125 - 4 - 2950, 68},
  };
  for (const auto& k : cases) {
    for (bool sunday : {false, true}) {
      SCOPED_TRACE(::testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm, "
                                      << (sunday ? "Sunday" : "Monday"));
      PageRun run(k.paper, k.dpi, sunday);
      run.controls.selectedYear = 2027;
      run.controls.reportYear = 1999;  // the picture page prints the selected date's year
      TwoYearCalendarBClick4(run.printer, run.controls, run.services, SmallPicture());
      const Page page = run.Portrait();

      const TextItem* title = page.texts.at(0);
      EXPECT_EQ(title->text, "2027");
      EXPECT_EQ(title->font.size, k.titleSize);
      EXPECT_EQ(title->x, k.xL);
      EXPECT_EQ(title->y, k.titleY);

      ASSERT_EQ(page.pictures.size(), 1u);
      EXPECT_EQ(page.pictures[0]->rect, k.picture);

      const auto lines = MonthLines(page);
      ASSERT_EQ(lines.size(), 12u);
      for (int n = 0; n < 12; ++n) {
        const TextItem* line = lines[static_cast<std::size_t>(n)];
        EXPECT_EQ(line->text, std::string(kMonthNames[n]) + " 2027");
        EXPECT_EQ(line->x, k.xL + (n % 3) * k.bandColumn);
        EXPECT_EQ(line->y, k.firstBand - (n / 3) * (8 * k.q + k.bandGap));
        EXPECT_DOUBLE_EQ(line->font.size, k.gridSize);
        ExpectGrid(page, n + 1, 2027, sunday, k.d, 2 * k.q, k.q);
      }
    }
  }
}

TEST(YearWithView, CentredTitleAndNoPictureWithoutOne) {
  for (auto paper : {kPaperA4, kPaperA3}) {
    PageRun run(paper, 300);
    run.controls.selectedYear = 2027;
    run.controls.centred = true;
    TwoYearCalendarBClick4(run.printer, run.controls, run.services, nullptr);
    const Page page = run.Portrait();
    const bool large = paper == kPaperA3;
    const TextItem* title = page.texts.at(0);
    const int xL = large ? 148 : 65;
    EXPECT_EQ(title->x, xL + ((large ? 4050 : 2100) - title->width) / 2 - 65);
    EXPECT_TRUE(page.pictures.empty());
  }
}

TEST(YearWithView, EarlyYearsTakeThePlainGrid) {
  PageRun run(kPaperA4, 300);
  run.controls.selectedYear = 1752;
  run.controls.changeover1752 = 1;
  TwoYearCalendarBClick4(run.printer, run.controls, run.services, nullptr);
  ExpectGrid(run.Portrait(), 9, 1752, false, 75, 72, 36);
}

TEST(YearWithView, BadMarginMakesNoPage) {
  PageRun run(kPaperA4, 300);
  run.controls.yOffsetText = "1,5";
  EXPECT_THROW(TwoYearCalendarBClick4(run.printer, run.controls, run.services, nullptr), ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

// The year with events.

const char* kShortDays(unsigned sundayIndex) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return kDays[sundayIndex];
}

EventLine Dated(std::string name, int day, int month, int year) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return {std::move(name), kDays[WeekdayOf(year, month, day)], (day < 10 ? "0" : "") + std::to_string(day),
          kShort[month - 1], day, month};
}

YearEventsInput SomeEvents(int year) {
  YearEventsInput in;
  in.schemeName = "Holidays";
  for (int i = 0; i < 30; ++i) in.events.push_back(Dated("Event " + std::to_string(i + 1), 1 + i % 28, 1 + i % 12, year));
  in.events.push_back({"Election", "N/A", ">>", "2028", 32, 12});
  in.homeZoneText = "TZ: +1";
  in.homeDaylightText = ", DST: N/A";
  return in;
}

TEST(YearWithEvents, MonthsEventsAndHeadingsInPlace) {
  // q: 30 at 300 dpi, 36 at 360, less 2 on large paper (margins 2 x 2 there).
  struct Case {
    PaperSize paper;
    int dpi;
    int r, q;
    int x0, y0;
    int titleSize, firstBandDrop, gridSize, bandGap;
  } cases[] = {
      {kPaperA4, 300, 1, 30, 125, -125, 28, 155, 8, 15},
      {kPaperA4, 360, 1, 36, 125, -125, 28, 155, 8, 15},
      {kPaperA2, 300, 2, 28, 250, -250, 50, 300, 15, 50},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm");
    PageRun run(k.paper, k.dpi);
    run.controls.selectedYear = 2027;
    run.controls.reportYear = 1999;
    TwoYearCalendarBClick3X(run.printer, run.controls, run.services, SomeEvents(2027));
    const Page page = run.Portrait();
    const int step = k.q * k.r;

    const TextItem* title = page.texts.at(0);
    EXPECT_EQ(title->text, "2027");
    EXPECT_EQ(title->font.size, k.titleSize);
    EXPECT_EQ(title->y, k.y0 + 20 * k.r);
    EXPECT_EQ(title->x, k.x0 + (2050 * k.r - title->width) / 2 - 65);  // always centred

    const auto lines = MonthLines(page);
    ASSERT_EQ(lines.size(), 12u);
    const int top = title->y - k.firstBandDrop;
    for (int n = 0; n < 12; ++n) {
      EXPECT_EQ(lines[static_cast<std::size_t>(n)]->x, k.x0 + (n % 3) * 673 * k.r);
      EXPECT_EQ(lines[static_cast<std::size_t>(n)]->y, top - (n / 3) * (8 * step + k.bandGap));
      EXPECT_EQ(lines[static_cast<std::size_t>(n)]->font.size, k.gridSize);
      ExpectGrid(page, n + 1, 2027, false, 75 * k.r, 2 * step, step);
    }

    const TextItem* heading = page.Find("Events: Holidays");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, (2060 * k.r - heading->width) / 2);  // the page's width, no margin
    EXPECT_EQ(heading->y, top - 4 * (8 * step + k.bandGap) - (step - (k.r == 2 ? 40 : 12)));

    // Slot 1 under the heading, slot 26 level with it in the second column.
    const TextItem* first = page.Find("Event 1");
    const TextItem* twentySixth = page.Find("Event 26");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(twentySixth, nullptr);
    EXPECT_EQ(first->x, k.x0 + 285 * k.r);
    EXPECT_EQ(first->y, heading->y - (k.r == 2 ? 83 * k.r - 16 : 83 * k.r));
    EXPECT_EQ(first->font.colour, kNavy);
    EXPECT_EQ(twentySixth->x, k.x0 + 1090 * k.r + 285 * k.r);
    EXPECT_EQ(twentySixth->y, first->y);
    EXPECT_EQ(page.Find("Event 2")->y, first->y - step - 1);
  }
}

TEST(YearWithEvents, EventRowsInTheSystemNamesAndThePrinterLanguage) {
  // Easter Sunday 2027 as the events give it, and an event not in the year.
  const ActiveEventsResult active = EvaluateActiveEvents(
      {EventRecord{"Easter Sunday", "40", "7", "0", "0", "0", "True", "True", "15", "False", "2015"},
       EventRecord{"Election", "68", "7", "0", "0", "0", "True", "True", "15", "False", "2015"}},
      ComputeYearRuleDates(2027, SeasonTextSettings{}, 51.5, kCalendarRules));
  YearEventsInput in;
  in.events = EventLinesOf(active.eventSlots);
  ASSERT_EQ(in.events.size(), 50u);
  struct Case {
    int language;
    std::vector<std::string> easter, election;  // weekday, day, month
  } cases[] = {
      {-1, {"Sun", "28", "Mar"}, {"N/A", ">2028"}},
      {1, {"Dim", "28", "Mar"}, {">2028"}},
      {2, {"Dom", "28", "Mar"}, {">2028"}},
      {3, {"Son", "28", "Mar"}, {">2028"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.language);
    PageRun run(kPaperA4, 300);
    run.controls.selectedYear = 2027;
    run.controls.printerLanguage = k.language;
    TwoYearCalendarBClick3X(run.printer, run.controls, run.services, in);
    const Page page = run.Portrait();
    for (auto [name, want] : {std::pair{"Easter Sunday", &k.easter}, std::pair{"Election", &k.election}}) {
      const TextItem* row = page.Find(name);
      ASSERT_NE(row, nullptr) << name;
      std::vector<std::string> got;
      for (auto* t : page.texts)
        if (t->y == row->y && t->x < row->x && t->x >= 125 && !t->text.empty()) got.push_back(t->text);
      EXPECT_EQ(got, *want) << name;
    }
  }
}

// The shipped "Great Britain" scheme through the events' own load: every
// dated row stands on the date the table gives it, Easter Sunday on 28 March.
TEST(YearWithEvents, ShippedSchemeListsItsEventsOnTheirDates) {
  namespace fs = std::filesystem;
  orbisal::testing::TempDir dir;
  const fs::path shipped = fs::path(ORBISAL_SHIPPED_DATA) / "Data";
  fs::create_directories(dir.path() / "Data");
  for (const auto& entry : fs::directory_iterator(shipped)) {
    const std::string name = entry.path().filename().string();
    if (name == "SCHEMES.INI" || name.rfind("Scheme60", 0) == 0) fs::copy(entry.path(), dir.path() / "Data" / name);
  }
  EventsModel model(dir.path(), EventsHome{});
  model.Start(2027);
  const SchemeList& schemes = model.Schemes();
  YearEventsInput in;
  in.events = EventLinesOf(model.SortedSlots());
  in.schemeName = schemes.names[static_cast<std::size_t>(schemes.chosen)];
  PageRun run(kPaperA4, 300);
  run.controls.selectedYear = 2027;
  run.controls.printerLanguage = -1;  // the stored texts as they are
  TwoYearCalendarBClick3X(run.printer, run.controls, run.services, in);
  const Page page = run.Portrait();
  EXPECT_NE(page.Find("Events: " + *in.schemeName), nullptr);
  const TextItem* easter = page.Find("Easter Sunday");
  ASSERT_NE(easter, nullptr);
  const TextItem* day = page.At(easter->x - 285 + 113, easter->y);
  const TextItem* month = page.At(easter->x - 285 + 175, easter->y);
  const TextItem* weekday = page.At(easter->x - 285, easter->y);
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->text, "28");
  EXPECT_EQ(month->text, "Mar");
  EXPECT_EQ(weekday->text, "Sun");
  int dated = 0;
  for (const EventLine& e : in.events) {
    if (e.name.empty() || e.dayText == ">>" || !IsValidDate(2027, e.month, e.day)) continue;
    const TextItem* name = page.Find(e.name);
    ASSERT_NE(name, nullptr) << e.name;
    const TextItem* shown = page.At(name->x - 285 + 113, name->y);
    ASSERT_NE(shown, nullptr) << e.name;
    EXPECT_EQ(std::stoi(shown->text), e.day) << e.name;
    EXPECT_EQ(page.At(name->x - 285, name->y)->text, std::string(kShortDays(WeekdayOf(2027, e.month, e.day)))) << e.name;
    ++dated;
  }
  EXPECT_GT(dated, 20);
}

TEST(YearWithEvents, EmptyTablePrintsNoRows) {
  PageRun run(kPaperA4, 300);
  run.controls.selectedYear = 2027;
  YearEventsInput in;
  in.events = EventLinesOf(MonthEventLines{});
  TwoYearCalendarBClick3X(run.printer, run.controls, run.services, in);
  const Page page = run.Portrait();
  const TextItem* heading = page.Find("Events: ");
  ASSERT_NE(heading, nullptr);
  const TextItem* moon = page.Find("Moon Phases, ");
  ASSERT_NE(moon, nullptr);
  for (auto* t : page.texts) {
    if (t->y < heading->y && t->y > moon->y) {
      EXPECT_TRUE(t->text.empty()) << t->text;
    }
  }
}

TEST(YearWithEvents, PhaseLinesFollowTheYearsPhases) {
  RiseSetSettings home;
  home.timeZone = 1;
  home.daylightRule = 2;
  const std::vector<YearPhase> phases = YearMoonPhases(2027, home);
  ASSERT_GE(phases.size(), 48u);
  for (bool hour24 : {true, false}) {
    SCOPED_TRACE(hour24);
    PageRun run(kPaperA4, 300);
    run.controls.selectedYear = 2027;
    run.controls.hour24Clock = hour24;
    YearEventsInput in;
    in.phases = phases;
    TwoYearCalendarBClick3X(run.printer, run.controls, run.services, in);
    const Page page = run.Portrait();
    std::vector<const TextItem*> labels;
    for (auto* t : page.texts) {
      for (const char* label : {"NM: ", "FQ: ", "FM: ", "LQ: "})
        if (t->text.rfind(label, 0) == 0) labels.push_back(t);
    }
    ASSERT_EQ(labels.size(), phases.size());
    const int s = hour24 ? 60 : 0;
    int lineY = labels[0]->y;
    for (std::size_t i = 0; i < phases.size(); ++i) {
      const CivilDate date = DecodeDate(phases[i].instant);
      const int column = phases[i].kind / 2;
      static const char* const kLabels[] = {"NM: ", "FQ: ", "FM: ", "LQ: "};
      static const char* const kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      const std::string day = (date.day < 10 ? "0" : "") + std::to_string(date.day);
      EXPECT_EQ(labels[i]->text, kLabels[column] + day + "  " + kShort[date.month - 1]);
      EXPECT_EQ(labels[i]->x, 125 + column * 500 + (column ? s : 0));
      EXPECT_EQ(labels[i]->y, lineY);
      const TextItem* time = page.At(labels[i]->x + 250, labels[i]->y);
      ASSERT_NE(time, nullptr);
      const ClockTime clock = DecodeTime(phases[i].instant + 1e-9);
      const int h12 = clock.hour % 12 == 0 ? 12 : clock.hour % 12;
      char want[16];
      if (hour24)
        std::snprintf(want, sizeof want, "%02d:%02d", clock.hour, clock.minute);
      else
        std::snprintf(want, sizeof want, "%02d:%02d %s", h12, clock.minute, clock.hour < 12 ? "am" : "pm");
      EXPECT_EQ(time->text, want);
      if (column == 3) lineY -= 30 - 1;
    }
    // The year's first phase opens the first line at its own column.
    EXPECT_EQ(labels[0]->x, 125 + (phases[0].kind / 2) * 500 + (phases[0].kind ? s : 0));
  }
}

TEST(YearWithEvents, ShiftVariantSchemeHeadingReportColourNoPhases) {
  for (auto paper : {kPaperA4, kPaperA2}) {
    SCOPED_TRACE(paper.heightMm);
    PageRun run(paper, 360);
    run.controls.selectedYear = 2027;
    run.controls.ReportPreviewFlag = 0;  // Shift held
    run.controls.reportColourIndex = 9;  // red
    YearEventsInput in = SomeEvents(2027);
    RiseSetSettings home;
    in.phases = YearMoonPhases(2027, home);
    TwoYearCalendarBClick3(run.printer, run.controls, run.services, in);
    const Page page = run.Portrait();
    const bool large = paper == kPaperA2;
    const int r = large ? 2 : 1;
    const int x0 = large ? 250 : 125, y0 = large ? -187 : -125;
    const TextItem* title = page.texts.at(0);
    EXPECT_EQ(title->y, y0 - 50 * r);
    EXPECT_EQ(title->font.size, 28 * r);
    const auto lines = MonthLines(page);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0]->y, title->y - 185 * r);
    EXPECT_EQ(lines[3]->y, lines[0]->y - 8 * 42 * r - 10 * r);
    ExpectGrid(page, 2, 2027, false, 75 * r, 84 * r, 42 * r);
    EXPECT_EQ(page.Find("Events: Holidays"), nullptr);
    const TextItem* heading = page.Find("Scheme: Holidays");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, lines[9]->y - 8 * 42 * r - 10 * r - 50 * r);
    const TextItem* first = page.Find("Event 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.colour, kRed);
    EXPECT_EQ(first->y, heading->y - 80 * r);
    const int pitch = (45 - (large ? 4 : 0)) * r;
    EXPECT_EQ(page.Find("Event 2")->y, first->y - pitch);
    EXPECT_EQ(page.Find("Event 26")->x, x0 + 1000 * r + 285 * r);
    for (auto* t : page.texts) EXPECT_NE(t->font.colour, 0x808000u) << t->text;
    EXPECT_EQ(page.Find("Moon Phases, "), nullptr);
  }
}

}  // namespace
}  // namespace orbisal::printing
