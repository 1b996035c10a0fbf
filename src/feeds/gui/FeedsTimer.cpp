#include "feeds/gui/FeedsTimer.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <utility>

#include "core/pages/TabPages.h"
#include "core/settings/NewsFile.h"
#include "core/settings/Settings.h"
#include "feeds/RtfText.h"
#include "feeds/WeatherTexts.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "feeds/net/EuroRatesUpdate.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal::feeds {
namespace {

constexpr const char* kNewsletterFile = "news2017.rtf";

bool WebAddress(const std::string& where) {
  return where.rfind("http://", 0) == 0 || where.rfind("https://", 0) == 0;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text;
}

// ">> Weather Downloaded: Tuesday, 29 December 2026 at 9:05 am in 180 ms <<"
std::string WeatherDownloadedText(DateTime when, double elapsedMs) {
  CivilDate d;
  ClockTime t;
  DecodeDateTime(when, d, t);
  const QDate date(d.year, d.month, d.day);
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  const QString time = QString("%1:%2 %3").arg(hour12).arg(t.minute, 2, 10, QChar('0')).arg(t.hour < 12 ? "am" : "pm");
  const QString day = QLocale::c().toString(date, "dddd, d MMMM yyyy");
  return ">> Weather Downloaded: " + day.toStdString() + " at " + time.toStdString() + " in " +
         std::to_string(static_cast<long long>(elapsedMs)) + " ms <<";
}

}  // namespace

FeedsTimerServices::FeedsTimerServices(std::filesystem::path programFolder, Settings& settings, QObject* parent)
    : QObject(parent),
      folder_(std::move(programFolder)),
      settings_(settings),
      weather_(std::make_unique<WeatherFeeds>(weatherDownloader_, folder_)) {}

FeedsTimerServices::~FeedsTimerServices() = default;

DateTime FeedsTimerServices::Now() { return now_ ? now_() : orbisal::Now(); }

std::string FeedsTimerServices::InternetConnectionKind() {
  std::string kind;
  const bool connected = connection_ ? connection_(kind) : GetInternetConnectionState(kind);
  return connected ? kind : std::string();
}

QString FeedsTimerServices::PingHost() const {
  const std::string& base = settings_.InternetServer.empty() ? settings_.RatesAddress : settings_.InternetServer;
  return QUrl(QString::fromStdString(base)).host();
}

std::string FeedsTimerServices::ServerUrl(const char* path) const {
  std::string base = settings_.InternetServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

void FeedsTimerServices::PingWebsiteThen(std::function<void(bool)> done) {
  // A ping already out answers every step that asked for one.
  pingWaiting_.push_back(std::move(done));
  if (ping_.Busy()) return;
  auto answer = [this](const PingResult& result) {
    internetAvailable_ = result.available;
    pingReply_ = result.text;
    auto waiting = std::exchange(pingWaiting_, {});
    for (auto& reply : waiting) reply(result.available);
  };
  if (!ping_.Ping(PingHost(), answer)) answer(PingResult{});
}

void FeedsTimerServices::DownloadNewsFileThen(std::function<void(bool)> done) {
  // No server is set: the installed news file stands, and the steps after
  // it (rates, feeds) still run.
  if (settings_.InternetServer.empty()) return done(true);
  DownloadLimits limits;
  limits.httpsOnly = true;
  limits.timeoutMs = timeoutMs_;
  auto check = [](const std::filesystem::path& body) { return Joined(ValidateNewsFile(body, {})); };
  auto finished = [this, done](const DownloadResult& result) {
    if (!result.ok) help526_ = result.error;
    done(result.ok);
  };
  const QUrl url(QString::fromStdString(ServerUrl("/News_2018_04.ini")));
  if (!newsDownloader_.DownloadFreshUrl(url, folder_ / kNewsFileName, limits, check, finished)) done(false);
}

void FeedsTimerServices::DownloadNewsletterThen(std::function<void(bool)> done) {
  if (settings_.InternetServer.empty()) return done(false);
  DownloadLimits limits;
  limits.httpsOnly = true;
  limits.timeoutMs = timeoutMs_;
  auto text = std::make_shared<std::string>();
  auto check = [text](const std::filesystem::path& body) {
    *text = PlainTextFromRtf(ReadDownloadedBody(body));
    return text->empty() ? std::string("the newsletter is not an RTF document") : std::string();
  };
  auto finished = [this, text, done](const DownloadResult& result) {
    if (result.ok) newsletter_ = *text;
    done(result.ok);
  };
  const QUrl url(QString::fromStdString(ServerUrl("/news2017.rtf")));
  if (!newsDownloader_.DownloadFreshUrl(url, folder_ / kNewsletterFile, limits, check, finished)) done(false);
}

void FeedsTimerServices::SetLabel(const char* name, const std::string& text) {
  if (!views_.window) return;
  if (auto* label = views_.window->findChild<QLabel*>(name)) label->setText(QString::fromStdString(text));
}

void FeedsTimerServices::SetDownloadStatus(const std::string& help526) {
  help526_ = help526;
  SetLabel("Help526", help526);
}

void FeedsTimerServices::UpdateExchangeRates() {
  if (settings_.PreventCurrencies) return;
  auto finished = [this](const RatesUpdateResult& result) {
    if (!result.ok) return;
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->ratesDownloaded = true;
      schedule->lastRatesTime = Now();
    }
    if (views_.ratesUpdated) views_.ratesUpdated(result.date);
  };
  UpdateEuroRatesFile(ratesDownloader_, settings_.RatesAddress, folder_, finished);
}

NewsState FeedsTimerServices::ReadNews() {
  NewsState news;
  const auto resolve = [this](const char* name) {
    return PathResolver(folder_).Resolve(name).value_or(folder_ / name);
  };
  const IniFile old(resolve("OLDNEWS9.INI"), IniFile::Mode::kBatch);
  news.oldDay = old.ReadInteger("Updates", "Day: ", 0);
  news.oldMonth = old.ReadInteger("Updates", "Month: ", 0);
  news.oldYear = old.ReadInteger("Updates", "Year: ", 0);
  news.oldLocations = old.ReadString("Updates", "Locations: ", "");
  const IniFile file(resolve(kNewsFileName), IniFile::Mode::kBatch);
  news.newsDay = file.ReadInteger("News", "Day: ", 0);
  news.newsMonth = file.ReadInteger("News", "Month: ", 0);
  news.newsYear = file.ReadInteger("News", "Year: ", 0);
  news.version = file.ReadString("Latest", "Version", "");
  news.build = file.ReadString("Latest", "Build", "");
  news.locations = file.ReadString("Latest", "Locations", "");
  news.released = file.ReadString("Latest", "Released", "");
  return news;
}

bool FeedsTimerServices::WriteNewsletterDate(int day, int month, int year) {
  IniFile old(PathResolver(folder_).Resolve("OLDNEWS9.INI").value_or(folder_ / "OLDNEWS9.INI"),
              IniFile::Mode::kBatch);
  old.WriteInteger("Updates", "Day: ", day);
  old.WriteInteger("Updates", "Month: ", month);
  old.WriteInteger("Updates", "Year: ", year);
  return old.Save();
}

void FeedsTimerServices::ShowNewsletter(const NewsState& /*news*/, bool /*autoDetect*/) {}

std::string FeedsTimerServices::YahooLocationCode(int slot) { return weather_->Place(slot).code; }

void FeedsTimerServices::ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) {
  weather_->SetPlaces(FavouriteWeatherPlaces(folder_));
  WeatherServices services{settings_.WeatherAddress1, settings_.WeatherAddress2, !settings_.WeatherCelsius};
  services.timeoutMs = timeoutMs_;
  if (views_.weather) views_.weather->SetUnits(WeatherUnits{!settings_.WeatherCelsius, settings_.WeatherSpeedMph});
  const bool started = weather_->Fetch(services, yahooFirst, [this, done](int failedSlot) {
    if (WeatherTab* tab = views_.weather) {
      for (int slot = 1; slot <= 8; ++slot) {
        tab->ShowSlot(slot, weather_->Place(slot).name, weather_->Slot(slot));
        if (weather_->Slot(slot).loaded && !weather_->Slot(slot).provider.empty())
          tab->SetProvider(weather_->Slot(slot).provider);
      }
    }
    done(failedSlot);
  });
  // A chain still running from the last turn: this turn reads nothing, and
  // the schedule tries again at its next.
  if (!started) done(1);
}

void FeedsTimerServices::WeatherSucceeded(DateTime when, double elapsedMs) {
  weatherStatus_.clear();
  if (views_.weather) {
    views_.weather->SetStatus("");
    views_.weather->SetWeatherPrevented(false);
  }
  help15_ = WeatherDownloadedText(when, elapsedMs);
  SetLabel("Help15", help15_);
  std::string provider;
  for (int slot = 1; slot <= 8 && provider.empty(); ++slot) provider = weather_->Slot(slot).provider;
  if (views_.window && views_.weatherTabActive && views_.weatherTabActive()) {
    views_.window->setWindowTitle(QString::fromStdString("Orbisal 2019 - " + provider + " in " +
                                                         std::to_string(static_cast<long long>(elapsedMs)) + " ms"));
  }
  // UpdateWeatherImages: the desk clock shows the home slot, or the first.
  if (views_.deskClockWeather) {
    const int slot = views_.homeSlot ? views_.homeSlot() : 0;
    const int home = slot >= 1 && slot <= 8 ? slot : 1;
    views_.deskClockWeather(weather_->Slot(home), weather_->Place(home).name);
  }
}

void FeedsTimerServices::WeatherFailed(int failedSlot, bool /*firstFetch*/) {
  // A failed ping (slot 0) leaves the line as it is.
  if (failedSlot < 1 || failedSlot > 8) return;
  weatherStatus_ = WeatherFailedText(weather_->Place(failedSlot).name);
  if (views_.weather) views_.weather->SetStatus(weatherStatus_);
}

void FeedsTimerServices::DownloadFeeds() { DownloadFeedsClick(); }

void FeedsTimerServices::RefreshFeed() { RefreshFeedClick(); }

void FeedsTimerServices::LoadFeedList(const std::string& document) {
  FeedListRead list = ReadFeedList(document);
  if (!list.ok) return;
  feedList_ = std::move(list.feeds);
  if (views_.rss) views_.rss->SetFeedList(feedList_, chosenFeed_);
}

void FeedsTimerServices::DownloadFeedsClick() {
  if (settings_.PreventRss || feedDownloader_.Busy()) return;
  chosenFeed_ = settings_.RssFeedIndex > 0 ? settings_.RssFeedIndex - 1 : 0;
  const std::string& where = settings_.FeedListAddress;
  if (!WebAddress(where)) {
    const auto path = PathResolver(folder_).Resolve(where);
    QFile file(path ? QString::fromStdString(path->string()) : QString());
    if (path && file.open(QIODevice::ReadOnly)) LoadFeedList(file.readAll().toStdString());
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssListDownloaded = true;
      schedule->lastRssTime = Now();
    }
    return FetchChosenFeed();
  }
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  auto list = std::make_shared<std::string>();
  auto check = [list](const std::filesystem::path& body) {
    *list = ReadDownloadedBody(body);
    const FeedListRead read = ReadFeedList(*list);
    return read.ok ? std::string() : read.error;
  };
  auto finished = [this, list](const DownloadResult& result) {
    if (!result.ok) return;
    LoadFeedList(*list);
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssListDownloaded = true;
      schedule->lastRssTime = Now();
    }
    FetchChosenFeed();
  };
  feedDownloader_.DownloadFreshUrl(QUrl(QString::fromStdString(where)), folder_ / "FEEDS.OPML", limits, check,
                                   finished);
}

void FeedsTimerServices::RefreshFeedClick() {
  if (settings_.PreventRss || feedDownloader_.Busy()) return;
  if (feedList_.empty()) return DownloadFeedsClick();
  FetchChosenFeed();
}

void FeedsTimerServices::ChooseFeed(int index) {
  chosenFeed_ = index;
  RefreshFeedClick();
}

void FeedsTimerServices::FetchChosenFeed() {
  if (settings_.PreventRss || feedList_.empty()) return;
  if (chosenFeed_ < 0 || chosenFeed_ >= static_cast<int>(feedList_.size())) chosenFeed_ = 0;
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  auto read = std::make_shared<FeedRead>();
  auto check = [read](const std::filesystem::path& body) {
    *read = ReadFeed(ReadDownloadedBody(body));
    return read->ok ? std::string() : read->error;
  };
  auto finished = [this, read](const DownloadResult& result) {
    if (!result.ok) return;
    feedItems_ = read->items;
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssFeedLoaded = true;
      schedule->rssFeedDownloaded = true;
      schedule->lastRssTime = Now();
    }
    const int item = settings_.RssItemIndex > 0 ? settings_.RssItemIndex - 1 : 0;
    if (views_.rss) views_.rss->SetItems(feedItems_, item);
    if (views_.ticker) views_.ticker->SetItems(feedItems_);
  };
  const std::string& url = feedList_[static_cast<std::size_t>(chosenFeed_)].xmlUrl;
  feedDownloader_.DownloadFreshUrl(QUrl(QString::fromStdString(url)), folder_ / "RSSFEED.XML", limits, check,
                                   finished);
}

}  // namespace orbisal::feeds
