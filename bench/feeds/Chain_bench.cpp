// The weather of the eight favourites against a loopback server (budget
// 200 ms): the chain alone, and as the main timer runs it with its ping.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

#include "core/settings/Settings.h"
#include "core/timer/MainTimer.h"
#include "feeds/Fixtures.h"
#include "feeds/gui/FeedsTimer.h"
#include "locations/FavouritesStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace {

using namespace orbisal;
using namespace orbisal::feeds;

struct Chain {
  testing::TempDir dir;
  testing::LoopbackHttpServer server;
  Settings settings;
  FeedsTimerServices services{dir.path(), settings};

  Chain() {
    std::vector<LocationRecord> cities;
    for (int n = 1; n <= 8; ++n) {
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
      cities.push_back(r);
    }
    dir.Write("Data/Memorised Locations_4.TXT", FavouritesFileText(8, cities));
    for (int n = 1; n <= 8; ++n)
      server.Answer(QString("/om/%1.0000/%1.0000").arg(n),
                    QByteArray::fromStdString(testing::FeedFixture("darksky.json")));
    settings.InternetServer = server.Url("").toStdString();
    settings.RatesAddress = server.Url("/rates.xml").toStdString();
    settings.WeatherAddress1 = server.Url("/om/{lat}/{lon}").toStdString();
    services.SetConnectionState([](std::string& kind) {
      kind = "LAN";
      return true;
    });
    services.Ping().SetPingProgram("orbisal-bench-no-such-ping");
    services.Ping().SetFallbackPort(static_cast<quint16>(QUrl(server.Url("/")).port()));
  }
};

void Wait(bool& done) {
  QEventLoop loop;
  QTimer limit;
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(10000);
  while (!done && limit.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_WeatherChainEightSlots(benchmark::State& state) {
  Chain chain;
  for (auto _ : state) {
    bool done = false;
    int failed = -1;
    chain.services.ReadWeatherSlots(false, [&](int slot) {
      failed = slot;
      done = true;
    });
    Wait(done);
    if (failed != 0) state.SkipWithError("the chain failed");
  }
}
BENCHMARK(BM_WeatherChainEightSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TimerPingAndWeather(benchmark::State& state) {
  Chain chain;
  for (auto _ : state) {
    MainTimerSettings timerSettings;
    timerSettings.preventRss = timerSettings.preventCurrencies = true;
    chain.settings.InternetServer.clear();  // no news step after the weather
    MainTimerSchedule schedule{chain.services, timerSettings};
    chain.services.SetSchedule(&schedule);
    schedule.Start();
    schedule.newsDownloaded = true;
    schedule.weatherFetchRequested = true;
    schedule.Tick();
    while (schedule.WeatherRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!schedule.weatherDone) state.SkipWithError("the weather failed");
  }
}
BENCHMARK(BM_TimerPingAndWeather)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
