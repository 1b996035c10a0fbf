// The ΔT polynomials and the Earth's perihelion and aphelion corrections are
// generated from the published tables under data/, the solar terms by the
// build's run of their search. These checks pin the generated routines to
// their results bit for bit over long spans, so a changed digit in a data
// file or a change in how a generator writes the terms shows at once. The fingerprints are of x86-64 arithmetic (double in
// SSE registers, long double in the x87 unit); elsewhere the published
// values are checked by the routines' own tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/formulas/DeltaT.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

#if defined(__x86_64__)
#define ORBISAL_SKIP_UNLESS_X86_64() (void)0
#else
#define ORBISAL_SKIP_UNLESS_X86_64() GTEST_SKIP() << "fingerprints of x86-64 arithmetic"
#endif

// FNV-1a over the bits of the values.
struct Fingerprint {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  void Add(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      hash ^= (bits >> (8 * i)) & 0xffu;
      hash *= 0x100000001b3ull;
    }
  }
};

TEST(GeneratedFormulaTables, DeltaTOverEveryMonthOfFourThousandYears) {
  ORBISAL_SKIP_UNLESS_X86_64();
  Fingerprint f;
  for (int year = -1000; year <= 3000; ++year)
    for (int month = 1; month <= 12; ++month) f.Add(DeltaTSeconds(year, month));
  EXPECT_EQ(f.hash, 0xb70e0e3f61b0b3d3ull) << std::hex << f.hash;
}

TEST(GeneratedFormulaTables, EarthPerihelionAndAphelionOverTwoThousandYears) {
  ORBISAL_SKIP_UNLESS_X86_64();
  Fingerprint f;
  // Every 5 days from 1000 to 3000 (days counted from 30 December 1899).
  for (double day = -328716.0; day <= 401768.0; day += 5.0) {
    f.Add(EarthPerihelionAphelion(false, day));
    f.Add(EarthPerihelionAphelion(true, day));
  }
  EXPECT_EQ(f.hash, 0xd84feda81e1fd32dull) << std::hex << f.hash;
}

// The Chinese calendar reads its solar terms from the table the build
// computes. Every field of every day 1900 to 2100 and each New Year are
// pinned to what the calendar gave when each term was searched at run time.
TEST(GeneratedFormulaTables, ChineseCalendarOverEveryDayOf1900To2100) {
  ORBISAL_SKIP_UNLESS_X86_64();
  Fingerprint f;
  for (double day = EncodeDate(1900, 1, 1); day <= EncodeDate(2100, 12, 31); day += 1) {
    const TChineseDate c = DateToChineseDate(day);
    const std::int64_t fields[] = {c.Cycle,     c.YearInCycle, c.Year,      c.Month,    c.LeapMonth,
                                   c.LeapYear,  c.Day,         c.YearBranch, c.YearStem, c.DayBranch,
                                   c.DayStem,   c.MonthBranch, c.MonthStem};
    for (std::int64_t v : fields) f.Add(static_cast<double>(v));
  }
  for (int year = 1900; year <= 2100; ++year) f.Add(ChineseNewYear(year));
  EXPECT_EQ(f.hash, 0x84ad1f069e6ab4c0ull) << std::hex << f.hash;
}

}  // namespace
}  // namespace orbisal
