#include "core/timer/MainTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Printers.h"

namespace {

using orbisal::AlarmAnswer;
using orbisal::DateTime;
using orbisal::EncodeDateTime;
using orbisal::MainTimerSchedule;
using orbisal::MainTimerSettings;

// Records what the schedule asks for; the clock is set by the test.
struct FakeServices : orbisal::MainTimerServices {
  DateTime now = 0;
  std::string connection = "LAN";
  bool ping = true;
  bool newsOk = true;
  bool newsletterOk = true;
  int failingWeatherSlot = 0;  // 0: every slot succeeds
  orbisal::NewsState news;
  std::set<std::string> sounds;  // the sound files that exist
  std::vector<AlarmAnswer> answers;
  std::function<void()> insideAlarm;

  std::vector<std::string> log;  // "what@hh:mm:ss"
  std::vector<int> weatherSlots;
  std::vector<std::string> played;
  std::vector<std::string> trayPictures;
  int returnToToday = 0, dayChanged = 0, trayAdds = 0, asked = 0, newsletterDateWrites = 0;
  std::vector<int> weatherFailures;

  std::string Stamp() const {
    orbisal::CivilDate d;
    orbisal::ClockTime t;
    orbisal::DecodeDateTime(now, d, t);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
  }
  void Note(const std::string& what) { log.push_back(what + "@" + Stamp()); }

  double zoneHours = 0;  // the home clock's offset from UTC
  DateTime Now() override { return now; }
  DateTime UtcNow() override { return now - zoneHours / 24; }
  void AddTrayIcon() override { ++trayAdds; }
  void ReturnToToday() override { ++returnToToday; }
  void DayChanged() override { ++dayChanged; }
  void DaylightStatesChanged(const std::array<bool, 8>& favourites, bool home) override {
    daylightStates.push_back({favourites, home});
  }
  std::vector<std::pair<std::array<bool, 8>, bool>> daylightStates;
  std::string SynchronisePcClock() override {
    ++clockChecks;
    return clockCheckResult;
  }
  void SetDownloadStatus(const std::string& text) override { statuses.push_back(text); }
  int clockChecks = 0;
  std::string clockCheckResult;
  std::vector<std::string> statuses;
  std::string InternetConnectionKind() override { return connection; }
  bool PingWebsite() override { return ping; }
  bool DownloadNewsFile() override {
    Note("news");
    return newsOk;
  }
  orbisal::NewsState ReadNews() override { return news; }
  bool WriteNewsletterDate(int, int, int) override {
    ++newsletterDateWrites;
    return true;
  }
  bool DownloadNewsletter() override {
    Note("newsletter");
    return newsletterOk;
  }
  bool ReadWeatherDarkSky(int slot) override {
    if (slot == 1) Note("weather");
    weatherSlots.push_back(slot);
    return slot != failingWeatherSlot;
  }
  void WeatherFailed(int slot, bool) override { weatherFailures.push_back(slot); }
  bool SoundExists(const std::string& path) override { return sounds.count(path) > 0; }
  void PlaySound(const std::string& path, bool) override { played.push_back(path); }
  int Random(int n) override { return n - 1; }
  void SetTrayPicture(const std::string& name) override { trayPictures.push_back(name); }
  AlarmAnswer AskAlarm(const std::string& note, bool) override {
    Note("alarm:" + note);
    ++asked;
    if (insideAlarm) insideAlarm();
    if (answers.empty()) return AlarmAnswer::Cancel;
    const AlarmAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

DateTime At(int y, int mo, int d, int h, int mi, int s) { return EncodeDateTime(y, mo, d, h, mi, s); }

struct Harness {
  FakeServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};

  explicit Harness(DateTime start) {
    services.now = start;
    schedule.Start();
  }
  // Ticks once per second from the current time for `seconds` seconds.
  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      schedule.Tick();
      services.now += 1.0 / 86400.0;
    }
  }
  void TickAt(DateTime when) {
    services.now = when;
    schedule.Tick();
  }
};

TEST(MainTimer, ClockJumpAndDayChange) {
  struct Case {
    const char* name;
    DateTime from, to;
    int returns, dayChanges;
  };
  const Case cases[] = {
      {"one second", At(2024, 5, 1, 12, 0, 0), At(2024, 5, 1, 12, 0, 1), 0, 0},
      {"clock set one minute on", At(2024, 5, 1, 12, 0, 0), At(2024, 5, 1, 12, 1, 0), 0, 0},
      {"clock set two minutes on", At(2024, 5, 1, 12, 0, 0), At(2024, 5, 1, 12, 2, 0), 1, 0},
      {"clock set two minutes back", At(2024, 5, 1, 12, 2, 0), At(2024, 5, 1, 12, 0, 0), 1, 0},
      {"midnight passes", At(2024, 5, 1, 23, 59, 59), At(2024, 5, 2, 0, 0, 0), 0, 1},
      {"clock set a day on", At(2024, 5, 1, 12, 0, 0), At(2024, 5, 2, 12, 0, 0), 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.from);
    h.TickAt(c.to);
    EXPECT_EQ(h.services.returnToToday, c.returns);
    EXPECT_EQ(h.services.dayChanged, c.dayChanges);
    EXPECT_EQ(h.schedule.calendarRefreshFlag, c.returns > 0);
  }
}

TEST(MainTimer, TheWorldClocksGetTheDaylightStatesOfEachMinute) {
  // London's favourite and home: saving from 01:00 standard time on the last
  // Sunday of March 2024 (day 91), not at a day change.
  Harness h(At(2024, 3, 31, 0, 58, 30));
  h.settings.homeLocationSlot = 3;
  h.settings.favourites[2] = {91, 300, 1.0, 1.0};
  h.settings.home = h.settings.favourites[2];
  h.Run(31);  // to 00:59:00: the first minute sends the states as they are
  ASSERT_EQ(h.services.daylightStates.size(), 1u);
  EXPECT_FALSE(h.services.daylightStates[0].first[2]);
  EXPECT_FALSE(h.services.daylightStates[0].second);
  h.Run(60);  // 01:00:00
  ASSERT_EQ(h.services.daylightStates.size(), 2u);
  EXPECT_TRUE(h.services.daylightStates[1].first[2]);
  EXPECT_TRUE(h.services.daylightStates[1].second);
  EXPECT_FALSE(h.services.daylightStates[1].first[0]);
  h.Run(120);  // minutes with nothing new send nothing
  EXPECT_EQ(h.services.daylightStates.size(), 2u);
  EXPECT_EQ(h.services.dayChanged, 0);
}

// Each place's daylight saving is judged at its own standard time: with
// Wellington (UTC+13 in March) home, London starts summer time at 01:00 UTC
// on 29 March 2026 (day 88), at 14:00 on Wellington's clock, not at 01:00.
TEST(MainTimer, EachPlacesDaylightSavingIsJudgedAtItsOwnTime) {
  Harness h(At(2026, 3, 29, 13, 58, 30));
  h.services.zoneHours = 13;
  h.settings.homeLocationSlot = 8;
  h.settings.favourites[2] = {88, 298, 1.0, 1.0, 0};                  // London
  h.settings.favourites[7] = {270, 95, 2.0, 2.0, 12};                 // Wellington, southern
  h.settings.home = h.settings.favourites[7];
  h.Run(31);  // 13:59:00 in Wellington, 00:59 UTC
  ASSERT_EQ(h.services.daylightStates.size(), 1u);
  EXPECT_FALSE(h.services.daylightStates[0].first[2]);
  EXPECT_TRUE(h.services.daylightStates[0].first[7]);
  EXPECT_TRUE(h.services.daylightStates[0].second);
  h.Run(60);  // 14:00:00, 01:00 UTC
  ASSERT_EQ(h.services.daylightStates.size(), 2u);
  EXPECT_TRUE(h.services.daylightStates[1].first[2]);
}

TEST(MainTimer, TheClockCheckRunsWithTheOptionAndShowsWhatItFound) {
  struct Case {
    bool option;
    const char* result;
    int checks;
    std::vector<std::string> statuses;
  };
  const Case cases[] = {
      {false, "", 0, {}},
      {true, "", 1, {}},  // the answer comes later and is shown then
      {true, "The time server \"x\" cannot be found.", 1, {">> The time server \"x\" cannot be found. <<"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Harness h(At(2024, 5, 1, 12, 0, 30));
    h.settings.syncPcClock = c.option;
    h.services.clockCheckResult = c.result;
    h.Run(60 * 2);  // the news at 12:01:45 (the first second 45 is skipped)
    EXPECT_EQ(h.services.clockChecks, c.checks);
    EXPECT_EQ(h.services.statuses, c.statuses);
  }
}

TEST(MainTimer, NewsAndWeatherTiming) {
  // Started at 12:00:30: the second 45 at 12:00:45 is skipped, the news comes
  // at 12:01:45; weather is armed at 12:00:50 and fetched at 12:01:50.
  Harness h(At(2024, 5, 1, 12, 0, 30));
  h.Run(150);
  const std::vector<std::string> expected = {"news@12:01:45", "weather@12:01:50"};
  EXPECT_EQ(h.services.log, expected);
  EXPECT_TRUE(h.schedule.newsDownloaded);
  EXPECT_TRUE(h.schedule.weatherDone);
}

// A timer that slept through the first second 45 (only counted) and the
// first second 50 (only arming) downloads at the same seconds as one that
// woke for them.
TEST(MainTimer, TheFirstTurnsSleptThroughAreCountedByTheNextTick) {
  Harness h(At(2024, 5, 1, 12, 0, 30));
  h.schedule.Tick();
  for (const DateTime t : {At(2024, 5, 1, 12, 1, 0), At(2024, 5, 1, 12, 1, 45), At(2024, 5, 1, 12, 1, 50)}) {
    h.TickAt(t + 0.005 / 86400);
  }
  const std::vector<std::string> expected = {"news@12:01:45", "weather@12:01:50"};
  EXPECT_EQ(h.services.log, expected);
}

TEST(MainTimer, NewsAgainOnlyAtTheSyncHoursWithTheOption) {
  for (bool sync : {false, true}) {
    SCOPED_TRACE(sync);
    Harness h(At(2024, 5, 1, 9, 58, 0));
    h.settings.syncPcClock = sync;
    h.Run(60 * 6);  // 9:58 .. 10:04
    std::vector<std::string> news;
    for (const auto& entry : h.services.log) {
      if (entry.rfind("news@", 0) == 0) news.push_back(entry);
    }
    std::vector<std::string> expected = {"news@09:59:45"};
    if (sync) expected.push_back("news@10:00:45");
    EXPECT_EQ(news, expected);
  }
}

TEST(MainTimer, FailedNewsIsRetriedEveryMinute) {
  Harness h(At(2024, 5, 1, 12, 0, 0));
  h.services.newsOk = false;
  h.Run(60 * 4);
  EXPECT_EQ(std::count(h.services.log.begin(), h.services.log.end(), "news@12:01:45") +
                std::count(h.services.log.begin(), h.services.log.end(), "news@12:02:45") +
                std::count(h.services.log.begin(), h.services.log.end(), "news@12:03:45"),
            3);
  EXPECT_FALSE(h.schedule.newsDownloaded);
}

TEST(MainTimer, NoConnectionMeansNoDownloads) {
  for (const char* kind : {"", "Modem Busy"}) {
    Harness h(At(2024, 5, 1, 12, 0, 0));
    h.services.connection = kind;
    h.Run(60 * 3);
    EXPECT_TRUE(h.services.log.empty()) << kind;
  }
}

TEST(MainTimer, WeatherChainStopsAtTheFirstFailedSlotAndIsRetried) {
  Harness h(At(2024, 5, 1, 12, 0, 0));
  h.services.failingWeatherSlot = 3;
  h.services.newsOk = false;
  h.Run(60 * 3 + 1);  // to 12:03:00
  // Fetches at 12:01:50 and 12:02:50, each asking slots 1 to 3 only.
  EXPECT_EQ(h.services.weatherSlots, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(h.services.weatherFailures, (std::vector<int>{3, 3}));
  EXPECT_FALSE(h.schedule.weatherDone);

  // Once a download succeeded, the refresh comes at minutes 7, 27 and 47.
  h.services.failingWeatherSlot = 0;
  h.services.log.clear();
  h.Run(60 * 25);  // to 12:28
  std::vector<std::string> weather;
  for (const auto& entry : h.services.log) {
    if (entry.rfind("weather@", 0) == 0) weather.push_back(entry);
  }
  EXPECT_EQ(weather, (std::vector<std::string>{"weather@12:03:50", "weather@12:07:50", "weather@12:27:50"}));
}

// Services that download: the chain reports later, from the event loop.
struct AsyncWeatherServices : FakeServices {
  std::vector<std::function<void(int)>> pendingChains;
  int succeeded = 0;
  void ReadWeatherSlots(bool, std::function<void(int)> done) override { pendingChains.push_back(std::move(done)); }
  void WeatherSucceeded(DateTime, double) override { ++succeeded; }
};

TEST(MainTimer, WeatherChainThatReportsLaterLetsTheTicksGoOn) {
  AsyncWeatherServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  services.now = At(2024, 5, 1, 12, 0, 0);
  schedule.Start();
  services.newsOk = false;
  for (int i = 0; i < 60 * 3 + 1; ++i) {  // to 12:03:00, the chain still out
    schedule.Tick();
    services.now += 1.0 / 86400.0;
  }
  // Started at 12:01:50; the tick at 12:02:50 does not start a second one.
  ASSERT_EQ(services.pendingChains.size(), 1u);
  EXPECT_FALSE(schedule.weatherDone);
  EXPECT_FALSE(schedule.Ticking());
  services.pendingChains[0](0);
  EXPECT_TRUE(schedule.weatherDone);
  EXPECT_EQ(services.succeeded, 1);
}

// Services whose ping and news downloads answer later, from the event loop.
struct AsyncNetworkServices : FakeServices {
  std::vector<std::function<void(bool)>> pings, newsFiles, newsletters;
  void PingWebsiteThen(std::function<void(bool)> done) override {
    Note("ping");
    pings.push_back(std::move(done));
  }
  void DownloadNewsFileThen(std::function<void(bool)> done) override {
    Note("news");
    newsFiles.push_back(std::move(done));
  }
  void DownloadNewsletterThen(std::function<void(bool)> done) override {
    Note("newsletter");
    newsletters.push_back(std::move(done));
  }
  void UpdateExchangeRates() override { Note("rates"); }
  void DownloadFeeds() override { Note("feeds"); }
  void UpdateCheck(bool) override { Note("check"); }
};

TEST(MainTimer, TheDownloadChainGoesOnFromEachAnswerAndNeverRunsTwice) {
  AsyncNetworkServices services;
  MainTimerSettings settings;
  settings.preventWeather = true;
  MainTimerSchedule schedule{services, settings};
  services.now = At(2024, 5, 1, 12, 0, 0);
  schedule.Start();
  services.news.newsYear = 2024;  // a newer newsletter
  auto run = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      schedule.Tick();
      services.now += 1.0 / 86400.0;
    }
  };
  run(60 * 3);  // to 12:03:00: the chain started at 12:01:45 and waits for its ping
  EXPECT_EQ(services.log, (std::vector<std::string>{"ping@12:01:45"}));
  EXPECT_TRUE(schedule.DownloadsRunning());
  EXPECT_FALSE(schedule.Ticking());

  services.pings.at(0)(true);
  services.newsFiles.at(0)(true);
  EXPECT_TRUE(schedule.newsDownloaded);
  services.newsletters.at(0)(false);  // the date is not recorded
  EXPECT_FALSE(schedule.DownloadsRunning());
  EXPECT_EQ(services.newsletterDateWrites, 0);
  EXPECT_EQ(services.log, (std::vector<std::string>{"ping@12:01:45", "news@12:03:00", "rates@12:03:00",
                                                    "feeds@12:03:00", "check@12:03:00", "newsletter@12:03:00"}));
}

TEST(MainTimer, AFailedAnswerEndsTheChainAndTheNextTurnTriesAgain) {
  for (bool pingFails : {true, false}) {
    SCOPED_TRACE(pingFails);
    AsyncNetworkServices services;
    MainTimerSettings settings;
    settings.preventWeather = true;
    MainTimerSchedule schedule{services, settings};
    services.now = At(2024, 5, 1, 12, 0, 0);
    schedule.Start();
    for (int i = 0; i < 110; ++i, services.now += 1.0 / 86400.0) schedule.Tick();  // 12:01:50
    services.pings.at(0)(!pingFails);
    if (!pingFails) services.newsFiles.at(0)(false);
    EXPECT_FALSE(schedule.DownloadsRunning());
    EXPECT_EQ(services.statuses.size(), pingFails ? 0u : 1u);  // the firewall line for a failed news file
    for (int i = 0; i < 60; ++i, services.now += 1.0 / 86400.0) schedule.Tick();  // 12:02:45 again
    EXPECT_EQ(services.pings.size(), 2u);
    EXPECT_FALSE(schedule.newsDownloaded);
  }
}

TEST(MainTimer, TheWeatherWaitsForItsPingAndTheTrayShowsTheDownload) {
  AsyncNetworkServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  services.now = At(2024, 5, 1, 12, 0, 46);
  schedule.Start();
  schedule.weatherFetchRequested = true;
  schedule.Tick();  // 12:00:46: the asked-for fetch starts with its ping
  ASSERT_EQ(services.pings.size(), 1u);
  EXPECT_TRUE(schedule.WeatherRunning());
  services.now += 1.0 / 86400.0;
  schedule.Tick();  // no second fetch while the first is out
  EXPECT_EQ(services.pings.size(), 1u);
  EXPECT_EQ(services.trayPictures.back(), "WEBICON");

  services.pings[0](true);  // the eight slots read at once, then the news step
  EXPECT_EQ(services.weatherSlots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(schedule.weatherDone);
  ASSERT_EQ(services.pings.size(), 2u);
  services.pings[1](false);  // no news: the feeds and rates still follow
  EXPECT_EQ(services.log.back(), "rates@12:00:47");
  EXPECT_FALSE(schedule.WeatherRunning());
  services.now += 1.0 / 86400.0;
  schedule.Tick();
  EXPECT_NE(services.trayPictures.back(), "WEBICON");
}

TEST(MainTimer, AnAnswerAfterTheScheduleIsGoneIsDropped) {
  AsyncNetworkServices services;
  MainTimerSettings settings;
  {
    MainTimerSchedule schedule{services, settings};
    services.now = At(2024, 5, 1, 12, 0, 46);
    schedule.Start();
    schedule.weatherFetchRequested = true;
    schedule.Tick();
  }
  ASSERT_EQ(services.pings.size(), 1u);
  services.pings[0](true);
  EXPECT_TRUE(services.weatherSlots.empty());
}

// The feed routines set the schedule's flags as the real ones do.
struct FeedServices : FakeServices {
  MainTimerSchedule* schedule = nullptr;
  void DownloadFeeds() override {
    Note("list");
    schedule->rssListDownloaded = schedule->rssFeedDownloaded = true;
    schedule->lastRssTime = now;
  }
  void RefreshFeed() override {
    Note("feed");
    schedule->rssFeedDownloaded = true;
    schedule->lastRssTime = now;
  }
};

TEST(MainTimer, TheFeedsFollowTheSixtyAndThirtyMinuteRules) {
  FeedServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  services.schedule = &schedule;
  services.now = At(2024, 5, 1, 12, 0, 0);
  services.newsOk = false;
  schedule.Start();
  schedule.rssFeedLoaded = true;  // the second-45 chain leaves the list alone
  auto feeds = [&] {
    std::vector<std::string> out;
    for (const auto& entry : services.log)
      if (entry.rfind("list@", 0) == 0 || entry.rfind("feed@", 0) == 0) out.push_back(entry);
    return out;
  };
  for (int i = 0; i < 60 * 50; ++i, services.now += 1.0 / 86400.0) schedule.Tick();  // to 12:50
  // The first fetch reads the list; the refreshes at 7, 27 and 47 minutes
  // past read the feed once 30 minutes have passed since the last read.
  EXPECT_EQ(feeds(), (std::vector<std::string>{"list@12:01:50", "feed@12:47:50"}));

  // A failed weather fetch fetches again at the next minute, a first fetch
  // again: the list only after 60 minutes.
  services.failingWeatherSlot = 2;
  schedule.weatherDone = false;
  for (int i = 0; i < 60 * 70; ++i, services.now += 1.0 / 86400.0) schedule.Tick();  // to 14:00
  const std::vector<std::string> later = feeds();
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later[2], "list@13:47:50");  // 60 minutes after the feed of 12:47:50
}

TEST(MainTimer, PreventedWeatherIsNeverFetched) {
  Harness h(At(2024, 5, 1, 12, 0, 0));
  h.settings.preventWeather = true;
  h.schedule.weatherFetchRequested = true;
  h.Run(60 * 3);
  EXPECT_TRUE(h.services.weatherSlots.empty());
}

TEST(MainTimer, NewsletterDateIsRecordedOnlyAfterItsDownload) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Harness h(At(2024, 5, 1, 12, 0, 0));
    h.services.newsletterOk = ok;
    h.services.news.oldYear = 2024;
    h.services.news.oldMonth = 3;
    h.services.news.oldDay = 1;
    h.services.news.newsYear = 2024;
    h.services.news.newsMonth = 4;
    h.services.news.newsDay = 1;
    h.Run(110);
    EXPECT_EQ(std::count(h.services.log.begin(), h.services.log.end(), "newsletter@12:01:45"), 1);
    EXPECT_EQ(h.services.newsletterDateWrites, ok ? 1 : 0);
  }
}

TEST(MainTimer, HourlyChime) {
  struct Case {
    const char* name;
    int choice;
    std::set<std::string> present;
    std::string expected;  // "" = silence
  };
  const Case cases[] = {
      {"chime", 0, {}, "Sounds\\CHIME.WAV"},
      {"cuckoo", 1, {}, "Sounds\\CUCKOO.WAV"},
      {"none", 2, {"Sounds\\CHIME.WAV"}, ""},
      {"user sound", 3, {}, "/home/user/gong.wav"},
      {"big ben", 6, {}, "Sounds\\BIG BEN.WAV"},
      // The fake draws the last of the sounds that exist.
      {"random among the present", 4, {"Sounds\\CHIME.WAV", "Sounds\\BIG BEN.WAV"}, "Sounds\\BIG BEN.WAV"},
      {"random takes the user sound", 4, {"Sounds\\CHIME.WAV", "/home/user/gong.wav"}, "/home/user/gong.wav"},
      {"random with nothing present", 4, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(At(2024, 5, 1, 13, 59, 58));
    h.settings.chimeChoice = c.choice;
    h.settings.chimeSoundPath = "/home/user/gong.wav";
    h.services.sounds = c.present;
    h.Run(4);  // 13:59:58 .. 14:00:01
    if (c.expected.empty()) {
      EXPECT_TRUE(h.services.played.empty());
    } else {
      EXPECT_EQ(h.services.played, std::vector<std::string>{c.expected});
    }
  }
}

TEST(MainTimer, TrayPictureFollowsTheSun) {
  struct Case {
    int hour, minute;
    bool held, nightDay;
    const char* expected;
    int phase;
  };
  // Dawn 05:00, sunrise 05:30, sunset 20:00, dusk 20:30.
  const Case cases[] = {
      {4, 59, false, true, "NADICON", 0}, {5, 10, false, true, "PADTWI", 2}, {12, 0, false, true, "PADDAY", 1},
      {20, 15, false, true, "PADTWI", 2}, {21, 0, false, true, "NADICON", 0}, {12, 0, true, true, "ZDAY", 1},
      {5, 10, true, true, "ZTWI", 2},     {2, 0, true, true, "ZNIGHT", 0},    {12, 0, false, false, "NADICON", 1},
  };
  for (const auto& c : cases) {
    Harness h(At(2024, 6, 21, c.hour, c.minute, 10));
    h.settings.dawn = 5.0 / 24;
    h.settings.sunrise = 5.5 / 24;
    h.settings.sunset = 20.0 / 24;
    h.settings.dusk = 20.5 / 24;
    h.settings.screenSaverPrevented = c.held;
    h.settings.nightDayIcon = c.nightDay;
    h.schedule.forceRefresh = true;
    h.schedule.Tick();
    EXPECT_EQ(h.services.trayPictures.back(), c.expected) << c.hour << ":" << c.minute;
    EXPECT_EQ(h.schedule.dayPhase, c.phase) << c.hour << ":" << c.minute;
    EXPECT_FALSE(h.schedule.forceRefresh);
  }
  Harness h(At(2024, 6, 21, 12, 0, 10));
  h.settings.moonRealTime = true;
  h.schedule.Tick();
  EXPECT_TRUE(h.services.trayPictures.empty());
}

TEST(MainTimer, TrayIconIsAddedAgainEveryTwentySeconds) {
  Harness h(At(2024, 5, 1, 12, 0, 1));
  h.Run(60);
  EXPECT_EQ(h.services.trayAdds, 3);  // :20, :40, :00
}

orbisal::AlarmClockSlot Alarm(bool date, bool time, int h, int m, int s, int y = 2024, int mo = 5, int d = 1) {
  orbisal::AlarmClockSlot a;
  a.on = true;
  a.dateEnabled = date;
  a.timeEnabled = time;
  a.year = y;
  a.month = mo;
  a.day = d;
  a.hour = h;
  a.minute = m;
  a.second = s;
  a.action = static_cast<int>(orbisal::AlarmAction::Notify);
  return a;
}

// A new home in another zone moves the program's clock by hours: that is no
// jump of the PC clock (the date views stay), a new date is still a day
// change, and no alarm rings for the hours passed over.
TEST(MainTimer, ANewHomesClockIsNoJumpButItsDateIsANewDay) {
  Harness h(At(2026, 3, 3, 14, 0, 0));
  h.schedule.alarms[0] = Alarm(false, true, 20, 0, 0);
  h.Run(2);
  h.schedule.CivilClockMoved(13.0 / 24);
  h.services.now += 13.0 / 24;  // 03:00:02 the next day
  h.Run(2);
  EXPECT_EQ(h.services.returnToToday, 0);
  EXPECT_EQ(h.services.dayChanged, 1);
  EXPECT_EQ(h.services.asked, 0);
  // The PC clock set afterwards is a jump again.
  h.services.now += 1.0 / 24;
  h.Run(1);
  EXPECT_EQ(h.services.returnToToday, 1);
}

TEST(MainTimer, AlarmsRingByTheirKind) {
  struct Case {
    const char* name;
    orbisal::AlarmClockSlot alarm;
    DateTime from;
    int seconds;
    int rings;
    bool stillOn;
  };
  const Case cases[] = {
      {"daily at its time", Alarm(false, true, 7, 0, 0), At(2024, 5, 3, 6, 59, 58), 4, 1, true},
      {"daily not at another time", Alarm(false, true, 7, 0, 0), At(2024, 5, 3, 7, 0, 1), 4, 0, true},
      {"dated on its date", Alarm(true, true, 7, 0, 0, 2024, 5, 3), At(2024, 5, 3, 6, 59, 58), 4, 1, true},
      {"dated on another date", Alarm(true, true, 7, 0, 0, 2024, 5, 4), At(2024, 5, 3, 6, 59, 58), 4, 0, true},
      {"day alarm rings once and goes off", Alarm(true, false, 0, 0, 0, 2024, 5, 3), At(2024, 5, 3, 15, 0, 0), 5, 1,
       false},
      {"neither date nor time", Alarm(false, false, 7, 0, 0), At(2024, 5, 3, 6, 59, 58), 4, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.from);
    h.schedule.alarms[1] = c.alarm;
    h.Run(c.seconds);
    EXPECT_EQ(h.services.asked, c.rings);
    EXPECT_EQ(h.schedule.alarms[1].on, c.stillOn);
    if (c.rings) {
      EXPECT_EQ(h.services.played.front(), "Sounds\\NOTIFY.WAV");
    }
  }
}

TEST(MainTimer, SnoozeMovesTheRingingAlarmsOwnTime) {
  struct Case {
    AlarmAnswer answer;
    int hour, minute;
  };
  const Case cases[] = {
      {AlarmAnswer::Snooze10, 0, 5},  // 23:55 + 10 minutes wraps to 0:05
      {AlarmAnswer::Snooze5, 0, 0},
      {AlarmAnswer::Cancel, 23, 55},
  };
  for (const auto& c : cases) {
    Harness h(At(2024, 5, 3, 23, 54, 59));
    h.schedule.alarms[0] = Alarm(false, true, 6, 30, 0);  // another alarm, not ringing
    h.schedule.alarms[2] = Alarm(false, true, 23, 55, 0);
    h.services.answers = {c.answer};
    h.Run(2);
    EXPECT_EQ(h.services.asked, 1);
    EXPECT_EQ(h.schedule.alarms[2].hour, c.hour);
    EXPECT_EQ(h.schedule.alarms[2].minute, c.minute);
    EXPECT_EQ(h.schedule.alarms[2].second, 0);
    EXPECT_EQ(h.schedule.alarms[0].minute, 30);  // untouched
  }
}

TEST(MainTimer, AnAlarmWhoseSecondASlowTickSkippedStillRings) {
  Harness h(At(2024, 5, 3, 6, 59, 58));
  h.schedule.alarms[0] = Alarm(false, true, 7, 0, 0);
  h.schedule.Tick();
  h.TickAt(At(2024, 5, 3, 7, 0, 3));  // a download held the thread over 07:00:00
  EXPECT_EQ(h.services.asked, 1);
  h.Run(5);
  EXPECT_EQ(h.services.asked, 1);  // and only once
}

TEST(MainTimer, TwoAlarmsOfOneSecondRingInOrderAndASnoozeDueDuringTheBoxFollows) {
  Harness h(At(2024, 5, 3, 6, 59, 59));
  h.schedule.alarms[0] = Alarm(false, true, 7, 0, 0);
  h.schedule.alarms[0].note = "first";
  h.schedule.alarms[1] = Alarm(true, true, 7, 0, 0, 2024, 5, 3);
  h.schedule.alarms[1].note = "second";
  // The first box stays open six minutes and is snoozed by 5.
  h.services.insideAlarm = [&] {
    if (h.services.asked == 1) h.services.now += 6 * 60 / 86400.0;
  };
  h.services.answers = {AlarmAnswer::Snooze5, AlarmAnswer::Cancel, AlarmAnswer::Cancel};
  h.Run(3);
  // First, second, then the first's snooze (07:05, passed while its box was open).
  std::vector<std::string> boxes;
  for (const std::string& entry : h.services.log)
    if (entry.rfind("alarm:", 0) == 0) boxes.push_back(entry);
  EXPECT_EQ(boxes, (std::vector<std::string>{"alarm:first@07:00:00", "alarm:second@07:06:00", "alarm:first@07:06:01"}));
  EXPECT_EQ(h.schedule.alarms[0].minute, 5);
}

TEST(MainTimer, ADatedAlarmSnoozedPastMidnightRingsTheNextDay) {
  Harness h(At(2024, 12, 31, 23, 57, 59));
  h.schedule.alarms[0] = Alarm(true, true, 23, 58, 0, 2024, 12, 31);
  h.services.answers = {AlarmAnswer::Snooze10, AlarmAnswer::Cancel};
  h.Run(2);
  ASSERT_EQ(h.services.asked, 1);
  EXPECT_EQ(h.schedule.alarms[0].year, 2025);
  EXPECT_EQ(h.schedule.alarms[0].day, 1);
  EXPECT_EQ(h.schedule.alarms[0].hour, 0);
  EXPECT_EQ(h.schedule.alarms[0].minute, 8);
  h.TickAt(At(2025, 1, 1, 0, 7, 59));
  h.TickAt(At(2025, 1, 1, 0, 8, 0));
  EXPECT_EQ(h.services.asked, 2);
}

TEST(MainTimer, EmptyNoteGetsTheStandardText) {
  Harness h(At(2024, 5, 3, 6, 59, 59));
  h.schedule.alarms[0] = Alarm(false, true, 7, 0, 0);
  h.Run(2);
  ASSERT_EQ(h.services.asked, 1);
  EXPECT_EQ(h.schedule.alarms[0].note, "Your Orbisal alarm call is ready!");
}

TEST(MainTimer, ATickInsideATickDoesNothing) {
  Harness h(At(2024, 5, 3, 6, 59, 59));
  h.schedule.alarms[0] = Alarm(false, true, 7, 0, 0);
  int innerTrayPictures = -1;
  h.services.insideAlarm = [&] {
    const auto before = h.services.trayPictures.size();
    h.services.now += 1.0 / 86400.0;
    h.schedule.Tick();  // the event loop ran the timer while the box was open
    innerTrayPictures = static_cast<int>(h.services.trayPictures.size() - before);
  };
  h.Run(2);
  EXPECT_EQ(h.services.asked, 1);
  EXPECT_EQ(innerTrayPictures, 0);
  EXPECT_FALSE(h.schedule.Ticking());
}

}  // namespace

namespace {

DateTime Seconds(DateTime t, int s) { return t + s / 86400.0; }

// The instant the sleeping main timer wakes for, by the schedule's state.
TEST(MainTimerNextTick, LandsOnTheNextInstantWithWork) {
  struct Case {
    const char* what;
    std::function<void(MainTimerSchedule&, MainTimerSettings&)> state;
    DateTime now;
    bool everySecond;
    DateTime due;
  };
  // News and weather in, no alarm: only the minutes.
  const auto settled = [](MainTimerSchedule& s, MainTimerSettings&) {
    s.newsCheckCount = 3;
    s.newsDownloaded = true;
    s.weatherDone = true;
  };
  const auto with = [settled](std::function<void(MainTimerSchedule&, MainTimerSettings&)> more) {
    return [settled, more](MainTimerSchedule& s, MainTimerSettings& t) {
      settled(s, t);
      more(s, t);
    };
  };
  const DateTime noon = At(2024, 5, 3, 12, 0, 0);
  const Case cases[] = {
      {"settled: the next minute", settled, Seconds(noon, 12), false, Seconds(noon, 60)},
      {"a fraction into a second", settled, Seconds(noon, 12) + 0.3 / 86400, false, Seconds(noon, 60)},
      {"the last second of a minute", settled, Seconds(noon, 59), false, Seconds(noon, 60)},
      {"a shown second: the next second", settled, Seconds(noon, 12) + 0.3 / 86400, true, Seconds(noon, 13)},
      {"just after midnight's tick", settled, At(2024, 5, 4, 0, 0, 0) + 0.01 / 86400, false,
       At(2024, 5, 4, 0, 1, 0)},
      {"a refresh pending", with([](MainTimerSchedule& s, MainTimerSettings&) { s.forceRefresh = true; }),
       Seconds(noon, 12), false, Seconds(noon, 13)},
      {"weather asked for",
       with([](MainTimerSchedule& s, MainTimerSettings&) {
         s.weatherDone = false;
         s.weatherFetchRequested = true;
       }),
       Seconds(noon, 12), false, Seconds(noon, 13)},
      {"weather asked for but prevented",
       with([](MainTimerSchedule& s, MainTimerSettings& t) {
         s.weatherDone = false;
         s.weatherArmed = true;
         s.weatherFetchRequested = true;
         t.preventWeather = true;
       }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      // The first second 45 after the start is only counted, and a later
      // tick counts it: no wake of its own, news in or not.
      {"the first second 45: counted later", with([](MainTimerSchedule& s, MainTimerSettings&) { s.newsCheckCount = 0; }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      {"news not in, the first second 45: counted later",
       with([](MainTimerSchedule& s, MainTimerSettings&) {
         s.newsCheckCount = 0;
         s.newsDownloaded = false;
       }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      {"news not in: second 45", with([](MainTimerSchedule& s, MainTimerSettings&) { s.newsDownloaded = false; }),
       Seconds(noon, 12), false, Seconds(noon, 45)},
      {"news not in, second 45 passed", with([](MainTimerSchedule& s, MainTimerSettings&) { s.newsDownloaded = false; }),
       Seconds(noon, 45) + 0.01 / 86400, false, Seconds(noon, 60)},
      {"the 10:00 clock check", with([](MainTimerSchedule&, MainTimerSettings& t) { t.syncPcClock = true; }),
       At(2024, 5, 3, 10, 0, 3), false, At(2024, 5, 3, 10, 0, 45)},
      {"no clock check at 11:00", with([](MainTimerSchedule&, MainTimerSettings& t) { t.syncPcClock = true; }),
       At(2024, 5, 3, 11, 0, 3), false, At(2024, 5, 3, 11, 1, 0)},
      // Its first second 50 only arms the weather, and a later tick arms it.
      {"weather not in, not armed: armed later", with([](MainTimerSchedule& s, MainTimerSettings&) { s.weatherDone = false; }),
       Seconds(noon, 46), false, Seconds(noon, 60)},
      {"weather not in, armed: second 50",
       with([](MainTimerSchedule& s, MainTimerSettings&) {
         s.weatherDone = false;
         s.weatherArmed = true;
       }),
       Seconds(noon, 46), false, Seconds(noon, 50)},
      {"weather prevented once armed",
       with([](MainTimerSchedule& s, MainTimerSettings& t) {
         s.weatherDone = false;
         s.weatherArmed = true;
         t.preventWeather = true;
       }),
       Seconds(noon, 46), false, Seconds(noon, 60)},
      {"weather refresh at minute 27", settled, At(2024, 5, 3, 12, 27, 10), false, At(2024, 5, 3, 12, 27, 50)},
      {"a daily alarm within the minute",
       with([](MainTimerSchedule& s, MainTimerSettings&) { s.alarms[1] = Alarm(false, true, 12, 0, 33); }),
       Seconds(noon, 12), false, Seconds(noon, 33)},
      {"a daily alarm in an hour: the minute first",
       with([](MainTimerSchedule& s, MainTimerSettings&) { s.alarms[1] = Alarm(false, true, 13, 0, 33); }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      {"an alarm moved behind its last check",
       with([noon](MainTimerSchedule& s, MainTimerSettings&) {
         s.alarms[2] = Alarm(false, true, 12, 0, 10);
         s.alarmsCheckedAt[2] = Seconds(noon, 5);
       }),
       Seconds(noon, 12), false, Seconds(noon, 13)},
      {"a switched-off alarm",
       with([](MainTimerSchedule& s, MainTimerSettings&) {
         s.alarms[0] = Alarm(false, true, 12, 0, 33);
         s.alarms[0].on = false;
       }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      {"no network at the last check: neither second 45 nor 50 until the retry",
       with([noon](MainTimerSchedule& s, MainTimerSettings&) {
         s.newsDownloaded = false;
         s.weatherDone = false;
         s.weatherArmed = true;
         s.failedNetworkChecks = 2;
         s.networkRetryAt = Seconds(noon, 120);
       }),
       Seconds(noon, 12), false, Seconds(noon, 60)},
      {"no network at the last check, the retry's minute: second 45",
       with([noon](MainTimerSchedule& s, MainTimerSettings&) {
         s.newsDownloaded = false;
         s.weatherDone = false;
         s.weatherArmed = true;
         s.failedNetworkChecks = 2;
         s.networkRetryAt = noon;
       }),
       Seconds(noon, 12), false, Seconds(noon, 45)},
      {"no network at the last check, the weather's retry: second 50",
       with([noon](MainTimerSchedule& s, MainTimerSettings&) {
         s.weatherDone = false;
         s.weatherArmed = true;
         s.failedNetworkChecks = 1;
         s.networkRetryAt = noon;
       }),
       Seconds(noon, 12), false, Seconds(noon, 50)},
      {"no network at the last check: the 10:00 clock check does not wait",
       with([](MainTimerSchedule& s, MainTimerSettings& t) {
         t.syncPcClock = true;
         s.failedNetworkChecks = 5;
         s.networkRetryAt = At(2024, 5, 3, 10, 12, 0);
       }),
       At(2024, 5, 3, 10, 0, 3), false, At(2024, 5, 3, 10, 0, 45)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(c.now);
    c.state(h.schedule, h.settings);
    EXPECT_NEAR(h.schedule.NextTickDue(c.now, c.everySecond), c.due, 1e-3 / 86400);
  }
}

// A fake world whose downloads fail and then succeed at fixed times, with
// every decision the schedule takes noted with its second.
struct WorldServices : FakeServices {
  DateTime newsFrom = 0, weatherFrom = 0;
  std::string lastTray;
  bool DownloadNewsFile() override {
    Note("news");
    return now >= newsFrom;
  }
  bool PingWebsite() override {
    Note("ping");
    return ping;
  }
  bool ReadWeatherDarkSky(int slot) override {
    if (slot == 1) Note("weather");
    return now >= weatherFrom;
  }
  void WeatherFailed(int slot, bool first) override { Note("weather failed " + std::to_string(slot) + (first ? " first" : "")); }
  void PlaySound(const std::string& path, bool) override { Note("sound " + path); }
  void SetTrayPicture(const std::string& name) override {
    if (name != lastTray) Note("tray " + name);
    lastTray = name;
  }
  void MinuteStatus(DateTime, bool minuteTick, bool) override {
    if (minuteTick) Note("minute");
  }
  void DayChanged() override { Note("day"); }
  void ReturnToToday() override { Note("jump"); }
  void UpdateExchangeRates() override { Note("rates"); }
  void DownloadFeeds() override { Note("feeds"); }
  void RefreshFeed() override { Note("feed"); }
  std::string SynchronisePcClock() override {
    Note("clock check");
    return {};
  }
  void DaylightStatesChanged(const std::array<bool, 8>&, bool home) override {
    Note(home ? "daylight on" : "daylight off");
  }
};

struct World {
  WorldServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  World(DateTime start) {
    services.now = start;
    services.newsFrom = start + 3.5 / 24;       // the news server answers after three and a half hours
    services.weatherFrom = start + 25.0 / 1440;  // the weather after 25 minutes
    services.sounds = {"Sounds\\CHIME.WAV"};
    settings.chimeChoice = 0;
    settings.syncPcClock = true;
    settings.dawn = 0.2;
    settings.sunrise = 0.25;
    settings.sunset = 0.8;
    settings.dusk = 0.85;
    // The home's daylight saving starts at 01:00 on 31 March.
    settings.home = orbisal::DaylightPeriod{91, 300, 1, 1, 0};
    schedule.alarms[0] = Alarm(false, true, 7, 30, 17);  // daily
    schedule.alarms[1] = Alarm(true, true, 9, 0, 41, 2024, 3, 31);  // dated
    schedule.alarms[2] = Alarm(true, false, 0, 0, 0, 2024, 3, 31);  // a day alarm
    schedule.Start();
  }
};

// Whether the main timer ticks every second or sleeps to the instant
// NextTickDue names, it takes the same decisions at the same seconds: the
// downloads, the weather, the feeds, the clock checks, the chimes, the
// alarms, the tray picture, the minute's status, the daylight change and
// the change of day. Sixteen hours across midnight and 10:00.
TEST(MainTimerNextTick, SleepingToTheDueInstantsDecidesAsTickingEverySecond) {
  const DateTime start = At(2024, 3, 30, 20, 14, 37) + 0.42 / 86400;
  const DateTime end = At(2024, 3, 31, 12, 20, 0);
  World every(start), sleeping(start);
  for (DateTime t = start; t < end; t += 1.0 / 86400) {
    every.services.now = t;
    every.schedule.Tick();
  }
  // The start's own tick, as the host runs it.
  sleeping.schedule.Tick();
  int ticks = 0;
  for (;;) {
    const DateTime due = sleeping.schedule.NextTickDue(sleeping.services.now, false);
    if (due >= end) break;
    ASSERT_GT(due, sleeping.services.now);
    ASSERT_LE(due - sleeping.services.now, 60.0 / 86400 + 1e-9);
    // The host wakes a few milliseconds after the instant.
    sleeping.services.now = due + 0.005 / 86400;
    sleeping.schedule.Tick();
    ++ticks;
  }
  const std::vector<std::string>& slept = sleeping.services.log;
  const std::vector<std::string>& ticked = every.services.log;
  const auto [a, b] = std::mismatch(slept.begin(), slept.end(), ticked.begin(), ticked.end());
  EXPECT_TRUE(a == slept.end() && b == ticked.end())
      << "first difference: " << (a != slept.end() ? *a : "(end)") << " sleeping, "
      << (b != ticked.end() ? *b : "(end)") << " every second";
  // The log holds each kind of decision.
  const std::string all = [&] {
    std::string s;
    for (const std::string& line : every.services.log) s += line + "\n";
    return s;
  }();
  for (const char* what : {"news@", "weather@", "weather failed", "feed@", "clock check@10:00:45", "sound Sounds\\CHIME.WAV@00:00:00",
                           "alarm:Your Orbisal alarm call is ready!@07:30:17", "@09:00:41", "@00:00:00", "tray PADDAY",
                           "minute@", "day@00:00:00"}) {
    EXPECT_NE(all.find(what), std::string::npos) << what;
  }
  // Far fewer wakes than seconds.
  EXPECT_LT(ticks, 16 * 60 * 3);
}

}  // namespace

namespace {

struct DueSoonServices : AsyncWeatherServices {
  int dueSoon = 0;
  void TickDueSoon() override { ++dueSoon; }
};

// While the weather is out on the network the timer sleeps as before; its
// answer asks for the next second, whose tick puts the tray picture back.
TEST(MainTimerNextTick, TheWeathersAnswerBringsTheNextSecondForTheTrayPicture) {
  DueSoonServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  const DateTime start = At(2024, 5, 1, 12, 0, 49);
  services.now = start;
  schedule.Start();
  schedule.newsCheckCount = 1;
  schedule.newsDownloaded = true;
  schedule.weatherArmed = true;
  services.now = Seconds(start, 1);  // 12:00:50: the weather goes out
  schedule.Tick();
  ASSERT_EQ(services.pendingChains.size(), 1u);
  ASSERT_EQ(services.trayPictures.back(), "WEBICON");
  services.now = Seconds(start, 3);
  EXPECT_NEAR(schedule.NextTickDue(services.now, false), At(2024, 5, 1, 12, 1, 0), 1e-3 / 86400);

  services.pendingChains[0](0);  // it answers at 12:00:52
  EXPECT_EQ(services.dueSoon, 1);
  EXPECT_NEAR(schedule.NextTickDue(services.now, false), Seconds(start, 4), 1e-3 / 86400);
  services.now = Seconds(start, 4) + 0.005 / 86400;
  schedule.Tick();
  EXPECT_NE(services.trayPictures.back(), "WEBICON");
  EXPECT_NEAR(schedule.NextTickDue(services.now, false), At(2024, 5, 1, 12, 1, 0), 1e-3 / 86400);
}

}  // namespace

namespace {

TEST(MainTimerNetworkRetry, EachFailedCheckInARowWaitsLongerUpToAQuarterHour) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 15}, {6, 15}, {40, 15}};
  for (const auto& [failed, minutes] : cases) {
    EXPECT_EQ(MainTimerSchedule::NetworkRetryMinutes(failed), minutes) << failed;
  }
}

// A world without network until 12:40: the pings of the second-45 downloads
// thin out, the weather waits with them rather than pinging at second 50 of
// the same minute, and the first check that answers brings the news and the
// weather at their seconds. Sleeping to NextTickDue decides as ticking every
// second.
struct OfflineServices : WorldServices {
  DateTime onlineFrom = 0;
  bool PingWebsite() override {
    Note("ping");
    return now >= onlineFrom;
  }
};

struct OfflineWorld {
  OfflineServices services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  explicit OfflineWorld(DateTime start) {
    services.now = start;
    services.onlineFrom = At(2024, 5, 1, 12, 40, 0);
    schedule.Start();
  }
  std::vector<std::string> Network() const {
    std::vector<std::string> out;
    for (const std::string& line : services.log)
      if (line.rfind("ping@", 0) == 0 || line.rfind("news@", 0) == 0 || line.rfind("weather@", 0) == 0)
        out.push_back(line);
    return out;
  }
};

TEST(MainTimerNetworkRetry, OfflineChecksThinOutAndTheFirstAnswerBringsTheDownloads) {
  const DateTime start = At(2024, 5, 1, 12, 0, 30);
  const DateTime end = At(2024, 5, 1, 12, 50, 0);
  OfflineWorld every(start), sleeping(start);
  for (DateTime t = start; t < end; t += 1.0 / 86400) {
    every.services.now = t;
    every.schedule.Tick();
  }
  sleeping.schedule.Tick();
  for (;;) {
    const DateTime due = sleeping.schedule.NextTickDue(sleeping.services.now, false);
    if (due >= end) break;
    sleeping.services.now = due + 0.005 / 86400;
    sleeping.schedule.Tick();
  }
  const std::vector<std::string> expected = {
      "ping@12:01:45", "ping@12:02:45", "ping@12:04:45", "ping@12:08:45", "ping@12:16:45", "ping@12:31:45",
      "ping@12:46:45", "news@12:46:45", "ping@12:46:50", "weather@12:46:50",
      // The weather's refresh at minute 47.
      "ping@12:47:50", "weather@12:47:50"};
  EXPECT_EQ(every.Network(), expected);
  EXPECT_EQ(sleeping.Network(), expected);
  EXPECT_EQ(sleeping.services.log, every.services.log);
  EXPECT_EQ(every.schedule.failedNetworkChecks, 0);
}

TEST(MainTimerNetworkRetry, TheNetworkReportedBackOrAClockJumpEndsTheWait) {
  for (bool jump : {false, true}) {
    SCOPED_TRACE(jump);
    OfflineWorld w(At(2024, 5, 1, 12, 0, 30));
    for (; w.services.now < At(2024, 5, 1, 12, 17, 0); w.services.now += 1.0 / 86400) w.schedule.Tick();
    ASSERT_EQ(w.schedule.failedNetworkChecks, 5);  // the next check would be at 12:31:45
    w.services.log.clear();
    w.services.onlineFrom = 0;
    if (jump) {
      w.services.now += 10.0 / 1440;  // the PC clock set ten minutes on: 12:27
    } else {
      w.schedule.NetworkBack();
    }
    const DateTime from = w.services.now;
    for (; w.services.now < from + 60.0 / 86400; w.services.now += 1.0 / 86400) w.schedule.Tick();
    const std::vector<std::string> news = {jump ? "news@12:27:45" : "news@12:17:45"};
    std::vector<std::string> got;
    for (const std::string& line : w.Network())
      if (line.rfind("news@", 0) == 0) got.push_back(line);
    EXPECT_EQ(got, news);
  }
}

}  // namespace

namespace {

// The second-45 check answers after its tick, when the timer is already
// aimed at the weather's second 50; a failed answer asks for a new aim, and
// the weather waits with the retry.
TEST(MainTimerNetworkRetry, AFailedAnswerAfterItsTickAimsTheTimerAgain) {
  struct Services : AsyncNetworkServices {
    int dueSoon = 0;
    void TickDueSoon() override { ++dueSoon; }
  } services;
  MainTimerSettings settings;
  MainTimerSchedule schedule{services, settings};
  services.now = At(2024, 5, 1, 12, 0, 0);
  schedule.Start();
  for (int i = 0; i <= 105; ++i, services.now += 1.0 / 86400.0) schedule.Tick();  // to 12:01:45
  ASSERT_EQ(services.pings.size(), 1u);
  EXPECT_NEAR(schedule.NextTickDue(services.now, false), At(2024, 5, 1, 12, 1, 50), 1e-3 / 86400);
  services.pings[0](false);
  EXPECT_EQ(services.dueSoon, 1);
  EXPECT_NEAR(schedule.NextTickDue(services.now, false), At(2024, 5, 1, 12, 2, 0), 1e-3 / 86400);
}

}  // namespace
