#pragma once

// The weather of one favourite place as the Weather tab, the five-day window
// and the desk clock show it. Every forecast service fills the same fields,
// already in metric units: the displays convert to the user's choice.

#include <array>
#include <cstdint>
#include <string>

namespace orbisal::feeds {

// The sixteen weather pictures, numbered as their files are ("01 - CLEAR
// NIGHT.BMP" ... "16 - SUNNY.BMP"). kNone: the service gave no condition.
enum class WeatherIcon : int {
  kNone = 0,
  kClearNight = 1,
  kCloudyNight = 2,
  kCloudy = 3,
  kLightRain = 4,
  kRain = 5,
  kHeavyRain = 6,
  kThunderstorms = 7,
  kSnowShowers = 8,
  kSnow = 9,
  kWindy = 10,
  kThunderClear = 11,
  kRainClear = 12,
  kSunnyCloudy = 13,
  kMisty = 14,
  kHazy = 15,
  kSunny = 16,
};

// The file name of a picture below "Backgrounds\"; empty for kNone.
std::string WeatherIconFile(WeatherIcon icon);

struct WeatherDay {
  std::int64_t unixDay = 0;  // the day's start as the service gave it, seconds since 1970 UTC
  std::string dateText;      // "yyyy-mm-dd" when the service gave a date, else empty
  double highC = 0, lowC = 0;
  std::string summary;  // plain text
  WeatherIcon icon = WeatherIcon::kNone;
};

struct WeatherSlot {
  bool loaded = false;
  // Now.
  double temperatureC = 0;
  double windKmh = 0;
  double windBearingDeg = 0;  // where the wind comes from, clockwise from north
  double humidityPercent = 0;
  double pressureHpa = 0;
  std::string summary;  // plain text
  WeatherIcon icon = WeatherIcon::kNone;
  // Today first; at most five days are kept.
  static constexpr int kDays = 5;
  std::array<WeatherDay, kDays> days{};
  int dayCount = 0;
  // Credit line of the service that answered ("Weather data by Open-Meteo.com").
  std::string provider;
};

}  // namespace orbisal::feeds
