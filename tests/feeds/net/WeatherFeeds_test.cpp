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
