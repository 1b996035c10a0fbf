// The ΔT polynomials and the Earth's perihelion and aphelion corrections are
// generated from the published tables under data/. These checks pin the
// generated routines to their results bit for bit over long spans, so a
// changed digit in a data file or a change in how the generator writes the
// terms shows at once. The fingerprints were taken on x86-64.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/DeltaT.h"

namespace orbisal {
namespace {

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
  Fingerprint f;
  for (int year = -1000; year <= 3000; ++year)
    for (int month = 1; month <= 12; ++month) f.Add(DeltaTSeconds(year, month));
  EXPECT_EQ(f.hash, 0xb70e0e3f61b0b3d3ull) << std::hex << f.hash;
}

TEST(GeneratedFormulaTables, EarthPerihelionAndAphelionOverTwoThousandYears) {
  Fingerprint f;
  // Every 5 days from 1000 to 3000 (days counted from 30 December 1899).
  for (double day = -328716.0; day <= 401768.0; day += 5.0) {
    f.Add(EarthPerihelionAphelion(false, day));
    f.Add(EarthPerihelionAphelion(true, day));
  }
  EXPECT_EQ(f.hash, 0xd84feda81e1fd32dull) << std::hex << f.hash;
}

}  // namespace
}  // namespace orbisal
