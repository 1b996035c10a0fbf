// The location files under a locale whose decimal point is a comma: the
// favourites and user-defined cities read and write back byte for byte, a
// new or stored city keeps "." in its coordinates, and the clock
// synchronisation's log and settings keep theirs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "locations/FavouritesStore.h"
#include "locations/LocationFiles.h"
#include "locations/NewCity.h"
#include "locations/sntp/SyncRecords.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

class LocationsUnderADecimalComma : public testing::DecimalCommaTest {};

fs::path Shipped(const char* name) { return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data" / name; }

TEST_F(LocationsUnderADecimalComma, ShippedCityFilesReadAndWriteBackByteForByte) {
  const FavouritesFile f = ReadFavouritesFile(Shipped("Memorised Locations_4.TXT"));
  ASSERT_TRUE(f.error.empty()) << f.error;
  EXPECT_EQ(FavouritesFileText(f.count, f.records), testing::ReadFile(Shipped("Memorised Locations_4.TXT")));
  const UserDefinedFile u = ReadUserDefinedFile(Shipped("User Defined_4.TXT"));
  ASSERT_TRUE(u.error.empty()) << u.error;
  EXPECT_EQ(UserDefinedFileText(u.count, u.records), testing::ReadFile(Shipped("User Defined_4.TXT")));
  // London, the shipped home, at 51.51 degrees north.
  const auto london = std::find_if(f.records.begin(), f.records.end(),
                                   [](const LocationRecord& r) { return Line(r, kLocCity) == "London"; });
  ASSERT_NE(london, f.records.end());
  EXPECT_NEAR(LeadingReal(Line(*london, kLocLatitude)), 51.51, 0.01);
}

TEST_F(LocationsUnderADecimalComma, StoredAndNewCitiesKeepAPoint) {
  std::vector<LocationRecord> eight;
  for (const char* name : {"Athens", "Berlin", "Cairo", "Delhi", "Lima", "Oslo", "Rome", "Tokyo"}) {
    eight.push_back({name, "Land", "10.123", "N", "20.5", "W", "16", "No", "0", "0", "0", "00:00", "0", "0", "0",
                     "00:00", std::to_string(eight.size() + 1), "XXXXXXXX", "XXXXXXXX"});
  }
  LocationRecord madrid = eight[0];
  madrid[kLocCity - 1] = "Madrid";
  const FavouritesChange c = MemoriseFavourite(eight, madrid, 2);
  ASSERT_EQ(c.outcome, StoreOutcome::kDone);
  EXPECT_EQ(Line(c.favourites[0], kLocLatitude), "10.12");
  EXPECT_EQ(Line(c.favourites[0], kLocLongitude), "20.50");

  NewCityInput in;
  in.city = "Paris";
  in.country = "France";
  in.degreesMinutes = true;  // the record's decimals are then written, not copied
  in.latitudeDegrees = "48", in.latitudeMinutes = "51", in.longitudeDegrees = "2", in.longitudeMinutes = "21";
  in.westEast = 1;
  in.zoneIndex = 20;
  in.zoneCount = 40;
  in.dst = NewCityDst::kNone;
  const NewCityCheck check = CheckNewCity(in);
  ASSERT_EQ(check.message, "");
  const LocationRecord paris = BuildNewCityRecord(in, check);
  EXPECT_EQ(Line(paris, kLocLatitude), "48.85000");
  EXPECT_EQ(Line(paris, kLocLongitude), "2.35000");
  EXPECT_EQ(Line(paris, kLocEastWest), "E");
}

TEST_F(LocationsUnderADecimalComma, TheSyncLogAndSettingsKeepAPoint) {
  const DateTime pc = EncodeDateTime(2027, 3, 5, 9, 7, 45, 120);
  const DateTime server = EncodeDateTime(2027, 3, 5, 9, 7, 46, 5);
  EXPECT_EQ(QueryLogLine(pc, server, 0.885, 0.0312),
            "05-03-2027 09:07:45.120 | 05-03-2027 09:07:46.005 |     0.89 |  0.03 | ");
  testing::TempDir dir;
  const auto ini = dir.Write("TIMEMEMO.INI", "[Default]\r\nMinSync=0.25\r\nMaxSync=1800.5\r\n");
  const SyncSettings s = ReadSyncSettings(ini);
  EXPECT_DOUBLE_EQ(s.minSync, 0.25);
  EXPECT_DOUBLE_EQ(s.maxSync, 1800.5);
  std::string error;
  ASSERT_TRUE(WriteSyncSettings(ini, s, error)) << error;
  const std::string text = testing::ReadFile(ini);
  EXPECT_NE(text.find("MinSync=0.25\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("MaxSync=1800.5\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orbisal
