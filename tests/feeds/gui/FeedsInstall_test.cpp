#include "feeds/gui/FeedsInstall.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "feeds/Fixtures.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "locations/FavouritesStore.h"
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
  const FeedsPages pages = InstallFeedsPages(form, dir.path(), form.settings);  // no feed list: an empty chooser

  for (QWidget* page : {static_cast<QWidget*>(pages.weather), static_cast<QWidget*>(pages.rss)}) {
    for (QPushButton* b : page->findChildren<QPushButton*>())
      if (b->text().contains("switched off")) b->click();
  }
  EXPECT_FALSE(form.settings.PreventWeather);
  EXPECT_FALSE(form.settings.PreventRss);
  const std::string ini = ReadFile(dir.path() / "OR2018.INI");
  EXPECT_NE(ini.find("PreventWeather:=0"), std::string::npos);
  EXPECT_NE(ini.find("PreventRSS:=0"), std::string::npos);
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
  EXPECT_EQ(status(), ">> Download error! Replace Oslo or try again later! <<");
}

}  // namespace
}  // namespace orbisal::feeds
