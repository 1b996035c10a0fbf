#pragma once

// Any bytes as a forecast of one format: what the reader accepts must be a
// loaded slot with every number in its range, whatever the bytes.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "feeds/ForecastReader.h"

namespace orbisal::fuzz {

inline void CheckSlot(const feeds::WeatherSlot& s) {
  auto in = [](double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; };
  if (!s.loaded || s.dayCount < 1 || s.dayCount > feeds::WeatherSlot::kDays) std::abort();
  if (!in(s.temperatureC, -100, 70) || !in(s.windKmh, 0, 500) || !in(s.windBearingDeg, 0, 360) ||
      !in(s.humidityPercent, 0, 100) || !(s.pressureHpa == 0 || in(s.pressureHpa, 500, 1100)))
    std::abort();
  for (int i = 0; i < s.dayCount; ++i) {
    const feeds::WeatherDay& d = s.days[static_cast<std::size_t>(i)];
    if (!in(d.highC, -100, 70) || !in(d.lowC, -100, 70)) std::abort();
    if (i > 0 && d.unixDay <= s.days[static_cast<std::size_t>(i - 1)].unixDay) std::abort();
  }
}

inline void FuzzForecast(const std::uint8_t* data, std::size_t size, feeds::ForecastFormat format) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  for (const bool fahrenheit : {false, true}) {
    const feeds::ForecastRead read = feeds::ReadForecast(doc, format, fahrenheit);
    if (read.ok) CheckSlot(read.slot);
    else if (read.error.empty()) std::abort();
  }
}

}  // namespace orbisal::fuzz
