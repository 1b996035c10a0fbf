#include "planets/Phenomena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/calendar/JulianDay.h"
#include "platform/DateTime.h"

namespace orbisal::planets {
namespace {

// A home in zone 0 without daylight saving: local time is universal time.
const SkyPlace kGreenwich{51.48, 0.0, 0};

const PhenomenaTable& Year2024(int category) {
  static PhenomenaTable tables[kPhenomenaCategories];
  static bool made[kPhenomenaCategories] = {};
  if (!made[category]) {
    GeneratePhenomena(tables[category], 2024, category, kGreenwich);
    made[category] = true;
  }
  return tables[category];
}

double LocalOf(const Phenomenon& p) { return static_cast<double>(p.julianDay - JulianDayOffset); }

// Published instants (UT) of 2024. Phases and seasons: U.S. Naval
// Observatory, "Phases of the Moon" and "Earth's Seasons" for 2024, to the
// minute. Planets: the Astronomical Almanac for 2024, "Phenomena", to the
// hour (conjunctions and oppositions in apparent longitude). The Earth's and
// the moon's apsides come from the mean-orbit routines, good to an hour.
TEST(GeneratePhenomena, MatchesThePublishedEventsOf2024) {
  const struct {
    int category;
    const char* name;
    int month, day, hour, minute;
    int toleranceMinutes;
  } cases[] = {
      {6, "NEW MOON", 1, 11, 11, 57, 1},         {6, "FIRST QUARTER", 2, 16, 15, 1, 1},
      {6, "FULL MOON", 1, 25, 17, 54, 1},        {6, "LAST QUARTER", 3, 3, 15, 23, 1},
      {6, "NEW MOON", 4, 8, 18, 21, 1},          {6, "FULL MOON", 4, 23, 23, 49, 1},
      {3, "Spring Equinox", 3, 20, 3, 6, 1},     {3, "Summer Solstice", 6, 20, 20, 51, 1},
      {3, "Autumn Equinox", 9, 22, 12, 44, 1},   {3, "Winter Solstice", 12, 21, 9, 21, 1},
      {5, "Perihelion ", 1, 3, 0, 39, 60},       {5, "Aphelion ", 7, 5, 5, 6, 60},
      {4, "Apogee ", 1, 1, 15, 0, 60},           {4, "Perigee ", 1, 13, 11, 0, 60},
      {2, "JUPITER Opposition", 12, 7, 21, 0, 60}, {2, "SATURN Opposition", 9, 8, 5, 0, 60},
      {2, "NEPTUNE Opposition", 9, 21, 0, 0, 60}, {2, "URANUS Opposition", 11, 17, 3, 0, 60},
      {1, "MERCURY Inf. Conjunction", 4, 11, 23, 0, 60}, {1, "VENUS Sup. Conjunction", 6, 4, 16, 0, 60},
      {1, "JUPITER Conjunction", 5, 18, 19, 0, 60}, {2, "MERCURY Gr. Elong. East", 3, 24, 23, 0, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
    const PhenomenaTable& t = Year2024(c.category);
    const double want = EncodeDateTime(2024, c.month, c.day, c.hour, c.minute, 0);
    double best = 1e9;
    for (int i = 1; i < t.nextFree; ++i)
      if (t.entries[i].secondText == c.name) best = std::fmin(best, std::fabs(LocalOf(t.entries[i]) - want));
    EXPECT_LE(best * 1440, c.toleranceMinutes + 0.5);
  }
}

TEST(GeneratePhenomena, SortsTheYearAndWritesTheListTexts) {
  const PhenomenaTable& all = Year2024(7);
  ASSERT_GT(all.nextFree, 150);
  for (int i = 2; i < all.nextFree; ++i) EXPECT_LE(all.entries[i - 1].julianDay, all.entries[i].julianDay);
  for (int i = 1; i < all.nextFree; ++i) EXPECT_EQ(DecodeDate(LocalOf(all.entries[i])).year, 2024);
  // The list line: weekday, date, time, name, tab-separated.
  const PhenomenaTable& phases = Year2024(6);
  bool seen = false;
  for (int i = 1; i < phases.nextFree; ++i)
    if (phases.entries[i].firstText == "Thu\t25 Jan 2024\t17:54\tFULL MOON") seen = true;
  EXPECT_TRUE(seen);
  EXPECT_EQ(phases.nextFree - 1, 50);  // 2024 has 12 or 13 of each phase
}

TEST(GeneratePhenomena, CombinedCategoriesHoldTheirParts) {
  auto count = [](int c) { return Year2024(c).nextFree - 1; };
  EXPECT_EQ(count(7), count(0) + count(1) + count(2) + count(3) + count(4) + count(5) + count(6));
  EXPECT_EQ(count(8), count(0) + count(4) + count(6));
  EXPECT_EQ(count(9), count(1) + count(2) + count(3) + count(5));
  PhenomenaTable none;
  GeneratePhenomena(none, 2024, 10, kGreenwich);
  EXPECT_EQ(none.nextFree, 1);
}

TEST(PhenomenaTable, SortKeepsTheOrderOfEqualDaysAndNeverOverfills) {
  PhenomenaTable t;
  t.Append({3, "c", "c"});
  t.Append({1, "a1", "a1"});
  t.Append({2, "b", "b"});
  t.Append({1, "a2", "a2"});
  t.SortByDate();
  const char* want[] = {"a1", "a2", "b", "c"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.entries[i + 1].secondText, want[i]);
  for (int i = t.nextFree; i <= PhenomenaTable::kCapacity; ++i) EXPECT_TRUE(t.Append({0, "", ""}));
  EXPECT_FALSE(t.Append({0, "", ""}));
  EXPECT_EQ(t.nextFree, PhenomenaTable::kCapacity + 1);
}

}  // namespace
}  // namespace orbisal::planets
