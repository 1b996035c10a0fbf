#pragma once

// The main timer's schedule: what the program does in each tick, a tick
// for each second that has work. A tick keeps the clock texts current,
// notices a jump of the PC clock and the change of day, runs the downloads
// at second 45 and the weather at second 50, refreshes the minute-bound
// texts at second 0, sounds the hourly chime, keeps the tray picture in step
// with the sun and rings the four alarm clocks. NextTickDue says which
// second next has work, so that a timer with nothing shown to keep current
// sleeps until then.
//
// The schedule is a plain class: the clock and every outside effect come in
// through MainTimerServices, so a test drives it second by second. The
// window's QTimer only calls Tick(), and never while a tick is running.
//
// Times are the program's civil time, the home's (days from 30/12/1899, see
// platform/DateTime.h).

#include "core/settings/Settings.h"
#include "core/timer/AlarmClocks.h"
#include "platform/DateTime.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace orbisal {

// The alarm clocks are AlarmClockSlot records (core/settings/Settings.h).


enum class AlarmAnswer { Cancel, Snooze5, Snooze10, Ok };

// What a tick needs to know of the news files.
struct NewsState {
  int oldDay = 0, oldMonth = 0, oldYear = 0;  // the newsletter last shown (OLDNEWS9.INI)
  std::string oldLocations;                   // the location release last known
  int newsDay = 0, newsMonth = 0, newsYear = 0;  // the current newsletter (news file)
  std::string version, build, locations, released;
};

// A location's daylight-saving period in the current year, and its zone's
// standard offset (the period's hours are its standard time).
struct DaylightPeriod {
  int startDay = 0, endDay = 0;  // days of the year, 0 = no rule
  double startHour = 0, endHour = 0;
  double utcOffset = 0;  // hours east of UTC
};

// Everything a tick does outside itself. Every call returns before the tick
// goes on. The defaults do nothing and report failure, so a service that is
// not there yet leaves its part of the schedule idle.
//
// The ping and the downloads of the news file and the newsletter answer
// through a continuation (the ...Then calls): a service that goes on the
// network returns at once and lets the tick end, and the schedule goes on
// from the answer. Their defaults answer at once with the plain calls.
class MainTimerServices {
 public:
  virtual ~MainTimerServices() = default;

  virtual DateTime Now() = 0;
  // The same instant in UTC; each place's daylight saving is judged at its
  // own standard time from it.
  virtual DateTime UtcNow() { return UtcFromCivil(Now()); }
  virtual void RunLog(const char* /*marker*/) {}

  // Every tick.
  virtual void UpdateAboutCountdown() {}
  virtual void UpdateScreenLayout() {}  // screen size, tray-menu items, ScreenYOffset
  virtual void AddTrayIcon() {}
  virtual void SetDaylightClockPictures(bool /*visible*/) {}
  virtual void UpdateClockTexts(DateTime /*now*/, bool /*minuteTick*/) {}
  virtual void RedrawGlobes() {}
  virtual void MinuteStatus(DateTime /*now*/, bool /*minuteTick*/, bool /*forceRefresh*/) {}
  virtual void SetTrayPicture(const std::string& /*name*/) {}
  virtual void SetMemoryCaption(DateTime /*now*/) {}

  // Clock jump and day change.
  virtual void ReturnToToday() {}  // every date display back to today
  // Today's date moved on by itself: today's texts follow, the selected date
  // and unsaved edits stay.
  virtual void DayChanged() {}
  // The favourites' daylight-saving states (slot 1..8 at index 0..7) and the
  // home's changed: the world clocks follow them.
  virtual void DaylightStatesChanged(const std::array<bool, 8>& /*favourites*/, bool /*home*/) {}

  // Downloads.
  virtual std::string InternetConnectionKind() { return {}; }  // "Modem", "LAN", "Proxy", ...
  // Whether the connection is one of the kinds the downloads go over
  // ("Modem", "LAN" or "Proxy"). A service that can tell without naming the
  // kind says so here: the schedule needs no more.
  virtual bool InternetConnected();
  virtual bool PingWebsite() { return false; }
  virtual bool DownloadNewsFile() { return false; }
  // `done` runs exactly once, now or later from the event loop.
  virtual void PingWebsiteThen(std::function<void(bool available)> done) { done(PingWebsite()); }
  virtual void DownloadNewsFileThen(std::function<void(bool ok)> done) { done(DownloadNewsFile()); }
  virtual void SetDownloadStatus(const std::string& /*help526*/) {}
  virtual std::string LastBackupText() { return {}; }
  virtual std::string LocationsReleaseDate() { return {}; }
  virtual void UpdateExchangeRates() {}
  virtual void DownloadFeeds() {}  // the RSS feed list
  virtual void RefreshFeed() {}    // the selected RSS feed
  virtual NewsState ReadNews() { return {}; }
  virtual void RecordPendingLocationUpdate() {}
  virtual bool LocationUpdateHeldBack() { return false; }
  virtual void UpdateCheck(bool /*fromTimer*/) {}
  // Compares the PC clock with the time server (the setting's "Synchronize
  // PC Clock"); returns what this check found, or "" when its answer comes
  // later and is shown then.
  virtual std::string SynchronisePcClock() { return {}; }
  virtual bool WriteNewsletterDate(int /*day*/, int /*month*/, int /*year*/) { return false; }
  virtual bool DownloadNewsletter() { return false; }
  virtual void DownloadNewsletterThen(std::function<void(bool ok)> done) { done(DownloadNewsletter()); }
  virtual void ShowNewsletter(const NewsState& /*news*/, bool /*autoDetect*/) {}
  virtual void OfferLocationUpdate() {}

  // Weather.
  virtual std::string YahooLocationCode(int /*slot*/) { return "XXXXXXXX"; }
  virtual bool ReadWeatherDarkSky(int /*slot*/) { return false; }
  virtual bool ReadWeatherYahoo(int /*slot*/) { return false; }
  // Reads the weather of slots 1 to 8 in order and stops at the first slot
  // that fails; with `yahooFirst` a slot with a Yahoo code is asked there
  // first and then at the first service. `done(failedSlot)` (0: all eight)
  // runs once, now or later from the event loop: a service that downloads
  // returns at once and lets the tick end. The default reads the slots one
  // by one through the two calls above.
  virtual void ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done);
  virtual void WeatherSucceeded(DateTime /*when*/, double /*elapsedMs*/) {}
  // `failedSlot` 0: the ping failed; else the first slot that failed.
  virtual void WeatherFailed(int /*failedSlot*/, bool /*firstFetch*/) {}
  // The schedule changed between two ticks, see NextTickDue: the weather
  // chain ended (the next second has work: the tray's download picture
  // goes), or a network check found no answer (the weather of its minute
  // now waits with the retry).
  virtual void TickDueSoon() {}

  // Sounds (paths relative to the program folder, or the user's own).
  virtual bool SoundExists(const std::string& /*path*/) { return false; }
  virtual void PlaySound(const std::string& /*path*/, bool /*loop*/) {}
  virtual void StopLoopingSound() {}
  virtual int Random(int /*n*/) { return 0; }  // 0 .. n-1

  // Alarms.
  virtual void BringWindowForward() {}
  virtual AlarmAnswer AskAlarm(const std::string& /*note*/, bool /*withSnooze*/) { return AlarmAnswer::Ok; }
  virtual void AlarmSwitchedOff(int /*slot*/) {}
  virtual void AlarmSnoozed(int /*slot*/) {}
  virtual void EndSession(AlarmAction /*action*/) {}
};

// The settings a tick reads.
struct MainTimerSettings {
  bool syncPcClock = false;      // "Synchronize PC Clock"
  bool preventRss = false, preventWeather = false, preventCurrencies = false;
  bool autoDetectNews = false;   // "Auto-Detect News: "
  bool nightDayIcon = true;      // "Night-Day Icon"
  bool screenSaverPrevented = false;
  bool moonRealTime = false;     // the Moon tab's real-time switch holds the tray picture
  bool memoryInCaption = false;
  int chimeChoice = 2;           // 0 Chime, 1 Cuckoo, 2 None, 3 User, 4 Random, 5..7 optional sounds
  std::string chimeSoundPath;
  int daylightRule = 0;          // `DaylightRule`
  DaylightPeriod home;
  int homeLocationSlot = 0;      // 1..8, 0 = none
  std::array<DaylightPeriod, 8> favourites{};
  std::array<std::string, 8> favouriteNames{};
  DateTime ramadanStart = 0, ramadanEnd = 0;
  bool moroccoRamadanActive = false;
  // Today's sunrise, sunset, dawn and dusk as fractions of a day (written by
  // the per-minute status).
  double sunrise = 0.25, sunset = 0.75, dawn = 0.22, dusk = 0.78;
};

class MainTimerSchedule {
 public:
  // The version the news file must name for LatestVersionRunning.
  static constexpr const char* kVersion = "1.06";
  static constexpr const char* kBuild = "1126";
  // A gap between two ticks larger than this (in days, about 1.9 minutes)
  // means the PC clock was set.
  static constexpr double kClockJumpDays = 0.0013;

  MainTimerSchedule(MainTimerServices& services, MainTimerSettings& settings);

  // The start-up sets LastTickTime to now before its own first tick.
  void Start();
  // The program's civil time moved by `days` without the clock being set (a
  // new home in another zone): the next tick sees no clock jump and no alarm
  // rings for the hours passed over; a new date is still a day change.
  void CivilClockMoved(double days);
  // One tick. Does nothing when called again from inside a tick (a dialog or
  // a slow download lets the event loop run).
  void Tick();
  bool Ticking() const { return ticking_; }
  // The next instant a tick has work, a whole second of the civil clock
  // after `now`. The next second while `everySecond` (something shown shows
  // the tick's seconds), a refresh or an asked-for weather is pending, or
  // once the weather chain ended (the tray's download picture goes).
  // Else the first of: the next minute's start (the minute's texts, the
  // chime, the tray picture, the day change, the daylight states), this
  // minute's second 45 while the downloads have work, its second 50 while
  // the weather has, and the next alarm. Never after the next minute's
  // start, so that a jump of the PC clock is still seen. The downloads' and
  // the weather's second is left out while a failed network check's retry
  // waits (NetworkRetryMinutes).
  DateTime NextTickDue(DateTime now, bool everySecond) const;
  // After `failedChecks` network checks in a row found no answer, the
  // automatic downloads and weather check again only after this many whole
  // minutes: 1, 2, 4, 8, then every 15. One check answers both for its
  // minute: the weather of a minute whose downloads found no network waits
  // with them. The clock checks and a weather asked for do not wait.
  static int NetworkRetryMinutes(int failedChecks);
  // The system reports the network back: the next turn checks at once.
  void NetworkBack();
  // The second-45 downloads or the weather are out on the network.
  bool DownloadsRunning() const { return downloadsRunning_ || newsRunning_; }
  bool WeatherRunning() const { return weatherRunning_; }

  // Shared state (names as the rest of the program knows them).
  DateTime lastTickTime = 0;
  bool forceRefresh = false;
  bool calendarRefreshFlag = false;
  int newsCheckCount = 0;
  bool newsDownloaded = false;
  bool latestVersionRunning = false;
  std::string latestLocationsRelease;
  bool locationUpdatePending = false;
  bool weatherDone = false;
  bool weatherArmed = false;
  bool weatherFetchRequested = false;
  bool weatherFeedYahoo = false;
  DateTime lastWeatherTime = 0;
  bool rssFeedLoaded = false, rssListDownloaded = false, rssFeedDownloaded = false;
  DateTime lastRssTime = 0, lastRatesTime = 0;
  bool ratesDownloaded = false;
  bool homeDstNow = false;
  // The network checks (pings) that found no answer in a row, and the start
  // of the minute from which the next automatic one may run.
  int failedNetworkChecks = 0;
  DateTime networkRetryAt = 0;
  std::array<bool, 8> favouriteDstActive{};
  int dayPhase = 0;  // 0 night, 1 day, 2 twilight
  std::string trayIconName = "NADICON";
  int globeCountdown = 0;
  std::array<AlarmClockSlot, 4> alarms{};
  // The instant each alarm was last compared with the clock (0 = not yet).
  std::array<DateTime, 4> alarmsCheckedAt{};

  // The sound of a chime choice, or "" for none; kind 4 (random) draws among
  // the kinds whose sound exists.
  std::string ChimeSound(int choice);

 private:
  void RunTick();
  // The first second 45 and second 50 after the start, when the timer slept
  // through them: counted and armed as their own ticks would have.
  void CountTurnsSlept(DateTime now);
  void Downloads(DateTime now, const ClockTime& time);
  // A network check answered; a failed one makes the next automatic one wait.
  void NetworkChecked(bool available);
  // An automatic check may run at `at` (no failed check waits past it).
  bool NetworkRetryDue(DateTime at) const;
  void NewsArrived();
  void Weather(DateTime now, const ClockTime& time);
  void FetchWeather(bool first);
  void WeatherPinged(bool available, bool first);
  void WeatherRead(int failedSlot, bool first, bool connected, DateTime start);
  // The feed and rates rules, timed from when the chain ended.
  void FeedsAndRates(bool first);
  // Pings and fetches the news file; `done(ok)` follows, now or later.
  void DownloadNews(std::function<void(bool ok)> done);
  // Wraps a continuation so that it does nothing once the schedule is gone.
  template <typename F>
  auto Guard(F then);
  void DayChange(DateTime now, DateTime utc);
  // The favourites' daylight states at this minute, each at its own
  // standard time from `utc`; true when one changed.
  bool UpdateFavouriteDaylight(DateTime now, DateTime utc);
  void TrayPicture(const ClockTime& time);
  // False when an alarm ended the session (the tick stops there).
  bool CheckAlarmClocks();

  MainTimerServices& services_;
  MainTimerSettings& settings_;
  bool ticking_ = false;
  bool daylightStatesSent_ = false;
  double civilShift_ = 0;  // days the civil clock moved since the last tick
  // A weather chain is running: no second one starts until it reports.
  bool weatherRunning_ = false;
  // It reported since the last tick, which has its picture to put back.
  bool weatherEnded_ = false;
  void WeatherChainEnded();
  // The second-45 chain, and a news download of either chain, are out.
  bool downloadsRunning_ = false;
  bool newsRunning_ = false;
  // Continuations hold a weak copy: an answer after the schedule's end is
  // dropped.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace orbisal
