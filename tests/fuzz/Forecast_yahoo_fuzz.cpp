#include "Forecast_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orbisal::fuzz::FuzzForecast(data, size, orbisal::feeds::ForecastFormat::kYahoo);
  return 0;
}
