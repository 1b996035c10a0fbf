#include "feeds/net/WeatherFeeds.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "feeds/Fixtures.h"
#include "feeds/ForecastReader.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::LoopbackHttpServer;
using testing::TempDir;

struct WeatherFixture : ::testing::Test {
  TempDir dir;
  LoopbackHttpServer server;
  FreshDownloader downloader;
  WeatherFeeds weather{downloader, dir.path()};
  WeatherServices services;
  void SetUp() override {
    ASSERT_TRUE(server.Listening());
    std::array<WeatherPlace, 8> places;
    for (int i = 0; i < 8; ++i) places[i] = {"City " + std::to_string(i + 1), i + 1.0, -(i + 1.0), "XXXXXXXX"};
    weather.SetPlaces(places);
    for (int i = 1; i <= 8; ++i)
      server.Answer(QString("/om/%1.0000/%1.0000").arg(i), QByteArray::fromStdString(FeedFixture("darksky.json")));
    // A host other than Open-Meteo's answers in the Dark Sky format.
    services.first = server.Url("/om/{lat}/{lon}").toStdString();
  }
  int Run(bool secondFirst = false) {
    int failed = -1;
    QEventLoop loop;
    EXPECT_TRUE(weather.Fetch(services, secondFirst, [&](int f) {
      failed = f;
      loop.quit();
    }));
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (failed < 0) loop.exec();
    return failed;
  }
};

TEST_F(WeatherFixture, AllEightSlotsFromTheLoopbackServer) {
  EXPECT_EQ(Run(), 0) << weather.SlotError(1);
  ASSERT_EQ(server.Requests().size(), 8);
  // The places lie east of Greenwich: negative in the program, positive in
  // the request.
  EXPECT_EQ(server.Requests()[0], "/om/1.0000/1.0000");
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_TRUE(weather.Slot(slot).loaded) << slot;
    EXPECT_EQ(weather.Slot(slot).provider, "Powered by Dark Sky");
    EXPECT_TRUE(weather.SlotError(slot).empty());
  }
}

TEST_F(WeatherFixture, SlotFourFailingMeansFiveToEightAreNeverAsked) {
  server.Answer("/om/4.0000/4.0000", "down", 500);
  EXPECT_EQ(Run(), 4);
  EXPECT_EQ(server.Requests().size(), 4);
  EXPECT_TRUE(weather.Slot(3).loaded);
  EXPECT_FALSE(weather.Slot(4).loaded);
  EXPECT_NE(weather.SlotError(4).find("500"), std::string::npos);
  EXPECT_FALSE(weather.Slot(5).loaded);
}

TEST_F(WeatherFixture, SecondServiceFirstWithFallback) {
  std::array<WeatherPlace, 8> places;
  for (int i = 0; i < 8; ++i) places[i] = {"City", i + 1.0, -(i + 1.0), i == 0 ? "CZXX0012" : "XXXXXXXX"};
  weather.SetPlaces(places);
  services.second = server.Url("/yahoo/{code}{suffix}").toStdString();
  server.Answer("/yahoo/CZXX0012_c.xml", QByteArray::fromStdString(FeedFixture("yahoo.json")));
  EXPECT_EQ(Run(true), 0);
  EXPECT_EQ(server.Requests()[0], "/yahoo/CZXX0012_c.xml");
  EXPECT_EQ(weather.Slot(1).provider, "Powered by Yahoo");
  EXPECT_EQ(weather.Slot(2).provider, "Powered by Dark Sky");
  EXPECT_EQ(server.Requests().size(), 8);

  // When the second service fails, the first is asked for the same slot.
  server.Answer("/yahoo/CZXX0012_c.xml", "gone", 404);
  EXPECT_EQ(Run(true), 0);
  EXPECT_EQ(server.Requests()[8], "/yahoo/CZXX0012_c.xml");
  EXPECT_EQ(server.Requests()[9], "/om/1.0000/1.0000");
  EXPECT_EQ(weather.Slot(1).provider, "Powered by Dark Sky");
}

// The shipped favourites, as the recorded eight-place answer has them.
std::array<WeatherPlace, 8> ShippedPlaces() {
  return {WeatherPlace{"Dubai", 25.30, -55.30},      WeatherPlace{"Hong Kong", 22.28, -114.15},
          WeatherPlace{"London", 51.51, 0.13},       WeatherPlace{"Los Angeles", 34.05, 118.24},
          WeatherPlace{"New York", 40.71, 74.01},    WeatherPlace{"Paris", 48.87, -2.33},
          WeatherPlace{"Sydney", -33.87, -151.22},   WeatherPlace{"Tokyo", 35.65, -139.74}};
}

TEST_F(WeatherFixture, OpenMeteoIsAskedOnceForAllEightPlaces) {
  weather.SetPlaces(ShippedPlaces());
  services.first = server.Url("/v1/forecast?latitude={lat}&longitude={lon}&current=temperature_2m").toStdString();
  services.firstFormat = ForecastFormat::kOpenMeteo;  // the loopback server stands in for its host
  server.Answer("/v1/forecast", QByteArray::fromStdString(FeedFixture("openmeteo-eight.json")));
  EXPECT_EQ(Run(), 0) << weather.SlotError(1);
  ASSERT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(server.Requests()[0],
            "/v1/forecast?latitude=25.3000,22.2800,51.5100,34.0500,40.7100,48.8700,-33.8700,35.6500"
            "&longitude=55.3000,114.1500,-0.1300,-118.2400,-74.0100,2.3300,151.2200,139.7400"
            "&current=temperature_2m");
  for (int slot = 1; slot <= 8; ++slot) EXPECT_TRUE(weather.Slot(slot).loaded) << slot;
  EXPECT_NEAR(weather.Slot(3).temperatureC, 5.0, 1e-9);  // London
  EXPECT_NEAR(weather.Slot(8).temperatureC, 4.3, 1e-9);  // Tokyo

  // The service refuses the next request: every slot keeps its weather,
  // and its reason is what the slots say.
  server.Answer("/v1/forecast", QByteArray::fromStdString(FeedFixture("openmeteo-error.json")), 400);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(weather.SlotError(1),
            "the weather service refused the request: Latitude must be in range of -90 to 90\u00b0. Given: 91.0.");
  EXPECT_NEAR(weather.Slot(3).temperatureC, 5.0, 1e-9);
  EXPECT_EQ(server.Requests().size(), 2);

  // One place out of range: the answer is refused whole and that place named.
  std::string doc = FeedFixture("openmeteo-eight.json");
  doc.replace(doc.find("\"temperature_2m\":-1.4"), 21, "\"temperature_2m\":1e300");
  server.Answer("/v1/forecast", QByteArray::fromStdString(doc));
  EXPECT_EQ(Run(), 5);
  EXPECT_NEAR(weather.Slot(5).temperatureC, -1.4, 1e-9);
}

TEST_F(WeatherFixture, WithTheSecondServiceFirstEachPlaceIsAskedInTurn) {
  std::array<WeatherPlace, 8> places = ShippedPlaces();
  places[0].code = "AEXX0004";
  weather.SetPlaces(places);
  services.first = server.Url("/v1/forecast?latitude={lat}&longitude={lon}").toStdString();
  services.firstFormat = ForecastFormat::kOpenMeteo;
  services.second = server.Url("/yahoo/{code}{suffix}").toStdString();
  server.Answer("/yahoo/AEXX0004_c.xml", QByteArray::fromStdString(FeedFixture("yahoo.json")));
  server.Answer("/v1/forecast", QByteArray::fromStdString(FeedFixture("openmeteo-london.json")));
  EXPECT_EQ(Run(true), 0) << weather.SlotError(2);
  EXPECT_EQ(server.Requests().size(), 8);
  EXPECT_EQ(server.Requests()[0], "/yahoo/AEXX0004_c.xml");
  EXPECT_EQ(server.Requests()[1], "/v1/forecast?latitude=22.2800&longitude=114.1500");
  EXPECT_EQ(weather.Slot(1).provider, "Powered by Yahoo");
  EXPECT_EQ(weather.Slot(2).provider, "Weather data by Open-Meteo.com");
}

TEST(WeatherDefaults, TheShippedTemplateIsReadAsOpenMeteo) {
  EXPECT_EQ(FirstServiceFormat(kDefaultWeatherTemplate), ForecastFormat::kOpenMeteo);
  EXPECT_EQ(WeatherRequestUrl(kDefaultWeatherTemplate, 50.08, -14.42, "", false).rfind(
                "https://api.open-meteo.com/v1/forecast?latitude=50.0800&longitude=14.4200&current=", 0),
            0u);
}

TEST_F(WeatherFixture, NoSecondServiceSet) {
  std::array<WeatherPlace, 8> places;
  for (int i = 0; i < 8; ++i) places[i] = {"City", i + 1.0, -(i + 1.0), "CZXX0012"};
  weather.SetPlaces(places);
  services.first.clear();
  EXPECT_EQ(Run(true), 1);
  EXPECT_EQ(weather.SlotError(1), "no weather service is set");
  EXPECT_TRUE(server.Requests().isEmpty());
}

}  // namespace
}  // namespace orbisal::feeds
