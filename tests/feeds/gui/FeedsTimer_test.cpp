/*
 * Drives the news, rates, weather and feed downloads against a loopback HTTP server and checks the
 * requests, the files left on disk and the texts shown. The fixture's SetUp fills a temporary
 * folder and the server's routes. A test then changes a route, file or setting and either ticks
 * the schedule with TickUntil or calls a service directly and uses Wait. Answers arrive through
 * the Qt event loop, so results of a download hold only after one of these loops has run. Both
 * give up after 30 seconds without failing, which leaves the verdict to the checks that follow
 * them.
 */
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/gui/RssTab.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMouseEvent>
#include <QTcpServer>
#include <QDeadlineTimer>
#include <QUrl>

#include <memory>
#include <optional>

#include "core/settings/Settings.h"
#include "core/timer/MainTimer.h"
#include "feeds/Fixtures.h"
#include "feeds/net/NetworkChanges.h"
#include "locations/FavouritesStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::LoopbackHttpServer;
using testing::ReadFile;
using testing::ReadShipped;
using testing::TempDir;

// The kLoc constants count fields from 1 and the record is indexed from 0, hence each "- 1".
// City(3) lies at 3.00 N, 3.00 E, so its number can be read back from the forecast path the server
// logs.
LocationRecord City(int n) {
  LocationRecord r{};
  r[kLocCity - 1] = "City " + std::to_string(n);
  r[kLocLatitude - 1] = std::to_string(n) + ".00";
  r[kLocNorthSouth - 1] = "N";
  r[kLocLongitude - 1] = std::to_string(n) + ".00";
  r[kLocEastWest - 1] = "E";
  r[kLocCode - 1] = "XXXXXXXX";
  r[kLocZone - 1] = "1";
  r[kLocDaylight - 1] = "No";
  r[kLocRank - 1] = n == 1 ? "8" : "1";
  return r;
}

// Dated 1/12/2026. The chain test looks for its "Month: =12" both in the replaced news file and in
// the record of old news.
constexpr const char* kNewsFile =
    "[News]\r\nDay: =1\r\nMonth: =12\r\nYear: =2026\r\n\r\n[Latest]\r\nVersion=1.06\r\nBuild=1126\r\n"
    "Locations=4\r\nReleased=4\r\n";

// The tests look for the sentence without its RTF markup, so the control words must stay outside
// it.
constexpr const char* kNewsletter = "{\\rtf1\\ansi Orbisal news for December.\\par}";

// The whole program folder, a loopback server with every route the timer
// asks for, and the real schedule ticking on an injected clock.
struct ChainFixture : ::testing::Test {
  // Members are built in this order and destroyed in reverse. The services take the folder's path
  // and the settings, and the schedule takes the services, so each must stay below what it uses.
  TempDir dir;
  LoopbackHttpServer server;
  Settings settings;
  // One second before the news check is due. The first tick runs at 9:00:44 and the second at
  // 9:00:45.
  DateTime now = EncodeDateTime(2026, 12, 29, 9, 0, 44);
  FeedsTimerServices services{dir.path(), settings};
  MainTimerSettings timerSettings;
  MainTimerSchedule schedule{services, timerSettings};
  // Counts the ticks of all TickUntil calls in a test and is not reset between them.
  int ticks = 0;
  std::string ratesDate;
  std::string provider;  // the credit the window's caption names

  // The server has to be listening before anything else, because the addresses in the settings and
  // in the feed list are made from its URL.
  void SetUp() override {
    ASSERT_TRUE(server.Listening());
    std::vector<LocationRecord> cities;
    for (int n = 1; n <= 8; ++n) cities.push_back(City(n));
    dir.Write("Data/Memorised Locations_4.TXT", FavouritesFileText(8, cities));
    dir.Write("EURORATE2.INI", ReadShipped("EURORATE2.INI"));
    dir.Write("OLDNEWS9.INI", ReadShipped("OLDNEWS9.INI"));
    dir.Write("News_2018_04.ini", ReadShipped("News_2018_04.ini"));
    // Coordinates are requested with four decimals: city 3, stored as "3.00", is asked for as
    // /om/3.0000/3.0000. A route with "3.00" would not match.
    for (int n = 1; n <= 8; ++n)
      server.Answer(QString("/om/%1.0000/%1.0000").arg(n), QByteArray::fromStdString(FeedFixture("darksky.json")));
    server.Answer("/News_2018_04.ini", kNewsFile);
    server.Answer("/news2017.rtf", kNewsletter);
    server.Answer("/rates.xml", QByteArray::fromStdString(FeedFixture("ecb-current.xml")));
    // The list's only feed points back to this server, so the whole path from list to feed items
    // stays on the loopback.
    server.Answer("/feeds.opml", QByteArray("<?xml version=\"1.0\"?><opml version=\"2.0\"><body>"
                                            "<outline text=\"Loopback\" xmlUrl=\"") +
                                     server.Url("/feed.xml").toUtf8() + "\"/></body></opml>");
    server.Answer("/feed.xml", QByteArray::fromStdString(FeedFixture("feed-rss2.xml")));

    settings.InternetServer = server.Url("").toStdString();
    settings.RatesAddress = server.Url("/rates.xml").toStdString();
    settings.FeedListAddress = server.Url("/feeds.opml").toStdString();
    // Not Open-Meteo's host: the first service reads the Dark Sky format.
    settings.WeatherAddress1 = server.Url("/om/{lat}/{lon}").toStdString();
    settings.WeatherCelsius = true;

    // The clock reads the member at each call, so moving "now" in TickUntil is seen by the
    // services at once.
    services.SetClock([this] { return now; });
    // Kept inside the temporary folder, where a second services object can be pointed at the same
    // data to imitate a later start.
    services.SetRegistryFolder(dir.path() / "registry");
    services.SetConnectionState([](std::string& kind) {
      kind = "LAN";
      return true;
    });
    // No ping program here: the connect to the server's port decides.
    services.Ping().SetPingProgram("orbisal-test-no-such-ping");
    // The port is chosen when the server starts, so it is taken from the URL rather than written
    // down.
    services.Ping().SetFallbackPort(static_cast<quint16>(QUrl(server.Url("/")).port()));
    FeedsViews views;
    views.ratesUpdated = [this](const std::string& date) { ratesDate = date; };
    views.providerShown = [this](const std::string& credit) { provider = credit; };
    services.SetViews(views);
    // The schedule was built with a reference to the services; this gives them the way back, so
    // that they can set its flags and retry times.
    services.SetSchedule(&schedule);
    schedule.Start();
    // As a minute after the start: the news at 9:00:45, the weather at 9:00:50.
    schedule.newsCheckCount = 1;
    schedule.weatherArmed = true;
  }

  // One tick a second of the injected clock, with the event loop running
  // between them, until `done` holds (or a generous limit, for a hang).
  template <typename Done>
  void TickUntil(Done done) {
    // Real time, not the injected clock. When it runs out the loop just ends.
    QDeadlineTimer limit(30000);
    while (!done() && !limit.hasExpired()) {
      schedule.Tick();
      ++ticks;
      // Times are fractions of a day, so one second is 1 / kSecondsPerDay. The clock moves after
      // the tick, which is why the first tick still sees the starting time.
      now += 1.0 / kSecondsPerDay;
      // Each simulated second takes about 20 ms of real time for sockets and timers. The 30-second
      // limit therefore allows some 1500 ticks, or 25 simulated minutes.
      QDeadlineTimer step(20);
      while (!step.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
  template <typename Done>
  void Wait(Done done) {
    // Runs events without ticking and without moving the clock, for work that a test starts
    // itself. Scheduled downloads do not come due in here.
    QDeadlineTimer limit(30000);
    while (!done() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Counts exact matches in the request log, so a path fetched twice gives 2.
  int Requested(const QString& path) const { return static_cast<int>(server.Requests().count(path)); }
};

TEST_F(ChainFixture, TheSecond45ChainAndTheWeatherRunAgainstTheServer) {
  // The flags alone would not do: the newsletter is a further request after the news file, so its
  // text and the end of all downloads are waited for as well.
  TickUntil([&] { return schedule.weatherDone && schedule.rssFeedLoaded && schedule.ratesDownloaded &&
                         !schedule.DownloadsRunning() && !services.NewsletterText().empty(); });
  ASSERT_TRUE(schedule.newsDownloaded) << services.Help526Text();
  EXPECT_TRUE(schedule.weatherDone) << services.WeatherStatusText();
  EXPECT_TRUE(services.InternetAvailable());

  // The news file came first, then the rates and the feeds; the newsletter
  // of the newer date was read and its date recorded.
  const QStringList& log = server.Requests();
  // An assertion, because front() on an empty list is undefined.
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.front(), "/News_2018_04.ini");
  EXPECT_EQ(Requested("/rates.xml"), 1);
  EXPECT_EQ(Requested("/feeds.opml"), 1);
  EXPECT_GE(Requested("/feed.xml"), 1);
  EXPECT_EQ(Requested("/news2017.rtf"), 1);
  EXPECT_NE(services.NewsletterText().find("Orbisal news for December."), std::string::npos);
  EXPECT_NE(ReadFile(dir.path() / "OLDNEWS9.INI").find("Month: =12"), std::string::npos);
  EXPECT_NE(ReadFile(dir.path() / "News_2018_04.ini").find("Month: =12"), std::string::npos);

  // The eight slots in order, once each.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Requested(QString("/om/%1.0000/%1.0000").arg(n)), 1) << n;
  // A distance of 7 leaves room for just six requests between the first and the eighth slot, as
  // many as slots 2 to 7 need. With slot 1 at place 4, slot 8 must be at place 11.
  EXPECT_EQ(log.indexOf("/om/1.0000/1.0000") + 7, log.indexOf("/om/8.0000/8.0000"));
  EXPECT_TRUE(services.Weather().Slot(8).loaded);
  EXPECT_EQ(provider, "Powered by Dark Sky");
  // rfind with position 0 tests for a prefix. The last digit of the minute is left out because the
  // time depends on how many ticks the downloads took.
  EXPECT_EQ(services.Help15Text().rfind(">> Weather Downloaded: Tuesday, 29 December 2026 at 9:0", 0), 0u)
      << services.Help15Text();
  // The desk clock's copy is the home slot's (the first without a home).
  EXPECT_EQ(services.DeskClockCopy().summary, services.Weather().Slot(1).summary);
  EXPECT_EQ(services.DeskClockCopy().date, "Tuesday 29 Dec 2026");
  EXPECT_NE(services.DeskClockCopy().lines[0].rfind("Wind: ", 0), std::string::npos);

  // The rates file took the download's rates; the feed's items are read.
  EXPECT_NE(ReadFile(dir.path() / "EURORATE2.INI").find("USD:="), std::string::npos);
  EXPECT_FALSE(ratesDate.empty());
  // The date handed to the view and the date written to the file must be the same one.
  EXPECT_NE(ReadFile(dir.path() / "EURORATE2.INI").find("Date:=" + ratesDate), std::string::npos);
  EXPECT_FALSE(services.FeedItems().empty());
  EXPECT_FALSE(schedule.Ticking());
}

// The system says the network is back (a pipe stands in for its messages):
// a check that found none no longer waits out its retry minutes.
TEST_F(ChainFixture, ANetworkThatComesBackLetsTheWaitingCheckGo) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Shared with the source, which the services keep past this test's end.
  struct Network {
    // What the source will report at its next look, and how often it has looked. The count is how
    // the test knows that a message has been handled.
    NetworkReach reach = NetworkReach::kOffline;
    int looks = 0;
  };
  const auto network = std::make_shared<Network>();
  // The lambdas copy the shared pointer and the read end, so they do not depend on this function's
  // variables once it returns.
  services.SetNetworkChanges([network, reader = ends[0]] {
    return std::make_unique<NetworkChanges>(reader, [network] {
      ++network->looks;
      return network->reach;
    });
  });
  // Connected although the reach is kOffline: the LAN answer set in SetUp decides this call, while
  // the look counted below shows that the network source was consulted too.
  ASSERT_TRUE(services.InternetConnected());  // the first check follows the network from now on
  ASSERT_EQ(network->looks, 1);
  // Two checks found none: the next waits for two minutes.
  schedule.failedNetworkChecks = 2;
  // A day has 1440 minutes, so 2.0 / 1440 is two minutes ahead. The clock is not moved in this
  // test, so only a network message can end the wait.
  schedule.networkRetryAt = now + 2.0 / 1440;

  // The reach is set before the byte is written, so the look that the byte causes finds the new
  // value. Waiting for the count to rise makes sure the message has been handled before the caller
  // checks the schedule.
  const auto change = [&](NetworkReach to) {
    network->reach = to;
    const int before = network->looks;
    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    Wait([&] { return network->looks > before; });
  };
  // A message that still reports no network must leave the wait as it is; only kOnline clears both
  // the count and the retry time.
  change(NetworkReach::kOffline);
  EXPECT_EQ(schedule.failedNetworkChecks, 2);
  change(NetworkReach::kOnline);
  EXPECT_EQ(schedule.failedNetworkChecks, 0);
  EXPECT_EQ(schedule.networkRetryAt, 0);
  ::close(ends[1]);
}

TEST_F(ChainFixture, SlotFourFailingStopsTheChainAndNamesItsCity) {
  // Replaces the good answer from SetUp for this one slot; the other seven still answer.
  server.Answer("/om/4.0000/4.0000", "down", 500);
  TickUntil([&] { return !services.WeatherStatusText().empty(); });
  EXPECT_EQ(services.WeatherStatusText(), ">> Download error! Replace City 4 or try again later! <<");
  // The slots are fetched one after another. If they were all requested at once, these paths would
  // be in the log.
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(Requested(QString("/om/%1.0000/%1.0000").arg(n)), 0) << n;
  EXPECT_FALSE(schedule.weatherDone);
  EXPECT_TRUE(services.Help15Text().empty());
}

TEST_F(ChainFixture, AHangingNewsServerLetsTheClockTickOnAndKeepsTheOldFile) {
  testing::HttpRoute hang;
  hang.behaviour = testing::HttpRoute::Behaviour::kHang;
  server.Route("/News_2018_04.ini", hang);
  // Real milliseconds, well below TickUntil's 30 seconds, so the download gives up first. At about
  // 20 ms a tick the clock ticks some 75 times meanwhile.
  services.SetTimeoutMs(1500);
  const std::string before = ReadFile(dir.path() / "News_2018_04.ini");
  // With rates and weather off, DownloadsRunning() below can only speak of the news chain.
  timerSettings.preventCurrencies = true;  // only the news chain
  timerSettings.preventWeather = true;
  // Stops as soon as the request has reached the server, which is long before the timeout, so the
  // download is caught while it is open.
  TickUntil([&] { return Requested("/News_2018_04.ini") > 0; });
  // The tick that started the download has ended; the download is out.
  EXPECT_TRUE(schedule.DownloadsRunning());
  EXPECT_FALSE(schedule.Ticking());
  const int started = ticks;
  // The request is already logged, so it is the second condition that keeps this going until the
  // timeout ends the download.
  TickUntil([&] { return Requested("/News_2018_04.ini") > 0 && !schedule.DownloadsRunning(); });
  // The ticks went on while the server held the download, and none ran
  // inside another.
  EXPECT_GT(ticks, started);
  EXPECT_FALSE(schedule.newsDownloaded);
  EXPECT_EQ(services.Help526Text(),
            ">> N.B. Firewall blocking Internet access or modem in Standby mode. Please investigate! <<");
  // Compared as a whole, so a partly written or emptied news file would show as well.
  EXPECT_EQ(ReadFile(dir.path() / "News_2018_04.ini"), before);
}

TEST_F(ChainFixture, WithoutAServerTheInstalledNewsStandsAndThePingGoesToTheRatesHost) {
  settings.InternetServer.clear();
  // With no news server the host comes from RatesAddress, which is the loopback server's.
  EXPECT_EQ(services.PingHost(), "127.0.0.1");
  // newsDownloaded turns true here without a request: the installed news file counts as the news,
  // and the chain goes on to the rates.
  TickUntil([&] { return schedule.newsDownloaded && schedule.ratesDownloaded && !schedule.DownloadsRunning(); });
  EXPECT_TRUE(schedule.newsDownloaded);
  EXPECT_EQ(Requested("/News_2018_04.ini"), 0);
  EXPECT_EQ(Requested("/news2017.rtf"), 0);
  EXPECT_EQ(Requested("/rates.xml"), 1);
}

TEST(LocationFileProblem, TheShippedFilesReadAndDamagedOnesDoNot) {
  TempDir dir;
  for (const char* name : {"Europe_4.TXT", "TimeZones.TXT"}) {
    const auto file = dir.Write(name, ReadShipped(std::string("Data/") + name));
    EXPECT_EQ(LocationFileProblem(file, name), "") << name;
  }
  const std::string europe = ReadShipped("Data/Europe_4.TXT");
  // Half of a real file starts correctly, so the check has to notice that the rest is not there.
  // The subfolders let each damaged copy keep the name that the check is given.
  const auto cut = dir.Write("cut/Europe_4.TXT", europe.substr(0, europe.size() / 2));
  EXPECT_NE(LocationFileProblem(cut, "Europe_4.TXT"), "");
  const auto noCount = dir.Write("text/Europe_4.TXT", "<html>not found</html>\r\n");
  EXPECT_NE(LocationFileProblem(noCount, "Europe_4.TXT"), "");
  // Written like a zone line, but no time zone is 45 hours away from UTC.
  const auto zones = dir.Write("zones/TimeZones.TXT", "(+45.00) Nowhere\r\n");
  EXPECT_NE(LocationFileProblem(zones, "TimeZones.TXT"), "");
}

// The forecast test takes what the weather's own reader takes: 1001 bytes
// of junk are no forecast, and a real Open-Meteo answer of 927 bytes is one.
TEST_F(ChainFixture, TheForecastTestFollowsTheWeathersReader) {
  struct Case {
    const char* name;
    // Empty leaves the format as it is. The format stays set from one case to the next, so the two
    // cases without one must come before the Open-Meteo cases.
    std::optional<ForecastFormat> format;
    QByteArray body;
    int status;
    bool ok;
    // Part of the reason expected. The empty string is found in every text, so it demands nothing
    // of the successful cases.
    const char* why;
  };
  const Case cases[] = {
      {"junk", std::nullopt, QByteArray(1001, 'x'), 200, false, "not a forecast document"},
      {"Dark Sky", std::nullopt, QByteArray::fromStdString(FeedFixture("darksky.json")), 200, true, ""},
      {"Open-Meteo", ForecastFormat::kOpenMeteo, QByteArray::fromStdString(FeedFixture("openmeteo-london.json")),
       200, true, ""},
      {"Open-Meteo refusing", ForecastFormat::kOpenMeteo,
       QByteArray::fromStdString(FeedFixture("openmeteo-error.json")), 400, false,
       "the weather service refused the request: Latitude must be in range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the file of the case before, so that its existence below speaks for this case alone.
    std::filesystem::remove(dir.path() / "WEATHER_TEST.TXT");
    if (c.format) services.SetFirstServiceFormat(*c.format);
    server.Answer("/om/1.0000/1.0000", c.body, c.status);
    // -1 means no answer yet. The bool turns it into 0 or 1, which ends the Wait; after a timeout
    // it is still -1 and fails the comparison.
    int result = -1;
    std::string why;
    services.Button10Click([&](bool ok, const std::string& reason) {
      result = ok;
      why = reason;
    });
    Wait([&] { return result >= 0; });
    EXPECT_EQ(result, c.ok ? 1 : 0) << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(std::filesystem::exists(dir.path() / "WEATHER_TEST.TXT"), c.ok);
  }
}

TEST_F(ChainFixture, TheDiagnosticPingWarnsOnlyWithoutAnAnswer) {
  quint16 closed = 0;
  {
    QTcpServer probe;  // a port that nobody listens on once it is closed
    // Port 0 lets the system pick a free one. The probe closes at the end of the block and the
    // number is kept for the case without an answer.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closed = probe.serverPort();
  }
  const quint16 open = static_cast<quint16>(QUrl(server.Url("/")).port());
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers);
    services.Ping().SetFallbackPort(answers ? open : closed);
    std::string warning;
    FeedsViews views;
    views.tell = [&](const std::string& text) { warning = text; };
    services.SetViews(views);
    int available = -1, again = -1;
    services.PingORWebsiteNotifyDiagnostic([&](bool ok) { available = ok; });
    // Started before the event loop has run, so the first ping is still open. Both callbacks must
    // come, and with the same result.
    services.PingMSN2Website([&](bool ok) { again = ok; });  // joins the ping that is out
    Wait([&] { return available >= 0 && again >= 0; });
    EXPECT_EQ(available, answers ? 1 : 0);
    EXPECT_EQ(again, available);
    EXPECT_EQ(services.InternetAvailable(), answers);
    // Compares two truths: the warning must be there without an answer and must be absent with
    // one.
    EXPECT_EQ(warning.rfind("No Internet Connection !!", 0) == 0, !answers) << warning;
  }
}

TEST_F(ChainFixture, AFeedListFileOfTheProgramFolderFillsTheTickerAndPreventIsHonoured) {
  dir.Write("Data/FEEDS.OPML", "<?xml version=\"1.0\"?><opml version=\"2.0\"><body><outline text=\"Local\" xmlUrl=\"" +
                                   server.Url("/feed.xml").toStdString() + "\"/></body></opml>");
  // A relative path with a backslash, which has to lead to Data/FEEDS.OPML in the program folder.
  settings.FeedListAddress = "Data\\FEEDS.OPML";
  NewsTicker ticker;
  FeedsViews views;
  views.ticker = &ticker;
  services.SetViews(views);

  // Both ways of asking by hand must respect the setting, so neither the list nor a feed may be
  // requested.
  settings.PreventRss = true;
  services.DownloadFeedsClick();
  services.RefreshFeedClick();
  EXPECT_TRUE(server.Requests().isEmpty());
  EXPECT_TRUE(ticker.isHidden());

  settings.PreventRss = false;
  services.DownloadFeedsClick();
  Wait([&] { return !services.FeedItems().empty(); });
  ASSERT_EQ(services.FeedList().size(), 1u);
  EXPECT_EQ(services.FeedList()[0].text, "Local");
  // A download started by hand sets the same flags in the schedule as one started by a tick.
  EXPECT_TRUE(schedule.rssListDownloaded && schedule.rssFeedDownloaded && schedule.rssFeedLoaded);
  // Exact equality works because Wait leaves the injected clock alone.
  EXPECT_EQ(schedule.lastRssTime, now);
  EXPECT_FALSE(ticker.isHidden());
  EXPECT_EQ(ticker.text().toStdString(), services.FeedItems()[0].title);
  // RefreshFeedClick reads the chosen feed again, not the list.
  services.RefreshFeedClick();
  // One request came from DownloadFeedsClick and the second from the refresh.
  Wait([&] { return Requested("/feed.xml") == 2; });
  EXPECT_EQ(Requested("/feed.xml"), 2);
}

// Looks for a label with exactly this text. isHidden() is used because the tab is never put on
// screen, where isVisible() would be false for every label.
bool TabShows(const RssTab& tab, const std::string& text) {
  for (const QLabel* label : tab.findChildren<QLabel*>())
    if (label->text().toStdString() == text && !label->isHidden()) return true;
  return false;
}

// Choosing a feed that cannot be read says so and why, and nothing of the
// feed shown before stays under its name, in the tab or the ticker.
TEST_F(ChainFixture, AFeedThatCannotBeReadSaysWhyAndShowsNothingOfAnother) {
  // The order gives the numbers for ChooseFeed: 0 is Good, 1 is Broken, 2 is Slow. /gone.xml has
  // no route, so the server answers 404.
  dir.Write("Data/FEEDS.OPML", "<?xml version=\"1.0\"?><opml version=\"2.0\"><body>"
                               "<outline text=\"Good\" xmlUrl=\"" + server.Url("/feed.xml").toStdString() + "\"/>"
                               "<outline text=\"Broken\" xmlUrl=\"" + server.Url("/gone.xml").toStdString() + "\"/>"
                               "<outline text=\"Slow\" xmlUrl=\"" + server.Url("/slow.xml").toStdString() + "\"/>"
                               "</body></opml>");
  testing::HttpRoute hang;
  hang.behaviour = testing::HttpRoute::Behaviour::kHang;
  server.Route("/slow.xml", hang);
  services.SetTimeoutMs(1000);
  settings.FeedListAddress = "Data\\FEEDS.OPML";
  RssTab tab;
  NewsTicker ticker;
  FeedsViews views;
  views.rss = [&tab] { return &tab; };
  views.ticker = &ticker;
  services.SetViews(views);
  auto* list = tab.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);

  services.DownloadFeedsClick();
  Wait([&] { return !services.FeedItems().empty(); });
  ASSERT_EQ(list->count(), 3);
  EXPECT_FALSE(ticker.isHidden());

  services.ChooseFeed(1);
  EXPECT_EQ(list->count(), 0);  // at once: nothing of "Good" under "Broken"
  EXPECT_TRUE(ticker.isHidden());
  EXPECT_TRUE(TabShows(tab, "Reading the feed \"Broken\"..."));
  // The message is set when the answer arrives; "could not" tells the final result from the notice
  // that the feed is being read.
  Wait([&] { return services.FeedMessage().find("could not") != std::string::npos; });
  EXPECT_EQ(services.FeedMessage(), "The feed \"Broken\" could not be read: the server answered 404.");
  EXPECT_TRUE(TabShows(tab, services.FeedMessage()));
  EXPECT_EQ(list->count(), 0);

  // Another choice while a feed is still coming: the one chosen last shows.
  services.ChooseFeed(2);
  services.ChooseFeed(0);
  // Three rows are the items of "Good". The slow feed was requested but must not take the list
  // over.
  Wait([&] { return list->count() == 3; });
  EXPECT_EQ(list->item(0)->text().toStdString(), "Comet brightens ahead of schedule");
  EXPECT_EQ(Requested("/slow.xml"), 1);

  // The same feed failing again keeps its items, and the line above says so.
  server.Answer("/feed.xml", "<rss><channel><item>cut", 200);
  services.RefreshFeedClick();
  // Relies on the message being empty after the good reading before; otherwise the wait would end
  // at once.
  Wait([&] { return !services.FeedMessage().empty(); });
  EXPECT_EQ(list->count(), 3);
  EXPECT_NE(services.FeedMessage().find("The feed \"Good\" could not be read: "), std::string::npos);
  auto* status = tab.findChild<QLabel*>("RssStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isHidden());
  EXPECT_NE(status->text().indexOf("from its last reading"), -1);
}

TEST(NewsTicker, ShowsOneTitleAtATimeAndRunsOnlyWhileShownWithMore) {
  QWidget page;  // the Calendar tab, not on screen yet
  // The page is the parent and deletes the ticker, so it is created with new and not deleted here.
  NewsTicker& ticker = *new NewsTicker(&page);
  ticker.SetItems({});
  EXPECT_TRUE(ticker.isHidden());
  std::vector<RSSFeed> items(3);
  items[0].title = "One";
  // Markup in a title has to appear as typed, which is why the plain text format is checked below.
  items[1].title = "<b>Two</b>";
  items[2].title = "Three";
  items[2].link = "https://news.example/3";
  ticker.SetItems(items);
  EXPECT_FALSE(ticker.isHidden());
  EXPECT_EQ(ticker.textFormat(), Qt::PlainText);
  EXPECT_EQ(ticker.text(), "One");
  ticker.Next();
  EXPECT_EQ(ticker.text(), "<b>Two</b>");
  // Two steps from the second of three titles: to "Three", then past the end to "One".
  ticker.Next();
  ticker.Next();
  EXPECT_EQ(ticker.text(), "One");  // round again
  EXPECT_FALSE(ticker.Running());   // not on screen: no timer
  page.show();
  EXPECT_TRUE(ticker.Running());
  ticker.SetItems({items[0]});
  EXPECT_FALSE(ticker.Running());  // one title: nothing to change
  page.hide();
  std::string opened;
  ticker.OnOpenLink([&](const std::string& link) { opened = link; });
  ticker.SetItems({items[2]});
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers the press before it returns, so the link can be checked without running the
  // event loop.
  QCoreApplication::sendEvent(&ticker, &press);
  EXPECT_EQ(opened, "https://news.example/3");
}

// SHA-256 as lower-case hex, the form in which the master file lists its digests.
std::string Sha(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST_F(ChainFixture, TheUpdateCheckOnlyOffersTheDownloadPage) {
  struct Case {
    const char* name;
    std::string download;
    bool opened;
  };
  const Case cases[] = {
      {"on the server", server.Url("/download.html").toStdString(), true},
      {"on another host", "https://elsewhere.example/orbisal.tar.gz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("News_2018_04.ini", "[Latest]\r\nVersion=1.07\r\nBuild=1200\r\nLocations=4\r\n[Web]\r\nDownload=" +
                                      c.download + "\r\n");
    std::string question, opened, balloon;
    FeedsViews views;
    views.ask = [&](const std::string& q) {
      // The user's yes is given in both cases, so only the address decides whether a page is
      // opened.
      question = q;
      return true;
    };
    views.openWeb = [&](const std::string& address) { opened = address; };
    views.balloon = [&](const std::string&, const std::string& text) {
      balloon = text;
      return true;
    };
    services.SetViews(views);
    // The checks follow without a Wait: the news file is already in the folder, and the views are
    // called before this returns.
    services.UpdateCheck(false);
    EXPECT_NE(question.find("Orbisal v1.07 (Build 1200) is available"), std::string::npos) << question;
    EXPECT_NE(question.find("package manager"), std::string::npos);
    EXPECT_NE(balloon.find("v1.07"), std::string::npos);
    EXPECT_EQ(opened, c.opened ? c.download : std::string());
    // A refused address is not passed to the browser, and the status names the "Download" entry it
    // came from.
    if (!c.opened) {
      EXPECT_NE(services.Help526Text().find("\"Download\""), std::string::npos);
    }
  }
  EXPECT_TRUE(server.Requests().isEmpty());  // nothing fetched, nothing run
}

TEST_F(ChainFixture, TheNewsletterFillsTheNewsPaneOnce) {
  std::string pane;
  FeedsViews views;
  views.showNewsPane = [&](const std::string& text) { pane = text; };
  views.balloon = [](const std::string&, const std::string&) { return false; };  // no tray
  services.SetViews(views);
  // Put straight into the folder, so only the newsletter itself is fetched from the server.
  dir.Write("News_2018_04.ini", kNewsFile);
  services.CheckForNewNews();
  Wait([&] { return !pane.empty(); });
  EXPECT_NE(pane.find("Orbisal news for December."), std::string::npos);
  EXPECT_EQ(services.Help526Text(), ">> The Orbisal newsletter of 1/12/2026 is on the Help tab. <<");
  services.CheckForNewNews();  // the date is recorded: not fetched again
  EXPECT_EQ(Requested("/news2017.rtf"), 1);
}

// The location data on the server: a master and two files beside it.
struct LocationCase {
  const char* name;
  std::string master;
  // For the other cases, a piece of the status text that names the file or the reason.
  const char* refusal;  // "" when the files are replaced
};

TEST_F(ChainFixture, LocationDataIsReplacedOnlyWhenEveryFileChecksOut) {
  const std::string europe = "new europe\r\n", zones = "new zones\r\n";
  // Each line holds name, size in bytes and digest. "new europe\r\n" is 12 bytes long, so the line
  // starts "Europe_4.TXT=12 ".
  const std::string europeLine = "Europe_4.TXT=" + std::to_string(europe.size()) + " " + Sha(europe) + "\n";
  const std::string zonesLine = "TimeZones.TXT=" + std::to_string(zones.size()) + " " + Sha(zones) + "\n";
  const std::string head = "[Master]\nRelease=43\nDate=01/12/2026\n[Files]\n";
  const LocationCase cases[] = {
      {"wrong digest", head + europeLine + "TimeZones.TXT=" + std::to_string(zones.size()) + " " + Sha("other") + "\n",
       "TimeZones.TXT"},
      {"wrong size", head + "Europe_4.TXT=3 " + Sha(europe) + "\n" + zonesLine, "Europe_4.TXT"},
      {"refused format", head + europeLine + zonesLine, "not a city list"},
      {"a user's file", head + europeLine + "Memorised Locations_4.TXT=3 " + Sha("abc") + "\n", "Memorised"},
      {"valid", head + europeLine + zonesLine, ""},  // last: the run then counts as updated
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the old files, and from a recorded release of 4 against the 43 on
    // offer, so that an update is due.
    dir.Write("Data/Europe_4.TXT", "old europe\r\n");
    dir.Write("Data/TimeZones.TXT", "old zones\r\n");
    dir.Write("OLDNEWS9.INI", "[Updates]\r\nLocations: =4\r\n");
    dir.Write("News_2018_04.ini", "[Latest]\r\nVersion=1.06\r\nBuild=1126\r\nLocations=43\r\n[Web]\r\n"
                                  "LocationUpdates=" + server.Url("/loc/LOCATIONS.INI").toStdString() + "\r\n");
    server.Answer("/loc/LOCATIONS.INI", QByteArray::fromStdString(c.master));
    server.Answer("/loc/Europe_4.TXT", QByteArray::fromStdString(europe));
    server.Answer("/loc/TimeZones.TXT", QByteArray::fromStdString(zones));
    const bool refuseFormat = std::string(c.refusal) == "not a city list";
    // Takes the place of the real content check, which short texts such as "new europe" would not
    // pass. It refuses one file in one case and accepts the rest.
    services.SetLocationFileCheck([refuseFormat](const std::filesystem::path&, const std::string& name) {
      return refuseFormat && name == "Europe_4.TXT" ? std::string("not a city list") : std::string();
    });
    services.SyncDataFilesSilent();
    // These words occur in the status after a success and after a refusal, so one condition serves
    // all cases.
    Wait([&] { return services.Help526Text().find("location files") != std::string::npos; });
    const bool replaced = std::string(c.refusal).empty();
    EXPECT_EQ(services.DataUpdateDone(), replaced) << services.Help526Text();
    // Both files are compared in every case: one bad file must leave the other, correct one
    // uninstalled too.
    EXPECT_EQ(ReadFile(dir.path() / "Data/Europe_4.TXT"), replaced ? europe : "old europe\r\n");
    EXPECT_EQ(ReadFile(dir.path() / "Data/TimeZones.TXT"), replaced ? zones : "old zones\r\n");
    if (replaced) {
      EXPECT_EQ(services.DataReleaseDate(), "01/12/2026");
      // A later start reads the date back from the registry stand-in.
      Settings later;
      // Built with fresh settings, so the date can only come from the shared registry folder.
      FeedsTimerServices again(dir.path(), later);
      again.SetRegistryFolder(dir.path() / "registry");
      EXPECT_EQ(again.LocationsReleaseDate(), "01/12/2026");
      EXPECT_NE(ReadFile(dir.path() / "OR2014.INI").find("Downloaded:=1"), std::string::npos);
      EXPECT_EQ(ReadFile(dir.path() / "Backups/Data/Europe_4.TXT"), "old europe\r\n");
      EXPECT_NE(ReadFile(dir.path() / "OLDNEWS9.INI").find("Locations: =43"), std::string::npos);
    } else {
      EXPECT_NE(services.Help526Text().find(c.refusal), std::string::npos) << services.Help526Text();
    }
    // The working folder must be gone after a refusal as well as after a success.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Data" / ".location-update"));
    // Empties the status; the text of this case would otherwise end the next case's Wait at once.
    services.SetDownloadStatus("");
  }
}

}  // namespace
}  // namespace orbisal::feeds
