#include "locations/ListRebuild.h"

#include <gtest/gtest.h>

#include "locations/CityLists.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

fs::path ShippedData() { return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data"; }

TEST(ListRebuild, MasterFieldsAreCommaEndedPiecesWithRunsAsOneSeparator) {
  struct Case {
    const char* line;
    bool withTail;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"Oslo,Norway,59.91,x", false, {"Oslo", "Norway", "59.91"}},
      {"Oslo,Norway,59.91,x", true, {"Oslo", "Norway", "59.91", "x"}},
      {"Oslo,,,Norway,", true, {"Oslo", "Norway"}},
      {",Oslo", false, {}},
      {"", true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MasterFields(c.line, c.withTail), c.fields) << c.line;
}

std::string ContinentLine(const std::string& city, int code) {
  std::string line = city + ",Land";
  for (int k = 3; k <= 18; ++k) line += "," + std::to_string(k);
  return line + "," + std::to_string(code) + ",x";
}

// Codes split the continent master; a code out of turn stays where it is;
// a per-line master gets its count on top and a blank line after each record.
TEST(ListRebuild, TheMastersSplitIntoListsByTheirCodes) {
  testing::TempDir dir;
  std::string continent;
  int n = 0;
  for (int code : {0, 0, 1, 1, 1, 2, 4}) continent += ContinentLine("C" + std::to_string(++n), code) + "\r\n";
  dir.Write("MASTER_CONTINENT.CSV", continent);
  dir.Write("MASTER_CAPITALS.CSV", "Norway,Oslo\nFrance,Paris\nPeru,Lima\n");
  const RebuildResult r = RebuildCityListFiles(dir.path(), "291226_101500");
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(r.folder, dir.path() / "LOCATION_FILES_291226_101500");
  EXPECT_EQ(r.written, (std::vector<std::string>{"UK_4.TXT", "Europe_4.TXT", "North America_4.TXT", "CAPITALS_4.TXT"}));
  EXPECT_EQ(ListRecordCount(r.folder / "UK_4.TXT"), 2);
  EXPECT_EQ(ListRecordCount(r.folder / "Europe_4.TXT"), 3);
  EXPECT_EQ(ListRecordCount(r.folder / "North America_4.TXT"), 2);  // C6 and C7 (code 4 after 2)
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(r.folder / "UK_4.TXT", lines));
  ASSERT_EQ(lines.size(), 2u + 18 + 1 + 18);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "C1");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], "C2");
  EXPECT_EQ(lines.back(), "18");
  EXPECT_EQ(testing::ReadFile(r.folder / "CAPITALS_4.TXT"),
            "3\r\n\r\nNorway\r\nOslo\r\n\r\nFrance\r\nParis\r\n\r\nPeru\r\nLima\r\n\r\n");
  EXPECT_FALSE(fs::exists(r.folder / "UK_4o.TXT"));
  // No master of the alphabetical list: no file for it, and no complaint.
  EXPECT_FALSE(fs::exists(r.folder / "ALPHA_4.TXT"));
}

// The shipped masters give back the shipped lists, record for record; the
// live files are left alone.
TEST(ListRebuild, TheShippedMastersGiveBackTheShippedLists) {
  testing::TempDir dir;
  for (const char* f : {"MASTER_CONTINENT.CSV", "MASTER_CAPITALS.CSV", "MASTER_ALPHA.CSV"})
    fs::copy_file(ShippedData() / f, dir.path() / f);
  const RebuildResult r = RebuildCityListFiles(dir.path(), "010127_000000");
  ASSERT_TRUE(r.problems.empty()) << r.problems.front();
  EXPECT_EQ(r.written.size(), 11u);
  EXPECT_TRUE(fs::exists(r.folder / "COUNTRIES_4o.TXT"));
  std::vector<std::string> zones;
  ASSERT_TRUE(ReadTextLines(ShippedData() / "TimeZones.TXT", zones));
  for (int list : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12}) {
    SCOPED_TRACE(CityLists()[static_cast<std::size_t>(list)].caption);
    const CityList shipped = ReadCityList(ShippedData(), list, zones);
    const CityList rebuilt = ReadCityList(r.folder, list, zones);
    EXPECT_EQ(rebuilt.error, "");
    ASSERT_EQ(rebuilt.records.size(), shipped.records.size());
    EXPECT_TRUE(rebuilt.records == shipped.records);
  }
  EXPECT_FALSE(fs::exists(dir.path() / "UK_4.TXT"));
}

TEST(ListRebuild, TheExportHoldsTheCountAndOneLinePerRecord) {
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(ShippedData() / "UK_4.TXT", lines));
  const std::string text = ListExportText(lines, 18);
  std::vector<std::string> rows;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    rows.push_back(text.substr(at, end - at));
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(ListRecordCount(ShippedData() / "UK_4.TXT")) + 1);
  EXPECT_EQ(rows[0], lines[0]);
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(MasterFields(rows[k], true).size(), 18u) << rows[k];
  // The rank of a favourite is not exported.
  const std::vector<std::string> favourite = {"1", "", "Oslo", "Norway", "59.91", "N", "10.75", "E", "1", "No", "0",
                                              "0", "0", "00:00", "0", "0", "0", "00:00", "8", "NOXXXXXX", "XXXXXXXX", ""};
  EXPECT_EQ(ListExportText(favourite, 19), "1\r\nOslo,Norway,59.91,N,10.75,E,1,No,0,0,0,00:00,0,0,0,00:00,8,NOXXXXXX\r\n");
  EXPECT_EQ(ListExportPath("/p/Data", 0), fs::path("/p/Data/UK_4B.CSV"));
  EXPECT_EQ(ListExportPath("/p/Data", 9), fs::path("/p/Data/User Defined_4B.CSV"));
}

}  // namespace
}  // namespace orbisal
