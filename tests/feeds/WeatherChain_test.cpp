#include "feeds/WeatherChain.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbisal::feeds {
namespace {

struct Request {
  int slot;
  WeatherService service;
  bool operator==(const Request&) const = default;
};

// A fetcher that answers later, as a download does: replies queue up and a
// test runs them one by one, like the event loop.
struct FakeService {
  std::vector<Request> log;
  std::vector<std::function<void()>> pending;
  std::function<bool(int, WeatherService)> answers = [](int, WeatherService) { return true; };
  WeatherChain::Fetch Fetch() {
    return [this](int slot, WeatherService service, WeatherChain::Reply reply) {
      log.push_back({slot, service});
      pending.push_back([=, this] { reply(answers(slot, service)); });
    };
  }
  void RunAll() {
    while (!pending.empty()) {
      auto next = std::move(pending.front());
      pending.erase(pending.begin());
      next();
    }
  }
};

constexpr auto kFirst = WeatherService::kFirst;
constexpr auto kSecond = WeatherService::kSecond;

TEST(WeatherChain, ReadsTheEightSlotsInOrder) {
  FakeService service;
  WeatherChain chain(service.Fetch());
  int failed = -1;
  ASSERT_TRUE(chain.Start(false, {}, [&](int f) { failed = f; }));
  EXPECT_TRUE(chain.Running());
  EXPECT_EQ(service.log.size(), 1u);  // nothing more until the first answers
  EXPECT_FALSE(chain.Start(false, {}, [](int) {}));
  service.RunAll();
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(chain.Running());
  ASSERT_EQ(service.log.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(service.log[i], (Request{i + 1, kFirst}));
}

TEST(WeatherChain, StopsAtTheFirstFailingSlot) {
  FakeService service;
  service.answers = [](int slot, WeatherService) { return slot != 4; };
  WeatherChain chain(service.Fetch());
  int failed = -1;
  chain.Start(false, {}, [&](int f) { failed = f; });
  service.RunAll();
  EXPECT_EQ(failed, 4);
  EXPECT_EQ(service.log, (std::vector<Request>{{1, kFirst}, {2, kFirst}, {3, kFirst}, {4, kFirst}}));
}

TEST(WeatherChain, SecondServiceFirstThenFallBack) {
  FakeService service;
  // The second service knows slots 1 and 2 only by code, and fails slot 2.
  service.answers = [](int slot, WeatherService s) { return !(slot == 2 && s == kSecond); };
  auto codeOf = [](int slot) { return slot <= 2 ? std::string("UKXX0085") : std::string(kNoWeatherCode); };
  WeatherChain chain(service.Fetch());
  int failed = -1;
  chain.Start(true, codeOf, [&](int f) { failed = f; });
  service.RunAll();
  EXPECT_EQ(failed, 0);
  ASSERT_EQ(service.log.size(), 9u);
  EXPECT_EQ(service.log[0], (Request{1, kSecond}));
  EXPECT_EQ(service.log[1], (Request{2, kSecond}));
  EXPECT_EQ(service.log[2], (Request{2, kFirst}));
  EXPECT_EQ(service.log[3], (Request{3, kFirst}));
}

TEST(WeatherRequestUrl, FillsTheTemplate) {
  // Greenwich-ish west of the meridian: the program says +0.5 (west), the
  // request -0.5 (east-positive).
  EXPECT_EQ(WeatherRequestUrl("https://api.open-meteo.com/v1/forecast?latitude={lat}&longitude={lon}", 51.4769,
                              0.5, "", false),
            "https://api.open-meteo.com/v1/forecast?latitude=51.4769&longitude=-0.5000");
  EXPECT_EQ(WeatherRequestUrl("x?lon={lon}", 0, -14.42, "", false), "x?lon=14.4200");
  EXPECT_EQ(WeatherRequestUrl("https://w.example/{code}{suffix}", 0, 0, "UK/XX 1&", true),
            "https://w.example/UK%2FXX%201%26_f.xml");
  EXPECT_EQ(WeatherRequestUrl("https://w.example/{code}{suffix}", 0, 0, "UKXX0085", false),
            "https://w.example/UKXX0085_c.xml");
  EXPECT_EQ(WeatherRequestUrl("", 1, 2, "c", false), "");
  // In the query a code is one item's value: it cannot add items.
  EXPECT_EQ(WeatherRequestUrl("https://w.example/f?p={code}&u=c", 0, 0, "a&b=c #1", false),
            "https://w.example/f?p=a%26b%3Dc%20%231&u=c");
  EXPECT_EQ(WeatherRequestUrl("x?lat={lat}", -0.00001, 0, "", false), "x?lat=0.0000");
}

TEST(WeatherRequestUrl, SeveralPlacesInOneRequest) {
  const std::vector<WeatherPoint> places = {{25.30, -55.30}, {51.51, 0.13}, {-33.87, -151.22}};
  EXPECT_EQ(WeatherRequestUrl("https://api.open-meteo.com/v1/forecast?latitude={lat}&longitude={lon}&daily=a,b",
                              places, false),
            "https://api.open-meteo.com/v1/forecast?latitude=25.3000,51.5100,-33.8700"
            "&longitude=55.3000,-0.1300,151.2200&daily=a,b");
}

}  // namespace
}  // namespace orbisal::feeds
