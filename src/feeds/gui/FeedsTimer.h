#pragma once

// The main timer's network steps as the program runs them: the ping of the
// program's host, the news file and newsletter, the euro rates, the RSS
// feeds and the weather of the eight favourites. Every download runs in the
// event loop and answers the schedule through its continuation, so the
// one-second clock never waits for a server. What arrives is shown on the
// tabs and lines the form installed (any of them may be missing: a test
// runs the chain without a window).

#include <QObject>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/timer/MainTimer.h"
#include "platform/RegistryStore.h"
#include "feeds/FeedReader.h"
#include "feeds/ForecastReader.h"
#include "feeds/WeatherTexts.h"
#include "feeds/net/ConnectionCheck.h"
#include "feeds/net/FreshDownload.h"
#include "feeds/net/WeatherFeeds.h"

class QLabel;
class QWidget;

namespace orbisal {
struct Settings;
}

namespace orbisal::feeds {

class NetworkChanges;
class RssTab;
class WeatherTab;
class NewsTicker;

// Where the results show. Every pointer may be null.
struct FeedsViews {
  QPointer<QWidget> window;  // the main window: its caption
  QPointer<QLabel> help15;   // the Help tab's weather line
  // The Help tab's status line (Help526): the downloads' outcome.
  std::function<void(const std::string& text)> showHelp526;
  // The Weather and RSS tabs once built (null until then): what the steps
  // show on them meanwhile is kept and shown on a tab built later (ShowOn).
  std::function<WeatherTab*()> weather;
  std::function<RssTab*()> rss;
  QPointer<NewsTicker> ticker;
  // The Weather tab is in front (the caption then tells the download time).
  std::function<bool()> weatherTabActive;
  // The provider credit the Weather tab shows now (the window's caption on
  // that tab names it).
  std::function<void(const std::string& provider)> providerShown;
  // The home location's slot (1..8; 0 none: the first slot stands in).
  std::function<int()> homeSlot;
  // UpdateWeatherImages: the home slot's weather block for the desk clock.
  std::function<void(const DeskClockWeather&)> deskClockWeather;
  // The rates file was rewritten: the conversions read it again and return
  // the rates' date for their caption.
  std::function<void(const std::string& date)> ratesUpdated;
  // A Yes/No question and a message of the window; a web page opened.
  std::function<bool(const std::string& question)> ask;
  std::function<void(const std::string& message)> tell;
  std::function<void(const std::string& address)> openWeb;
  // A tray balloon; false where there is no tray to show it.
  std::function<bool(const std::string& title, const std::string& text)> balloon;
  // The Help tab's news pane (RichEdit1) with the newsletter's text, and
  // the update and news tray icon.
  std::function<void(const std::string& text)> showNewsPane;
};

// The location reader's own check of a downloaded location file: a city
// list holds the records its first line announces, each in range; the zone
// table's offsets are real ones. Empty when the file reads, else why not.
std::string LocationFileProblem(const std::filesystem::path& file, const std::string& name);

class FeedsTimerServices final : public QObject, public MainTimerServices {
  // A meta-object of its own: a lookup by type (a test's) finds this object
  // and not any other child of the window.
  Q_OBJECT

 public:
  FeedsTimerServices(std::filesystem::path programFolder, Settings& settings, QObject* parent = nullptr);
  ~FeedsTimerServices() override;

  void SetViews(FeedsViews views) { views_ = std::move(views); }
  // The schedule whose flags the routines set (RatesDownloaded, ...).
  // The window makes its schedule after the pages, so it is looked up.
  void SetSchedule(std::function<MainTimerSchedule*()> schedule) { schedule_ = std::move(schedule); }
  void SetSchedule(MainTimerSchedule* schedule) {
    schedule_ = [schedule] { return schedule; };
  }
  // For tests: the clock, the connection state and the ping.
  void SetClock(std::function<DateTime()> now) { now_ = std::move(now); }
  void SetConnectionState(std::function<bool(std::string& kind)> state) { connection_ = std::move(state); }
  HostPing& Ping() { return ping_; }
  // For tests: what tells that the network came back, in place of the
  // kernel's messages; followed also beside a connection state set by hand.
  void SetNetworkChanges(std::function<std::unique_ptr<NetworkChanges>()> open) { openChanges_ = std::move(open); }
  // Every download's time limit (tests shorten it).
  void SetTimeoutMs(int ms) { timeoutMs_ = ms; }
  // The first weather service's format, where its host does not tell it
  // (a loopback server standing in for Open-Meteo's).
  void SetFirstServiceFormat(ForecastFormat format) { firstFormat_ = format; }

  // What the routines last said, also without a window.
  const std::string& Help15Text() const { return help15_; }
  const std::string& Help526Text() const { return help526_; }
  const std::string& WeatherStatusText() const { return weatherStatus_; }
  const std::string& NewsletterText() const { return newsletter_; }
  const std::string& PingReplyText() const { return pingReply_; }
  // The desk clock's copy of the home slot, as the last success made it.
  const DeskClockWeather& DeskClockCopy() const { return deskClock_; }
  bool InternetAvailable() const { return internetAvailable_; }
  const WeatherFeeds& Weather() const { return *weather_; }
  const std::vector<RSSBlog>& FeedList() const { return feedList_; }
  const std::vector<RSSFeed>& FeedItems() const { return feedItems_; }
  // What the RSS tab says in place of items ("The feed ... could not be
  // read: ..."); empty while it shows a feed's items.
  const std::string& FeedMessage() const { return feedMessage_; }
  // How the program reads a feed or feed list fetched from `address`.
  static FeedOptions FeedOptionsOf(const std::string& address);
  // A tab built after the steps showed something: it shows what they last
  // showed, as it would had it been there all along.
  void ShowOn(WeatherTab& tab) const;
  void ShowOn(RssTab& tab) const;

  // The ping host: the program's server, else the rates' host.
  QString PingHost() const;

  // MainTimerServices.
  DateTime Now() override;
  std::string InternetConnectionKind() override;
  bool InternetConnected() override;
  void PingWebsiteThen(std::function<void(bool)> done) override;
  void DownloadNewsFileThen(std::function<void(bool)> done) override;
  void DownloadNewsletterThen(std::function<void(bool)> done) override;
  void SetDownloadStatus(const std::string& help526) override;
  void UpdateExchangeRates() override;
  void DownloadFeeds() override;
  void RefreshFeed() override;
  NewsState ReadNews() override;
  bool WriteNewsletterDate(int day, int month, int year) override;
  void ShowNewsletter(const NewsState& news, bool autoDetect) override;
  std::string YahooLocationCode(int slot) override;
  // The date of the location data installed by the last update (kept with
  // the pending mark), else its release number as OLDNEWS9.INI knows it.
  std::string LocationsReleaseDate() override;
  void RecordPendingLocationUpdate() override;
  bool LocationUpdateHeldBack() override;
  void UpdateCheck(bool fromTimer) override;
  void OfferLocationUpdate() override { SyncDataFiles(); }
  void ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) override;
  void WeatherSucceeded(DateTime when, double elapsedMs) override;
  // `UpdateWeatherImages`: the desk clock's weather block from the home
  // slot's forecast of `when`'s day.
  void UpdateWeatherImages(DateTime when);
  void WeatherFailed(int failedSlot, bool firstFetch) override;

  // DownloadFeedsClick: the feed list (a file of the program folder or a web
  // address), then the chosen feed. RefreshFeedClick: the chosen feed only.
  // Both do nothing while downloads are switched off or one runs.
  void DownloadFeedsClick();
  void RefreshFeedClick();
  // The user chose another feed of the list.
  void ChooseFeed(int index);

  // CheckForNewNews: a newer newsletter than OLDNEWS9.INI records is
  // fetched, shown in the news pane and told of in a balloon.
  void CheckForNewNews();
  void ShowNewsletterBalloon(const NewsState& news);
  void ShowUpdateBalloon(const std::string& version, const std::string& build);
  // The location data release installed, as OLDNEWS9.INI records it.
  std::string InstalledLocationRelease() const;
  // PingORWebsite: the program's host, answering later; the diagnostic
  // one warns when there is no answer; PingMSN2Website asks the rates' host.
  void PingORWebsite(std::function<void(bool available)> done);
  void PingORWebsiteNotifyDiagnostic(std::function<void(bool available)> done);
  void PingMSN2Website(std::function<void(bool available)> done);
  // Button10Click: one forecast of the first service into WEATHER_TEST.TXT;
  // `done(ok, why)` with ok when the weather's own reader accepted it.
  void Button10Click(std::function<void(bool ok, const std::string& why)> done);

  // The location data: the master the news file names and every file it
  // lists, each checked before any installed file is replaced.
  // SyncDataFiles asks first and tells the outcome; the silent one does not.
  void SyncDataFiles();
  void SyncDataFilesSilent();
  bool DataUpdateDone() const { return dataUpdateDone_; }
  const std::string& DataReleaseDate() const { return dataReleaseDate_; }
  // For tests: the registry stand-in's folder (the user's own otherwise).
  void SetRegistryFolder(std::filesystem::path folder) { registryFolder_ = std::move(folder); }
  // For tests: the location reader's check of a downloaded file.
  void SetLocationFileCheck(std::function<std::string(const std::filesystem::path&, const std::string&)> check) {
    locationCheck_ = std::move(check);
  }

 private:
  std::string ServerUrl(const char* path) const;
  ForecastFormat FirstFormat() const;
  void PingHostThen(const QString& host, std::function<void(bool)> done);
  void LoadFeedList(const std::string& document, const std::string& address);
  void FetchChosenFeed();
  void ShowFeedMessage(const std::string& message);

  std::filesystem::path folder_;
  Settings& settings_;
  WeatherTab* WeatherView() const { return views_.weather ? views_.weather() : nullptr; }
  RssTab* RssView() const { return views_.rss ? views_.rss() : nullptr; }
  FeedsViews views_;
  MainTimerSchedule* Schedule() const { return schedule_ ? schedule_() : nullptr; }
  std::function<MainTimerSchedule*()> schedule_;
  std::function<DateTime()> now_;
  std::function<bool(std::string&)> connection_;
  int timeoutMs_ = 10000;
  std::optional<ForecastFormat> firstFormat_;

  // The system's network changes are followed from the first check on.
  bool followingNetwork_ = false;
  std::function<std::unique_ptr<NetworkChanges>()> openChanges_;
  std::unique_ptr<NetworkChanges> networkChanges_;
  // From the first check on, a network that comes back lets the next turn go.
  void FollowNetwork();
  HostPing ping_;
  std::vector<std::function<void(bool)>> pingWaiting_;
  bool internetAvailable_ = false;
  std::string pingReply_;

  // One downloader for each kind, so that the steps of one tick can run
  // side by side; each refuses a second download of its own kind.
  FreshDownloader newsDownloader_, ratesDownloader_, feedDownloader_, weatherDownloader_;
  std::unique_ptr<WeatherFeeds> weather_;

  std::vector<RSSBlog> feedList_;
  std::vector<RSSFeed> feedItems_;
  int chosenFeed_ = 0;  // row of the chooser, from 0
  std::string shownFeed_;  // the address of the feed whose items (or message) the tab shows
  std::string feedMessage_;
  // What the steps last showed on the tabs, for a tab built later.
  bool weatherSlotsShown_ = false;
  bool weatherAllowedShown_ = false;
  std::optional<std::string> weatherStatusShown_;
  bool feedListShown_ = false;
  enum class FeedShown { Nothing, Message, Items };
  FeedShown feedShown_ = FeedShown::Nothing;
  int feedItemShown_ = 0;
  std::optional<std::string> feedStatusShown_;
  void ShowWeatherStatus(const std::string& text);
  void ShowFeedStatus(const std::string& text);

  void SyncLocations(bool silent);
  void FetchLocationFile(std::size_t index, bool silent);
  void LocationsDone(bool silent, const std::string& error);

  std::string help15_, help526_, weatherStatus_, newsletter_;
  DeskClockWeather deskClock_;
  FreshDownloader locationDownloader_;
  std::function<std::string(const std::filesystem::path&, const std::string&)> locationCheck_;
  struct LocationSync;
  std::shared_ptr<LocationSync> sync_;
  std::filesystem::path registryFolder_;
  void WriteUpdatePending(bool pending);
  RegistryStore Registry() const;
  bool dataUpdateDone_ = false;
  std::string dataReleaseDate_;
};

}  // namespace orbisal::feeds
