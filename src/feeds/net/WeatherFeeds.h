#pragma once

// The weather of the eight favourite places: one asynchronous chain of
// forecast downloads, each read into its slot only when the whole document
// is accepted. A slot keeps its last good weather when a later fetch fails.
// A first service that answers several places at once (Open-Meteo) is asked
// once for all eight, unless the second service comes first for a place.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "feeds/ForecastReader.h"
#include "feeds/ServiceAddresses.h"
#include "feeds/WeatherChain.h"
#include "feeds/WeatherSlot.h"
#include "feeds/net/FreshDownload.h"

namespace orbisal::feeds {

struct WeatherPlace {
  std::string name;
  double latitude = 0;       // degrees, north positive
  double longitudeWest = 0;  // degrees, west positive (the program's sign)
  std::string code{kNoWeatherCode};  // the second service's place code
};

struct WeatherServices {
  std::string first;   // OR2018.INI [Internet] "Weather 1: "
  std::string second;  // "Weather 2: "; empty: no second service
  bool fahrenheit = false;
  int timeoutMs = 10000;
  // The first service's answers, as FirstServiceFormat tells them by its
  // host; unset: told from `first`.
  std::optional<ForecastFormat> firstFormat;
};

class WeatherFeeds {
 public:
  // Forecast documents are kept in `folder` as "WEATHER<n>.JSON", the
  // answer for all eight as "WEATHER.JSON".
  WeatherFeeds(FreshDownloader& downloader, std::filesystem::path folder);

  void SetPlaces(const std::array<WeatherPlace, 8>& places) { places_ = places; }
  const WeatherPlace& Place(int slot) const { return places_.at(slot - 1); }

  // Starts the chain; `finished(failedSlot)` runs once it ends (0: all eight
  // read). False while a chain or another download runs.
  bool Fetch(const WeatherServices& services, bool secondFirst, std::function<void(int failedSlot)> finished);
  bool Running() const { return chain_.Running() || allRunning_; }

  const WeatherSlot& Slot(int slot) const { return slots_.at(slot - 1); }
  // Why the last fetch of that slot failed; empty after a success.
  const std::string& SlotError(int slot) const { return errors_.at(slot - 1); }

  // The chain's two readers: one slot from the first service (by the
  // place's position) or from the second (by its code); `reply(ok)` runs
  // once, later, with ok only when the whole document was read into the slot.
  void READ_WEATHER_FEED_DARK_SKY(int slot, WeatherChain::Reply reply) {
    FetchSlot(slot, WeatherService::kFirst, std::move(reply));
  }
  void READ_WEATHER_FEED_DARK_SKY_2(int slot, WeatherChain::Reply reply) {
    FetchSlot(slot, WeatherService::kSecond, std::move(reply));
  }

 private:
  void FetchSlot(int slot, WeatherService service, WeatherChain::Reply reply);
  // All eight places in one request; false (nothing started) when the
  // service cannot be asked so.
  bool FetchAll(std::function<void(int failedSlot)> finished);
  ForecastFormat FirstFormat() const;

  FreshDownloader& downloader_;
  std::filesystem::path folder_;
  WeatherServices services_;
  std::array<WeatherPlace, 8> places_{};
  std::array<WeatherSlot, 8> slots_{};
  std::array<std::string, 8> errors_{};
  WeatherChain chain_;
  bool allRunning_ = false;
};

}  // namespace orbisal::feeds
