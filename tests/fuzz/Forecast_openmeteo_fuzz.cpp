#include "Forecast_fuzz.h"

// One place as an object, and the same bytes as the answer for eight.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orbisal::fuzz::FuzzForecast(data, size, orbisal::feeds::ForecastFormat::kOpenMeteo);
  const orbisal::feeds::ForecastsRead eight =
      orbisal::feeds::ReadOpenMeteoForecasts(std::string_view(reinterpret_cast<const char*>(data), size), 8);
  if (eight.ok != (eight.weather.size() == 8)) std::abort();
  for (const orbisal::feeds::WeatherSlot& slot : eight.weather) orbisal::fuzz::CheckSlot(slot);
  return 0;
}
