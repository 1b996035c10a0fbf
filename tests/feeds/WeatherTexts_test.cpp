#include "feeds/WeatherTexts.h"

#include <gtest/gtest.h>

namespace orbisal::feeds {
namespace {

TEST(WeatherTexts, InTheUsersUnits) {
  WeatherSlot s;
  s.windKmh = 14.4;
  s.windBearingDeg = 230;
  s.humidityPercent = 80.6;
  s.pressureHpa = 1012.3;
  const WeatherUnits metric{}, imperial{true, true};
  EXPECT_EQ(TemperatureText(7.5, metric), "8\u00B0C");
  EXPECT_EQ(TemperatureText(-0.2, metric), "0\u00B0C");  // never "-0"
  EXPECT_EQ(TemperatureText(100, imperial), "212\u00B0F");
  EXPECT_EQ(TemperatureText(-40, imperial), "-40\u00B0F");
  EXPECT_EQ(WindText(s, metric), "Wind: 14 km/h SW");
  EXPECT_EQ(WindText(s, imperial), "Wind: 9 mph SW");
  EXPECT_EQ(HumidityText(s), "Humidity: 81%");
  EXPECT_EQ(PressureText(s), "Pressure: 1012 hPa");
  WeatherDay day;
  day.highC = 9.1;
  day.lowC = 3.4;
  day.dateText = "2026-12-29";
  EXPECT_EQ(HighLowText(day, metric), "High: 9\u00B0C, Low: 3\u00B0C");
  EXPECT_EQ(DayHeading(day), "Tue 29 Dec");
  day.dateText = "2026-02-30";
  EXPECT_EQ(DayHeading(day), "");
}

TEST(WeatherTexts, TheDeskClocksBlockIsColouredByTheTemperature) {
  WeatherSlot s;
  s.loaded = true;
  s.summary = "Light rain";
  s.icon = WeatherIcon::kLightRain;
  s.dayCount = 1;
  s.days[0].highC = 9;
  s.days[0].lowC = 3;
  struct Case {
    double celsius;
    std::uint32_t back;
  };
  const Case cases[] = {{-5, 0xCCE0FF}, {8, 0xD8F0D8}, {20, 0xFFE8B0}, {31, 0xFFC8C0}};
  for (const Case& c : cases) {
    s.temperatureC = c.celsius;
    const DeskClockWeather block = DeskClockWeatherOf(s, {}, 2026, 12, 29);
    EXPECT_EQ(block.backColour, c.back) << c.celsius;
    EXPECT_EQ(block.picture, "04 - LIGHT RAIN.BMP");
    EXPECT_EQ(block.highLow, "High: 9\u00B0C, Low: 3\u00B0C");
    EXPECT_EQ(block.lines[1], "Humidity: 0%");
    EXPECT_EQ(block.date, "Tuesday 29 Dec 2026");
  }
  // A slot not loaded leaves the block empty but for the date.
  const DeskClockWeather empty = DeskClockWeatherOf(WeatherSlot{}, {}, 2026, 12, 29);
  EXPECT_TRUE(empty.picture.empty() && empty.summary.empty() && empty.lines[0].empty());
  EXPECT_FALSE(empty.date.empty());
}

}  // namespace
}  // namespace orbisal::feeds
