#include "locations/gui/LocationPage.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QApplication>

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

// A favourites-menu item makes that favourite home, whatever list the
// Location tab shows; the check mark follows and the date views are told.
TEST(LocationPage, FavouritesMenuItemMakesThatFavouriteHome) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  int told = 0;
  QObject::connect(&page, &LocationPage::HomeChosenFromMenu, [&told] { ++told; });
  QMenu* menu = page.FavouritesMenu();
  ASSERT_EQ(menu->actions().size(), 8);
  const FavouritesFile before = ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT");
  const int oldHome = HomeSlotOf(before.records);
  EXPECT_TRUE(menu->actions()[oldHome - 1]->isChecked());
  const int slot = oldHome == 6 ? 2 : 6;
  const std::string city = Line(before.records[static_cast<std::size_t>(slot - 1)], kLocCity);
  page.ChooseList(1);  // Europe shown: its row 5 is some other city
  page.ChooseCity(0);
  menu->actions()[slot - 1]->trigger();
  const FavouritesFile after = ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT");
  EXPECT_EQ(Line(after.records[static_cast<std::size_t>(HomeSlotOf(after.records) - 1)], kLocCity), city);
  EXPECT_EQ(told, 1);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(menu->actions()[n]->isChecked(), n == slot - 1) << n;
  // The remembered list and city are the home's place among the favourites.
  page.ChooseList(1);
  page.SelectRememberedCity();
  EXPECT_EQ(Line(page.ChosenCityRecord(), kLocCity), city);

  page.SetFavouriteCaptions({"Dubai, UAE", "", "", "", "", "", "", ""}, 1);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Dubai, UAE");
  EXPECT_FALSE(menu->actions()[1]->isEnabled());  // no favourite there
}

// The Calendar tab's home chooser sits in the row of the button it is put
// beside; its right button opens the disk panel, filled afresh, and closes it.
TEST(LocationPage, HomeChooserSitsBesideItsButtonAndTogglesTheDiskPanel) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  QWidget calendar;
  calendar.resize(600, 500);
  auto* row = new QHBoxLayout(&calendar);
  auto* julian = new QToolButton(&calendar);
  julian->setToolTip("Julian Calendar");
  row->addWidget(julian);
  int fills = 0;
  QToolButton* chooser = InstallHomeChooser(calendar, page, "Julian Calendar", [&fills] {
    ++fills;
    return std::vector<std::string>{"/, Free Space: 1, Total Space: 2,  Used: 50%, Free: 50%"};
  });
  EXPECT_EQ(row->indexOf(chooser), 1);
  calendar.show();
  auto* panel = calendar.findChild<QWidget*>("Panel21");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  const auto rightPress = [chooser] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), chooser->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(chooser, &press);
  };
  rightPress();
  EXPECT_TRUE(panel->isVisible());
  auto* list = calendar.findChild<QListWidget*>("ListBox1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentRow(), 0);
  rightPress();
  EXPECT_FALSE(panel->isVisible());
  rightPress();
  EXPECT_EQ(fills, 2);
}

}  // namespace
}  // namespace orbisal
