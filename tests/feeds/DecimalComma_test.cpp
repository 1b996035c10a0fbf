// The readers and writers of the feeds on a desktop whose numbers have a
// decimal comma: what goes into addresses and files, and what is read from
// the services, must not change with the user's locale.
#include <gtest/gtest.h>

#include <QLocale>

#include <filesystem>

#include "feeds/ServiceAddresses.h"
#include "feeds/EuroRatesFile.h"
#include "feeds/FeedReader.h"
#include "feeds/Fixtures.h"
#include "feeds/ForecastReader.h"
#include "feeds/LocationMaster.h"
#include "feeds/PingReply.h"
#include "feeds/UpdateCheck.h"
#include "feeds/WeatherChain.h"
#include "feeds/WeatherTexts.h"
#include "support/DecimalCommaLocale.h"
#include "support/TempDir.h"
#include "tools/EuroConv.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;

// One test for all of them: making the locale may take localedef seconds.
TEST(DecimalCommaLocale, TheFeedsReadAndWriteTheSameAsInC) {
  const testing::DecimalCommaLocale locale;
  ASSERT_TRUE(locale.Active()) << "no locale with a decimal comma could be set or made";
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  struct Restore {
    ~Restore() { QLocale::setDefault(QLocale::c()); }
  } restore;
  SCOPED_TRACE(locale.Name());

  {
    SCOPED_TRACE("weather addresses");
    // Dubai, as the request said "latitude=25,3000&longitude=55,3000".
    EXPECT_EQ(WeatherRequestUrl(kDefaultWeatherTemplate, 25.30, -55.30, "", false)
                  .rfind("https://api.open-meteo.com/v1/forecast?latitude=25.3000&longitude=55.3000&current=", 0),
              0u);
    EXPECT_EQ(WeatherRequestUrl("https://w.example/f?lat={lat}&lon={lon}", {{25.30, -55.30}, {-33.87, -151.22}}, false),
              "https://w.example/f?lat=25.3000,-33.8700&lon=55.3000,151.2200");
  }
  {
    SCOPED_TRACE("forecasts");
    const ForecastRead london = ReadForecast(FeedFixture("openmeteo-london.json"), ForecastFormat::kOpenMeteo);
    ASSERT_TRUE(london.ok) << london.error;
    EXPECT_DOUBLE_EQ(london.slot.windKmh, 11.3);
    EXPECT_DOUBLE_EQ(london.slot.pressureHpa, 1021.4);
    EXPECT_TRUE(ReadOpenMeteoForecasts(FeedFixture("openmeteo-eight.json"), 8).ok);
    const ForecastRead dark = ReadForecast(FeedFixture("darksky.json"), ForecastFormat::kDarkSky);
    ASSERT_TRUE(dark.ok) << dark.error;
    EXPECT_DOUBLE_EQ(dark.slot.temperatureC, 7.5);
    // Yahoo's numbers in quotes.
    std::string yahoo = FeedFixture("yahoo.json");
    yahoo.replace(yahoo.find("\"temperature\": 7.5"), 18, "\"temperature\": \"7.5\"");
    const ForecastRead y = ReadForecast(yahoo, ForecastFormat::kYahoo);
    ASSERT_TRUE(y.ok) << y.error;
    EXPECT_DOUBLE_EQ(y.slot.temperatureC, 7.5);
    EXPECT_EQ(TemperatureText(y.slot.temperatureC, {}), "8\u00B0C");
    EXPECT_EQ(PressureText(y.slot), "Pressure: 1012 hPa");
  }
  {
    SCOPED_TRACE("rates");
    testing::TempDir dir;
    const auto file = dir.Write("EURORATE2.INI", testing::ReadShipped("EURORATE2.INI"));
    const EcbRates rates = ReadEcbRates(FeedFixture("ecb-current.xml"));
    ASSERT_TRUE(rates.ok) << rates.error;
    ASSERT_TRUE(WriteEuroRatesFile(file, rates));
    const std::string text = testing::ReadFile(file);
    EXPECT_NE(text.find("USD:=1.0773"), std::string::npos);
    EXPECT_EQ(text.find("1,0773"), std::string::npos);
    tools::ConversionRegistry registry;
    tools::EuroConv conv(registry);
    EXPECT_EQ(conv.ReadEuroRates(file).ratesStored, 21);
    EXPECT_DOUBLE_EQ(conv.EuroRates()[1].rate, 1 / 1.0773);
  }
  {
    SCOPED_TRACE("feeds, ping, updates");
    EXPECT_EQ(FeedDateUtc("2026-12-29T07:00:00.250+01:00"), 1798524000);
    EXPECT_TRUE(ReadFeed(FeedFixture("feed-rss2-published.xml")).ok);
    const PingReply ping =
        ReadPingReply("64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=12.6 ms\n", 0);
    EXPECT_EQ(ping.text, "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=12 ms");
    EXPECT_GT(CompareVersions("1.10", "1.06"), 0);
  }
}

// Where the system has neither a German locale nor its sources, the test
// makes one of its own; that must work here, or the test above could not
// run its check on such a system.
TEST(DecimalCommaLocale, CanBeMadeWithoutTheSystemsLocale) {
  const testing::DecimalCommaLocale locale(testing::DecimalCommaLocale::From::kOwnSource);
  ASSERT_TRUE(locale.Active());
  EXPECT_EQ(WeatherRequestUrl("x?lat={lat}", 25.3, 0, "", false), "x?lat=25.3000");
}

}  // namespace
}  // namespace orbisal::feeds
