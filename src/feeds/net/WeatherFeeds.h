#pragma once

// The weather of the eight favourite places: one asynchronous chain of
// forecast downloads, each read into its slot only when the whole document
// is accepted. A slot keeps its last good weather when a later fetch fails.

#include <array>
#include <filesystem>
#include <functional>
#include <string>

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

// OR2018.INI [Internet] "Weather 1: " when the user has not set one: the
// keyless Open-Meteo forecast with the fields the reader takes.
inline constexpr const char* kDefaultWeatherTemplate =
    "https://api.open-meteo.com/v1/forecast?latitude={lat}&longitude={lon}"
    "&current=temperature_2m,relative_humidity_2m,is_day,weather_code,pressure_msl,wind_speed_10m,"
    "wind_direction_10m&daily=weather_code,temperature_2m_max,temperature_2m_min&timezone=auto&forecast_days=6";

struct WeatherServices {
  std::string first;   // OR2018.INI [Internet] "Weather 1: "
  std::string second;  // "Weather 2: "; empty: no second service
  bool fahrenheit = false;
  int timeoutMs = 10000;
};

class WeatherFeeds {
 public:
  // Forecast documents are kept in `folder` as "WEATHER<n>.JSON".
  WeatherFeeds(FreshDownloader& downloader, std::filesystem::path folder);

  void SetPlaces(const std::array<WeatherPlace, 8>& places) { places_ = places; }
  const WeatherPlace& Place(int slot) const { return places_.at(slot - 1); }

  // Starts the chain; `finished(failedSlot)` runs once it ends (0: all eight
  // read). False while a chain or another download runs.
  bool Fetch(const WeatherServices& services, bool secondFirst, std::function<void(int failedSlot)> finished);
  bool Running() const { return chain_.Running(); }

  const WeatherSlot& Slot(int slot) const { return slots_.at(slot - 1); }
  // Why the last fetch of that slot failed; empty after a success.
  const std::string& SlotError(int slot) const { return errors_.at(slot - 1); }

 private:
  void FetchSlot(int slot, WeatherService service, WeatherChain::Reply reply);

  FreshDownloader& downloader_;
  std::filesystem::path folder_;
  WeatherServices services_;
  std::array<WeatherPlace, 8> places_{};
  std::array<WeatherSlot, 8> slots_{};
  std::array<std::string, 8> errors_{};
  WeatherChain chain_;
};

}  // namespace orbisal::feeds
