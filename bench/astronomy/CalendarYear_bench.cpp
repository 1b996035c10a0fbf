// A whole year as the Calendar tab and the event computation need it: twelve
// month grids with their week numbers, and every computed holiday.

#include <benchmark/benchmark.h>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/ComputedHolidays.h"
#include "astronomy/formulas/JewishCalendar.h"
#include "astronomy/calendar/MonthGrid.h"

namespace orbisal {
namespace {

int HolidaysOfYear(int year, CalendarMode mode) {
  const int w1 = WeekdayOfJanuaryFirst(year, mode);
  const DayMonth easter = GregorianEaster(year);
  int sum = 0;
  for (const DateAndWeekday& d : EasterRelativeDates(DayNumberOfYear(easter.day, easter.month, year, mode), year, w1, mode)) {
    sum += d.day;
  }
  sum += AdventSunday(w1, year, mode).day + AdventSundayMinus11(w1, year, mode).day +
         AdventSundayMinus14(w1, year, mode).day + AdventSundayMinus7(w1, year, mode).day;
  sum += FirstThursdayFromApril19(w1, year, mode) + FirstFridayFromOctober30(w1, year, mode).day +
         April27ExceptSunday(w1, year, mode).day + LastSundayOfMay(w1, year, mode) +
         DayAfterThanksgiving(w1, year, mode) + UsElectionDay(w1, year, mode) +
         FridayBeforeThirdMondayOfJanuary(w1, year, mode) + MondayBeforeMay25(w1, year, mode) +
         MondayClosestToJuly12(w1, year, mode) + MondayClosestToJune24(w1, year, mode) +
         ThursdayAfterElectionDay(w1, year, mode) + March31ExceptSunday(w1, year, mode).day +
         MondayAfterThanksgiving(w1, year, mode).day + SecondWednesdayOfAugust(w1, year, mode);
  return sum;
}

void BM_ModernYearOfMonthGridsWithHolidays(benchmark::State& state) {
  const CalendarMode mode{};
  int year = 2000;
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) benchmark::DoNotOptimize(GetMonthGrid(month, year, false, mode));
    benchmark::DoNotOptimize(HolidaysOfYear(year, mode));
    benchmark::DoNotOptimize(GaussPassoverDay(year));
    year = year == 2150 ? 1753 : year + 1;
  }
}
BENCHMARK(BM_ModernYearOfMonthGridsWithHolidays);

// The Julian tab's years count their weekdays from year 1, the slowest case.
void BM_ReformYearOfMonthGridsWithHolidays(benchmark::State& state) {
  MonthGridCells cells;
  std::array<int, 6> weeks{};
  const bool changeover1752 = state.range(0) != 0;
  const CalendarMode mode{1, static_cast<std::uint8_t>(changeover1752 ? 1 : 0)};
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      benchmark::DoNotOptimize(BuildMonthGrid(false, changeover1752, month, 1752, cells, weeks));
    }
    benchmark::DoNotOptimize(HolidaysOfYear(1752, mode));
  }
}
BENCHMARK(BM_ReformYearOfMonthGridsWithHolidays)->Arg(0)->Arg(1);

}  // namespace
}  // namespace orbisal
