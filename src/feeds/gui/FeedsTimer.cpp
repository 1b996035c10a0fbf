/*
 * Carries out the main timer's network steps: connection checks, news, exchange rates, weather,
 * feeds and location file updates. A typical download has two callbacks: a check that reads the
 * body and returns an empty string to accept it, and a finish that stores the result, marks the
 * schedule and shows it. What the weather and feed steps show is also kept in members, so that
 * ShowOn can fill a tab built later. Busy downloaders and the sync_ pointer keep feed and location
 * runs from overlapping.
 */
#include "feeds/gui/FeedsTimer.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <array>
#include <cctype>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "core/pages/TabPages.h"
#include "core/settings/NewsFile.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/system/RegistryHelpers.h"
#include "feeds/LocationMaster.h"
#include "feeds/RtfText.h"
#include "feeds/UpdateCheck.h"
#include "feeds/ForecastReader.h"
#include "feeds/WeatherTexts.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/gui/HtmlPlainText.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "locations/CityLists.h"
#include "locations/LocationFiles.h"
#include "feeds/net/EuroRatesUpdate.h"
#include "feeds/net/NetworkChanges.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal::feeds {
namespace {

constexpr const char* kNewsletterFile = "news2017.rtf";

bool WebAddress(const std::string& where) {
  return where.rfind("http://", 0) == 0 || where.rfind("https://", 0) == 0;
}

// A reason as the end of a sentence: one full stop, whatever it came with.
std::string Sentence(std::string why) {
  while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
  // With the trailing stops and blanks gone, "timed out. " and "timed out" both end as "timed
  // out."
  return why + ".";
}

// No problems give an empty string, which the download check takes as acceptance.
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
  // Hour 0 gives 12 am, hour 12 gives 12 pm and hour 13 gives 1 pm.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  const QString time = QString("%1:%2 %3").arg(hour12).arg(t.minute, 2, 10, QChar('0')).arg(t.hour < 12 ? "am" : "pm");
  // The C locale keeps the day and month names English whatever language the desktop uses.
  const QString day = QLocale::c().toString(date, "dddd, d MMMM yyyy");
  return ">> Weather Downloaded: " + day.toStdString() + " at " + time.toStdString() + " in " +
         std::to_string(static_cast<long long>(elapsedMs)) + " ms <<";
}

}  // namespace

// programFolder has been moved from by the time weather_ is made, so weather_ is given folder_.
// Members are initialised in the order the class declares them, so folder_ has to be declared
// before weather_.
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
  FollowNetwork();
  return connected ? kind : std::string();
}

bool FeedsTimerServices::InternetConnected() {
  // A state set by hand names its kind.
  if (connection_) return MainTimerServices::InternetConnected();
  const bool connected = feeds::InternetConnected();
  FollowNetwork();
  return connected;
}

// Starts listening for network changes at the first check. The order of the tests matters: with a
// hand-set state and no openChanges_, the first one returns before the flag is set, so a later
// call can still try.
void FeedsTimerServices::FollowNetwork() {
  // A state set by hand follows no system. Tried once: where no netlink
  // socket opens, a later check would fare no better.
  if ((connection_ && !openChanges_) || std::exchange(followingNetwork_, true)) return;
  networkChanges_ = openChanges_ ? openChanges_() : NetworkChanges::OpenSystem();
  if (!networkChanges_) return;
  // The system says the network is back: a download waiting to retry
  // after a check that found none goes at its next turn.
  connect(networkChanges_.get(), &NetworkChanges::Back, this, [this] {
    if (MainTimerSchedule* schedule = Schedule()) schedule->NetworkBack();
  });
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

void FeedsTimerServices::PingWebsiteThen(std::function<void(bool)> done) { PingHostThen(PingHost(), std::move(done)); }

// Queues the reply and starts a ping if none is out. A caller that joins a running ping gets that
// ping's answer, even when it asked for another host.
void FeedsTimerServices::PingHostThen(const QString& host, std::function<void(bool)> done) {
  // A ping already out answers every step that asked for one.
  pingWaiting_.push_back(std::move(done));
  if (ping_.Busy()) return;
  auto answer = [this](const PingResult& result) {
    internetAvailable_ = result.available;
    pingReply_ = result.text;
    // The list is emptied before the replies run: a reply may ask for a new ping, which would
    // otherwise add to the vector being looped over.
    auto waiting = std::exchange(pingWaiting_, {});
    for (auto& reply : waiting)
      if (reply) reply(result.available);
  };
  // A ping that cannot start still answers, with a default result, so no caller is left waiting.
  if (!ping_.Ping(host, answer)) answer(PingResult{});
}

void FeedsTimerServices::DownloadNewsFileThen(std::function<void(bool)> done) {
  // No server is set: the installed news file stands, and the steps after
  // it (rates, feeds) still run.
  if (settings_.InternetServer.empty()) return done(true);
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  auto check = [](const std::filesystem::path& body) { return Joined(ValidateNewsFile(body, {})); };
  auto finished = [this, done](const DownloadResult& result) {
    if (!result.ok) help526_ = result.error;
    done(result.ok);
  };
  const QUrl url(QString::fromStdString(ServerUrl("/News_2018_04.ini")));
  if (!newsDownloader_.DownloadFreshUrl(url, folder_ / kNewsFileName, limits, check, finished)) done(false);
}

// Unlike in the news file step, having no server counts as failure, because there would be no text
// to show. The check leaves the plain text in the shared string and the finish copies it to
// newsletter_ on success, so a failed download keeps the earlier text.
void FeedsTimerServices::DownloadNewsletterThen(std::function<void(bool)> done) {
  if (settings_.InternetServer.empty()) return done(false);
  DownloadLimits limits;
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

void FeedsTimerServices::SetDownloadStatus(const std::string& help526) {
  help526_ = help526;
  if (views_.showHelp526) views_.showHelp526(help526);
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

// Gathers the date last recorded, from OLDNEWS9.INI, and the date and release on offer, from the
// news file. A missing number reads as 0 and a missing text as empty. The "Updates" keys, with
// their colon and blank, must match those in WriteNewsletterDate.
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

// Shows whatever newsletter_ holds, so a successful DownloadNewsletterThen has to come first. With
// autoDetect the balloon for a newer program comes before the one for the newsletter.
void FeedsTimerServices::ShowNewsletter(const NewsState& news, bool autoDetect) {
  if (views_.showNewsPane) views_.showNewsPane(newsletter_);
  if (autoDetect) {
    ShowUpdateBalloon(news.version, news.build);
    ShowNewsletterBalloon(news);
  }
}

void FeedsTimerServices::ShowNewsletterBalloon(const NewsState& news) {
  if (settings_.DisableUpdateReminders) return;
  const std::string text = "The Orbisal newsletter of " + std::to_string(news.newsDay) + "/" +
                           std::to_string(news.newsMonth) + "/" + std::to_string(news.newsYear) +
                           " is on the Help tab.";
  // The balloon view returns false when it could not show anything; the text then goes to the
  // status line instead.
  if (!views_.balloon || !views_.balloon("Orbisal News", text)) SetDownloadStatus(">> " + text + " <<");
}

// Announces a release newer than the running one. The build decides between equal versions and is
// compared as a number: build 10 beats build 9, which a text comparison would get wrong. An equal
// build is not announced.
void FeedsTimerServices::ShowUpdateBalloon(const std::string& version, const std::string& build) {
  if (settings_.DisableUpdateReminders) return;
  if (CompareVersions(version, kProgramVersion) < 0 ||
      (CompareVersions(version, kProgramVersion) == 0 && std::atol(build.c_str()) <= std::atol(kProgramBuild.data())))
    return;
  const std::string text = "Orbisal v" + version + " (Build " + build +
                           ") is available. Updates come from your package manager.";
  if (!views_.balloon || !views_.balloon("Orbisal Update", text)) SetDownloadStatus(">> " + text + " <<");
}

void FeedsTimerServices::CheckForNewNews() {
  const NewsState news = ReadNews();
  // Year, month, day in that order makes the tuple comparison chronological: 3 January 2027 comes
  // after 29 December 2026. Without dates in either file both sides are 0, 0, 0 and nothing is
  // fetched.
  if (std::tie(news.newsYear, news.newsMonth, news.newsDay) <= std::tie(news.oldYear, news.oldMonth, news.oldDay))
    return;
  DownloadNewsletterThen([this, news](bool ok) {
    if (!ok) return;
    // The date is written after the download has succeeded, so a failed one is tried again at the
    // next check. Passing false to ShowNewsletter leaves out the program update balloon; the
    // newsletter's own follows.
    WriteNewsletterDate(news.newsDay, news.newsMonth, news.newsYear);
    ShowNewsletter(news, false);
    ShowNewsletterBalloon(news);
  });
}

std::string FeedsTimerServices::InstalledLocationRelease() const {
  const IniFile old(PathResolver(folder_).Resolve("OLDNEWS9.INI").value_or(folder_ / "OLDNEWS9.INI"),
                    IniFile::Mode::kBatch);
  return old.ReadString("Updates", "Locations: ", "");
}

RegistryStore FeedsTimerServices::Registry() const {
  return registryFolder_.empty() ? RegistryStore::ForCurrentUser() : RegistryStore(registryFolder_);
}

// Looks in memory, then in the registry, then for the release in OLDNEWS9.INI, and says "as
// installed" when none has a value. The two fallback texts are not cached, so a date stored later
// is picked up.
std::string FeedsTimerServices::LocationsReleaseDate() {
  if (dataReleaseDate_.empty())
    Registry().ReadString(RegistryRoot::kCurrentUser, kProgramStateKey, "CRCDATARELEASE", dataReleaseDate_);
  if (!dataReleaseDate_.empty()) return dataReleaseDate_;
  const std::string release = InstalledLocationRelease();
  return release.empty() ? std::string("as installed") : "Release " + release;
}

void FeedsTimerServices::WriteUpdatePending(bool pending) {
  RegistryStore registry = Registry();
  registry.WriteString(RegistryRoot::kCurrentUser, kProgramStateKey, "CRCAWAITINGUPDATE", pending ? "1" : "0");
}

void FeedsTimerServices::RecordPendingLocationUpdate() { WriteUpdatePending(true); }

// The offer of new location data waits while update reminders are off.
bool FeedsTimerServices::LocationUpdateHeldBack() { return settings_.DisableUpdateReminders; }

// Compares the installed program and location data with the news file. A call from the timer asks
// nothing: it may raise a balloon, set the status line or, with automatic updates on, install
// location data silently. Other calls also bring questions, or the message that nothing newer
// exists.
void FeedsTimerServices::UpdateCheck(bool fromTimer) {
  const IniFile file(PathResolver(folder_).Resolve(kNewsFileName).value_or(folder_ / kNewsFileName),
                     IniFile::Mode::kBatch);
  const UpdateNews news = ReadUpdateNews(file, settings_.InternetServer, InstalledLocationRelease());
  if (!news.refused.empty()) SetDownloadStatus(">> " + news.refused + " <<");
  if (news.newerProgram) {
    ShowUpdateBalloon(news.latestVersion, news.latestBuild);
    // Only offered: nothing is downloaded or run; the package manager
    // brings the update.
    if (!fromTimer && views_.ask &&
        views_.ask("Orbisal v" + news.latestVersion + " (Build " + news.latestBuild +
                   ") is available.\n\nUpdates come from your package manager." +
                   (news.downloadPage.empty() ? std::string() : " Open the download page?")) &&
        !news.downloadPage.empty() && views_.openWeb) {
      // The question is asked even without a download page, as plain news; the page opens after a
      // yes and when there is one.
      views_.openWeb(news.downloadPage);
    }
  } else if (!fromTimer && views_.tell) {
    views_.tell("You are running the latest version of Orbisal (v" + std::string(kProgramVersion) + ", Build " +
                std::string(kProgramBuild) + ").");
  }
  if (news.newerLocations) {
    // [Updates] "Automatic:" takes a newer release without asking.
    if (settings_.AutomaticDataUpdates) SyncDataFilesSilent();
    else if (!fromTimer) SyncDataFiles();
  }
}

void FeedsTimerServices::PingORWebsite(std::function<void(bool)> done) { PingWebsiteThen(std::move(done)); }

void FeedsTimerServices::PingORWebsiteNotifyDiagnostic(std::function<void(bool)> done) {
  PingWebsiteThen([this, done = std::move(done)](bool available) {
    if (!available && views_.tell) {
      views_.tell("No Internet Connection !!\n\nOrbisal cannot access the Internet.\n\n"
                  "Please check your LAN connection and try again!");
    }
    if (done) done(available);
  });
}

void FeedsTimerServices::PingMSN2Website(std::function<void(bool)> done) {
  // The fixed test address is the rates' host, which the program uses anyway.
  PingHostThen(QUrl(QString::fromStdString(settings_.RatesAddress)).host(), std::move(done));
}

// Tries the first weather service with the first favourite and reports the outcome without
// changing the slots or the tab. The body goes to a file of its own, but the downloader is the one
// the forecasts use.
void FeedsTimerServices::Button10Click(std::function<void(bool, const std::string&)> done) {
  const std::array<WeatherPlace, 8> places = FavouriteWeatherPlaces(folder_);
  const WeatherPlace& place = places[0];
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  // The same reader as the weather itself: what it would refuse fails here.
  const ForecastFormat format = FirstFormat();
  auto check = [format](const std::filesystem::path& body) {
    const ForecastRead read = ReadForecast(ReadDownloadedBody(body), format);
    return read.ok ? std::string() : read.error;
  };
  const std::string url =
      WeatherRequestUrl(settings_.WeatherAddress1, place.latitude, place.longitudeWest, place.code, false);
  std::string refusal;
  if (!weatherDownloader_.DownloadFreshUrl(
          QUrl(QString::fromStdString(url)), folder_ / "WEATHER_TEST.TXT", limits, check,
          [done, format](const DownloadResult& result) {
            // What the service itself said takes precedence over the download's own error.
            const std::string why = ServiceRefusal(result.errorBody, format);
            done(result.ok, why.empty() ? result.error : why);
          },
          &refusal)) {
    done(false, refusal);
  }
}

ForecastFormat FeedsTimerServices::FirstFormat() const {
  return firstFormat_.value_or(FirstServiceFormat(settings_.WeatherAddress1));
}

std::string FeedsTimerServices::YahooLocationCode(int slot) { return weather_->Place(slot).code; }

// Starts one round of requests for the favourites. Places and settings are read afresh on each
// call, so a change to either needs no other notice to reach the next round.
void FeedsTimerServices::ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) {
  weather_->SetPlaces(FavouriteWeatherPlaces(folder_));
  WeatherServices services;
  services.first = settings_.WeatherAddress1;
  services.second = settings_.WeatherAddress2;
  services.fahrenheit = !settings_.WeatherCelsius;
  services.timeoutMs = timeoutMs_;
  services.firstFormat = FirstFormat();
  if (WeatherTab* tab = WeatherView()) tab->SetUnits(WeatherUnits{!settings_.WeatherCelsius, settings_.WeatherSpeedMph});
  const bool started = weather_->Fetch(services, yahooFirst, [this, done](int failedSlot) {
    weatherSlotsShown_ = true;
    // All eight slots are passed to the tab, loaded or not. The provider is set for each loaded
    // slot that names one, so when services are mixed the last such slot decides the name.
    for (int slot = 1; slot <= 8; ++slot) {
      WeatherTab* tab = WeatherView();
      if (tab) tab->ShowSlot(slot, weather_->Place(slot).name, weather_->Slot(slot));
      if (weather_->Slot(slot).loaded && !weather_->Slot(slot).provider.empty()) {
        if (tab) tab->SetProvider(weather_->Slot(slot).provider);
        if (views_.providerShown) views_.providerShown(weather_->Slot(slot).provider);
      }
    }
    done(failedSlot);
  });
  // A chain still running from the last turn: this turn reads nothing, and
  // the schedule tries again at its next.
  if (!started) done(1);
}

// Clears the failure line, writes the success line and refreshes the desk clock. ReadWeatherSlots
// must have filled the slots before, since the provider and the home forecast are taken from them.
void FeedsTimerServices::WeatherSucceeded(DateTime when, double elapsedMs) {
  weatherStatus_.clear();
  ShowWeatherStatus("");
  weatherAllowedShown_ = true;
  if (WeatherTab* tab = WeatherView()) tab->SetWeatherPrevented(false);
  help15_ = WeatherDownloadedText(when, elapsedMs);
  if (views_.help15) views_.help15->setText(QString::fromStdString(help15_));
  std::string provider;
  for (int slot = 1; slot <= 8 && provider.empty(); ++slot) provider = weather_->Slot(slot).provider;
  if (views_.window && views_.weatherTabActive && views_.weatherTabActive()) {
    views_.window->setWindowTitle(QString::fromStdString("Orbisal 2019 - " + provider + " in " +
                                                         std::to_string(static_cast<long long>(elapsedMs)) + " ms"));
  }
  UpdateWeatherImages(when);
}

void FeedsTimerServices::UpdateWeatherImages(DateTime when) {
  // The desk clock shows the home slot, or the first.
  const int slot = views_.homeSlot ? views_.homeSlot() : 0;
  // Slots count from 1 to 8. A home outside that range, including the 0 used when no view tells
  // it, falls back to the first: 9 gives 1, 3 stays 3.
  const int home = slot >= 1 && slot <= 8 ? slot : 1;
  CivilDate today;
  ClockTime time;
  DecodeDateTime(when, today, time);
  const WeatherUnits units{!settings_.WeatherCelsius, settings_.WeatherSpeedMph};
  deskClock_ = DeskClockWeatherOf(weather_->Slot(home), units, today.year, today.month, today.day);
  if (views_.deskClockWeather) views_.deskClockWeather(deskClock_);
}

void FeedsTimerServices::WeatherFailed(int failedSlot, bool /*firstFetch*/) {
  // A failed ping (slot 0) leaves the line as it is.
  if (failedSlot < 1 || failedSlot > 8) return;
  weatherStatus_ = WeatherFailedText(weather_->Place(failedSlot).name);
  // Below it, why: what the service or the download said.
  std::string why = weather_->SlotError(failedSlot);
  if (!why.empty()) {
    // toupper needs a value in the range of unsigned char; a byte of a UTF-8 letter can be
    // negative as a plain char, which would be undefined behaviour.
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    if (why.back() != '.') why += '.';
  }
  ShowWeatherStatus(why.empty() ? weatherStatus_ : weatherStatus_ + "\n" + why);
}

// The text is stored before the tab is looked up, since the tab may not exist yet. An empty text
// is stored too and clears the line.
void FeedsTimerServices::ShowWeatherStatus(const std::string& text) {
  weatherStatusShown_ = text;
  if (WeatherTab* tab = WeatherView()) tab->SetStatus(text);
}

void FeedsTimerServices::ShowFeedStatus(const std::string& text) {
  feedStatusShown_ = text;
  if (RssTab* tab = RssView()) tab->SetStatus(text);
}

// Brings a newly built tab up to date with what the steps have shown so far. The status is tested
// for having been set, not for being non-empty, so an emptied line is carried over while an
// untouched one is left alone.
void FeedsTimerServices::ShowOn(WeatherTab& tab) const {
  if (weatherSlotsShown_) {
    for (int slot = 1; slot <= 8; ++slot) {
      tab.ShowSlot(slot, weather_->Place(slot).name, weather_->Slot(slot));
      if (weather_->Slot(slot).loaded && !weather_->Slot(slot).provider.empty())
        tab.SetProvider(weather_->Slot(slot).provider);
    }
  }
  if (weatherStatusShown_) tab.SetStatus(*weatherStatusShown_);
  if (weatherAllowedShown_) tab.SetWeatherPrevented(false);
}

// Replays the status line, the list, and then either the message or the items, as feedShown_ says.
// A failed re-reading leaves feedShown_ at Items, so the tab gets both the old items and the line
// that explains them.
void FeedsTimerServices::ShowOn(RssTab& tab) const {
  if (feedStatusShown_) tab.SetStatus(*feedStatusShown_);
  if (feedListShown_) tab.SetFeedList(feedList_, chosenFeed_);
  if (feedShown_ == FeedShown::Message) tab.ShowMessage(feedMessage_);
  if (feedShown_ == FeedShown::Items) tab.SetItems(feedItems_, feedItemShown_);
}

void FeedsTimerServices::DownloadFeeds() { DownloadFeedsClick(); }

void FeedsTimerServices::RefreshFeed() { RefreshFeedClick(); }

FeedOptions FeedsTimerServices::FeedOptionsOf(const std::string& address) {
  FeedOptions options;
  options.address = address;
  options.htmlToText = PlainTextOfHtml;
  return options;
}

// Replaces the items by a message on the tab and empties the ticker. Clearing feedItems_ matters
// to FetchChosenFeed, which takes a non-empty list there as items still worth showing after a
// failure.
void FeedsTimerServices::ShowFeedMessage(const std::string& message) {
  feedItems_.clear();
  feedMessage_ = message;
  ShowFeedStatus("");
  feedShown_ = FeedShown::Message;
  if (RssTab* tab = RssView()) tab->ShowMessage(message);
  if (views_.ticker) views_.ticker->SetItems({});
}

// Reads and shows a new list. An unreadable document returns before feedList_ is assigned, so the
// list read earlier stays in use.
void FeedsTimerServices::LoadFeedList(const std::string& document, const std::string& address) {
  FeedListRead list = ReadFeedList(document, FeedOptionsOf(address));
  if (!list.ok) {
    ShowFeedMessage("The feed list could not be read: " + Sentence(list.error));
    return;
  }
  feedList_ = std::move(list.feeds);
  feedListShown_ = true;
  if (RssTab* tab = RssView()) tab->SetFeedList(feedList_, chosenFeed_);
}

// Reads the feed list from a file or from the web, then fetches the chosen feed from it. Nothing
// happens while RSS is turned off or a feed download is out, because the list and the feeds share
// feedDownloader_.
void FeedsTimerServices::DownloadFeedsClick() {
  if (settings_.PreventRss || feedDownloader_.Busy()) return;
  // The setting counts from 1 and the row from 0: 3 becomes row 2, while 0 or less becomes row 0.
  chosenFeed_ = settings_.RssFeedIndex > 0 ? settings_.RssFeedIndex - 1 : 0;
  const std::string& where = settings_.FeedListAddress;
  if (!WebAddress(where)) {
    const auto path = PathResolver(folder_).Resolve(where);
    QFile file(path ? QString::fromStdString(path->string()) : QString());
    if (path && file.open(QIODevice::ReadOnly)) LoadFeedList(file.readAll().toStdString(), {});
    else ShowFeedMessage("The feed list " + where + " could not be read: the file is missing.");
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssListDownloaded = true;
      schedule->lastRssTime = Now();
    }
    return FetchChosenFeed();
  }
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  auto list = std::make_shared<std::string>();
  // The callbacks hold a copy of the address, so a change of the setting during the download does
  // not affect them. This reading just decides whether the body is a feed list, hence no HTML
  // conversion; LoadFeedList reads it again in full.
  auto check = [list, where](const std::filesystem::path& body) {
    *list = ReadDownloadedBody(body);
    const FeedListRead read = ReadFeedList(*list, FeedOptions{where, {}});
    return read.ok ? std::string() : read.error;
  };
  auto finished = [this, list, where](const DownloadResult& result) {
    if (!result.ok) {
      // A list read before stays; without one the tab says why it is empty.
      if (feedList_.empty()) ShowFeedMessage("The feed list could not be read: " + Sentence(result.error));
      // With an earlier list the chosen feed is still fetched; with none, FetchChosenFeed returns
      // at once.
      return FetchChosenFeed();
    }
    LoadFeedList(*list, where);
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssListDownloaded = true;
      schedule->lastRssTime = Now();
    }
    FetchChosenFeed();
  };
  std::string refusal;
  if (!feedDownloader_.DownloadFreshUrl(QUrl(QString::fromStdString(where)), folder_ / "FEEDS.OPML", limits, check,
                                        finished, &refusal))
    ShowFeedMessage("The feed list could not be read: " + Sentence(refusal));
}

void FeedsTimerServices::RefreshFeedClick() {
  if (settings_.PreventRss || feedDownloader_.Busy()) return;
  if (feedList_.empty()) return DownloadFeedsClick();
  FetchChosenFeed();
}

// The settings must hold the choice before this is called: with an empty list the way goes through
// DownloadFeedsClick, which sets chosenFeed_ again from RssFeedIndex.
void FeedsTimerServices::ChooseFeed(int index) {
  chosenFeed_ = index;
  if (feedList_.empty()) return RefreshFeedClick();
  FetchChosenFeed();
}

// Fetches the feed in row chosenFeed_ and shows its items on the tab and the ticker. A call made
// while another feed's download is out changes just the message: when that download ends, its
// finish sees that the choice has changed and comes back here.
void FeedsTimerServices::FetchChosenFeed() {
  if (settings_.PreventRss || feedList_.empty()) return;
  // A stored row can lie beyond the end of a shorter list: row 11 in a list of 5 becomes row 0.
  if (chosenFeed_ < 0 || chosenFeed_ >= static_cast<int>(feedList_.size())) chosenFeed_ = 0;
  const int feed = chosenFeed_;
  const RSSBlog blog = feedList_[static_cast<std::size_t>(feed)];
  // Nothing of another feed stays under this one's name.
  if (blog.xmlUrl != shownFeed_) {
    // ShowFeedMessage also clears the items, so a failure for a newly chosen feed shows as a
    // message, while a failed refresh of the same feed keeps its items.
    shownFeed_ = blog.xmlUrl;
    ShowFeedMessage("Reading the feed \"" + blog.text + "\"...");
  }
  // A download still out: its end fetches the feed chosen by then.
  if (feedDownloader_.Busy()) return;
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  // The check parses the feed into this shared result and the finish takes the items from it, so
  // the body is parsed once.
  auto read = std::make_shared<FeedRead>();
  auto check = [read, address = blog.xmlUrl](const std::filesystem::path& body) {
    *read = ReadFeed(ReadDownloadedBody(body), FeedOptionsOf(address));
    return read->ok ? std::string() : read->error;
  };
  auto finished = [this, read, feed, name = blog.text](const DownloadResult& result) {
    if (feed != chosenFeed_) return FetchChosenFeed();  // another feed was chosen meanwhile
    if (!result.ok) {
      const std::string why = "The feed \"" + name + "\" could not be read: " + Sentence(result.error);
      // Read again without success: its items of the last reading stay,
      // and a line above them says so.
      if (!feedItems_.empty()) {
        feedMessage_ = why;
        ShowFeedStatus(why + " The items shown are from its last reading.");
        return;
      }
      return ShowFeedMessage(why);
    }
    feedItems_ = read->items;
    feedMessage_.clear();
    ShowFeedStatus("");
    if (MainTimerSchedule* schedule = Schedule()) {
      schedule->rssFeedLoaded = true;
      schedule->rssFeedDownloaded = true;
      schedule->lastRssTime = Now();
    }
    const int item = settings_.RssItemIndex > 0 ? settings_.RssItemIndex - 1 : 0;
    feedShown_ = FeedShown::Items;
    feedItemShown_ = item;
    if (RssTab* tab = RssView()) tab->SetItems(feedItems_, item);
    if (views_.ticker) views_.ticker->SetItems(feedItems_);
  };
  std::string refusal;
  if (!feedDownloader_.DownloadFreshUrl(QUrl(QString::fromStdString(blog.xmlUrl)), folder_ / "RSSFEED.XML", limits,
                                        check, finished, &refusal))
    ShowFeedMessage("The feed \"" + blog.text + "\" could not be read: " + Sentence(refusal));
}

}  // namespace orbisal::feeds

namespace orbisal::feeds {
namespace {

// The location files a master may replace: the city lists and the zone
// table. The user's own files (favourites, user-defined places) never.
std::vector<std::string> LocationFileNames() {
  std::vector<std::string> names;
  for (const CityListInfo& list : CityLists()) {
    const std::string file = list.file;
    if (file != "User Defined_4.TXT" && file != "Memorised Locations_4.TXT") names.push_back(file);
  }
  names.push_back("TimeZones.TXT");
  return names;
}

}  // namespace

// Checks one location file before it is installed and returns what is wrong with it, or an empty
// string if it may be used. The zone table is checked line by line and a city list through
// ReadCityList; a name that is neither is refused.
std::string LocationFileProblem(const std::filesystem::path& file, const std::string& name) {
  std::vector<std::string> lines;
  if (!ReadTextLines(file, lines) || lines.empty()) return name + " does not read as text";
  if (name == "TimeZones.TXT") {
    for (const std::string& line : lines) {
      if (line.empty()) continue;
      const double hours = ZoneOffsetHours(line);
      // Both ends are allowed: -12 and 14 pass, 14.5 is refused.
      if (hours < -12 || hours > 14) return name + " holds a zone offset out of range: " + line;
    }
    return {};
  }
  // A city list, read by the Location tab's own reader where it lies.
  const auto& lists = CityLists();
  for (int index = 0; index < kCityListCount; ++index) {
    if (name != lists[static_cast<std::size_t>(index)].file) continue;
    const std::filesystem::path staged = file.parent_path() / name;
    std::error_code ec;
    // ReadCityList is given a folder and an index, not this path. The file to check must therefore
    // be the one lying in that folder under its list name, or another file would be read in its
    // place. A missing file fails here too.
    if (!std::filesystem::equivalent(staged, file, ec)) return name + " is not where its list is read";
    const CityList list = ReadCityList(file.parent_path(), index, {});
    if (!list.error.empty()) return name + ": " + list.error;
    // One skipped record is enough to refuse the whole file; the first one is reported.
    if (!list.skipped.empty()) return name + ": " + list.skipped.front();
    if (list.records.empty()) return name + " holds no places";
    return {};
  }
  return name + " is not a location file";
}

// The state of one location update, from the first request to LocationsDone. sync_ holds it, and a
// non-null sync_ means an update is running.
struct FeedsTimerServices::LocationSync {
  QUrl masterUrl;
  LocationMaster master;
  std::filesystem::path staging;
};

void FeedsTimerServices::SyncDataFiles() { SyncLocations(false); }

void FeedsTimerServices::SyncDataFilesSilent() { SyncLocations(true); }

// Starts an update: reads the news file, asks the user unless silent, prepares the staging folder
// and downloads the master, after which FetchLocationFile takes over. Once sync_ is set, each way
// out has to go through LocationsDone, which clears it; otherwise later updates would be turned
// away at the first line.
void FeedsTimerServices::SyncLocations(bool silent) {
  if (sync_ || locationDownloader_.Busy()) return;
  const IniFile file(PathResolver(folder_).Resolve(kNewsFileName).value_or(folder_ / kNewsFileName),
                     IniFile::Mode::kBatch);
  const UpdateNews news = ReadUpdateNews(file, settings_.InternetServer, InstalledLocationRelease());
  if (news.locationMaster.empty()) {
    const std::string why = news.refused.empty() ? "The program's server offers no location data." : news.refused;
    if (!silent && views_.tell) views_.tell(why);
    return;
  }
  // Without an ask view the answer counts as no, so a run that is not silent never installs
  // unasked.
  if (!silent && (!views_.ask || !views_.ask("New location data (release " + news.latestLocations +
                                             ") is available.\n\nUpdate the location files now? The current "
                                             "files are kept in Backups\\Data.")))
    return;
  sync_ = std::make_shared<LocationSync>();
  sync_->masterUrl = QUrl(QString::fromStdString(news.locationMaster));
  // Beside Data, so that the checked files are renamed in, not copied.
  sync_->staging = folder_ / "Data" / ".location-update";
  std::error_code ec;
  // Files left from an interrupted update must not be mixed with the new ones. The next call
  // overwrites the error of this removal, so it is failing to create the folder that stops the
  // update.
  std::filesystem::remove_all(sync_->staging, ec);
  std::filesystem::create_directories(sync_->staging, ec);
  if (ec) return LocationsDone(silent, "Unable to write to " + sync_->staging.string() + ": " + ec.message());

  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  auto master = std::make_shared<LocationMaster>();
  auto check = [master](const std::filesystem::path& body) {
    *master = ReadLocationMaster(body, LocationFileNames());
    return master->ok ? std::string() : master->error;
  };
  auto finished = [this, master, silent](const DownloadResult& result) {
    if (!result.ok) return LocationsDone(silent, "the location master: " + result.error);
    // Stored before the first file is asked for, because FetchLocationFile takes the file names
    // from sync_.
    sync_->master = *master;
    FetchLocationFile(0, silent);
  };
  std::string refusal;
  if (!locationDownloader_.DownloadFreshUrl(sync_->masterUrl, sync_->staging / "LOCATIONS.INI", limits, check,
                                            finished, &refusal))
    LocationsDone(silent, refusal);
}

// Downloads file number index into the staging folder and calls itself with index + 1 when it has
// arrived. With 3 files the calls run 0, 1, 2, and the call with 3 installs them together. A
// failed download ends the update before InstallLocationFiles is reached.
void FeedsTimerServices::FetchLocationFile(std::size_t index, bool silent) {
  // The reference points into sync_, so it must not be used after LocationsDone, which resets it.
  const LocationMaster& master = sync_->master;
  if (index == master.files.size()) {
    const auto check = locationCheck_ ? locationCheck_ : LocationFileProblem;
    const LocationInstall install =
        InstallLocationFiles(master, sync_->staging, folder_ / "Data", folder_ / "Backups" / "Data", check);
    if (install.ok) {
      // These records are written after the installation has succeeded, so a failed one leaves the
      // earlier release and the pending mark as they were. LocationsDone needs dataReleaseDate_
      // for its message.
      dataUpdateDone_ = true;
      dataReleaseDate_ = master.date;
      RegistryStore registry = Registry();
      registry.WriteString(RegistryRoot::kCurrentUser, kProgramStateKey, "CRCDATARELEASE", master.date);
      IniFile old(PathResolver(folder_).Resolve("OLDNEWS9.INI").value_or(folder_ / "OLDNEWS9.INI"),
                  IniFile::Mode::kBatch);
      old.WriteString("Updates", "Locations: ", master.release);
      old.Save();
      WriteUpdatePending(false);
      settings_.DataUpdateDownloaded = 1;
      WriteSettingKey(folder_, settings_, kUpdateCheck, "OR2014.INI", "Updates", "Downloaded:");
      if (MainTimerSchedule* schedule = Schedule()) schedule->locationUpdatePending = false;
    }
    return LocationsDone(silent, install.ok ? std::string() : install.error);
  }
  const MasterFile& file = master.files[index];
  DownloadLimits limits;
  limits.timeoutMs = timeoutMs_;
  limits.maxBytes = DownloadLimits::kLocationDataBytes;
  // The check holds its own copy of the entry, since the reference above would dangle if sync_
  // were reset while the download is out.
  auto check = [file](const std::filesystem::path& body) { return StagedFileProblem(body, file); };
  auto finished = [this, index, silent, name = file.name](const DownloadResult& result) {
    if (!result.ok) return LocationsDone(silent, name + ": " + result.error);
    FetchLocationFile(index + 1, silent);
  };
  // Each file lies beside the master on the server.
  const QUrl url = sync_->masterUrl.resolved(QUrl(QString::fromStdString(file.name).replace(' ', "%20")));
  std::string refusal;
  if (!locationDownloader_.DownloadFreshUrl(url, sync_->staging / file.name, limits, check, finished, &refusal))
    LocationsDone(silent, file.name + ": " + refusal);
}

// Ends an update in one place: removes the staging folder, frees sync_ and reports. An empty error
// means success. The user gets a message unless the run was silent; the status line is set in both
// cases.
void FeedsTimerServices::LocationsDone(bool silent, const std::string& error) {
  if (sync_) {
    std::error_code ec;
    std::filesystem::remove_all(sync_->staging, ec);
  }
  // Copied out before the reset, since the message below still needs it.
  const std::string release = sync_ ? sync_->master.release : std::string();
  sync_.reset();
  const std::string text =
      error.empty() ? "The location files were updated to release " + release + " of " + dataReleaseDate_ + "."
                    : "The location files were not updated: " + error;
  if (!silent && views_.tell) views_.tell(text);
  SetDownloadStatus(">> " + text + " <<");
}

}  // namespace orbisal::feeds
