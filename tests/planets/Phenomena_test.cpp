#include "planets/Phenomena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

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

struct ReferenceElongation {
  Planet planet;
  bool east;
  double ut;  // date-time, universal time
};

// The greatest elongations of 2024-2027 from python3-ephem (the package and
// version are in the file's first lines), written by
// scripts/make-elongation-reference.py.
#include "ElongationReference.inc"

// The sky phenomena of 2024 to 2027 at Greenwich, every category.
const std::vector<Phenomenon>& Years2024To2027() {
  static const std::vector<Phenomenon> all = [] {
    std::vector<Phenomenon> out;
    PhenomenaTable t;
    for (int year = 2024; year <= 2027; ++year) {
      GeneratePhenomena(t, year, 7, kGreenwich);
      out.insert(out.end(), t.entries.begin() + 1, t.entries.begin() + t.nextFree);
    }
    return out;
  }();
  return all;
}

// Each greatest elongation once, at the instant of the reference. Near its
// maximum the elongation changes so slowly that two theories whose rates
// differ by 0.4" a day put Venus's maximum 45 minutes apart: Venus is held to
// the hour, Mercury to half an hour. Venus's eastern elongation of 2025 is
// also published as 10 January 04:57 UT.
TEST(GeneratePhenomena, GreatestElongationsOf2024To2027AreThoseOfTheReference) {
  SCOPED_TRACE(kElongationPackage);
  std::vector<const Phenomenon*> listed;
  for (const Phenomenon& p : Years2024To2027())
    if (p.secondText.find("Gr. Elong.") != std::string::npos) listed.push_back(&p);
  EXPECT_EQ(listed.size(), std::size(kReferenceElongations));
  for (const ReferenceElongation& r : kReferenceElongations) {
    const std::string name = std::string(PlanetUpperName(r.planet)) + (r.east ? " Gr. Elong. East" : " Gr. Elong. West");
    SCOPED_TRACE(name + " " + std::to_string(r.ut));
    double best = 1e9;
    for (const Phenomenon* p : listed)
      if (p->secondText == name) best = std::fmin(best, std::fabs(LocalOf(*p) - r.ut));
    EXPECT_LE(best * 1440, r.planet == Planet::Venus ? 60 : 30);
  }
  double venus2025 = 0;
  for (const Phenomenon* p : listed)
    if (p->secondText == "VENUS Gr. Elong. East" && DecodeDate(LocalOf(*p)).year == 2025) venus2025 = LocalOf(*p);
  EXPECT_NEAR(venus2025, EncodeDateTime(2025, 1, 10, 4, 57, 0), 30.0 / 1440);
}

// A planet's phenomenon of one kind comes back after its synodic period (the
// moon's conjunctions with a planet after about a month): never twice within
// a fraction of it.
TEST(GeneratePhenomena, NoKindOfPlanetEventComesTwiceWithinItsPeriod) {
  const struct {
    const char* planet;
    double days;  // well under the shortest return
  } kPeriods[] = {{"MERCURY", 90},  {"VENUS", 500},   {"MARS", 600},    {"JUPITER", 300},
                  {"SATURN", 300}, {"URANUS", 300}, {"NEPTUNE", 300}};
  const std::vector<Phenomenon>& all = Years2024To2027();
  std::map<std::string, std::vector<double>> byKind;
  for (const Phenomenon& p : all) byKind[p.secondText].push_back(LocalOf(p));
  int planetKinds = 0;
  for (const auto& [kind, times] : byKind) {
    double least = 0;
    for (const auto& period : kPeriods)
      if (kind.find(period.planet) != std::string::npos) least = kind.rfind("Moon - ", 0) == 0 ? 20 : period.days;
    if (least == 0) continue;
    ++planetKinds;
    for (std::size_t i = 1; i < times.size(); ++i)
      EXPECT_GT(times[i] - times[i - 1], least) << kind << " at " << times[i - 1] << " and " << times[i];
  }
  EXPECT_GE(planetKinds, 7 * 2 + 5);  // moon conjunctions, sun conjunctions, oppositions, elongations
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
