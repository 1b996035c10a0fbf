// The per-minute refresh of the eight favourites (times, sun, colours,
// distances) and reading every city list from the shipped files.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "locations/CityLists.h"
#include "locations/world/WorldClockRows.h"

namespace orbisal {
namespace {

void BM_EightFavouritesRefresh(benchmark::State& state) {
  WorldClockInputs in;
  const double places[8][3] = {{51.5, 0.1, 0}, {35.7, -139.7, 9}, {-33.9, -151.2, 10}, {69.6, -19, 1},
                               {27.7, -85.3, 5.75}, {40.7, 74, -5}, {21.3, 157.9, -10}, {1.9, 157.4, 14}};
  for (int n = 0; n < 8; ++n) in.places[static_cast<std::size_t>(n)] = {"Place, Land", "+00.00", places[n][2], false,
                                                                         places[n][0], places[n][1]};
  DateTime now = EncodeDate(2026, 6, 21);
  for (auto _ : state) {
    now += 1.0 / 1440;
    benchmark::DoNotOptimize(UpdateWorldClockRows(in, now));
  }
}
BENCHMARK(BM_EightFavouritesRefresh)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryCityList(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data";
  std::vector<std::string> zones;
  ReadTextLines(data / "TimeZones.TXT", zones);
  for (auto _ : state) {
    for (int i = 0; i < kCityListCount; ++i) benchmark::DoNotOptimize(ReadCityList(data, i, zones));
  }
}
BENCHMARK(BM_ReadEveryCityList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal
