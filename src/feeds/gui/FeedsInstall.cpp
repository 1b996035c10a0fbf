#include "feeds/gui/FeedsInstall.h"

#include <QFile>
#include <QPalette>
#include <QVBoxLayout>

#include <memory>
#include <string>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/system/WebAddress.h"
#include "feeds/FeedReader.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/net/FreshDownload.h"
#include "feeds/net/WeatherFeeds.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "platform/PathResolver.h"

namespace orbisal::feeds {
namespace {

void PutOnSheet(TForm1& form, TabPageIndex index, QWidget* page) {
  TTabSheet* sheet = form.Sheet(static_cast<int>(index));
  if (!sheet->layout()) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  sheet->layout()->addWidget(page);
}

// The feed list when "Feed List: " names a file in the program folder; an
// address on the web is read when the feeds are downloaded, not here.
std::vector<RSSBlog> LocalFeedList(const std::filesystem::path& programFolder, const std::string& where) {
  if (where.rfind("http://", 0) == 0 || where.rfind("https://", 0) == 0) return {};
  const auto path = PathResolver(programFolder).Resolve(where);
  if (!path) return {};
  QFile file(QString::fromStdString(path->string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  FeedListRead list = ReadFeedList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return list.ok ? std::move(list.feeds) : std::vector<RSSBlog>{};
}

// "Feed:" and "Item:" count from 1 in OR2011.INI; the tab counts from 0.
int ToRow(int stored) { return stored > 0 ? stored - 1 : 0; }

// The timer's weather step: the eight favourites through WeatherFeeds, each
// slot shown on the tab as the chain ends. The downloader lives with the tab.
void InstallWeatherFetch(TForm1& form, const std::filesystem::path& programFolder, Settings& settings,
                         WeatherTab& tab) {
  auto* downloader = new FreshDownloader(&tab);
  auto feeds = std::make_shared<WeatherFeeds>(*downloader, programFolder);
  form.readWeatherSlots = [feeds, programFolder, &settings, &tab](bool yahooFirst,
                                                                   std::function<void(int)> done) {
    feeds->SetPlaces(FavouriteWeatherPlaces(programFolder));
    const WeatherServices services{settings.WeatherAddress1, settings.WeatherAddress2, !settings.WeatherCelsius};
    tab.SetUnits(WeatherUnits{!settings.WeatherCelsius, settings.WeatherSpeedMph});
    const bool started = feeds->Fetch(services, yahooFirst, [feeds, &tab, done](int failedSlot) {
      for (int slot = 1; slot <= 8; ++slot) {
        tab.ShowSlot(slot, feeds->Place(slot).name, feeds->Slot(slot));
        if (feeds->Slot(slot).loaded && !feeds->Slot(slot).provider.empty()) tab.SetProvider(feeds->Slot(slot).provider);
      }
      done(failedSlot);
    });
    // A chain still running from the last turn: this turn reads nothing,
    // and the schedule tries again at its next.
    if (!started) done(1);
  };
  form.weatherSucceeded = [&tab](DateTime, double) { tab.SetStatus(""); };
  // A failed ping (slot 0) leaves the line as it is.
  form.weatherFailed = [feeds, &tab](int failedSlot, bool) {
    if (failedSlot >= 1 && failedSlot <= 8) tab.SetStatus(WeatherFailedText(feeds->Place(failedSlot).name));
  };
}

}  // namespace

FeedsPages InstallFeedsPages(TForm1& form, const std::filesystem::path& programFolder, Settings& settings) {
  FeedsPages pages;

  auto* weather = new WeatherTab();
  weather->SetUnits(WeatherUnits{!settings.WeatherCelsius, settings.WeatherSpeedMph});
  weather->SetWeatherPrevented(settings.PreventWeather);
  // The page is black: its texts are light.
  QPalette palette = weather->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  weather->setPalette(palette);
  // Until the first download, each favourite shows its offline text.
  const std::array<WeatherPlace, 8> places = FavouriteWeatherPlaces(programFolder);
  for (int slot = 1; slot <= 8; ++slot) weather->ShowSlot(slot, places[static_cast<std::size_t>(slot - 1)].name, {});
  weather->OnWeatherAllowed([weather, &settings, programFolder] {
    settings.PreventWeather = false;
    weather->SetWeatherPrevented(false);
    WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventWeather:");
  });
  PutOnSheet(form, TabPageIndex::Weather, weather);
  pages.weather = weather;
  InstallWeatherFetch(form, programFolder, settings, *weather);

  auto* rss = new RssTab();
  rss->SetFeedList(LocalFeedList(programFolder, settings.FeedListAddress), ToRow(settings.RssFeedIndex));
  rss->SetRssPrevented(settings.PreventRss);
  // The choosers write their own keys at once; the form's save leaves them.
  rss->OnFeedChosen([&settings, programFolder](int row) {
    settings.RssFeedIndex = row + 1;
    WriteSettingKey(programFolder, settings, kRssChoosers, "OR2011.INI", "RSS", "Feed:");
  });
  rss->OnItemChosen([&settings, programFolder](int row) {
    settings.RssItemIndex = row + 1;
    WriteSettingKey(programFolder, settings, kRssChoosers, "OR2011.INI", "RSS", "Item:");
  });
  auto opener = std::make_shared<DesktopWebOpener>(rss);
  rss->OnOpenLink([opener, programFolder](const std::string& link) { OpenWebSite(link, programFolder, *opener); });
  rss->OnRssAllowed([rss, &settings, programFolder] {
    settings.PreventRss = false;
    rss->SetRssPrevented(false);
    WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventRSS:");
  });
  PutOnSheet(form, TabPageIndex::Rss, rss);
  pages.rss = rss;

  return pages;
}

}  // namespace orbisal::feeds
