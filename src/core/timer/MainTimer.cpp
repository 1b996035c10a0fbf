#include "core/timer/MainTimer.h"

#include "astronomy/calendar/DaylightSaving.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace orbisal {

namespace {

bool ConnectedKind(const std::string& kind) { return kind == "Modem" || kind == "LAN" || kind == "Proxy"; }

// Daylight saving in force at the UTC instant `utc` for a place of period
// `p` (its standard time is what the period's hours count).
bool DaylightAt(const DaylightPeriod& p, int rule, DateTime utc) {
  if (rule >= 2) return false;
  CivilDate d;
  ClockTime t;
  DecodeDateTime(utc + p.utcOffset / kHoursPerDay, d, t);
  return DaylightInForce(p.startDay, p.endDay, rule, p.startHour, p.endHour, d.year, d.month, d.day, t.hour,
                         t.minute);
}

// The start of the minute holding `t`, as a whole number of milliseconds.
long long MinuteStartMs(DateTime t) {
  const long long ms = std::llround(t * kMillisecondsPerDay);
  return ms / 60000 * 60000 - (ms % 60000 < 0 ? 60000 : 0);
}

// Whole minutes from `from` to `to`.
long WholeMinutes(DateTime from, DateTime to) {
  return static_cast<long>(std::floor((to - from) * kMinutesPerDay + 1e-9));
}

const char* ChimeFile(int kind) {
  switch (kind) {
    case 0: return "Sounds\\CHIME.WAV";
    case 1: return "Sounds\\CUCKOO.WAV";
    case 5: return "Sounds\\GRANDFATHER.WAV";
    case 6: return "Sounds\\BIG BEN.WAV";
    case 7: return "Sounds\\CHIME2.WAV";
    default: return nullptr;
  }
}

}  // namespace

bool MainTimerServices::InternetConnected() { return ConnectedKind(InternetConnectionKind()); }

MainTimerSchedule::MainTimerSchedule(MainTimerServices& services, MainTimerSettings& settings)
    : services_(services), settings_(settings) {}

void MainTimerSchedule::Start() { lastTickTime = services_.Now(); }

void MainTimerSchedule::CivilClockMoved(double days) {
  civilShift_ += days;
  for (DateTime& checked : alarmsCheckedAt) {
    if (checked != 0) checked += days;
  }
  if (networkRetryAt != 0) networkRetryAt += days;
}

int MainTimerSchedule::NetworkRetryMinutes(int failedChecks) {
  if (failedChecks <= 0) return 0;
  return failedChecks > 4 ? 15 : 1 << (failedChecks - 1);
}

void MainTimerSchedule::NetworkBack() {
  failedNetworkChecks = 0;
  networkRetryAt = 0;
}

void MainTimerSchedule::NetworkChecked(bool available) {
  if (available) return NetworkBack();
  ++failedNetworkChecks;
  const long long retry = MinuteStartMs(services_.Now()) + 60000LL * NetworkRetryMinutes(failedNetworkChecks);
  networkRetryAt = static_cast<double>(retry) / kMillisecondsPerDay;
  // A timer aimed at this minute's second 50 before the answer came sleeps on.
  services_.TickDueSoon();
}

bool MainTimerSchedule::NetworkRetryDue(DateTime at) const {
  // Half a second's grace: a tick runs a little after its whole second.
  return failedNetworkChecks == 0 || at >= networkRetryAt - 0.5 / kSecondsPerDay;
}

void MainTimerSchedule::Tick() {
  if (ticking_) return;
  ticking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};
  RunTick();
}

std::string MainTimerSchedule::ChimeSound(int choice) {
  if (choice == 3) return settings_.chimeSoundPath;
  if (choice != 4) {
    const char* file = ChimeFile(choice);
    return file ? file : "";
  }
  // Random: only among the sounds that are there, so it never stays silent
  // while one exists.
  std::vector<std::string> present;
  for (int kind : {0, 1, 3, 5, 6, 7}) {
    const std::string path = kind == 3 ? settings_.chimeSoundPath : ChimeFile(kind);
    if (!path.empty() && services_.SoundExists(path)) present.push_back(path);
  }
  if (present.empty()) return {};
  const int pick = services_.Random(static_cast<int>(present.size()));
  return present[static_cast<std::size_t>(pick) % present.size()];
}

void MainTimerSchedule::WeatherChainEnded() {
  weatherRunning_ = false;
  weatherEnded_ = true;
  services_.TickDueSoon();
}

void MainTimerSchedule::RunTick() {
  services_.UpdateAboutCountdown();
  services_.RunLog("Timer1Time: TASKBAR ICON ADDED");
  services_.UpdateScreenLayout();
  services_.RunLog("Timer1Time: LUNAR_DX ADDRESSED");

  const DateTime now = services_.Now();
  const ClockTime time = DecodeTime(now);

  if (time.second % 20 == 0) services_.AddTrayIcon();

  // A jump of the PC clock: the whole date-time is compared, so the normal
  // passing of midnight is a day change, not a jump.
  // A new home's clock is no jump of the PC's (its day change still counts).
  const double shift = civilShift_;
  civilShift_ = 0;
  if (std::fabs(now - lastTickTime - shift) > kClockJumpDays) {
    calendarRefreshFlag = true;
    // A retry timed by the old clock would wait for the wrong minute.
    NetworkBack();
    services_.ReturnToToday();
    forceRefresh = true;
    services_.RedrawGlobes();
  }
  services_.RunLog("Timer1Time: RIGHTBUTTONCAL OK");

  CountTurnsSlept(now);
  if (time.second == 45) Downloads(now, time);
  services_.RunLog("Timer1Time: NEWS CHECKED");
  Weather(now, time);
  services_.RunLog("Timer1Time: WEATHER CHECKED");

  const DateTime utc = services_.UtcNow();
  if (DayNumberOf(lastTickTime) != DayNumberOf(now)) DayChange(now, utc);

  homeDstNow = DaylightAt(settings_.home, settings_.daylightRule, utc);
  services_.SetDaylightClockPictures(homeDstNow);

  const bool minuteTick = forceRefresh || time.second == 0;
  // The changes of daylight saving fall within a day, at any hour: the world
  // clocks take the states of each minute.
  if (minuteTick) {
    const bool homeBefore = homeDstNow;
    const bool changed = UpdateFavouriteDaylight(now, utc);
    if (changed || homeDstNow != homeBefore || !daylightStatesSent_) {
      daylightStatesSent_ = true;
      services_.DaylightStatesChanged(favouriteDstActive, homeDstNow);
    }
  }
  services_.UpdateClockTexts(now, minuteTick);

  if (time.minute == 0 && time.second == 0) {
    const std::string chime = ChimeSound(settings_.chimeChoice);
    if (!chime.empty()) services_.PlaySound(chime, false);
  }

  services_.RunLog("Timer1Time: ABOUT TO REDRAW GLOBES");
  if (--globeCountdown <= 0) {
    globeCountdown = 40;
    services_.RedrawGlobes();
  }
  services_.RunLog("Timer1Time: GLOBES REDRAWN");

  services_.MinuteStatus(now, minuteTick, forceRefresh);
  TrayPicture(time);
  lastTickTime = now;

  if (!CheckAlarmClocks()) return;
  if (settings_.memoryInCaption) services_.SetMemoryCaption(now);
}

void MainTimerSchedule::CountTurnsSlept(DateTime now) {
  // The whole seconds strictly between the last tick's and this one's.
  const auto second = [](DateTime t) {
    const long long ms = std::llround(t * kMillisecondsPerDay);
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
  };
  const long long from = second(lastTickTime), to = second(now) - 1;
  if (to <= from) return;
  // How many of them fall on second `at` of their minute.
  const auto count = [from, to](int at) {
    const auto upTo = [at](long long n) { return (n - at) / 60 - ((n - at) % 60 < 0 ? 1 : 0); };
    return upTo(to) - upTo(from);
  };
  // Only the first second 45 is counted for itself (it is skipped), and only
  // the first second 50 arms the weather: neither needs a tick of its own.
  if (newsCheckCount < 2) newsCheckCount += static_cast<int>(std::min<long long>(count(45), 2));
  if (!weatherDone && !weatherArmed && count(50) > 0) weatherArmed = true;
}

DateTime MainTimerSchedule::NextTickDue(DateTime now, bool everySecond) const {
  const auto floorDiv = [](long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
  const auto days = [](long long ms) { return static_cast<double>(ms) / kMillisecondsPerDay; };
  const long long nowMs = std::llround(now * kMillisecondsPerDay);
  const long long nextSecond = (floorDiv(nowMs, 1000) + 1) * 1000;
  const bool weatherAsked = weatherFetchRequested && !weatherDone && !settings_.preventWeather;
  if (everySecond || forceRefresh || weatherEnded_ || (weatherAsked && !weatherRunning_)) return days(nextSecond);

  const long long minuteStart = floorDiv(nowMs, 60000) * 60000;
  long long due = minuteStart + 60000;
  const auto consider = [&](long long at) {
    if (at > nowMs && at < due) due = at;
  };
  const ClockTime time = DecodeTime(days(minuteStart));
  // Second 45: every minute until the news is in, and at the clock checks.
  const bool resync = settings_.syncPcClock && time.minute == 0 &&
                      (time.hour == 10 || time.hour == 15 || time.hour == 20);
  const auto retryDue = [&](long long at) { return NetworkRetryDue(days(at)); };
  // The first one after the start is only counted, and a later tick counts
  // it when it was slept through.
  if (resync || (!newsDownloaded && newsCheckCount >= 1 && retryDue(minuteStart + 45000))) {
    consider(minuteStart + 45000);
  }
  // Second 50: until the first weather is in it arms (a later tick arms it
  // when it was slept through) and then fetches every minute while no failed
  // network check waits; then at minutes 7, 27 and 47.
  const bool weather = weatherDone ? time.minute == 7 || time.minute == 27 || time.minute == 47
                                   : weatherArmed && !settings_.preventWeather && retryDue(minuteStart + 50000);
  if (weather) consider(minuteStart + 50000);
  // An alarm rings at the first check after its moment; one set to a moment
  // since its last check rings at the next second.
  for (std::size_t k = 0; k < alarms.size(); ++k) {
    const AlarmClockSlot& alarm = alarms[k];
    if (!alarm.on) continue;
    const AlarmMoment moment{KindOfAlarm(alarm.dateEnabled, alarm.timeEnabled), alarm.year, alarm.month, alarm.day,
                             alarm.hour, alarm.minute, alarm.second};
    const DateTime checked = alarmsCheckedAt[k] != 0 ? alarmsCheckedAt[k] : now;
    if (const std::optional<DateTime> at = NextAlarmRinging(moment, checked)) {
      consider(std::max(std::llround(*at * kMillisecondsPerDay), nextSecond));
    }
  }
  return days(std::max(due, nextSecond));
}

template <typename F>
auto MainTimerSchedule::Guard(F then) {
  return [life = std::weak_ptr<int>(life_), then = std::move(then)](auto... args) {
    if (life.lock()) then(args...);
  };
}

void MainTimerSchedule::DownloadNews(std::function<void(bool ok)> done) {
  newsRunning_ = true;
  services_.PingWebsiteThen(Guard([this, done](bool available) {
    NetworkChecked(available);
    if (!available) {
      newsRunning_ = false;
      return done(false);
    }
    services_.DownloadNewsFileThen(Guard([this, done](bool ok) {
      newsRunning_ = false;
      if (!ok) {
        services_.SetDownloadStatus(
            ">> N.B. Firewall blocking Internet access or modem in Standby mode. Please investigate! <<");
      }
      done(ok);
    }));
  }));
}

void MainTimerSchedule::Downloads(DateTime now, const ClockTime& time) {
  if (++newsCheckCount <= 1) return;  // the first second 45 after start is skipped
  const bool resync = settings_.syncPcClock && time.minute == 0 &&
                      (time.hour == 10 || time.hour == 15 || time.hour == 20);
  if (newsDownloaded && !resync) return;
  // No network at the last check: the retry waits its turn.
  if (!resync && !NetworkRetryDue(now)) return;
  // The last turn's chain is still out (a slow server): this turn waits.
  if (downloadsRunning_ || newsRunning_) return;
  if (!services_.InternetConnected()) return;
  downloadsRunning_ = true;
  DownloadNews(Guard([this](bool ok) {
    if (!ok) {
      downloadsRunning_ = false;
      return;
    }
    NewsArrived();
  }));
}

void MainTimerSchedule::NewsArrived() {
  newsDownloaded = true;
  const std::string backup = services_.LastBackupText();
  if (!backup.empty()) {
    services_.SetDownloadStatus(">> " + backup + ", Location Files: " + services_.LocationsReleaseDate() + " <<");
  }
  if (!settings_.preventCurrencies) services_.UpdateExchangeRates();
  if (!rssFeedLoaded) services_.DownloadFeeds();

  const NewsState news = services_.ReadNews();
  latestVersionRunning = news.version == kVersion && news.build == kBuild;
  latestLocationsRelease = news.locations;
  if (std::atol(news.locations.c_str()) > std::atol(news.oldLocations.c_str())) {
    services_.RecordPendingLocationUpdate();
    locationUpdatePending = true;
  }
  services_.UpdateCheck(true);
  if (settings_.syncPcClock) {
    // The status tells what this check did, never an older success.
    const std::string sync = services_.SynchronisePcClock();
    if (!sync.empty()) services_.SetDownloadStatus(">> " + sync + " <<");
  }

  const bool newer = std::tie(news.newsYear, news.newsMonth, news.newsDay) >
                     std::tie(news.oldYear, news.oldMonth, news.oldDay);
  if (newer) {
    // The date is recorded only once the newsletter is here, so a failed
    // download is offered again at the next check.
    services_.DownloadNewsletterThen(Guard([this, news](bool ok) {
      downloadsRunning_ = false;
      if (!ok) return;
      services_.WriteNewsletterDate(news.newsDay, news.newsMonth, news.newsYear);
      services_.ShowNewsletter(news, settings_.autoDetectNews);
      if (settings_.autoDetectNews) latestVersionRunning = true;
    }));
    return;
  }
  if (locationUpdatePending && !services_.LocationUpdateHeldBack()) services_.OfferLocationUpdate();
  downloadsRunning_ = false;
}

void MainTimerSchedule::Weather(DateTime now, const ClockTime& time) {
  if (settings_.preventWeather) weatherFetchRequested = false;
  if (!weatherDone) {
    if (weatherFetchRequested ||
        (time.second == 50 && weatherArmed && !settings_.preventWeather && NetworkRetryDue(now))) {
      FetchWeather(true);
    } else if (time.second == 50) {
      weatherArmed = true;
    }
  } else if (time.second == 50 && (time.minute == 7 || time.minute == 27 || time.minute == 47)) {
    FetchWeather(false);
  }
}

void MainTimerSchedule::FetchWeather(bool first) {
  if (weatherRunning_) return;  // the last chain has not reported yet
  // Nothing else runs inside the tick: the ping and the downloads answer
  // from the event loop once it has ended.
  weatherRunning_ = true;
  // The tray shows the download picture until the chain reports.
  services_.SetTrayPicture("WEBICON");
  services_.PingWebsiteThen(Guard([this, first](bool available) { WeatherPinged(available, first); }));
}

void MainTimerSchedule::WeatherPinged(bool available, bool first) {
  NetworkChecked(available);
  if (!available || (!first && settings_.preventWeather)) {
    WeatherChainEnded();
    services_.WeatherFailed(0, first);
    weatherDone = false;
    return;
  }
  const bool connected = first && services_.InternetConnected();
  if (first && !connected) {
    WeatherChainEnded();
    return;
  }
  const DateTime start = services_.Now();
  services_.ReadWeatherSlots(weatherFeedYahoo,
                             std::function<void(int)>(Guard([this, first, connected, start](int failed) {
                               WeatherChainEnded();
                               WeatherRead(failed, first, connected, start);
                             })));
}

void MainTimerServices::ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) {
  int failed = 0;
  for (int slot = 1; slot <= 8 && failed == 0; ++slot) {
    bool ok = false;
    if (yahooFirst && YahooLocationCode(slot) != "XXXXXXXX") {
      ok = ReadWeatherYahoo(slot) || ReadWeatherDarkSky(slot);
    } else {
      ok = ReadWeatherDarkSky(slot);
    }
    if (!ok) failed = slot;
  }
  done(failed);
}

void MainTimerSchedule::WeatherRead(int failed, bool first, bool connected, DateTime start) {
  if (failed == 0) {
    weatherDone = true;
    if (first) weatherFetchRequested = false;
    lastWeatherTime = services_.Now();
    services_.WeatherSucceeded(lastWeatherTime, std::round((lastWeatherTime - start) * kMillisecondsPerDay));
  } else {
    if (first) weatherFetchRequested = false;
    services_.WeatherFailed(failed, first);
    weatherDone = false;
  }

  // A news download of the second-45 chain still out is not started twice.
  if (first && !newsDownloaded && !newsRunning_ && connected) {
    DownloadNews(Guard([this](bool ok) {
      if (ok) {
        services_.UpdateCheck(true);
        newsDownloaded = true;
      }
      FeedsAndRates(true);
    }));
    return;
  }
  FeedsAndRates(first);
}

void MainTimerSchedule::FeedsAndRates(bool first) {
  const DateTime now = services_.Now();
  if (first) {
    if (!settings_.preventRss && (!rssListDownloaded || WholeMinutes(lastRssTime, now) >= 60)) {
      services_.DownloadFeeds();
    }
    if (!settings_.preventCurrencies && (!ratesDownloaded || WholeMinutes(lastRatesTime, now) >= 240)) {
      services_.UpdateExchangeRates();
    }
  } else if (!settings_.preventRss && (!rssFeedDownloaded || WholeMinutes(lastRssTime, now) >= 30)) {
    services_.RefreshFeed();
  }
}

void MainTimerSchedule::DayChange(DateTime now, DateTime utc) {
  services_.RedrawGlobes();
  UpdateFavouriteDaylight(now, utc);
  services_.DayChanged();
  forceRefresh = true;
}

bool MainTimerSchedule::UpdateFavouriteDaylight(DateTime now, DateTime utc) {
  const std::array<bool, 8> before = favouriteDstActive;
  for (int n = 0; n < 8; ++n) {
    const DaylightPeriod& p = settings_.favourites[static_cast<std::size_t>(n)];
    bool active = DaylightAt(p, settings_.daylightRule, utc);
    if (n + 1 == settings_.homeLocationSlot) homeDstNow = active;
    if (settings_.moroccoRamadanActive && now >= settings_.ramadanStart && now <= settings_.ramadanEnd &&
        settings_.favouriteNames[static_cast<std::size_t>(n)].find("Morocco") != std::string::npos) {
      active = false;
    }
    favouriteDstActive[static_cast<std::size_t>(n)] = active;
  }
  return favouriteDstActive != before;
}

void MainTimerSchedule::TrayPicture(const ClockTime& time) {
  const double t = (time.hour + time.minute / 60.0) / 24.0;
  if (t < settings_.dawn || t > settings_.dusk) {
    dayPhase = 0;
  } else if (t < settings_.sunrise || t > settings_.sunset) {
    dayPhase = 2;
  } else {
    dayPhase = 1;
  }
  static const char* const kPlain[] = {"NADICON", "PADDAY", "PADTWI"};
  static const char* const kHeld[] = {"ZNIGHT", "ZDAY", "ZTWI"};
  trayIconName = settings_.screenSaverPrevented ? kHeld[dayPhase] : kPlain[dayPhase];
  forceRefresh = false;
  if (!settings_.nightDayIcon) trayIconName = "NADICON";
  if (!settings_.moonRealTime) services_.SetTrayPicture(weatherRunning_ ? "WEBICON" : trayIconName);
  weatherEnded_ = false;
}

bool MainTimerSchedule::CheckAlarmClocks() {
  for (int k = 0; k < 4; ++k) {
    AlarmClockSlot& alarm = alarms[static_cast<std::size_t>(k)];
    // Each alarm reads the clock when its turn comes (an earlier box may
    // have been open a while) and rings for any moment since its last look.
    const DateTime now = services_.Now();
    DateTime& checkedAt = alarmsCheckedAt[static_cast<std::size_t>(k)];
    const DateTime since = checkedAt == 0 ? now - 1.0 / kSecondsPerDay : checkedAt;
    checkedAt = now;
    if (!alarm.on) continue;
    AlarmMoment moment{KindOfAlarm(alarm.dateEnabled, alarm.timeEnabled), alarm.year, alarm.month, alarm.day,
                       alarm.hour, alarm.minute, alarm.second};
    if (!AlarmDue(moment, since, now)) continue;
    const bool dayAlarm = moment.kind == AlarmKind::kDay;
    if (dayAlarm) {
      alarm.on = false;  // a day alarm rings once and switches itself off
      services_.AlarmSwitchedOff(k + 1);
    }
    const auto action = static_cast<AlarmAction>(alarm.action);
    if (AlarmEndsSession(alarm.action)) {
      services_.EndSession(action);
      return false;
    }
    if (action == AlarmAction::UserSound) {
      if (!alarm.soundPath.empty()) services_.PlaySound(alarm.soundPath, false);
    } else if (const char* file = AlarmSoundOf(alarm.action).file) {
      services_.PlaySound(file, action == AlarmAction::Alarm);
    }
    if (alarm.note.empty()) alarm.note = "Your Orbisal alarm call is ready!";
    services_.BringWindowForward();
    const AlarmAnswer answer = services_.AskAlarm(alarm.note, !dayAlarm);
    if (action == AlarmAction::Alarm) services_.StopLoopingSound();
    if (!dayAlarm && answer != AlarmAnswer::Cancel) {
      // Snooze moves this alarm's own moment on (closing the box counts as
      // 10); a dated alarm snoozed past midnight moves to the next day.
      moment = SnoozeAlarm(moment, answer == AlarmAnswer::Snooze5 ? 5 : 10);
      alarm.year = moment.year;
      alarm.month = moment.month;
      alarm.day = moment.day;
      alarm.hour = moment.hour;
      alarm.minute = moment.minute;
      services_.AlarmSnoozed(k + 1);
    }
  }
  return true;
}

}  // namespace orbisal
