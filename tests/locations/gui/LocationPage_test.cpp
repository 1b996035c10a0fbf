#include "locations/gui/LocationPage.h"

#include <gtest/gtest.h>

#include "locations/FavouritesStore.h"
#include "locations/gui/GlobeWidget.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

fs::path ShippedData() { return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data"; }

// A Data folder of its own for one test, from the shipped files.
void CopyData(const fs::path& to) {
  for (const char* f : {"TimeZones.TXT", "Memorised Locations_4.TXT", "User Defined_4.TXT", "Europe_4.TXT",
                        "LOCATIONS_2017.INI", "TGWorld_Green.lyr"})
    fs::copy_file(ShippedData() / f, to / f);
}

TEST(LocationPage, ChoosingACityCentresTheGlobeOnIt) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  page.ChooseList(1);  // Europe
  ASSERT_EQ(page.Message().toStdString(), "");
  page.ChooseCity(0);
  const LocationRecord& r = page.ChosenCityRecord();
  const double lat = LeadingReal(Line(r, kLocLatitude)) * (Line(r, kLocNorthSouth) == "S" ? -1 : 1);
  EXPECT_NEAR(page.Globe()->View().centreLatitude, lat, 1e-9);
}

TEST(LocationPage, StoreThenUseWritesTheFavouritesAndTheHomeKeys) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  page.ChooseList(1);
  page.ChooseCity(3);
  const std::string city = Line(page.ChosenCityRecord(), kLocCity);
  page.MemoriseButtonClick(DefaultReplaceSlotOf(ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT").records));
  page.StoreButtonClick();  // now a favourite: refused, nothing written
  EXPECT_EQ(page.Message().toStdString(), StoreOutcomeText(StoreOutcome::kDuplicate));
  page.UseButtonClick();
  const FavouritesFile f = ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT");
  ASSERT_EQ(f.records.size(), 8u);
  const int home = HomeSlotOf(f.records);
  EXPECT_EQ(Line(f.records[static_cast<std::size_t>(home - 1)], kLocCity), city);
  const std::string ini = testing::ReadFile(dir.path() / "LOCATIONS_2017.INI");
  EXPECT_NE(ini.find("Mem Location: =" + std::to_string(home)), std::string::npos) << ini;
  EXPECT_NE(ini.find("Continent: =10"), std::string::npos) << ini;
}

}  // namespace
}  // namespace orbisal
