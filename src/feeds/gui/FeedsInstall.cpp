#include "feeds/gui/FeedsInstall.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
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
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/NewsTicker.h"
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

// The timer's network steps, shown on the tabs and the Help tab's lines.
FeedsTimerServices* InstallTimerFeeds(TForm1& form, const std::filesystem::path& programFolder, Settings& settings,
                                      FeedsPages& pages) {
  auto* feeds = new FeedsTimerServices(programFolder, settings, &form);
  feeds->setObjectName("FeedsTimerServices");
  FeedsViews views;
  views.window = &form;
  views.weather = pages.weather;
  views.rss = pages.rss;
  views.ticker = pages.ticker;
  views.weatherTabActive = [&form] { return form.ActivePageIndex() == static_cast<int>(TabPageIndex::Weather); };
  views.homeSlot = [&form] { return form.timerSettings.homeLocationSlot; };
  views.trayPicture = [&form](const std::string& name) { form.SetTrayPicture(QString::fromStdString(name)); };
  feeds->SetViews(std::move(views));
  feeds->SetSchedule([&form] { return form.Schedule(); });
  form.timerFeeds = feeds;
  // The Help tab's weather line, below the backup line's place.
  if (TTabSheet* help = form.Sheet(static_cast<int>(TabPageIndex::Help)); help && !help->findChild<QLabel*>("Help15")) {
    auto* line = new QLabel(help);
    line->setObjectName("Help15");
    line->setTextFormat(Qt::PlainText);
    line->setGeometry(8, 300, TForm1::kClientWidth - 16, 24);
  }
  return feeds;
}

}  // namespace

NewsTicker* InstallNewsTicker(TForm1& form, const std::filesystem::path& programFolder) {
  auto* ticker = new NewsTicker();
  ticker->setFixedHeight(ticker->fontMetrics().height() + 6);
  auto opener = std::make_shared<DesktopWebOpener>(ticker);
  ticker->OnOpenLink([opener, programFolder](const std::string& link) { OpenWebSite(link, programFolder, *opener); });
  PutOnSheet(form, TabPageIndex::Calendar, ticker);
  ticker->hide();  // until a feed has been read
  return ticker;
}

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

  auto* rss = new RssTab();
  rss->SetFeedList(LocalFeedList(programFolder, settings.FeedListAddress), ToRow(settings.RssFeedIndex));
  rss->SetRssPrevented(settings.PreventRss);
  // The choosers write their own keys at once; the form's save leaves them.
  // The chosen feed is fetched at once.
  auto chosen = std::make_shared<QPointer<FeedsTimerServices>>();
  rss->OnFeedChosen([&settings, programFolder, chosen](int row) {
    settings.RssFeedIndex = row + 1;
    WriteSettingKey(programFolder, settings, kRssChoosers, "OR2011.INI", "RSS", "Feed:");
    if (*chosen) (*chosen)->ChooseFeed(row);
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

  pages.ticker = InstallNewsTicker(form, programFolder);
  pages.timer = InstallTimerFeeds(form, programFolder, settings, pages);
  *chosen = pages.timer;
  return pages;
}

}  // namespace orbisal::feeds
