#include "locations/FavouritesStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "locations/NewCity.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

fs::path Shipped(const char* name) {
  return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data" / name;
}

LocationRecord City(const std::string& name, const std::string& rank, const std::string& latitude = "10.123") {
  return {name, "Land", latitude, "N", "20.5", "W", "16", "No", "0", "0", "0", "00:00",
          "0",  "0",    "0",      "00:00", rank, "XXXXXXXX", "XXXXXXXX"};
}

std::vector<LocationRecord> EightCities() {
  std::vector<LocationRecord> r;
  const char* names[] = {"Athens", "Berlin", "Cairo", "Delhi", "Lima", "Oslo", "Rome", "Tokyo"};
  const char* ranks[] = {"3", "8", "1", "4", "5", "6", "7", "2"};
  for (int i = 0; i < 8; ++i) r.push_back(City(names[i], ranks[i]));
  return r;
}

TEST(FavouritesStore, ShippedFilesReadAndWriteBackByteForByte) {
  const std::string favourites = testing::ReadFile(Shipped("Memorised Locations_4.TXT"));
  const FavouritesFile f = ReadFavouritesFile(Shipped("Memorised Locations_4.TXT"));
  ASSERT_TRUE(f.error.empty()) << f.error;
  EXPECT_EQ(FavouritesFileText(f.count, f.records), favourites);
  const std::string own = testing::ReadFile(Shipped("User Defined_4.TXT"));
  const UserDefinedFile u = ReadUserDefinedFile(Shipped("User Defined_4.TXT"));
  ASSERT_TRUE(u.error.empty()) << u.error;
  EXPECT_EQ(UserDefinedFileText(u.count, u.records), own);
}

TEST(FavouritesStore, DamagedUserFileSaysSoAndIsNotRewritten) {
  testing::TempDir dir;
  const auto file = dir.Write("User Defined_4.TXT", "12\r\n\r\nOslo\r\nNorway\r\n");
  const UserDefinedFile u = ReadUserDefinedFile(file);
  EXPECT_EQ(u.error, "holds 12 cities, at most 8 are allowed");
  EXPECT_TRUE(u.records.empty());
  const UserCityMerge m = MergeUserCity(u.records, City("Bergen", ""), false, "");
  EXPECT_FALSE(m.error.empty());
  EXPECT_TRUE(ReadUserDefinedFile(dir.path() / "missing.TXT").error == "cannot be read");
}

TEST(FavouritesStore, MemoriseKeepsTheSlotsRankAndSortsByName) {
  // Replace Tokyo (slot 8, rank 2) with Madrid.
  const LocationRecord madrid = City("Madrid", "", "40.41678");
  const FavouritesChange c = MemoriseFavourite(EightCities(), madrid, 8);
  ASSERT_EQ(c.outcome, StoreOutcome::kDone);
  ASSERT_EQ(c.favourites.size(), 8u);
  EXPECT_EQ(Line(c.favourites[5], kLocCity), "Madrid");  // after Lima, before Oslo
  EXPECT_EQ(Line(c.favourites[5], kLocRank), "2");
  EXPECT_EQ(Line(c.favourites[5], kLocLatitude), "40.41678");  // as its list has it
  EXPECT_EQ(Line(c.favourites[0], kLocLatitude), "10.12");     // the others with two decimals
  EXPECT_EQ(c.homeSlot, 2);  // Berlin stays home
}

TEST(FavouritesStore, MemoriseRefusals) {
  EXPECT_EQ(MemoriseFavourite(EightCities(), City("Oslo", ""), 3).outcome, StoreOutcome::kDuplicate);
  EXPECT_EQ(MemoriseFavourite(EightCities(), City("oslo", ""), 3).outcome, StoreOutcome::kDone);  // case counts
  EXPECT_EQ(MemoriseFavourite(EightCities(), City("Madrid", ""), 2).outcome, StoreOutcome::kBadSlot);  // the home
  EXPECT_EQ(MemoriseFavourite(EightCities(), City("Madrid", ""), 9).outcome, StoreOutcome::kBadSlot);
  std::vector<LocationRecord> seven = EightCities();
  seven.pop_back();
  EXPECT_EQ(MemoriseFavourite(seven, City("Madrid", ""), 3).outcome, StoreOutcome::kDamaged);
}

TEST(FavouritesStore, UseAsHomeSwapsRanks) {
  const FavouritesChange c = UseFavouriteAsHome(EightCities(), City("Oslo", ""));
  ASSERT_EQ(c.outcome, StoreOutcome::kDone);
  EXPECT_EQ(c.homeSlot, 6);
  EXPECT_EQ(Line(c.favourites[1], kLocRank), "6");  // Berlin took Oslo's rank
  EXPECT_EQ(UseFavouriteAsHome(EightCities(), City("Berlin", "")).outcome, StoreOutcome::kAlreadyHome);
  EXPECT_EQ(UseFavouriteAsHome(EightCities(), City("Paris", "")).outcome, StoreOutcome::kNotFavourite);
  const LocationListKeys keys = KeysAfterNewHome(c.homeSlot);
  EXPECT_EQ(keys.listIndex, kMemorisedList);
  EXPECT_EQ(keys.cityIndex, 5);  // the list and position name the new home itself
}

// A user city added, stored among the favourites and made home is all there
// when the files are read again, as at the next start.
TEST(FavouritesStore, AUserCityAddedStoredAndUsedAsHomeSurvivesARestart) {
  testing::TempDir dir;
  const fs::path own = dir.path() / "User Defined_4.TXT";
  const fs::path favourites = dir.path() / "Memorised Locations_4.TXT";
  fs::copy_file(Shipped("User Defined_4.TXT"), own);
  fs::copy_file(Shipped("Memorised Locations_4.TXT"), favourites);
  std::string error;

  NewCityInput in;
  in.city = "Tromso";
  in.country = "Norway";
  in.latitudeText = "69.65";
  in.longitudeText = "18.96";
  in.westEast = 1;
  in.zoneIndex = 20;
  in.zoneCount = 40;
  in.dst = NewCityDst::kRule;
  in.start = DstPresets()[3].start;
  in.end = DstPresets()[3].end;
  const NewCityCheck check = CheckNewCity(in);
  ASSERT_EQ(check.message, "");
  UserDefinedFile u = ReadUserDefinedFile(own);
  const UserCityMerge added = MergeUserCity(u.records, BuildNewCityRecord(in, check), false, "");
  ASSERT_EQ(added.error, "");
  ASSERT_TRUE(WriteUserDefinedFile(own, u.count, added.records, error)) << error;

  // Amend it: the rank and the order stay.
  in.latitudeText = "69.6496";
  u = ReadUserDefinedFile(own);
  const UserCityMerge amended = MergeUserCity(u.records, BuildNewCityRecord(in, CheckNewCity(in)), true, "8");
  ASSERT_EQ(amended.error, "");
  EXPECT_EQ(amended.position, added.position);
  ASSERT_TRUE(WriteUserDefinedFile(own, u.count, amended.records, error)) << error;

  const LocationRecord tromso = ReadUserDefinedFile(own).records[static_cast<std::size_t>(amended.position)];
  FavouritesFile f = ReadFavouritesFile(favourites);
  const FavouritesChange stored = MemoriseFavourite(f.records, tromso, DefaultReplaceSlotOf(f.records));
  ASSERT_EQ(stored.outcome, StoreOutcome::kDone);
  ASSERT_TRUE(WriteFavouritesFile(favourites, f.count, stored.favourites, error)) << error;
  f = ReadFavouritesFile(favourites);
  const FavouritesChange home = UseFavouriteAsHome(f.records, tromso);
  ASSERT_EQ(home.outcome, StoreOutcome::kDone);
  ASSERT_TRUE(WriteFavouritesFile(favourites, f.count, home.favourites, error)) << error;

  // The restart.
  const FavouritesFile again = ReadFavouritesFile(favourites);
  ASSERT_EQ(again.records.size(), 8u);
  const LocationRecord& homeRecord = again.records[static_cast<std::size_t>(HomeSlotOf(again.records) - 1)];
  EXPECT_EQ(Line(homeRecord, kLocCity), "Tromso");
  EXPECT_EQ(Line(homeRecord, kLocLatitude), "69.6496");
  EXPECT_EQ(Line(homeRecord, kLocEndTime), "02:00");
  const UserDefinedFile ownAgain = ReadUserDefinedFile(own);
  ASSERT_EQ(ownAgain.records.size(), 8u);
  EXPECT_EQ(Line(ownAgain.records[static_cast<std::size_t>(amended.position)], kLocRank), "8");
}

}  // namespace
}  // namespace orbisal
