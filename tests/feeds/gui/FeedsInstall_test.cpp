#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/NewsTicker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "core/startup/HomeLocation.h"
#include "feeds/Fixtures.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "feeds/WeatherTexts.h"
#include "locations/FavouritesStore.h"
#include "locations/gui/DeskClock.h"
#include "platform/DateTime.h"
#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

bool OnSheet(TForm1& form, TabPageIndex index, QWidget* page) {
  return page != nullptr && page->parentWidget() == form.Sheet(static_cast<int>(index));
}

LocationRecord Place(const char* city, const char* lat, const char* ns, const char* lon, const char* ew,
                     const char* code) {
  LocationRecord r{};
  r[kLocCity - 1] = city;
  r[kLocLatitude - 1] = lat;
  r[kLocNorthSouth - 1] = ns;
  r[kLocLongitude - 1] = lon;
  r[kLocEastWest - 1] = ew;
  r[kLocCode - 1] = code;
  return r;
}

TEST(FavouritePlaces, KeepNorthAndWestPositiveAndTheirCodes) {
  const auto places = WeatherPlacesOf({Place("London", "51.51", "N", "0.13", "W", "ukxx0085"),
                                       Place("Sydney", "33.87", "S", "151.21", "E", "asxx0112"),
                                       Place("Lima", "12.05", "S", "77.04", "W", "")});
  struct Want {
    const char* name;
    double latitude, longitudeWest;
    std::string_view code;
  };
  const Want want[] = {{"London", 51.51, 0.13, "ukxx0085"},
                       {"Sydney", -33.87, -151.21, "asxx0112"},
                       {"Lima", -12.05, 77.04, kNoWeatherCode},
                       {"", 0, 0, kNoWeatherCode}};
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(places[i].name, want[i].name);
    EXPECT_DOUBLE_EQ(places[i].latitude, want[i].latitude);
    EXPECT_DOUBLE_EQ(places[i].longitudeWest, want[i].longitudeWest);
    EXPECT_EQ(places[i].code, want[i].code);
  }
}

TEST(FeedsInstall, PutsTheTabsOnTheirPagesWithTheStoredChoices) {
  TempDir dir;
  dir.Write("Data/FEEDS.OPML", testing::ReadShipped("Data/FEEDS.OPML"));
  TForm1 form;
  form.settings.RssFeedIndex = 2;
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);
  EXPECT_TRUE(OnSheet(form, TabPageIndex::Weather, pages.weather));
  EXPECT_TRUE(OnSheet(form, TabPageIndex::Rss, pages.rss));
  auto* chooser = pages.rss->findChild<QComboBox*>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->count(), RssTab::kChoices);
  EXPECT_EQ(chooser->currentIndex(), 1);  // "Feed:" counts from 1

  chooser->setCurrentIndex(2);
  EXPECT_EQ(form.settings.RssFeedIndex, 3);
  EXPECT_NE(ReadFile(dir.path() / "OR2011.INI").find("Feed:=3"), std::string::npos);
}

TEST(FeedsInstall, ThePromptsTurnDownloadsBackOnAndSaySoInTheFile) {
  TempDir dir;
  TForm1 form;
  form.settings.PreventWeather = true;
  form.settings.PreventRss = true;
  form.settings.PreventCurrencies = true;
  form.timerSettings.preventWeather = form.timerSettings.preventRss = form.timerSettings.preventCurrencies = true;
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);  // no feed list: an empty chooser

  for (QWidget* page : {static_cast<QWidget*>(pages.weather), static_cast<QWidget*>(pages.rss)}) {
    for (QPushButton* b : page->findChildren<QPushButton*>())
      if (b->text().contains("disabled! Click here")) b->click();
  }
  EXPECT_FALSE(form.settings.PreventWeather);
  EXPECT_FALSE(form.settings.PreventRss);
  EXPECT_FALSE(form.settings.PreventCurrencies);
  // The running timer follows at once.
  EXPECT_FALSE(form.timerSettings.preventWeather);
  EXPECT_FALSE(form.timerSettings.preventRss);
  EXPECT_FALSE(form.timerSettings.preventCurrencies);
  const std::string ini = ReadFile(dir.path() / "OR2018.INI");
  EXPECT_NE(ini.find("PreventWeather:=0"), std::string::npos);
  EXPECT_NE(ini.find("PreventRSS:=0"), std::string::npos);
  EXPECT_NE(ini.find("PreventCurrencies:=0"), std::string::npos);
  // Label64 then tells the rates' date once they are written.
  auto* rates = pages.rss->findChild<QPushButton*>("Label64");
  ASSERT_NE(rates, nullptr);
  EXPECT_TRUE(rates->isHidden());
  pages.rss->SetRatesDate("2026-12-28");
  EXPECT_EQ(rates->text(), "Euro reference rates of 2026-12-28");
}

TEST(FeedsInstall, TheWeatherChoicesAreWrittenAndTheEmptySecondServiceIsSaid) {
  TempDir dir;
  TForm1 form;
  form.settings.WeatherAddress2.clear();
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);
  auto* feed = pages.weather->findChild<QComboBox*>("WeatherFeedChoice");
  auto* celsius = pages.weather->findChild<QCheckBox*>("TemperatureGauge");
  auto* mph = pages.weather->findChild<QCheckBox*>("SpeedGauge");
  ASSERT_TRUE(feed && celsius && mph);
  feed->setCurrentIndex(1);  // the second service, which is not set
  EXPECT_EQ(feed->currentIndex(), 0);
  EXPECT_EQ(form.settings.WeatherFeed, 0);
  EXPECT_EQ(pages.weather->findChildren<QLabel*>()[1]->text().toStdString(), kNoSecondServiceText);

  form.settings.WeatherAddress2 = "https://weather.example/{code}{suffix}";
  feed->setCurrentIndex(1);
  EXPECT_EQ(form.settings.WeatherFeed, 2);
  celsius->setChecked(!celsius->isChecked());
  mph->setChecked(true);
  EXPECT_EQ(form.settings.WeatherCelsius, celsius->isChecked());
  EXPECT_TRUE(form.settings.WeatherSpeedMph);
  const std::string ini = ReadFile(dir.path() / "OR2014.INI");
  EXPECT_NE(ini.find("Feed:=2"), std::string::npos);
  EXPECT_NE(ini.find("Speed:=1"), std::string::npos);
}

TEST(FeedsInstall, TheWeatherMapsOpenTheNewsFilesPages) {
  TempDir dir;
  dir.Write("News_2018_04.ini", "[Web]\r\nWeather01=https://maps.example/temperatures\r\n");
  TForm1 form;
  InstallFeedsPages(form, dir.path(), form.settings);
  auto* menu = form.findChild<QMenu*>("PopupMenu4");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 17);
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_EQ(menu->actions()[0]->text(), "Temperatures: Europe");
  EXPECT_FALSE(menu->actions()[16]->isEnabled());  // no "Weather17" page
}

TEST(FeedsInstall, TheTickerTakesTheSecondStatisticsLinesPlaceInTheBand) {
  TempDir dir;
  TForm1 form;
  // The Calendar tab's rise and set band, as the calendar lays it out.
  auto* band = new QFrame(form.Sheet(static_cast<int>(TabPageIndex::Calendar)));
  band->setObjectName("Shape6");
  auto* lines = new QVBoxLayout(band);
  for (const char* name : {"Label109", "Label102", "Label374"}) {
    auto* line = new QLabel(band);
    line->setObjectName(name);
    lines->addWidget(line);
  }
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);
  ASSERT_NE(pages.ticker, nullptr);
  EXPECT_EQ(lines->indexOf(pages.ticker), 2);  // right after Label102
  auto* second = band->findChild<QLabel*>("Label102");
  RSSFeed item;
  item.title = "Comet";
  pages.ticker->SetItems({item});
  EXPECT_TRUE(second->isHidden());
  pages.ticker->SetItems({});
  EXPECT_FALSE(second->isHidden());
}

TEST(FeedsInstall, AWeatherDownloadFillsTheDeskClocksWeatherBlock) {
  TempDir dir;
  TForm1 form;
  auto* desk = new TForm6(dir.path() / "ZUDOVED.INI", [] { return std::array<WorldClockRow, 8>{}; }, &form);
  InstallFeedsPages(form, dir.path(), form.settings);
  ASSERT_TRUE(form.timerFeeds);
  auto* summary = desk->findChild<QLabel*>("Label28");
  ASSERT_NE(summary, nullptr);
  summary->setText("unchanged");
  form.timerFeeds->WeatherSucceeded(EncodeDate(2026, 12, 29) + 0.5, 120);
  EXPECT_NE(summary->text(), "unchanged");
  // A new home shows its own slot's block at once, not at the next download.
  summary->setText("unchanged");
  form.timerSettings.homeLocationSlot = 2;
  for (const auto& follow : form.homeChanged) follow(HomeLocationState{});
  EXPECT_NE(summary->text(), "unchanged");
}

TEST(FeedsInstall, TheTimersWeatherStepNamesTheFailedFavourite) {
  TempDir dir;
  LocationRecord oslo = Place("Oslo", "59.91", "N", "10.75", "E", "noxx0029");
  oslo[kLocZone - 1] = "1";
  oslo[kLocDaylight - 1] = "No";
  oslo[kLocRank - 1] = "8";
  dir.Write("Data/Memorised Locations_4.TXT", FavouritesFileText(1, {oslo}));
  TForm1 form;
  form.settings.WeatherAddress1.clear();  // no service: the first slot fails without a download
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);
  ASSERT_TRUE(form.timerFeeds);
  int failed = -1;
  form.timerFeeds->ReadWeatherSlots(false, [&](int slot) { failed = slot; });
  EXPECT_EQ(failed, 1);
  form.timerFeeds->WeatherFailed(0, true);  // the ping: the line stays
  const auto status = [&] { return pages.weather->findChildren<QLabel*>()[1]->text(); };  // Label3
  EXPECT_EQ(status(), "Weather has not been downloaded yet.");
  form.timerFeeds->WeatherFailed(1, true);
  // The city, and below it why.
  EXPECT_EQ(status(), ">> Download error! Replace Oslo or try again later! <<\nNo weather service is set.");
}

// The Location tab's "Sync" finds the services among the window's many
// children by their type: no other child may pass for them.
TEST(FeedsInstall, TheWindowFindsItsFeedServicesByType) {
  TempDir dir;
  TForm1 form;
  new QObject(&form);  // an unrelated child ahead of the services
  InstallFeedsPages(form, dir.path(), form.settings);
  auto* found = form.findChild<FeedsTimerServices*>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->objectName().toStdString(), "FeedsTimerServices");
  EXPECT_EQ(form.findChildren<FeedsTimerServices*>().size(), 1);
}

}  // namespace
}  // namespace orbisal::feeds
