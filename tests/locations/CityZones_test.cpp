#include "locations/CityZones.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

fs::path ShippedData() { return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data"; }

// A city shows the name of its own zone: the zone-table line of its offset
// with the zone's place instead of the cities that name the line.
TEST(CityZones, EachCityShowsItsOwnZone) {
  CityZoneTable table;
  ASSERT_TRUE(table.Load(ShippedData() / "CityZones.TXT"));
  const std::string plusFour = "(+04.00) UTC+04:00 Baku, Tbilisi, Yerevan";
  struct Case {
    const char *city, *code, *line, *shown;
  };
  const Case cases[] = {
      {"Dubai", "AE", "(+04.00) UTC+04:00 Baku, Tbilisi, Yerevan", "(+04.00) UTC+04:00 Dubai"},
      {"Baku", "AZ", "(+04.00) UTC+04:00 Baku, Tbilisi, Yerevan", "(+04.00) UTC+04:00 Baku"},
      {"Buenos Aires", "AR", "(-03.00) UTC-03:00 Asuncion, Brasilia, Buenos Aires, Montevideo",
       "(-03.00) UTC-03:00 Buenos Aires"},
      {"London", "GB", "(+00.00) UTC+00:00 Accra, Dakar, Dublin, Lisbon", "(+00.00) UTC+00:00 London"},
      // A user's own city is not in the table: its line stands.
      {"Tromso Hut", "XX", "(+01.00) UTC+01:00 Abuja, Algiers, Amsterdam, Andorra",
       "(+01.00) UTC+01:00 Abuja, Algiers, Amsterdam, Andorra"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CityZoneText(c.line, table.ZoneOf(c.city, c.code)), c.shown) << c.city;
  }
  LocationRecord dubai{};
  dubai[kLocCity - 1] = "Dubai";
  dubai[kLocCode - 1] = "AEXXXXXX";
  EXPECT_EQ(table.ZoneOf(dubai), "Asia/Dubai");
  EXPECT_EQ(CityZoneText("no names", "Asia/Dubai"), "no names");
}

// The shipped table is the one the zone-clock test holds every city's
// record to (tests/locations/data/city_zones.tsv): a city never shows a
// zone its record's offset and rule were not checked against.
TEST(CityZones, TheShippedTableIsTheCheckedOne) {
  std::vector<std::string> shipped, checked;
  ASSERT_TRUE(ReadTextLines(ShippedData() / "CityZones.TXT", shipped));
  ASSERT_TRUE(ReadTextLines(fs::path(ORBISAL_SOURCE_DIR) / "tests" / "locations" / "data" / "city_zones.tsv", checked));
  EXPECT_EQ(shipped, checked);
  EXPECT_GT(shipped.size(), 4000u);
}

TEST(CityZones, AMissingOrDamagedFileLeavesEveryLineAsItIs) {
  CityZoneTable table;
  EXPECT_FALSE(table.Load(fs::path(ORBISAL_SOURCE_DIR) / "no such file"));
  EXPECT_TRUE(table.Empty());
  EXPECT_EQ(table.ZoneOf("Dubai", "AE"), "");
}

// Lines of other than three fields are passed over, and a city named twice
// keeps its last zone.
TEST(CityZones, ALaterLineOfACityCountsAndBadLinesDoNot) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "zones.txt") << "Dubai\tAE\tAsia/Muscat\n"
                                              "Dubai\tAE\tAsia/Dubai\n"
                                              "Paris\tFR\n"
                                              "Rome\tIT\tEurope/Rome\textra\n"
                                              "Perth\tAU\t\n"
                                              "Perth\tGB\tEurope/London\n";
  CityZoneTable table;
  ASSERT_TRUE(table.Load(dir.path() / "zones.txt"));
  EXPECT_FALSE(table.Empty());
  EXPECT_EQ(table.ZoneOf("Dubai", "AE"), "Asia/Dubai");
  EXPECT_EQ(table.ZoneOf("Dubai", "OM"), "");
  EXPECT_EQ(table.ZoneOf("Paris", "FR"), "");
  EXPECT_EQ(table.ZoneOf("Rome", "IT"), "");
  EXPECT_EQ(table.ZoneOf("Perth", "AU"), "");
  EXPECT_EQ(table.ZoneOf("Perth", "GB"), "Europe/London");
  EXPECT_EQ(table.ZoneOf("Pert", "GB"), "");
}

// Lines ended the DOS way, the last with no end, read alike; a name asked
// for that holds a tab or a line end names no line.
TEST(CityZones, LineEndsAndOddNamesAskedFor) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "zones.txt", std::ios::binary) << "Dubai\tAE\tAsia/Dubai\r\n"
                                                                "Perth\tAU\t\r\n"
                                                                "A\tB\tC\tEurope/Rome\r\n"
                                                                "Apia\tWS\tPacific/Apia";
  CityZoneTable table;
  ASSERT_TRUE(table.Load(dir.path() / "zones.txt"));
  EXPECT_FALSE(table.Empty());
  EXPECT_EQ(table.ZoneOf("Dubai", "AE"), "Asia/Dubai");
  EXPECT_EQ(table.ZoneOf("Perth", "AU"), "");
  EXPECT_EQ(table.ZoneOf("Apia", "WS"), "Pacific/Apia");
  EXPECT_EQ(table.ZoneOf("A\tB", "C"), "");
  EXPECT_EQ(table.ZoneOf("A", "B\tC"), "");
  EXPECT_EQ(table.ZoneOf("AE\tAsia/Dubai\r\nPerth", "AU"), "");
  // A table of no line with a zone is empty.
  std::ofstream(dir.path() / "none.txt", std::ios::binary) << "Paris\tFR\r\nPerth\tAU\t\n\n";
  ASSERT_TRUE(table.Load(dir.path() / "none.txt"));
  EXPECT_TRUE(table.Empty());
}

}  // namespace
}  // namespace orbisal
