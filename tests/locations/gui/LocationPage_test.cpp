#include "locations/gui/LocationPage.h"
#include "locations/gui/LocationsLinks.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <QApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <fstream>

#include "core/texts/NumberTexts.h"
#include "locations/FavouritesStore.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/FavouriteBlocks.h"
#include "locations/gui/GlobeWidget.h"
#include "locations/gui/NewCityForm.h"
#include "locations/gui/ReplaceForm.h"
#include "locations/gui/ZoneMapView.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

fs::path ShippedData() { return fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data"; }

// A record's zone offset from the zone table of `data`.
double ZoneHoursOfRecord(const LocationRecord& r, const fs::path& data) {
  std::vector<std::string> zones;
  ReadTextLines(data / "TimeZones.TXT", zones);
  return ZoneOffsetHours(zones.at(static_cast<std::size_t>(LeadingInteger(Line(r, kLocZone)) - 1)));
}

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

// Switched to on a window already shown, as at the tab's first visit, the
// page paints each of its controls once, and its globe last of all, when
// the lines its helper works out from the show are ready.
TEST(LocationPage, AtItsFirstShowEachControlIsPaintedOnceAndTheGlobeLast) {
  testing::TempDir dir;
  CopyData(dir.path());
  QWidget window;
  window.resize(576, 420);
  auto* frame = new QVBoxLayout(&window);
  frame->setContentsMargins(0, 0, 0, 0);
  auto* pages = new QStackedWidget(&window);
  frame->addWidget(pages);
  pages->addWidget(new QWidget);
  auto* sheet = new QWidget;
  pages->addWidget(sheet);
  window.show();
  const QDeadlineTimer exposed(10000);
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !exposed.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  QApplication::processEvents();
  sheet->resize(pages->size());
  auto* page = new LocationPage(dir.path(), sheet);
  page->show();
  struct Order : QObject {
    QWidget* page = nullptr;
    std::vector<QWidget*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && watched->isWidgetType() && page->isAncestorOf(static_cast<QWidget*>(watched)))
        painted.push_back(static_cast<QWidget*>(watched));
      return false;
    }
  } order;
  order.page = page;
  qApp->installEventFilter(&order);
  pages->setCurrentIndex(1);
  const QDeadlineTimer deadline(10000);
  while (std::find(order.painted.begin(), order.painted.end(), page->Globe()) == order.painted.end() &&
         !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  QApplication::processEvents();
  qApp->removeEventFilter(&order);
  ASSERT_FALSE(order.painted.empty());
  EXPECT_EQ(order.painted.back(), page->Globe());
  for (QWidget* w : order.painted)
    EXPECT_EQ(std::count(order.painted.begin(), order.painted.end(), w), 1) << w->objectName().toStdString();
  for (QLabel* line : {page->Blocks()->Line(1, 1), page->Blocks()->Line(8, 5)})
    EXPECT_NE(std::find(order.painted.begin(), order.painted.end(), line), order.painted.end());
}

// A favourites file holding more than its eight records (a ninth the count
// leaves out, text after them) is left as it is by Memorise and Use.
TEST(LocationPage, AFavouritesFileReadOnlyInPartIsNeverWrittenOver) {
  testing::TempDir dir;
  CopyData(dir.path());
  const fs::path file = dir.path() / "Memorised Locations_4.TXT";
  const std::string damaged = testing::ReadFile(file) + "Reykjavik\r\nIceland\r\n";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
  LocationPage page(dir.path());
  page.ChooseList(1);
  page.ChooseCity(3);
  EXPECT_FALSE(page.MemoriseButtonClick(DefaultReplaceSlotOf(ReadFavouritesFile(file).records)));
  EXPECT_NE(page.Message().toStdString().find("could not be read whole (it holds text after its 8 favourites)"),
            std::string::npos)
      << page.Message().toStdString();
  page.UseButtonClick();
  EXPECT_EQ(testing::ReadFile(file), damaged);
}
// The page's boxes, noted instead of shown.
struct Boxes {
  std::vector<std::pair<LocationPage::BoxKind, std::string>> shown;
  explicit Boxes(LocationPage& page) {
    page.showBox = [this](LocationPage::BoxKind kind, const QString& text) {
      shown.emplace_back(kind, text.toStdString());
    };
  }
  std::string Last() const { return shown.empty() ? std::string() : shown.back().second; }
};

TEST(LocationPage, StoreThenUseWritesTheFavouritesAndTheHomeKeys) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  Boxes boxes(page);
  page.ChooseList(1);
  page.ChooseCity(3);
  const std::string city = Line(page.ChosenCityRecord(), kLocCity);
  page.MemoriseButtonClick(DefaultReplaceSlotOf(ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT").records));
  page.askYesNo = [](const QString&, const QString&) { return false; };
  page.StoreButtonClick();  // now a favourite: refused, nothing written
  EXPECT_EQ(page.Message().toStdString(), StoreOutcomeText(StoreOutcome::kDuplicate));
  page.UseButtonClick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].first, LocationPage::BoxKind::kInformation);
  EXPECT_EQ(boxes.Last(), "New home location for Orbisal chosen!\n" + city);  // no reload gives the details
  // Chosen again: already home, in a warning box; nothing written.
  page.UseButtonClick();
  EXPECT_EQ(boxes.shown.back().first, LocationPage::BoxKind::kWarning);
  EXPECT_EQ(boxes.Last(), "Your chosen city is already the default home location!\nPlease choose another city.");
  const FavouritesFile f = ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT");
  ASSERT_EQ(f.records.size(), 8u);
  const int home = HomeSlotOf(f.records);
  EXPECT_EQ(Line(f.records[static_cast<std::size_t>(home - 1)], kLocCity), city);
  const std::string ini = testing::ReadFile(dir.path() / "LOCATIONS_2017.INI");
  EXPECT_NE(ini.find("Mem Location: =" + std::to_string(home)), std::string::npos) << ini;
  EXPECT_NE(ini.find("Continent: =10"), std::string::npos) << ini;
}

// A new home in another zone than the PC's offers the desktop's date and
// time settings; a home in the PC's own zone asks nothing.
TEST(LocationPage, UseInAnotherZoneThanThePcOffersTheDateTimeSettings) {
  struct Case {
    double pcShift;  // the PC's offset minus the new home's, hours
    bool answer;
    int asked, requested;
  };
  for (const Case c : {Case{0, true, 0, 0}, Case{1, true, 1, 1}, Case{-5.5, false, 1, 0}}) {
    testing::TempDir dir;
    CopyData(dir.path());
    LocationPage page(dir.path());
    Boxes boxes(page);
    page.ChooseList(1);
    page.ChooseCity(3);
    const double home = ZoneHoursOfRecord(page.ChosenCityRecord(), dir.path());
    page.MemoriseButtonClick(
        DefaultReplaceSlotOf(ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT").records));
    int asked = 0, requested = 0;
    QString title;
    page.pcZoneOffset = [home, c] { return home + c.pcShift; };
    page.askYesNo = [&asked, &title, c](const QString& t, const QString&) {
      ++asked;
      title = t;
      return c.answer;
    };
    QObject::connect(&page, &LocationPage::DateTimeSettingsRequested, [&requested] { ++requested; });
    page.UseButtonClick();
    EXPECT_EQ(asked, c.asked) << c.pcShift;
    EXPECT_EQ(requested, c.requested) << c.pcShift;
    if (c.asked) {
      EXPECT_EQ(title.toStdString(), "Time Zone Difference");
    }
  }
}

// The question compares the PC's offset with the new home's zone (its line
// of the zone table), not with the digits of the record's zone number: a
// home in the PC's own zone asks nothing.
TEST(LocationPage, ANewHomeInThePcsZoneAsksNoQuestion) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  Boxes boxes(page);
  page.ChooseList(10);  // the favourites
  int london = -1;
  for (int n = 0; n < 8; ++n) {
    page.ChooseCity(n);
    if (Line(page.ChosenCityRecord(), kLocCity) == "London") london = n;
  }
  ASSERT_GE(london, 0);
  // Make another favourite home first, then London again with the PC on UTC.
  page.ChooseCity(london == 0 ? 1 : 0);
  page.askYesNo = [](const QString&, const QString&) { return false; };
  page.pcZoneOffset = [] { return 0.0; };
  page.UseButtonClick();
  page.ChooseList(10);
  for (int n = 0; n < 8; ++n) {
    page.ChooseCity(n);
    if (Line(page.ChosenCityRecord(), kLocCity) == "London") break;
  }
  ASSERT_EQ(Line(page.ChosenCityRecord(), kLocZone), "14");  // zone 14: UTC+00:00
  int asked = 0;
  page.askYesNo = [&asked](const QString&, const QString&) {
    ++asked;
    return false;
  };
  page.UseButtonClick();
  EXPECT_EQ(asked, 0);
}

// A favourites-menu item makes that favourite home, whatever list the
// Location tab shows; the check mark follows and the date views are told.
TEST(LocationPage, FavouritesMenuItemMakesThatFavouriteHome) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  Boxes boxes(page);
  int told = 0;
  QObject::connect(&page, &LocationPage::HomeChosenFromMenu, [&told] { ++told; });
  page.askYesNo = [](const QString&, const QString&) { return false; };
  QMenu* menu = page.FavouritesMenu();
  ASSERT_GE(menu->actions().size(), 8);  // the globe items follow the favourites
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
  LocationsLinks links;
  links.SetLocationPage(&page);
  int fills = 0;
  QToolButton* chooser = InstallHomeChooser(calendar, julian, links, [&fills] {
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

// The Calendar tab's "Clock Control Panel" sits after the home chooser
// and brings the desk clock up in its settings view.
TEST(LocationPage, TheClockControlPanelOpensTheDeskClock) {
  testing::TempDir dir;
  QWidget window;
  auto* calendar = new QWidget(&window);
  auto* row = new QHBoxLayout(calendar);
  auto* home = new QToolButton(calendar);
  row->addWidget(home);
  auto* desk = new TForm6(dir.path() / "ZUDOVED.INI", {}, &window);
  LocationsLinks links;
  links.SetDeskClock(desk);
  QToolButton* opener = InstallDeskClockOpener(*calendar, home, links);
  EXPECT_EQ(row->indexOf(opener), 1);
  EXPECT_EQ(opener->toolTip().toStdString(), "Clock Control Panel");
  EXPECT_FALSE(desk->isVisible());
  opener->click();
  EXPECT_TRUE(desk->isVisible());
  EXPECT_TRUE(desk->SettingsOpen());
  desk->hide();
  OpenDeskClock(*desk, true);  // the start-up's "Auto Open?"
  EXPECT_TRUE(desk->isVisible());
  EXPECT_FALSE(desk->SettingsOpen());
}

// Edit acts on the user's own list only and Store not on the favourites;
// the headings and CountryEdit follow the lists that name the country first.
TEST(LocationPage, ButtonsAndHeadingsFollowTheList) {
  testing::TempDir dir;
  CopyData(dir.path());
  fs::copy_file(ShippedData() / "CAPITALS_4.TXT", dir.path() / "CAPITALS_4.TXT");
  LocationPage page(dir.path());
  auto* edit = page.findChild<QPushButton*>("EditButton");
  auto* store = page.findChild<QPushButton*>("StoreButton");
  auto* city = page.findChild<QLabel*>("Label495");
  auto* country = page.findChild<QLabel*>("Label496");
  auto* countryEdit = page.findChild<QLineEdit*>("CountryEdit");
  struct Case {
    int list;
    bool editOn, storeOn;
    const char *cityHeading, *countryHeading;
  };
  for (const Case& c : {Case{9, true, true, "Location", "Country"}, Case{10, false, false, "Location", "Country"},
                        Case{11, false, true, "Country", "Location"}, Case{1, false, true, "Location", "Country"}}) {
    page.ChooseList(c.list);
    EXPECT_EQ(edit->isEnabled(), c.editOn) << c.list;
    EXPECT_EQ(store->isEnabled(), c.storeOn) << c.list;
    EXPECT_EQ(city->text().toStdString(), c.cityHeading) << c.list;
    EXPECT_EQ(country->text().toStdString(), c.countryHeading) << c.list;
  }
  page.ChooseList(11);  // "Afghanistan" shown, its capital beside it
  EXPECT_EQ(countryEdit->text().toStdString(), "Kabul");
  EXPECT_EQ(Line(page.ChosenCityRecord(), kLocCity), "Kabul");
}

// While export is on every list chosen is written beside it as CSV; import
// rebuilds once from the masters into a dated folder and turns itself off.
TEST(LocationPage, TheHeadingSwitchesExportAndRebuildTheLists) {
  testing::TempDir dir;
  CopyData(dir.path());
  fs::copy_file(ShippedData() / "MASTER_CAPITALS.CSV", dir.path() / "MASTER_CAPITALS.CSV");
  LocationPage page(dir.path());
  page.Label495MouseDown();
  EXPECT_TRUE(page.ListExportArmed());
  EXPECT_EQ(page.findChild<QLabel*>("Label495")->text().toStdString(), "Location (Export)");
  page.ChooseList(1);
  EXPECT_TRUE(fs::exists(dir.path() / "Europe_4B.CSV"));
  EXPECT_EQ(page.findChild<QLabel*>("Label495")->text().toStdString(), "Location (Export)");
  page.Label495MouseDown();
  EXPECT_FALSE(page.ListExportArmed());
  fs::remove(dir.path() / "Europe_4B.CSV");
  page.ChooseList(1);
  EXPECT_FALSE(fs::exists(dir.path() / "Europe_4B.CSV"));

  page.Label496MouseDown();
  EXPECT_TRUE(page.ListImportArmed());
  page.ChooseList(0);
  EXPECT_FALSE(page.ListImportArmed());
  EXPECT_EQ(page.findChild<QLabel*>("Label496")->text().toStdString(), "Country");
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().rfind("LOCATION_FILES_", 0) == 0) {
      ++folders;
      EXPECT_TRUE(fs::exists(entry.path() / "CAPITALS_4.TXT"));
    }
  }
  EXPECT_EQ(folders, 1);
  EXPECT_NE(page.Message().toStdString().find("1 lists rebuilt"), std::string::npos) << page.Message().toStdString();
}

// The globe menu's scheme and graticule reach the globe, their menu checks
// and OR2018.INI in the program folder (the Data folder's parent); the
// zone-map switch shows the picture in the globe's place.
TEST(LocationPage, GlobeSchemeGraticuleAndZoneMapFollowTheirControls) {
  testing::TempDir dir;
  fs::create_directories(dir.path() / "Data");
  CopyData(dir.path() / "Data");
  fs::create_directories(dir.path() / "Backgrounds");
  QImage picture(906, 358, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Backgrounds" / "NewWorldZone5.bmp").string())));
  LocationPage page(dir.path() / "Data");
  std::vector<LocationLook> told;
  QObject::connect(&page, &LocationPage::LookChanged, [&told](const LocationLook& look) { told.push_back(look); });
  page.ApplyLook({true, false, -50, -10, 0, true});
  EXPECT_EQ(page.Globe()->Colours().surface, QColor(0, 255, 255));
  QMenu* menu = page.FavouritesMenu();
  menu->findChild<QAction*>("NavyScheme1")->trigger();
  EXPECT_EQ(page.Globe()->Colours().surface, QColor(0, 0, 128));
  EXPECT_TRUE(menu->findChild<QAction*>("NavyScheme1")->isChecked());
  EXPECT_FALSE(menu->findChild<QAction*>("AquaScheme1")->isChecked());
  page.ShowGraticule1Click();
  EXPECT_FALSE(page.Globe()->GraticuleShown());
  const IniFile ini(dir.path() / "OR2018.INI", IniFile::Mode::kBatch);
  EXPECT_EQ(ini.ReadInteger("World", "Colour:", -1), 2);
  EXPECT_FALSE(ini.ReadBool("World", "Graticule:", true));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told.back().colourScheme, 2);
  EXPECT_FALSE(told.back().graticule);

  page.show();
  EXPECT_FALSE(page.ZoneMap()->isVisible());
  page.findChild<QPushButton*>("RxSpeedButton46")->click();
  EXPECT_TRUE(page.ZoneMap()->isVisible());
  EXPECT_FALSE(page.Globe()->isVisible());
  EXPECT_TRUE(told.back().zoneMapShown);
  EXPECT_EQ(page.ZoneMap()->Pan().left, -50);
  EXPECT_EQ(page.ZoneMap()->Pan().pictureWidth, 906);  // the picture at its natural size
}

// "Full Screen" twice gives back every control it hid; the zoom buttons
// scale the globe; the chosen-city line opens its country's page, and a
// city without a code opens none.
TEST(LocationPage, FullScreenZoomAndTheCountryPage) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  page.SetSites({"https://facts.example.org/", {}, "https://dst.example.org/", {}, {}, {}});
  page.resize(576, 400);
  page.show();
  std::vector<QString> opened;
  QObject::connect(&page, &LocationPage::OpenPage, [&](const QUrl& u) { opened.push_back(u.toString()); });
  std::vector<QWidget*> shown;
  for (QWidget* w : page.findChildren<QWidget*>())
    if (w->isVisible()) shown.push_back(w);
  auto* full = page.findChild<QToolButton*>("JvBitBtn45");
  full->click();
  EXPECT_FALSE(page.findChild<QPushButton*>("StoreButton")->isVisible());
  EXPECT_FALSE(page.Blocks()->isVisible());
  EXPECT_TRUE(page.Globe()->isVisible());
  full->click();
  for (QWidget* w : shown) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

  const double zoom = page.Globe()->View().zoom;
  page.findChild<QToolButton*>("JvBitBtn40")->click();
  EXPECT_NEAR(page.Globe()->View().zoom, zoom * 1.25, 1e-9);
  page.findChild<QToolButton*>("JvBitBtn41")->click();
  EXPECT_NEAR(page.Globe()->View().zoom, zoom, 1e-9);

  page.ChooseList(1);  // Europe: the cities carry their country's code
  auto* line = page.findChild<QLabel*>("Label24");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), line->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &press);
  ASSERT_EQ(opened.size(), 1u);
  const std::string code = Line(page.ChosenCityRecord(), kLocCode);
  const std::string country = QString::fromStdString(code.substr(0, 2)).toLower().toStdString();
  EXPECT_EQ(opened[0].toStdString(), "https://facts.example.org/geos/" + country + ".html");
  page.ChooseList(9);  // the user's own places have no code
  QApplication::sendEvent(line, &press);
  EXPECT_EQ(opened.size(), 1u);
  page.findChild<QToolButton*>("DSTNewsButton")->click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].toStdString(), "https://dst.example.org/");
}

// A region's city brings the globe close by the list's zoom; a world-wide
// list leaves the zoom as it was; with the cursor texts on, the whole Earth.
TEST(LocationPage, ChoosingACityZoomsByItsList) {
  testing::TempDir dir;
  CopyData(dir.path());
  fs::copy_file(ShippedData() / "Africa_4.TXT", dir.path() / "Africa_4.TXT");
  fs::copy_file(ShippedData() / "CAPITALS_4.TXT", dir.path() / "CAPITALS_4.TXT");
  LocationPage page(dir.path());
  page.ChooseList(4);
  EXPECT_NEAR(page.Globe()->View().zoom, kWholeGlobeZoom, 1e-9);
  page.ChooseList(1);
  const double europe = page.Globe()->View().zoom;
  EXPECT_NEAR(europe, kWholeGlobeZoom * 4.2438e-6 / 7.1199e-7, 1e-9);
  page.ChooseList(11);
  EXPECT_NEAR(page.Globe()->View().zoom, europe, 1e-9);
  EXPECT_FALSE(ListZoom(11).has_value());
  page.findChild<QPushButton*>("RxSpeedButton47")->click();
  page.ChooseList(1);
  EXPECT_NEAR(page.Globe()->View().zoom, kWholeGlobeZoom, 1e-9);
}

LocationRecord CityRecord(const std::string& city, const std::string& country, const std::string& zone, bool dst,
                          std::array<std::string, 8> rule = {"0", "0", "0", "00:00", "0", "0", "0", "00:00"}) {
  LocationRecord r{city, country, "34.02", "N", "6.84", "W", zone, dst ? "Yes" : "No"};
  for (std::size_t i = 0; i < 8; ++i) r[8 + i] = rule[i];
  r[kLocRank - 1] = "1";
  r[kLocCode - 1] = "XXXXXXXX";
  r[kLocForecastId - 1] = "XXXXXXXX";
  return r;
}

// While the Location tab is shown the window's caption gives the chosen
// city's daylight-saving changes of this year, "N/A" without a rule, and
// for Morocco while it keeps Ramadan the period its saving is suspended.
TEST(LocationPage, TheCaptionGivesTheCitysDaylightSavingChanges) {
  const std::array<std::string, 8> uk = {"0", "6", "3", "01:00", "0", "6", "10", "01:00"};
  const std::array<std::string, 8> nz = {"0", "6", "9", "02:00", "1", "6", "4", "02:00"};
  ClockModes modes;
  struct Case {
    LocationRecord city;
    bool ramadan;
    const char* caption;
  };
  const Case cases[] = {
      {CityRecord("London", "United Kingdom", "14", true, uk), false,
       "London, United Kingdom - DST Start: Sun 29 Mar 01:00 - DST End: Sun 25 Oct 01:00"},
      {CityRecord("Wellington", "New Zealand", "34", true, nz), false,
       "Wellington, New Zealand - DST Start: Sun 27 Sep 02:00 - DST End: Sun 5 Apr 02:00"},
      {CityRecord("Dubai", "United Arab Emirates", "19", false), false,
       "Dubai, United Arab Emirates - DST Start: N/A - DST End: N/A"},
      {CityRecord("Rabat", "Morocco", "14", true, uk), true,
       "Rabat, Morocco - DST Suspended: Sun, 15 February 2026 - Thu, 19 March 2026"},
      {CityRecord("Rabat", "Morocco", "14", true, uk), false,
       "Rabat, Morocco - DST Start: Sun 29 Mar 01:00 - DST End: Sun 25 Oct 01:00"},
  };
  for (const Case& c : cases) {
    modes.ramadanMoroccoActive = c.ramadan;
    modes.ramadanStart = EncodeDateTime(2026, 2, 15, 3, 0);
    modes.ramadanEnd = EncodeDateTime(2026, 3, 19, 2, 0);
    EXPECT_EQ(ChosenCityCaption(c.city, 2026, modes).toStdString(), c.caption);
  }
}

// The chosen city's own clock at the true time, its difference from the
// home's clock and its distance (London to Wellington, 18 814 km on a
// 6371 km sphere).
TEST(LocationPage, TheChosenCityShowsItsOwnTimeDifferenceAndDistance) {
  const std::array<std::string, 8> nz = {"0", "6", "9", "02:00", "1", "6", "4", "02:00"};
  LocationRecord wellington = CityRecord("Wellington", "New Zealand", "34", true, nz);
  wellington[kLocLatitude - 1] = "41.29";
  wellington[kLocNorthSouth - 1] = "S";
  wellington[kLocLongitude - 1] = "174.78";
  wellington[kLocEastWest - 1] = "E";
  ChosenCityHome london{51.51, 0.13, 1, true, {}};
  const DateTime utc = EncodeDateTime(2026, 3, 3, 14, 0);  // 14:00 in London, 03:00 the next day in Wellington
  ChosenCityLines lines = ChosenCityTimeLines(wellington, 12, london, utc, utc);
  EXPECT_EQ(lines.localTime.toStdString(), "Wed 4 Mar, 03:00");
  EXPECT_EQ(lines.difference.toStdString(), "+13 hrs 0 mins, 18814 km");
  london.distanceUnit = 0;
  london.hour24Clock = false;
  lines = ChosenCityTimeLines(wellington, 12, london, utc, utc);
  EXPECT_EQ(lines.localTime.toStdString(), "Wed 4 Mar, 3:00 am");
  EXPECT_EQ(lines.difference.toStdString(), "+13 hrs 0 mins, 11691 miles");
}

// A Moroccan city with a rule of its own keeps no daylight saving in
// Ramadan: its line is not underlined then, and is outside it.
TEST(LocationPage, AMoroccanCityKeepsNoDaylightSavingInRamadan) {
  testing::TempDir dir;
  CopyData(dir.path());
  const std::array<std::string, 8> uk = {"0", "6", "3", "01:00", "0", "6", "10", "01:00"};
  std::vector<LocationRecord> own(8, CityRecord("Rabat", "Morocco", "14", true, uk));
  for (std::size_t n = 1; n < 8; ++n) own[n][kLocCity - 1] = "Town " + std::to_string(n);
  std::string error;
  ASSERT_TRUE(WriteUserDefinedFile(dir.path() / "User Defined_4.TXT", 8, own, error)) << error;
  ChosenCityHome home;
  home.modes.ramadanMoroccoActive = true;
  home.modes.ramadanStart = EncodeDateTime(2026, 6, 1, 3, 0);
  home.modes.ramadanEnd = EncodeDateTime(2026, 6, 30, 2, 0);
  struct Case {
    DateTime utc;
    bool underlined;
  };
  for (const Case c : {Case{EncodeDateTime(2026, 6, 10, 12, 0), false}, Case{EncodeDateTime(2026, 7, 10, 12, 0), true}}) {
    FixedUtcClock clock(c.utc);
    ScopedClock use(clock);
    LocationPage page(dir.path());
    page.SetHome(home);
    page.ChooseList(kUserDefinedList);
    page.ChooseCity(0);
    ASSERT_EQ(Line(page.ChosenCityRecord(), kLocCity), "Rabat");
    EXPECT_EQ(page.findChild<QLabel*>("Label24")->font().underline(), c.underlined) << c.utc;
  }
}

// Saving a new city offers to make it a favourite: Yes opens Replace
// Favourite with it chosen; No says where to find it. An amended city is
// told so.
TEST(LocationPage, ANewCityIsOfferedAsAFavourite) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    testing::TempDir dir;
    CopyData(dir.path());
    LocationPage page(dir.path());
    page.show();
    Boxes boxes(page);
    QString asked;
    page.askYesNo = [&asked, yes](const QString&, const QString& text) {
      asked = text;
      return yes;
    };
    page.NewButtonClick();
    TNewCityForm* form = page.NewCityForm();
    form->askYesNo = [](const QString&, const QString&) { return true; };  // no rule: "that is correct"
    form->NewCityEdit->setText("Galway");
    form->NewCountryEdit->setText("Ireland");
    form->LatitudeEdit->setText("53.27");
    form->LongitudeEdit->setText("9.05");
    ASSERT_EQ(form->Button2Click().toStdString(), "");
    EXPECT_EQ(asked.toStdString(), "Do you wish to add this location to your favourites?");
    auto* replace = page.findChild<TReplaceForm*>();
    if (yes) {
      EXPECT_EQ(Line(page.ChosenCityRecord(), kLocCity), "Galway");
      ASSERT_NE(replace, nullptr);
      EXPECT_TRUE(replace->isVisible());
      EXPECT_TRUE(boxes.shown.empty());
    } else {
      EXPECT_TRUE(replace == nullptr || !replace->isVisible());
      EXPECT_EQ(boxes.Last(),
                "New location added to your User Defined list!\nSelect User Defined Location as your Continent to "
                "access it.\nYour new city will then appear in the Location list for you to use.");
    }
  }
}

// Replacing a favourite asks for the weather of the eight places again,
// whether or not the city then becomes home; Cancel asks for nothing.
TEST(LocationPage, ReplacingAFavouriteAsksForTheWeather) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  Boxes boxes(page);
  page.askYesNo = [](const QString&, const QString&) { return false; };
  int requests = 0;
  QObject::connect(&page, &LocationPage::WeatherRefreshRequested, [&requests] { ++requests; });
  page.ChooseList(1);
  page.ChooseCity(3);
  page.StoreButtonClick();
  auto* replace = page.findChild<TReplaceForm*>();
  ASSERT_NE(replace, nullptr);
  replace->hide();  // Cancel
  EXPECT_EQ(requests, 0);
  page.StoreButtonClick();
  replace->Button2Click();
  EXPECT_EQ(requests, 1);
  const FavouritesFile f = ReadFavouritesFile(dir.path() / "Memorised Locations_4.TXT");
  EXPECT_TRUE(std::any_of(f.records.begin(), f.records.end(), [&page](const LocationRecord& r) {
    return Line(r, kLocCity) == Line(page.ChosenCityRecord(), kLocCity);
  }));
}

// Dubai shows the name of its own zone, not of the other cities on its offset.
TEST(LocationPage, TheChosenCityShowsItsOwnZone) {
  testing::TempDir dir;
  CopyData(dir.path());
  fs::copy_file(ShippedData() / "CityZones.TXT", dir.path() / "CityZones.TXT");
  LocationPage page(dir.path());
  page.ChooseList(kMemorisedList);
  page.ChooseCity(0);
  ASSERT_EQ(Line(page.ChosenCityRecord(), kLocCity), "Dubai");
  const QString details = page.findChild<QLabel*>("ChosenCityDetails")->text();
  EXPECT_TRUE(details.contains("(+04.00) UTC+04:00 Dubai")) << details.toStdString();
  EXPECT_FALSE(details.contains("Baku")) << details.toStdString();
}

// The chosen city's line follows the degrees-and-minutes switch, both ways,
// and keeps its hemisphere letters.
TEST(LocationPage, ChosenCityLineFollowsTheDegreesMinutesSwitch) {
  testing::TempDir dir;
  CopyData(dir.path());
  LocationPage page(dir.path());
  page.ChooseList(1);  // Europe
  page.ChooseCity(0);
  const LocationRecord& r = page.ChosenCityRecord();
  auto* details = page.findChild<QLabel*>("ChosenCityDetails");
  ASSERT_NE(details, nullptr);
  const auto firstLine = [details] { return details->text().section('\n', 0, 0).toStdString(); };
  const std::string decimal = "Lat: " + Line(r, kLocLatitude) + " " + Line(r, kLocNorthSouth) +
                              ", Lon: " + Line(r, kLocLongitude) + " " + Line(r, kLocEastWest);
  EXPECT_EQ(firstLine(), decimal);
  page.SetDegreesMinutes(true);
  EXPECT_EQ(firstLine(), "Lat: " + FormatDegMin(LeadingReal(Line(r, kLocLatitude))) + " " +
                             Line(r, kLocNorthSouth) + ", Lon: " +
                             FormatDegMin(LeadingReal(Line(r, kLocLongitude))) + " " + Line(r, kLocEastWest));
  page.ChooseCity(1);  // another city keeps the form
  EXPECT_NE(firstLine().find("\u00b0"), std::string::npos);
  page.SetDegreesMinutes(false);
  page.ChooseCity(0);
  EXPECT_EQ(firstLine(), decimal);
}

}  // namespace
}  // namespace orbisal
