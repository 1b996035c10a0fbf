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
  return result.value_or(DownloadResult{false, "never finished", 0, 0});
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
  std::string compact = FeedFixture("openmeteo-compact.json");
  const std::string at1000 = compact + std::string(1000 - compact.size(), ' ');
  const std::string at1001 = at1000 + ' ';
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
  server.Answer("/ok", QByteArray::fromStdString(forecast));
  server.Answer("/missing", "no such page", 404);
  server.Answer("/broken", "internal error", 500);
  server.Route("/truncated", truncated);
  server.Answer("/huge", QByteArray(DownloadLimits::kDocumentBytes + 1, ' '));
  server.Route("/to-ftp", toFtp);
  server.Route("/hop", hop);
  server.Route("/loop", loop);
  server.Answer("/at1000", QByteArray::fromStdString(at1000));
  server.Answer("/at1001", QByteArray::fromStdString(at1001));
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
      {"/to-ftp", false, "only http and https", nullptr},
      {"/loop", false, "", nullptr},
      {"/at1000", false, "too short", nullptr},
      {"/junk", false, "not a forecast", nullptr},
      {"/at1001", true, "", &at1001},
      {"/hop", true, "", &forecast},
      {"/ok", true, "", &forecast},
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
  DownloadLimits secure;
  secure.httpsOnly = true;
  EXPECT_EQ(FreshDownloader::UrlProblem(QUrl("http://example.org/news.ini"), secure),
            "this download needs an https address");
  EXPECT_EQ(FreshDownloader::UrlProblem(QUrl("http://127.0.0.1:8080/news.ini"), secure), "");
  EXPECT_EQ(FreshDownloader::UrlProblem(QUrl("file:///etc/passwd"), {}), "only http and https addresses are fetched");
  const DownloadResult r = Await(downloader, QUrl("file:///etc/passwd"), target, {});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(server.Requests().isEmpty());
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
