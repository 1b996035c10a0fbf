#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/NewsTicker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/gui/TabStrip.h"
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
  ProgramCore core;
  TForm1 form;
  core.settings.RssFeedIndex = 2;
  const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
  for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));
  EXPECT_TRUE(OnSheet(form, TabPageIndex::Weather, pages.weather));
  EXPECT_TRUE(OnSheet(form, TabPageIndex::Rss, pages.rss));
  auto* chooser = pages.rss->findChild<QComboBox*>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->count(), RssTab::kChoices);
  EXPECT_EQ(chooser->currentIndex(), 1);  // "Feed:" counts from 1

  chooser->setCurrentIndex(2);
  EXPECT_EQ(core.settings.RssFeedIndex, 3);
  EXPECT_NE(ReadFile(dir.path() / "OR2011.INI").find("Feed:=3"), std::string::npos);
}

TEST(FeedsInstall, ThePromptsTurnDownloadsBackOnAndSaySoInTheFile) {
  TempDir dir;
  ProgramCore core;
  TForm1 form;
  core.settings.PreventWeather = true;
  core.settings.PreventRss = true;
  core.settings.PreventCurrencies = true;
  core.timer.settings.preventWeather = core.timer.settings.preventRss = core.timer.settings.preventCurrencies = true;
  const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());  // no feed list: an empty chooser
  for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));

  for (QWidget* page : {static_cast<QWidget*>(pages.weather), static_cast<QWidget*>(pages.rss)}) {
    for (QPushButton* b : page->findChildren<QPushButton*>())
      if (b->text().contains("disabled! Click here")) b->click();
  }
  EXPECT_FALSE(core.settings.PreventWeather);
  EXPECT_FALSE(core.settings.PreventRss);
  EXPECT_FALSE(core.settings.PreventCurrencies);
  // The running timer follows at once.
  EXPECT_FALSE(core.timer.settings.preventWeather);
  EXPECT_FALSE(core.timer.settings.preventRss);
  EXPECT_FALSE(core.timer.settings.preventCurrencies);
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
  ProgramCore core;
  TForm1 form;
  core.settings.WeatherAddress2.clear();
  const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
  for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));
  auto* feed = pages.weather->findChild<QComboBox*>("WeatherFeedChoice");
  auto* celsius = pages.weather->findChild<QCheckBox*>("TemperatureGauge");
  auto* mph = pages.weather->findChild<QCheckBox*>("SpeedGauge");
  ASSERT_TRUE(feed && celsius && mph);
  feed->setCurrentIndex(1);  // the second service, which is not set
  EXPECT_EQ(feed->currentIndex(), 0);
  EXPECT_EQ(core.settings.WeatherFeed, 0);
  EXPECT_EQ(pages.weather->findChildren<QLabel*>()[1]->text().toStdString(), kNoSecondServiceText);

  core.settings.WeatherAddress2 = "https://weather.example/{code}{suffix}";
  feed->setCurrentIndex(1);
  EXPECT_EQ(core.settings.WeatherFeed, 2);
  celsius->setChecked(!celsius->isChecked());
  mph->setChecked(true);
  EXPECT_EQ(core.settings.WeatherCelsius, celsius->isChecked());
  EXPECT_TRUE(core.settings.WeatherSpeedMph);
  const std::string ini = ReadFile(dir.path() / "OR2014.INI");
  EXPECT_NE(ini.find("Feed:=2"), std::string::npos);
  EXPECT_NE(ini.find("Speed:=1"), std::string::npos);
}

TEST(FeedsInstall, TheWeatherMapsOpenTheNewsFilesPages) {
  TempDir dir;
  dir.Write("News_2018_04.ini", "[Web]\r\nWeather01=https://maps.example/temperatures\r\n");
  ProgramCore core;
  TForm1 form;
  InstallFeedsPages(form, core, dir.path());
  auto* menu = form.findChild<QMenu*>("PopupMenu4");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 17);
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_EQ(menu->actions()[0]->text(), "Temperatures: Europe");
  EXPECT_FALSE(menu->actions()[16]->isEnabled());  // no "Weather17" page
}

// The ticker waits hidden until a feed has been read, two lines high for
// the Calendar tab's band.
TEST(FeedsInstall, TheTickerWaitsHiddenForTheFirstFeed) {
  TempDir dir;
  ProgramCore core;
  TForm1 form;
  const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
  for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));
  ASSERT_NE(pages.ticker, nullptr);
  EXPECT_TRUE(pages.ticker->isHidden());
  EXPECT_EQ(pages.ticker->height(), pages.ticker->fontMetrics().lineSpacing() * 2 + 2);
  RSSFeed item;
  item.title = "Comet";
  pages.ticker->SetItems({item});
  EXPECT_FALSE(pages.ticker->isHidden());
}

// Until a forecast names its provider the Weather tab's caption is the
// program's name alone, never a name with nothing after its dash (the
// recorded forecast's test sees the provider named).
TEST(FeedsInstall, TheWeatherTabsCaptionNamesTheProviderOnceThereIsOne) {
  TempDir dir;
  ProgramCore core;
  TForm1 form;
  form.SetHomeCountryText("United Kingdom");
  InstallFeedsPages(form, core, dir.path());
  form.show();
  QApplication::processEvents();
  TabStrip* tabs = form.Tabs();
  const int weather = static_cast<int>(TabPageIndex::Weather);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(weather).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(5).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - United Kingdom");
  form.hide();
}

TEST(FeedsInstall, AWeatherDownloadFillsTheDeskClocksWeatherBlock) {
  TempDir dir;
  ProgramCore core;
  TForm1 form;
  auto* desk = new TForm6(dir.path() / "ZUDOVED.INI", [] { return std::array<WorldClockRow, 8>{}; }, &form);
  FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
  // As the composition joins the feeds to the desk clock.
  pages.showDeskClockWeather = [desk](const QString& picture, const QString& summary, const QString& highLow,
                                      const QStringList& lines, unsigned text, unsigned back) {
    desk->SetWeather(picture, summary, highLow, lines, text, back);
  };
  ASSERT_TRUE(core.timer.links.feeds);
  auto* summary = desk->findChild<QLabel*>("Label28");
  ASSERT_NE(summary, nullptr);
  summary->setText("unchanged");
  core.timer.links.feeds->WeatherSucceeded(EncodeDate(2026, 12, 29) + 0.5, 120);
  EXPECT_NE(summary->text(), "unchanged");
  // A new home shows its own slot's block at once, not at the next download.
  summary->setText("unchanged");
  core.timer.settings.homeLocationSlot = 2;
  for (const auto& follow : core.homeChanged) follow(HomeLocationState{});
  EXPECT_NE(summary->text(), "unchanged");
}

TEST(FeedsInstall, TheTimersWeatherStepNamesTheFailedFavourite) {
  TempDir dir;
  LocationRecord oslo = Place("Oslo", "59.91", "N", "10.75", "E", "noxx0029");
  oslo[kLocZone - 1] = "1";
  oslo[kLocDaylight - 1] = "No";
  oslo[kLocRank - 1] = "8";
  dir.Write("Data/Memorised Locations_4.TXT", FavouritesFileText(1, {oslo}));
  ProgramCore core;
  TForm1 form;
  core.settings.WeatherAddress1.clear();  // no service: the first slot fails without a download
  const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
  for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));
  ASSERT_TRUE(core.timer.links.feeds);
  int failed = -1;
  core.timer.links.feeds->ReadWeatherSlots(false, [&](int slot) { failed = slot; });
  EXPECT_EQ(failed, 1);
  core.timer.links.feeds->WeatherFailed(0, true);  // the ping: the line stays
  const auto status = [&] { return pages.weather->findChildren<QLabel*>()[1]->text(); };  // Label3
  EXPECT_EQ(status(), "Weather has not been downloaded yet.");
  core.timer.links.feeds->WeatherFailed(1, true);
  // The city, and below it why.
  EXPECT_EQ(status(), ">> Download error! Replace Oslo or try again later! <<\nNo weather service is set.");
}

// The window holds the feeds' services among its many children, found by
// their type: no other child may pass for them.
TEST(FeedsInstall, TheWindowFindsItsFeedServicesByType) {
  TempDir dir;
  ProgramCore core;
  TForm1 form;
  new QObject(&form);  // an unrelated child ahead of the services
  InstallFeedsPages(form, core, dir.path());
  auto* found = form.findChild<FeedsTimerServices*>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->objectName().toStdString(), "FeedsTimerServices");
  EXPECT_EQ(form.findChildren<FeedsTimerServices*>().size(), 1);
}

}  // namespace
}  // namespace orbisal::feeds

namespace orbisal::feeds {
namespace {

// The timer's steps leave the Weather and RSS tabs unbuilt; a tab built
// later shows what they said, as one built before them does.
TEST(FeedsInstall, ATabBuiltAfterTheStepsShowsWhatTheySaid) {
  TempDir dir;
  LocationRecord oslo = Place("Oslo", "59.91", "N", "10.75", "E", "noxx0029");
  oslo[kLocZone - 1] = "1";
  oslo[kLocDaylight - 1] = "No";
  oslo[kLocRank - 1] = "8";
  dir.Write("Data/Memorised Locations_4.TXT", FavouritesFileText(1, {oslo}));
  const auto texts = [](QWidget* page) {
    std::vector<QString> shown;
    for (QLabel* label : page->findChildren<QLabel*>()) shown.push_back(label->text());
    return shown;
  };
  std::vector<QString> weather[2], rss[2];
  for (const bool builtFirst : {true, false}) {
    ProgramCore core;
    TForm1 form;
    core.settings.WeatherAddress1.clear();  // no service: the first slot fails without a download
    core.settings.FeedListAddress = "not an address";
    const FeedsPages& pages = InstallFeedsPages(form, core, dir.path());
    const auto build = [&form] {
      for (TabPageIndex page : {TabPageIndex::Weather, TabPageIndex::Rss}) form.EnsurePageBuilt(static_cast<int>(page));
    };
    if (builtFirst) build();
    ASSERT_TRUE(core.timer.links.feeds);
    core.timer.links.feeds->ReadWeatherSlots(false, [](int) {});
    core.timer.links.feeds->WeatherFailed(1, true);
    core.timer.links.feeds->DownloadFeeds();
    EXPECT_EQ(form.IsPageBuilt(static_cast<int>(TabPageIndex::Weather)), builtFirst);
    EXPECT_EQ(form.IsPageBuilt(static_cast<int>(TabPageIndex::Rss)), builtFirst);
    build();
    weather[builtFirst] = texts(pages.weather);
    rss[builtFirst] = texts(pages.rss);
  }
  EXPECT_EQ(weather[false], weather[true]);
  EXPECT_EQ(rss[false], rss[true]);
  // The failed favourite is named, and the feed list's trouble said.
  EXPECT_NE(std::find(weather[false].begin(), weather[false].end(),
                      ">> Download error! Replace Oslo or try again later! <<\nNo weather service is set."),
            weather[false].end());
}

}  // namespace
}  // namespace orbisal::feeds
