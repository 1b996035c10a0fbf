#include "feeds/net/EuroRatesUpdate.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <optional>

#include "feeds/Fixtures.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::LoopbackHttpServer;
using testing::ReadShipped;
using testing::TempDir;

std::string Read(const std::filesystem::path& p) { return testing::ReadBytes(p.string()); }

RatesUpdateResult Update(FreshDownloader& d, const QString& url, const std::filesystem::path& folder) {
  std::optional<RatesUpdateResult> result;
  QEventLoop loop;
  std::string refusal;
  if (!UpdateEuroRatesFile(d, url.toStdString(), folder, [&](const RatesUpdateResult& r) {
        result = r;
        loop.quit();
      }, &refusal))
    return {false, refusal, {}};
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  if (!result) loop.exec();
  return result.value_or(RatesUpdateResult{});
}

TEST(EuroRatesUpdate, WritesTheRatesFileOnlyFromAnAcceptedDocument) {
  TempDir dir;
  const std::string shipped = ReadShipped("EURORATE2.INI");
  const auto ini = dir.Write("EURORATE2.INI", shipped);
  LoopbackHttpServer server;
  ASSERT_TRUE(server.Listening());
  server.Answer("/bad", QByteArray::fromStdString(FeedFixture("ecb-entities.xml")));
  server.Answer("/daily", QByteArray::fromStdString(FeedFixture("ecb-current.xml")));
  FreshDownloader downloader;

  const RatesUpdateResult bad = Update(downloader, server.Url("/bad"), dir.path());
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(Read(ini), shipped);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "EUROFXREF-DAILY.XML"));

  const RatesUpdateResult good = Update(downloader, server.Url("/daily"), dir.path());
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_EQ(good.date, "2026-12-28");
  EXPECT_NE(Read(ini).find("USD:=1.0773"), std::string::npos);
}

TEST(EuroRatesUpdate, NeedsHttpsOutsideLoopback) {
  TempDir dir;
  FreshDownloader downloader;
  const RatesUpdateResult r = Update(downloader, "http://rates.example.org/daily.xml", dir.path());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "only https addresses are fetched");
}

}  // namespace
}  // namespace orbisal::feeds
