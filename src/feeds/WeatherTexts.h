#pragma once

// The texts the Weather tab, the five-day window and the desk clock show of
// a WeatherSlot, in the user's units (OR2014.INI [Weather]).

#include <cstdint>
#include <string>

#include "feeds/WeatherSlot.h"

namespace orbisal::feeds {

struct WeatherUnits {
  bool fahrenheit = false;
  bool mph = false;
};

// "8°C", "-3°F": rounded to whole degrees.
std::string TemperatureText(double celsius, const WeatherUnits& units);
// "High: 9°C, Low: 3°C"
std::string HighLowText(const WeatherDay& day, const WeatherUnits& units);
// "Wind: 14 km/h SW", "Wind: 9 mph SW"
std::string WindText(const WeatherSlot& slot, const WeatherUnits& units);
// "Humidity: 81%"
std::string HumidityText(const WeatherSlot& slot);
// "Pressure: 1012 hPa"
std::string PressureText(const WeatherSlot& slot);
// What UpdateWeatherImages copies into the desk clock's weather block for
// one slot: the picture (Image7, a file below "Backgrounds\"), the summary
// (Label28), "High: ..., Low: ..." (Label27), the three further lines
// (Label34 to Label36: wind, humidity, pressure) in a text colour on a
// background (Shape16) that follow the temperature, and the date line
// (Label37, "dddd d mmm yyyy").
struct DeskClockWeather {
  std::string picture, summary, highLow;
  std::string lines[3];
  std::uint32_t textColour = 0x000000, backColour = 0xFFFFFF;  // 0xRRGGBB
  std::string date;
};
// `today` is the local date shown on the date line.
DeskClockWeather DeskClockWeatherOf(const WeatherSlot& slot, const WeatherUnits& units, int year, int month, int day);

// Label3 when the second service is chosen while "Weather 2: " is empty.
inline constexpr const char* kNoSecondServiceText =
    ">> No second weather service is set (OR2018.INI, Weather 2:): the first service is used. <<";
// Label3 when the chain stopped at the favourite `place`.
std::string WeatherFailedText(const std::string& place);
// "Tue 29 Dec" from the day's "yyyy-mm-dd"; empty without a date.
std::string DayHeading(const WeatherDay& day);

}  // namespace orbisal::feeds
