#pragma once

// Where the program fetches from when the user has not said otherwise
// (OR2018.INI [Internet]). Plain constants, so the settings can start from
// them without pulling in the readers or the network.

namespace orbisal::feeds {

// "Rates: ": the ECB's daily euro reference rates.
inline constexpr const char* kDefaultRatesUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// "Feed List: ": the feed list shipped in the program folder.
inline constexpr const char* kDefaultFeedList = "Data\\FEEDS.OPML";

// "Weather 1: ": the keyless Open-Meteo forecast with the fields the reader
// takes. "Weather 2: " ships empty: no second service.
inline constexpr const char* kDefaultWeatherTemplate =
    "https://api.open-meteo.com/v1/forecast?latitude={lat}&longitude={lon}"
    "&current=temperature_2m,relative_humidity_2m,is_day,weather_code,pressure_msl,wind_speed_10m,"
    "wind_direction_10m&daily=weather_code,temperature_2m_max,temperature_2m_min&timezone=auto&forecast_days=6";

}  // namespace orbisal::feeds
