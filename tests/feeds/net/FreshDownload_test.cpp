#include "feeds/net/FreshDownload.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include <optional>

#include "feeds/ForecastReader.h"
#include "feeds/Fixtures.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::HttpRoute;
using testing::LoopbackHttpServer;
using testing::TempDir;
namespace fs = std::filesystem;

std::string Read(const std::filesystem::path& p) { return testing::ReadBytes(p.string()); }

// Runs the event loop until the download is done. The guard only keeps a
// broken build from hanging the suite; no test depends on how long it takes.
DownloadResult Await(FreshDownloader& d, const QUrl& url, const fs::path& target, DownloadLimits limits,
                     FreshDownloader::Check check = {}, int* ticks = nullptr) {
  std::optional<DownloadResult> result;
  QEventLoop loop;
  QTimer clock;  // stands in for the program's one-second timer
  if (ticks) {
    QObject::connect(&clock, &QTimer::timeout, [ticks] { ++*ticks; });
    clock.start(5);
  }
  std::string refusal;
  const bool started = d.DownloadFreshUrl(
      url, target, limits, std::move(check),
      [&](const DownloadResult& r) {
        result = r;
        loop.quit();
      },
      &refusal);
  if (!started) {
    DownloadResult r;
    r.error = "refused: " + refusal;
    return r;
  }
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  DownloadResult never;
  never.error = "never finished";
  return result.value_or(never);
}

FreshDownloader::Check ForecastCheck() {
  return [](const fs::path& body) {
    const ForecastRead r = ReadForecast(Read(body), ForecastFormat::kOpenMeteo);
    return r.ok ? std::string() : r.error;
  };
}

struct Fixture : ::testing::Test {
  TempDir dir;
  fs::path target = dir.Write("forecast.json", "the old file\n");
  LoopbackHttpServer server;
  FreshDownloader downloader;
  void SetUp() override { ASSERT_TRUE(server.Listening()); }
  // Nothing but the target is left in the folder: no temporary file stays.
  void ExpectOnlyTarget() {
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      ++files;
      EXPECT_EQ(e.path().filename(), "forecast.json");
    }
    EXPECT_EQ(files, 1);
  }
};

TEST_F(Fixture, TableOfCases) {
  const std::string forecast = FeedFixture("openmeteo.json");
  // A real Open-Meteo answer is shorter than 1000 bytes, and is kept.
  const std::string recorded = FeedFixture("openmeteo-london.json");
  HttpRoute truncated;
  truncated.body = QByteArray::fromStdString(forecast);
  truncated.behaviour = HttpRoute::Behaviour::kTruncate;
  HttpRoute toFtp;
  toFtp.status = 302;
  toFtp.location = "ftp://127.0.0.1/forecast.json";
  HttpRoute hop;
  hop.status = 301;
  hop.location = "/ok";
  HttpRoute loop;
  loop.status = 302;
  loop.location = "/loop";
  HttpRoute hop2;
  hop2.status = 302;
  hop2.location = "/hop";
  HttpRoute cycleA, cycleB;  // two addresses sending the client to each other
  cycleA.status = cycleB.status = 302;
  cycleA.location = "/cycle-b";
  cycleB.location = "/cycle-a";
  // https to plain http on another host: refused before it is asked.
  HttpRoute toPlain;
  toPlain.status = 302;
  toPlain.location = "http://192.0.2.10/forecast.json";
  // Ten mebibytes of blanks packed into a few kilobytes.
  HttpRoute bomb;
  bomb.body = qCompress(QByteArray(64 << 20, ' '), 9).mid(4);  // a zlib stream without Qt's length
  bomb.headers = "Content-Encoding: deflate\r\n";
  // The forecast packed as servers send it: a zlib stream, raw deflate
  // data, and a zlib stream cut short.
  const QByteArray zlib = qCompress(QByteArray::fromStdString(forecast), 9).mid(4);
  HttpRoute packed, raw, cut;
  packed.body = zlib;
  raw.body = zlib.mid(2, zlib.size() - 6);
  cut.body = zlib.left(zlib.size() / 2);
  packed.headers = raw.headers = cut.headers = "Content-Encoding: deflate\r\n";
  HttpRoute brotli;
  brotli.body = "packed";
  brotli.headers = "Content-Encoding: br\r\n";
  HttpRoute damaged;
  damaged.body = QByteArray(2000, 'x');
  damaged.headers = "Content-Encoding: gzip\r\n";
  server.Answer("/ok", QByteArray::fromStdString(forecast));
  server.Answer("/missing", "no such page", 404);
  server.Answer("/broken", "internal error", 500);
  server.Route("/truncated", truncated);
  server.Answer("/huge", QByteArray(DownloadLimits::kDocumentBytes + 1, ' '));
  server.Route("/to-ftp", toFtp);
  server.Route("/hop", hop);
  server.Route("/loop", loop);
  server.Route("/hop2", hop2);
  server.Route("/cycle-a", cycleA);
  server.Route("/cycle-b", cycleB);
  server.Route("/to-plain", toPlain);
  server.Route("/bomb", bomb);
  server.Route("/damaged", damaged);
  server.Route("/packed", packed);
  server.Route("/raw-deflate", raw);
  server.Route("/packed-cut", cut);
  server.Route("/brotli", brotli);
  server.Answer("/recorded", QByteArray::fromStdString(recorded));
  server.Answer("/junk", QByteArray(4000, 'x'));

  const struct {
    const char* path;
    bool ok;
    const char* error;  // a part of the reason
    const std::string* body;
  } cases[] = {
      {"/missing", false, "404", nullptr},
      {"/broken", false, "500", nullptr},
      {"/truncated", false, "", nullptr},
      {"/huge", false, "larger than allowed", nullptr},
      {"/to-ftp", false, "only https", nullptr},
      {"/to-plain", false, "redirected to an address we do not fetch: only https", nullptr},
      {"/loop", false, "redirected too many times", nullptr},
      {"/cycle-a", false, "redirected too many times", nullptr},
      {"/bomb", false, "larger than allowed", nullptr},
      {"/damaged", false, "the packed answer is damaged", nullptr},
      {"/packed-cut", false, "the packed answer was cut short", nullptr},
      {"/brotli", false, "packed the answer as \"br\"", nullptr},
      {"/junk", false, "not a forecast", nullptr},
      {"/recorded", true, "", &recorded},
      {"/hop", true, "", &forecast},
      {"/hop2", true, "", &forecast},
      {"/ok", true, "", &forecast},
      {"/packed", true, "", &forecast},
      {"/raw-deflate", true, "", &forecast},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string before = Read(target);
    const DownloadResult r = Await(downloader, QUrl(server.Url(c.path)), target, {}, ForecastCheck());
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
      EXPECT_EQ(Read(target), before);  // byte for byte
    } else {
      EXPECT_EQ(Read(target), *c.body);
    }
    ExpectOnlyTarget();
  }
}

TEST_F(Fixture, AnEndlessBodyIsStoppedAtTheLimit) {
  HttpRoute endless;
  endless.behaviour = HttpRoute::Behaviour::kStream;
  endless.body = QByteArray(64 * 1024, 'x');
  server.Route("/endless", endless);
  const DownloadResult r = Await(downloader, QUrl(server.Url("/endless")), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("larger than allowed"), std::string::npos) << r.error;
  EXPECT_EQ(Read(target), "the old file\n");
  ExpectOnlyTarget();
  // The reading stopped at the limit: what the server could hand over is
  // the limit and what the sockets' buffers hold, not the gigabytes it
  // would go on sending.
  EXPECT_LT(server.StreamedBytes(), 64ll << 20);
}

TEST_F(Fixture, NamesTheProgramAndKeepsTheReasonOfAnErrorAnswer) {
  server.Answer("/bad-request", R"({"error":true,"reason":"Latitude must be in range of -90 to 90°. Given: 91.0."})", 400);
  const DownloadResult r = Await(downloader, QUrl(server.Url("/bad-request")), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "the server answered 400");
  EXPECT_EQ(r.httpStatus, 400);
  EXPECT_NE(r.errorBody.find("Latitude must be in range"), std::string::npos);
  const QByteArray head = server.LastRequestHead() + "\r\n";
  EXPECT_TRUE(head.contains("\r\nUser-Agent: Orbisal/1.06\r\n")) << head.toStdString();
  EXPECT_FALSE(server.LastRequestHead().contains("Mozilla"));
  EXPECT_EQ(Read(target), "the old file\n");  // an error answer never replaces the file
}

TEST_F(Fixture, ClockTicksOnWhileAServerHangsUntilTheTimeout) {
  HttpRoute hang;
  hang.behaviour = HttpRoute::Behaviour::kHang;
  server.Route("/hang", hang);
  DownloadLimits limits;
  limits.timeoutMs = 200;
  int ticks = 0;
  const DownloadResult r = Await(downloader, QUrl(server.Url("/hang")), target, limits, {}, &ticks);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("in time"), std::string::npos) << r.error;
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(Read(target), "the old file\n");
  ExpectOnlyTarget();
}

TEST_F(Fixture, OneDownloadAtATime) {
  HttpRoute hang;
  hang.behaviour = HttpRoute::Behaviour::kHang;
  server.Route("/hang", hang);
  DownloadLimits limits;
  limits.timeoutMs = 100;
  bool firstDone = false;
  ASSERT_TRUE(downloader.DownloadFreshUrl(QUrl(server.Url("/hang")), target, limits, {},
                                          [&](const DownloadResult&) { firstDone = true; }));
  std::string refusal;
  EXPECT_FALSE(downloader.DownloadFreshUrl(QUrl(server.Url("/hang")), target, limits, {},
                                           [](const DownloadResult&) {}, &refusal));
  EXPECT_EQ(refusal, "another download is running");
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (firstDone) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(firstDone);
  EXPECT_FALSE(downloader.Busy());
}

TEST_F(Fixture, RefusesAddressesItDoesNotFetch) {
  const struct {
    const char* url;
    const char* problem;
  } cases[] = {
      {"https://example.org/news.ini", ""},
      {"http://example.org/news.ini", "only https addresses are fetched"},
      {"http://127.0.0.1:8080/news.ini", ""},  // this computer
      {"http://[::1]:8080/news.ini", ""},
      {"http://localhost/news.ini", ""},
      {"http://127.0.0.1.example.org/news.ini", "only https addresses are fetched"},
      {"file:///etc/passwd", "only https addresses are fetched"},
      {"ftp://example.org/news.ini", "only https addresses are fetched"},
  };
  for (const auto& c : cases) EXPECT_EQ(FreshDownloader::UrlProblem(QUrl(c.url)), c.problem) << c.url;
  const DownloadResult r = Await(downloader, QUrl("file:///etc/passwd"), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(FreshDownloadTls, ATrustedServerIsFetchedAndItsRedirectsToPlainHttpAreNot) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  const QByteArray cert = QByteArray::fromStdString(FeedFixture("selfsigned.pem"));
  const testing::TrustedCertificate trust(cert);
  LoopbackHttpServer server(cert, QByteArray::fromStdString(FeedFixture("selfsigned.key")));
  ASSERT_TRUE(server.Listening());
  server.Answer("/news.ini", "[Latest]\nVersion=9.99\n");
  HttpRoute away;
  away.status = 301;
  away.location = "http://192.0.2.10/news.ini";
  server.Route("/away", away);
  TempDir dir;
  const fs::path target = dir.Write("news.ini", "old\n");
  FreshDownloader downloader;
  const DownloadResult good = Await(downloader, QUrl(server.Url("/news.ini")), target, {});
  EXPECT_TRUE(good.ok) << good.error;
  EXPECT_EQ(Read(target), "[Latest]\nVersion=9.99\n");
  const DownloadResult r = Await(downloader, QUrl(server.Url("/away")), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "the server redirected to an address we do not fetch: only https addresses are fetched");
  EXPECT_EQ(Read(target), "[Latest]\nVersion=9.99\n");
}

TEST(FreshDownloadTls, RefusesASelfSignedCertificate) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  const std::string cert = FeedFixture("selfsigned.pem"), key = FeedFixture("selfsigned.key");
  LoopbackHttpServer server(QByteArray::fromStdString(cert), QByteArray::fromStdString(key));
  ASSERT_TRUE(server.Listening());
  server.Answer("/news.ini", "[Latest]\nVersion=9.99\n");
  TempDir dir;
  const fs::path target = dir.Write("news.ini", "old\n");
  FreshDownloader downloader;
  const DownloadResult r = Await(downloader, QUrl(server.Url("/news.ini")), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(Read(target), "old\n");
  EXPECT_TRUE(server.Requests().isEmpty());  // no request got through
}

}  // namespace
}  // namespace orbisal::feeds
