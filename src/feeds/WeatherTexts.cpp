/*
 * Turns a weather slot or day into display strings in the chosen units, converting from the stored
 * Celsius and km/h just before rounding. DeskClockWeatherOf gathers these strings into one block
 * and adds colours and a date line. The functions keep no state, so they can be called in any
 * order.
 */
#include "feeds/WeatherTexts.h"

#include <cmath>
#include <cstdio>

#include "platform/DateTime.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal::feeds {
namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
long Whole(double v) { return std::lround(v) == 0 ? 0 : std::lround(v); }  // never "-0"

}  // namespace

std::string TemperatureText(double celsius, const WeatherUnits& units) {
  const double value = units.fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
  char text[32];
  std::snprintf(text, sizeof text, "%ld\u00B0%c", Whole(value), units.fahrenheit ? 'F' : 'C');
  return text;
}

std::string HighLowText(const WeatherDay& day, const WeatherUnits& units) {
  return "High: " + TemperatureText(day.highC, units) + ", Low: " + TemperatureText(day.lowC, units);
}

std::string WindText(const WeatherSlot& slot, const WeatherUnits& units) {
  // A mile is 1.609344 km, so 14 km/h becomes 8.7 and shows as 9 mph.
  const double speed = units.mph ? slot.windKmh / 1.609344 : slot.windKmh;
  char text[48];
  std::snprintf(text, sizeof text, "Wind: %ld %s %s", Whole(speed), units.mph ? "mph" : "km/h",
                CompassPoint(slot.windBearingDeg).c_str());
  return text;
}

std::string HumidityText(const WeatherSlot& slot) {
  return "Humidity: " + std::to_string(Whole(slot.humidityPercent)) + "%";
}

std::string PressureText(const WeatherSlot& slot) {
  return "Pressure: " + std::to_string(Whole(slot.pressureHpa)) + " hPa";
}

std::string DayHeading(const WeatherDay& day) {
  int y = 0, m = 0, d = 0;
  DateTime date = 0;
  // TryEncodeDate has to accept the date before the month is used below as an index into kMonths.
  // Text with fewer than three numbers gives an empty heading.
  if (std::sscanf(day.dateText.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || !TryEncodeDate(y, m, d, date)) return {};
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // DayOfWeek counts from 1 for Sunday, hence the - 1.
  return std::string(kDays[DayOfWeek(date) - 1]) + " " + std::to_string(d) + " " + kMonths[m - 1];
}

DeskClockWeather DeskClockWeatherOf(const WeatherSlot& slot, const WeatherUnits& units, int year, int month,
                                    int day) {
  DeskClockWeather out;
  if (slot.loaded) {
    out.picture = WeatherIconFile(slot.icon);
    out.summary = slot.summary;
    // Without a forecast day days[0] is not read and highLow stays empty.
    if (slot.dayCount > 0) out.highLow = HighLowText(slot.days[0], units);
    out.lines[0] = WindText(slot, units);
    out.lines[1] = HumidityText(slot);
    out.lines[2] = PressureText(slot);
    // Frost blue, cool green, warm amber, hot red: the lines read at a
    // glance how the day feels.
    const double t = slot.temperatureC;
    // The tests use unrounded Celsius, even when Fahrenheit is shown. So -0.4 reads as 0 but takes
    // the frost colours, and exactly 15 is already amber.
    if (t < 0) out.backColour = 0xCCE0FF, out.textColour = 0x002A6E;
    else if (t < 15) out.backColour = 0xD8F0D8, out.textColour = 0x0B4F0B;
    else if (t < 25) out.backColour = 0xFFE8B0, out.textColour = 0x6A4000;
    else out.backColour = 0xFFC8C0, out.textColour = 0x7A0A00;
  }
  DateTime date = 0;
  // The date is filled in for an unloaded slot too; a date that cannot be encoded leaves it empty.
  if (TryEncodeDate(year, month, day, date)) {
    static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    out.date = std::string(kDays[DayOfWeek(date) - 1]) + " " + std::to_string(day) + " " + kMonths[month - 1] + " " +
               std::to_string(year);
  }
  return out;
}

std::string WeatherFailedText(const std::string& place) {
  return ">> Download error! Replace " + place + " or try again later! <<";
}

}  // namespace orbisal::feeds
