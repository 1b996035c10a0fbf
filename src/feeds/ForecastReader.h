#pragma once

// Reading the forecast documents of the weather services into a WeatherSlot.
// Three formats: the Dark Sky forecast JSON (`currently`, `daily.data`), the
// Yahoo weather JSON (`current_observation`, `forecasts`) and the Open-Meteo
// forecast JSON (`current`, `daily`; several places at once as a list).
//
// A document counts only when it holds the current conditions and at least
// one day, and every number in it lies in its range (below); one number out
// of range refuses the whole document, so a slot keeps its last good weather.
// Dark Sky and Yahoo answers must also be more than 1000 bytes long: shorter
// ones were those services' error pages and quota notes. Open-Meteo answers
// are short (about 900 bytes for one place) and say what went wrong in JSON
// (`"error": true, "reason": ...`), which is read instead.
//
// Ranges, in the slot's metric units: temperatures -100 to +70 °C, wind 0 to
// 500 km/h from 0 to 360°, humidity 0 to 100 %, pressure 0 (not given) or
// 500 to 1100 hPa; condition codes as each service's table has them (Yahoo 0
// to 47 and 3200, WMO codes of the Open-Meteo table); times as whole seconds
// or dates from 2000 to 2099, each day after the one before and within 16
// days of the forecast's own time.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "feeds/WeatherSlot.h"

namespace orbisal::feeds {

enum class ForecastFormat { kDarkSky, kYahoo, kOpenMeteo };

// A Dark Sky or Yahoo document must be longer than this to be read at all.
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

// An Open-Meteo answer for `places` places asked in one request: one slot
// per place, in the order asked. The answer is taken whole or not at all: a
// document that is not a list of exactly that many forecasts, or in which
// any forecast is refused, gives no slots and the reason.
struct ForecastsRead {
  bool ok = false;
  std::string error;
  std::size_t failedPlace = 0;  // from 1: the place whose forecast was refused; 0: the answer as a whole
  std::vector<WeatherSlot> weather;  // one slot a place, in the order asked
};
ForecastsRead ReadOpenMeteoForecasts(std::string_view document, std::size_t places);

// What a service said in the body of an error answer (Open-Meteo's
// `"reason"`), as ReadForecast would word it; empty when it said nothing
// we read.
std::string ServiceRefusal(std::string_view errorBody, ForecastFormat format);

// Which reader the first service's template calls for: Open-Meteo's host
// answers its own format, anything else the Dark Sky one.
ForecastFormat FirstServiceFormat(std::string_view urlTemplate);

// The condition pictures of each service.
WeatherIcon DarkSkyIcon(std::string_view icon);
WeatherIcon YahooIcon(int code);
WeatherIcon WmoIcon(int code, bool day);
// A short English text for a WMO weather code ("Light rain"); empty for a
// code outside the Open-Meteo table.
std::string WmoSummary(int code);

}  // namespace orbisal::feeds
