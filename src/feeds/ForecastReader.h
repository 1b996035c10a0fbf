#pragma once

// Reading the forecast documents of the weather services into a WeatherSlot.
// Three formats: the Dark Sky forecast JSON (`currently`, `daily.data`), the
// Yahoo weather JSON (`current_observation`, `forecasts`) and the Open-Meteo
// forecast JSON (`current`, `daily`). A document counts only when it is more
// than 1000 bytes long and holds the current conditions and at least one
// day: shorter answers are the services' error pages and quota notes.

#include <cstddef>
#include <string>
#include <string_view>

#include "feeds/WeatherSlot.h"

namespace orbisal::feeds {

enum class ForecastFormat { kDarkSky, kYahoo, kOpenMeteo };

// A forecast document must be longer than this to be read at all.
inline constexpr std::size_t kMinForecastBytes = 1000;

struct ForecastRead {
  bool ok = false;
  std::string error;  // why the document was refused, for the log and Label3
  WeatherSlot slot;
};

// `yahooFahrenheit`: the Yahoo document was asked for in Fahrenheit, miles
// per hour and inches of mercury (the "_f" request); otherwise it is metric.
// The other two formats name their units inside.
ForecastRead ReadForecast(std::string_view document, ForecastFormat format, bool yahooFahrenheit = false);

// Which reader the first service's template calls for: Open-Meteo's host
// answers its own format, anything else the Dark Sky one.
ForecastFormat FirstServiceFormat(std::string_view urlTemplate);

// The condition pictures of each service.
WeatherIcon DarkSkyIcon(std::string_view icon);
WeatherIcon YahooIcon(int code);
WeatherIcon WmoIcon(int code, bool day);
// A short English text for a WMO weather code ("Light rain").
std::string WmoSummary(int code);

}  // namespace orbisal::feeds
