#include "printing/pages/MoonPhaseYearPages.h"

#include "CalendarPageChecks.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

using namespace checks;

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kPhases[] = {"- New Moon", "- First Quarter", "- Full Moon", "- Last Quarter"};
constexpr Colour kKindColours[] = {kBlack, kRed, kNavy, 0x808000};

RiseSetSettings Home() {
  RiseSetSettings home;
  home.timeZone = 1;
  home.daylightRule = 2;
  return home;
}

std::vector<const TextItem*> PhaseTexts(const Page& page) {
  std::vector<const TextItem*> found;
  for (auto* t : page.texts)
    for (const char* p : kPhases)
      if (t->text == p) found.push_back(t);
  return found;
}

TEST(YearlyMoonPhases, EveryPhaseOfTheYearBoxInItsMonthAndColumn) {
  struct Case {
    PaperSize paper;
    int dpi;
    bool hour24;
    int F, x0, y0, listTop, pitch, separator, phaseColumn, secondColumn;
  } cases[] = {
      {kPaperA4, 300, true, 1, 125, -125, -125 - 1500, 35, 35, 445, 1130},
      {kPaperA4, 360, false, 1, 125, -125, -125 - 1675, 41, 41, 520, 1075},
      {kPaperA2, 360, true, 2, 250, -250, -250 - 2 * 1675 + 145, 82, 44, 890, 2260},
  };
  const std::vector<YearPhase> phases = YearMoonPhases(2027, Home());
  ASSERT_GE(phases.size(), 49u);
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dpi << " dpi, " << k.paper.heightMm << " mm");
    PageRun run(k.paper, k.dpi);
    run.controls.reportYear = 2027;
    run.controls.selectedYear = 1999;
    run.controls.hour24Clock = k.hour24;
    MoonPhaseCalendarClick3(run.printer, run.controls, run.services, MoonPhaseYearInput{phases, SmallPicture(), "TZ: +1"});
    const Page page = run.Portrait();
    EXPECT_EQ(page.texts.at(0)->text, "Moon Phases 2027");
    EXPECT_EQ(page.texts.at(0)->font.size, 30 * k.F);
    const auto texts = PhaseTexts(page);
    ASSERT_EQ(texts.size(), phases.size());
    int y = k.listTop, month = 1;
    int x = k.x0;
    for (std::size_t i = 0; i < phases.size(); ++i) {
      const CivilDate date = DecodeDate(phases[i].instant);
      for (; month < date.month; ++month) {
        if (month + 1 == 7) {
          x = k.x0 + k.secondColumn;
          y = k.listTop;
        } else {
          y -= k.separator;
        }
      }
      const int kind = phases[i].kind / 2;
      const TextItem* phase = texts[i];
      EXPECT_EQ(phase->text, kPhases[kind]);
      EXPECT_EQ(phase->x, x + k.phaseColumn);
      EXPECT_EQ(phase->y, y);
      EXPECT_EQ(phase->font.colour, kKindColours[kind]);
      const TextItem* weekday = page.At(x, y);
      ASSERT_NE(weekday, nullptr);
      EXPECT_EQ(weekday->text, kShortDays[DayOfWeek(phases[i].instant) - 1]);
      char day[8];
      std::snprintf(day, sizeof day, "%02d", date.day);
      EXPECT_EQ(page.At(x + 105 * k.F, y)->text, std::string(day) + " " + kShortMonths[date.month - 1]);
      const ClockTime t = DecodeTime(phases[i].instant + 1e-9);
      char time[24];
      if (k.hour24)
        std::snprintf(time, sizeof time, " at %02d:%02d", t.hour, t.minute);
      else
        std::snprintf(time, sizeof time, " at %02d:%02d %s", t.hour % 12 == 0 ? 12 : t.hour % 12, t.minute,
                      t.hour < 12 ? "am" : "pm");
      EXPECT_EQ(page.At(x + 250 * k.F, y)->text, time);
      y -= k.pitch;
    }
  }
}

TEST(YearlyMoonPhases, DaysTheChangeoverRemovedLeaveEmptyRows) {
  for (int changeover : {1, 0}) {
    SCOPED_TRACE(changeover);
    const int year = changeover ? 1752 : 1582;
    const std::vector<YearPhase> phases = YearMoonPhases(year, Home());
    PageRun run(kPaperA4, 300);
    run.controls.reportYear = year;
    run.controls.changeover1752 = changeover;
    MoonPhaseCalendarClick3(run.printer, run.controls, run.services, MoonPhaseYearInput{phases, nullptr, ""});
    std::size_t removed = 0;
    for (const YearPhase& p : phases) {
      const CivilDate d = DecodeDate(p.instant);
      if (changeover ? (d.month == 9 && d.day >= 3 && d.day <= 13) : (d.month == 10 && d.day >= 5 && d.day <= 14))
        ++removed;
    }
    EXPECT_GE(removed, 1u);
    EXPECT_EQ(PhaseTexts(run.Portrait()).size(), phases.size() - removed);
  }
}

TEST(YearlyMoonPhases, ShiftPagePrintsTheYearBoxInNavyAndBlackByMonth) {
  PageRun run(kPaperA4, 300);
  run.controls.reportYear = 2027;
  run.controls.selectedYear = 1999;  // the same report prints one year
  run.controls.printerLanguage = 1;
  LibraryMoonPhaseInput in;
  in.months = LibraryYearPhases(Home(), 2027);
  in.homeTimeZoneText = "TZ: +1";
  MoonPhaseCalendarClick(run.printer, run.controls, run.services, in);
  const Page page = run.Portrait();
  EXPECT_EQ(page.texts.at(0)->text, "Moon Phases 2027");
  const auto texts = PhaseTexts(page);
  std::size_t i = 0;
  int y = -125 - 1675, x = 125;
  for (int month = 1; month <= 12; ++month) {
    if (month == 7) {
      x = 125 + 1130;
      y = -125 - 1675;
    }
    const Colour colour = month <= 6 ? (month % 2 ? kNavy : kBlack) : (month % 2 ? kBlack : kNavy);
    for (const ClockPhase& p : in.months[static_cast<std::size_t>(month - 1)]) {
      ASSERT_LT(i, texts.size());
      EXPECT_EQ(texts[i]->y, y) << month;
      EXPECT_EQ(texts[i]->x, x + 445);
      EXPECT_EQ(texts[i]->font.colour, colour) << month;
      EXPECT_EQ(page.At(x, y)->text, std::vector<std::string>({"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"})
                                         [WeekdayOf(p.year, p.month, p.day)]);
      ++i;
      y -= 34;
    }
    if (month != 6) y -= 34;
  }
  EXPECT_EQ(i, texts.size());
}

TEST(YearlyMoonPhases, SavingHourPastMidnightMovesThePhaseToTheNextDay) {
  RiseSetSettings summer = Home();
  summer.daylightRule = 0;
  summer.daylightStartDay = 1;
  summer.daylightEndDay = 366;
  summer.dstStartHour = 0;
  summer.dstEndHour = 0;
  int found = 0;
  for (int year = 2024; year <= 2030 && found < 2; ++year) {
    const auto plain = LibraryYearPhases(Home(), year);
    const auto saved = LibraryYearPhases(summer, year);
    for (std::size_t m = 1; m < 11; ++m) {
      ASSERT_EQ(plain[m].size(), saved[m].size());
      for (std::size_t k = 0; k < plain[m].size(); ++k) {
        if (plain[m][k].hour != 23) continue;
        ++found;
        const ClockPhase& p = saved[m][k];
        EXPECT_EQ(p.hour, 0);
        EXPECT_EQ(p.minute, plain[m][k].minute);
        const chr::sys_days next = chr::sys_days{chr::year{year} / chr::month{static_cast<unsigned>(m + 1)} /
                                                 chr::day{static_cast<unsigned>(plain[m][k].day)}} + chr::days{1};
        const chr::year_month_day ymd{next};
        EXPECT_EQ(p.day, static_cast<int>(static_cast<unsigned>(ymd.day())));
        EXPECT_EQ(p.month, static_cast<int>(static_cast<unsigned>(ymd.month())));
      }
    }
  }
  EXPECT_GE(found, 1);
}

TEST(YearlyMoonPhases, TwelveHourTimesOfTheShiftPage) {
  PageRun run(kPaperA4, 360);
  run.controls.reportYear = 2027;
  run.controls.hour24Clock = false;
  LibraryMoonPhaseInput in;
  in.months[0] = {{5, 1, 2027, 2, 19, 5}, {12, 1, 2027, 3, 0, 30}};
  MoonPhaseCalendarClick(run.printer, run.controls, run.services, in);
  const Page page = run.Portrait();
  EXPECT_NE(page.Find(" at 07:05 pm"), nullptr);
  EXPECT_NE(page.Find(" at 12:30 am"), nullptr);
  EXPECT_EQ(page.Find("- Full Moon")->x, 125 + 520);
}

TEST(YearlyMoonPhases, YearOutsideTheDatesIsSaid) {
  for (int year : {0, -5, 10000}) {
    EXPECT_THROW(YearMoonPhases(year, Home()), ReportInputError) << year;
    EXPECT_THROW(LibraryYearPhases(Home(), year), ReportInputError) << year;
  }
}

TEST(YearlyMoonPhases, BadMarginMakesNoPage) {
  PageRun run(kPaperA4, 300);
  run.controls.xOffsetText = "x";
  EXPECT_THROW(MoonPhaseCalendarClick3(run.printer, run.controls, run.services, MoonPhaseYearInput{}),
               ReportInputError);
  EXPECT_THROW(MoonPhaseCalendarClick(run.printer, run.controls, run.services, LibraryMoonPhaseInput{}),
               ReportInputError);
  EXPECT_EQ(run.host.previews, 0);
}

}  // namespace
}  // namespace orbisal::printing
