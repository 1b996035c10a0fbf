// One tick of the main timer's schedule, with services that do nothing (the
// downloads and the window's drawing are outside the budget).
#include "core/timer/MainTimer.h"

#include <benchmark/benchmark.h>

namespace {

struct IdleServices : orbisal::MainTimerServices {
  orbisal::DateTime now = 0;
  orbisal::DateTime Now() override { return now; }
  bool SoundExists(const std::string&) override { return true; }
};

void Tick(benchmark::State& state, int second) {
  IdleServices services;
  orbisal::MainTimerSettings settings;
  settings.chimeChoice = 4;
  settings.daylightRule = 0;
  settings.home = {87, 300, 1.0, 1.0};
  for (auto& f : settings.favourites) f = {87, 300, 1.0, 1.0};
  orbisal::MainTimerSchedule schedule(services, settings);
  for (auto& alarm : schedule.alarms) {
    alarm.on = true;
    alarm.timeEnabled = true;
    alarm.hour = 5;
  }
  const orbisal::DateTime tickTime = orbisal::EncodeDateTime(2024, 6, 21, 14, second == 0 ? 0 : 12, second);
  for (auto _ : state) {
    services.now = tickTime - 1.0 / 86400.0;
    schedule.Start();
    services.now = tickTime;
    schedule.forceRefresh = second == 0;
    schedule.Tick();
    benchmark::DoNotOptimize(schedule.trayIconName);
  }
}

void BM_TickOrdinarySecond(benchmark::State& state) { Tick(state, 17); }
void BM_TickSecondZeroOnTheHour(benchmark::State& state) { Tick(state, 0); }

BENCHMARK(BM_TickOrdinarySecond);
BENCHMARK(BM_TickSecondZeroOnTheHour);

}  // namespace
