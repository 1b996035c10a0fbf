// Reading what the services answer: one forecast (budget 1 ms), the rates
// XML into EURORATE2.INI (2 ms), a feed of 100 items (5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "feeds/EuroRatesFile.h"
#include "feeds/FeedReader.h"
#include "feeds/ForecastReader.h"
#include "feeds/Fixtures.h"
#include "support/TempDir.h"

namespace {

using namespace orbisal::feeds;

void BM_ReadForecast(benchmark::State& state) {
  const std::string doc = orbisal::testing::FeedFixture("openmeteo.json");
  for (auto _ : state) benchmark::DoNotOptimize(ReadForecast(doc, ForecastFormat::kOpenMeteo));
}
BENCHMARK(BM_ReadForecast);

void BM_RatesToIniFile(benchmark::State& state) {
  const std::string xml = orbisal::testing::FeedFixture("ecb-current.xml");
  orbisal::testing::TempDir dir;
  const auto file = dir.Write("EURORATE2.INI", orbisal::testing::ReadShipped("EURORATE2.INI"));
  for (auto _ : state) benchmark::DoNotOptimize(WriteEuroRatesFile(file, ReadEcbRates(xml)));
}
BENCHMARK(BM_RatesToIniFile);

void BM_ReadFeed100(benchmark::State& state) {
  std::string doc = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Bench</title>";
  for (int i = 0; i < 100; ++i)
    doc += "<item><title>Item " + std::to_string(i) +
           "</title><link>https://news.example.org/" + std::to_string(i) +
           "</link><description>&lt;p&gt;Some &lt;b&gt;news&lt;/b&gt; text of an ordinary length, with a "
           "link &lt;a href=\"x\"&gt;here&lt;/a&gt;.&lt;/p&gt;</description>"
           "<pubDate>Tue, 29 Dec 2026 06:00:00 GMT</pubDate></item>";
  doc += "</channel></rss>";
  for (auto _ : state) benchmark::DoNotOptimize(ReadFeed(doc));
}
BENCHMARK(BM_ReadFeed100);

}  // namespace
