#include "locations/CityLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace orbisal {
namespace {

std::filesystem::path ShippedData() { return std::filesystem::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data"; }

// A file's lines: split at each line end, a carriage return before it
// dropped, a last line without its end kept, a closing end adding none.
TEST(CityLists, TextLinesSplitAsALineByLineReadDoes) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\n", {"one", ""}},
      {"one\ntwo", {"one", "two"}},
      {"a\rb\r\r\n\r", {"a\rb\r", ""}},
      {std::string(70000, 'x') + "\ny", {std::string(70000, 'x'), "y"}},
  };
  testing::TempDir dir;
  const std::filesystem::path path = dir.path() / "lines.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 20));
    std::ofstream(path, std::ios::binary) << c.content;
    std::vector<std::string> lines = {"left over"};
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, c.lines);
  }
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadTextLines(dir.path() / "missing.txt", lines));
}

TEST(CityLists, EveryShippedListReadsWhole) {
  std::vector<std::string> zones;
  ASSERT_TRUE(ReadTextLines(ShippedData() / "TimeZones.TXT", zones));
  for (int i = 0; i < kCityListCount; ++i) {
    const CityList list = ReadCityList(ShippedData(), i, zones);
    EXPECT_EQ(list.error, "") << CityLists()[static_cast<std::size_t>(i)].caption;
    EXPECT_TRUE(list.skipped.empty()) << CityLists()[static_cast<std::size_t>(i)].caption << ": "
                                      << (list.skipped.empty() ? "" : list.skipped.front());
    EXPECT_FALSE(list.records.empty()) << CityLists()[static_cast<std::size_t>(i)].caption;
    EXPECT_EQ(static_cast<int>(list.records.size()), ListRecordCount(ShippedData() / CityLists()[static_cast<std::size_t>(i)].file));
  }
  // The capitals show the country, and the record has the city first.
  const CityList capitals = ReadCityList(ShippedData(), 11, zones);
  EXPECT_EQ(capitals.shown.front(), "Afghanistan");
  EXPECT_EQ(Line(capitals.records.front(), kLocCity), "Kabul");
  EXPECT_EQ(Line(capitals.records.front(), kLocCode), "AFXXXXXX");
}

// The alphabetical list holds the world's larger towns besides the zones'
// cities, each once per country (the clocks test and the lists tell cities
// apart by name and country), with names the single-byte files can hold.
TEST(CityLists, TheAlphabeticalListHoldsTheWorldsTownsOncePerCountry) {
  std::vector<std::string> zones;
  ASSERT_TRUE(ReadTextLines(ShippedData() / "TimeZones.TXT", zones));
  const CityList alpha = ReadCityList(ShippedData(), 12, zones);
  EXPECT_GE(alpha.records.size(), 4000u);
  std::set<std::pair<std::string, std::string>> seen;
  for (const LocationRecord& r : alpha.records) {
    const std::pair<std::string, std::string> key{Line(r, kLocCity), Line(r, kLocCode).substr(0, 2)};
    EXPECT_TRUE(seen.insert(key).second) << key.first << " (" << key.second << ") twice";
    // In UTF-8 a letter beyond Latin-1 starts with a byte above 0xC3.
    for (const char c : key.first) EXPECT_LE(static_cast<unsigned char>(c), 0xC3u) << key.first;
  }
  for (const auto& city : std::vector<std::pair<std::string, std::string>>{
           {"London", "GB"}, {"Kraków", "PL"}, {"Mazar-e Sharif", "AF"}, {"Springfield (IL)", "US"},
           {"Springfield (MO)", "US"}, {"Abuja", "NG"}}) {
    EXPECT_TRUE(seen.count(city)) << city.first;
  }
  EXPECT_FALSE(seen.count({"New York City", "US"}));  // New York is listed already
  EXPECT_FALSE(seen.count({"São Paulo", "BR"}));      // as Sao Paulo
}

TEST(CityLists, ACountBeyondTheRecordsAndABadRecordAreReported) {
  testing::TempDir dir;
  const std::string good = "Oslo\r\nNorway\r\n59.91\r\nN\r\n10.75\r\nE\r\n1\r\nNo\r\n0\r\n0\r\n0\r\n00:00\r\n0\r\n0\r\n0\r\n"
                           "00:00\r\nNOXXXXXX\r\nXXXXXXXX\r\n\r\n";
  std::string bad = good;
  bad.replace(bad.find("59.91"), 5, "959.9");
  dir.Write("UK_4.TXT", "3\r\n\r\n" + good + bad);
  const CityList list = ReadCityList(dir.path(), 0, {"(+01.00) Oslo"});
  EXPECT_EQ(list.records.size(), 1u);
  ASSERT_EQ(list.skipped.size(), 1u);
  EXPECT_NE(list.error.find("announces 3 cities but holds 2"), std::string::npos) << list.error;
  EXPECT_FALSE(ReadCityList(dir.path(), 16, {}).error.empty());
}

}  // namespace
}  // namespace orbisal
