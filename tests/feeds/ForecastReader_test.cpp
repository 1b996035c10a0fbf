#include "feeds/ForecastReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;

struct FormatCase {
  const char* name;  // the test's name
  const char* file;
  ForecastFormat format;
  const char* provider;
};

class EveryFormat : public ::testing::TestWithParam<FormatCase> {};

// The three fixtures describe one week of weather: each reader must give the
// same slot, in metric units.
TEST_P(EveryFormat, FillsTheSameSlotFields) {
  const ForecastRead r = ReadForecast(FeedFixture(GetParam().file), GetParam().format);
  ASSERT_TRUE(r.ok) << r.error;
  const WeatherSlot& s = r.slot;
  EXPECT_TRUE(s.loaded);
  EXPECT_NEAR(s.temperatureC, 7.5, 1e-9);
  EXPECT_NEAR(s.windKmh, 14.4, 1e-9);
  EXPECT_NEAR(s.windBearingDeg, 230, 1e-9);
  EXPECT_NEAR(s.humidityPercent, 81, 1e-9);
  EXPECT_NEAR(s.pressureHpa, 1012.3, 1e-9);
  EXPECT_EQ(s.icon, WeatherIcon::kRain);
  EXPECT_FALSE(s.summary.empty());
  ASSERT_EQ(s.dayCount, 5);  // the sixth day of the fixtures is not kept
  const struct {
    const char* date;
    double high, low;
    WeatherIcon icon;
  } days[] = {{"2026-12-29", 9.1, 3.4, WeatherIcon::kRain},
              {"2026-12-30", 8.0, 2.2, WeatherIcon::kSunnyCloudy},
              {"2026-12-31", 6.5, -0.5, WeatherIcon::kSunny},
              {"2027-01-01", 4.2, -2.8, WeatherIcon::kSnow},
              {"2027-01-02", 5.0, -1.0, WeatherIcon::kCloudy}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.days[i].dateText, days[i].date);
    EXPECT_NEAR(s.days[i].highC, days[i].high, 1e-9);
    EXPECT_NEAR(s.days[i].lowC, days[i].low, 1e-9);
    EXPECT_EQ(s.days[i].icon, days[i].icon);
  }
  EXPECT_EQ(s.provider, GetParam().provider);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EveryFormat,
    ::testing::Values(FormatCase{"DarkSky", "darksky.json", ForecastFormat::kDarkSky, "Powered by Dark Sky"},
                      FormatCase{"Yahoo", "yahoo.json", ForecastFormat::kYahoo, "Powered by Yahoo"},
                      FormatCase{"OpenMeteo", "openmeteo.json", ForecastFormat::kOpenMeteo,
                                 "Weather data by Open-Meteo.com"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(ForecastReader, ConvertsImperialUnits) {
  // Dark Sky's "us" units and Yahoo's "_f" request give Fahrenheit and mph.
  std::string doc = FeedFixture("darksky.json");
  doc.replace(doc.find("\"ca\""), 4, "\"us\"");
  doc.replace(doc.find("\"temperature\": 7.5"), 18, "\"temperature\": 50.0");
  const ForecastRead dark = ReadForecast(doc, ForecastFormat::kDarkSky);
  ASSERT_TRUE(dark.ok) << dark.error;
  EXPECT_NEAR(dark.slot.temperatureC, 10.0, 1e-9);
  EXPECT_NEAR(dark.slot.windKmh, 14.4 * 1.609344, 1e-9);

  // The "_f" answer gives its pressure in inches of mercury.
  std::string imperial = FeedFixture("yahoo.json");
  imperial.replace(imperial.find("\"pressure\": 1012.3"), 18, "\"pressure\": 29.89");
  const ForecastRead yahoo = ReadForecast(imperial, ForecastFormat::kYahoo, true);
  ASSERT_TRUE(yahoo.ok) << yahoo.error;
  EXPECT_NEAR(yahoo.slot.temperatureC, (7.5 - 32) * 5 / 9, 1e-9);
  EXPECT_NEAR(yahoo.slot.pressureHpa, 29.89 * 33.8638866667, 1e-6);
}

// The service's answer to the program's request, as it sends it: 927 bytes.
TEST(ForecastReader, ReadsARecordedOpenMeteoAnswerOfUnderAThousandBytes) {
  const std::string doc = FeedFixture("openmeteo-london.json");
  ASSERT_LE(doc.size(), 1000u);
  const ForecastRead r = ReadForecast(doc, ForecastFormat::kOpenMeteo);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_NEAR(r.slot.temperatureC, 5.0, 1e-9);
  EXPECT_EQ(r.slot.summary, "Overcast");
  EXPECT_NEAR(r.slot.windKmh, 11.3, 1e-9);
  EXPECT_NEAR(r.slot.windBearingDeg, 248, 1e-9);
  ASSERT_EQ(r.slot.dayCount, 5);
  EXPECT_EQ(r.slot.days[0].dateText, "2026-12-29");
  EXPECT_NEAR(r.slot.days[0].highC, 7.0, 1e-9);
  EXPECT_NEAR(r.slot.days[0].lowC, 2.0, 1e-9);
}

// The length rule was made for the error pages of the Dark Sky and Yahoo
// services: it holds for those two formats alone.
TEST(ForecastReader, TheThousandByteRuleHoldsForDarkSkyAndYahooOnly) {
  // The fixtures without their blanks, padded with blanks (JSON allows them).
  auto compact = [](std::string doc) {
    std::erase_if(doc, [](char c) { return c == '\n' || c == ' '; });
    return doc;
  };
  for (const auto& [file, format] : {std::pair{"darksky.json", ForecastFormat::kDarkSky},
                                     std::pair{"yahoo.json", ForecastFormat::kYahoo}}) {
    SCOPED_TRACE(file);
    std::string doc = compact(FeedFixture(file));
    ASSERT_TRUE(ReadForecast(doc + std::string(1001, ' '), format).ok);  // the compact text still reads
    if (doc.size() > 1000) doc.resize(1000);  // cut: no forecast either way
    doc.resize(1000, ' ');
    const ForecastRead at = ReadForecast(doc, format);
    EXPECT_FALSE(at.ok);
    EXPECT_NE(at.error.find("too short (1000 bytes)"), std::string::npos) << at.error;
  }
  const std::string small = FeedFixture("openmeteo-compact.json");
  ASSERT_LT(small.size(), 1000u);
  EXPECT_TRUE(ReadForecast(small, ForecastFormat::kOpenMeteo).ok);
}

TEST(ForecastReader, SaysWhyOpenMeteoRefusedTheRequest) {
  const ForecastRead r = ReadForecast(FeedFixture("openmeteo-error.json"), ForecastFormat::kOpenMeteo);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "the weather service refused the request: Latitude must be in range of -90 to 90\u00b0. Given: 91.0.");
  const ForecastsRead eight = ReadOpenMeteoForecasts(FeedFixture("openmeteo-error.json"), 8);
  EXPECT_FALSE(eight.ok);
  EXPECT_EQ(eight.error, r.error);
  EXPECT_EQ(eight.failedPlace, 0u);
  // The same reason from the body of the error answer (status 400).
  EXPECT_EQ(ServiceRefusal(FeedFixture("openmeteo-error.json"), ForecastFormat::kOpenMeteo), r.error);
  EXPECT_EQ(ServiceRefusal("<html>Bad Request</html>", ForecastFormat::kOpenMeteo), "");
  EXPECT_EQ(ServiceRefusal(FeedFixture("openmeteo-error.json"), ForecastFormat::kDarkSky), "");
}

TEST(ForecastReader, ReadsEightPlacesFromOneOpenMeteoAnswer) {
  const ForecastsRead read = ReadOpenMeteoForecasts(FeedFixture("openmeteo-eight.json"), 8);
  ASSERT_TRUE(read.ok) << read.error;
  const std::vector<WeatherSlot>& reads = read.weather;
  ASSERT_EQ(reads.size(), 8u);
  const struct {
    double temperature;
    const char* summary;
  } expected[] = {{24.1, "Mainly clear"}, {17.6, "Overcast"},   {5.0, "Overcast"},    {11.8, "Clear sky"},
                  {-1.4, "Partly cloudy"}, {6.2, "Fog"},        {22.7, "Partly cloudy"}, {4.3, "Clear sky"}};
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(reads[i].loaded);
    EXPECT_NEAR(reads[i].temperatureC, expected[i].temperature, 1e-9);
    EXPECT_EQ(reads[i].summary, expected[i].summary);
    EXPECT_EQ(reads[i].dayCount, 5);
  }
  // Night at the places where it is night.
  EXPECT_EQ(reads[3].icon, WeatherIcon::kClearNight);
  EXPECT_EQ(reads[0].icon, WeatherIcon::kSunnyCloudy);
  // Not as many forecasts as places asked: nothing is taken.
  for (const std::size_t places : {7u, 9u}) {
    const ForecastsRead wrong = ReadOpenMeteoForecasts(FeedFixture("openmeteo-eight.json"), places);
    EXPECT_FALSE(wrong.ok);
    EXPECT_TRUE(wrong.weather.empty());
    EXPECT_NE(wrong.error.find("holds 8 forecasts"), std::string::npos) << wrong.error;
  }
  // One place's forecast out of range: none is taken, and that place is named.
  std::string doc = FeedFixture("openmeteo-eight.json");
  doc.replace(doc.find("\"temperature_2m\":-1.4"), 21, "\"temperature_2m\":1e300");
  const ForecastsRead bad = ReadOpenMeteoForecasts(doc, 8);
  EXPECT_FALSE(bad.ok);
  EXPECT_TRUE(bad.weather.empty());
  EXPECT_EQ(bad.failedPlace, 5u);
  EXPECT_EQ(bad.error, "place 5: the forecast holds a temperature out of range");
}

// One value out of its range refuses the whole answer; before, each of
// these reached an undefined float-to-integer conversion or was shown.
TEST(ForecastReader, RefusesAnAnswerWithANumberOutOfRange) {
  auto with = [](const char* file, std::string_view from, std::string_view to) {
    std::string doc = FeedFixture(file);
    const auto at = doc.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) doc.replace(at, from.size(), to);
    return doc;
  };
  const struct {
    const char* what;
    std::string doc;
    ForecastFormat format;
    const char* error;
  } cases[] = {
      {"Open-Meteo temperature 1e300", with("openmeteo-london.json", "\"temperature_2m\":5.0", "\"temperature_2m\":1e300"),
       ForecastFormat::kOpenMeteo, "temperature out of range"},
      {"Open-Meteo 71 degrees", with("openmeteo-london.json", "\"temperature_2m\":5.0", "\"temperature_2m\":71"),
       ForecastFormat::kOpenMeteo, "temperature out of range"},
      {"Open-Meteo weather code 1e10", with("openmeteo-london.json", "\"weather_code\":3,", "\"weather_code\":1e10,"),
       ForecastFormat::kOpenMeteo, "weather code is out of range"},
      {"Open-Meteo weather code 12", with("openmeteo-london.json", "\"weather_code\":3,", "\"weather_code\":12,"),
       ForecastFormat::kOpenMeteo, "weather code is out of range"},
      {"Open-Meteo day code 1e10", with("openmeteo-london.json", "\"weather_code\":[3,", "\"weather_code\":[1e10,"),
       ForecastFormat::kOpenMeteo, "day's weather code is out of range"},
      {"Open-Meteo day code 2.5", with("openmeteo-london.json", "\"weather_code\":[3,", "\"weather_code\":[2.5,"),
       ForecastFormat::kOpenMeteo, "day's weather code is out of range"},
      {"Open-Meteo day flag 2", with("openmeteo-london.json", "\"is_day\":1", "\"is_day\":2"),
       ForecastFormat::kOpenMeteo, "day flag is out of range"},
      {"Open-Meteo humidity 101", with("openmeteo-london.json", "\"relative_humidity_2m\":87", "\"relative_humidity_2m\":101"),
       ForecastFormat::kOpenMeteo, "humidity is out of range"},
      {"Open-Meteo wind -1", with("openmeteo-london.json", "\"wind_speed_10m\":11.3", "\"wind_speed_10m\":-1"),
       ForecastFormat::kOpenMeteo, "wind speed is out of range"},
      {"Open-Meteo low 1e300", with("openmeteo-london.json", "\"temperature_2m_min\":[2.0", "\"temperature_2m_min\":[1e300"),
       ForecastFormat::kOpenMeteo, "temperature out of range"},
      {"Open-Meteo day before the forecast", with("openmeteo-london.json", "\"time\":[\"2026-12-29\"", "\"time\":[\"2026-12-27\""),
       ForecastFormat::kOpenMeteo, "not within its span"},
      {"Open-Meteo days out of order", with("openmeteo-london.json", "\"2026-12-31\"", "\"2026-12-29\""),
       ForecastFormat::kOpenMeteo, "not within its span"},
      {"Open-Meteo year 9999", with("openmeteo-london.json", "\"time\":\"2026-12-29T09:45\"", "\"time\":\"9999-12-29T09:45\""),
       ForecastFormat::kOpenMeteo, "time is out of range"},
      {"Dark Sky day time 1e300", with("darksky.json", "\"time\": 1798502400", "\"time\": 1e300"),
       ForecastFormat::kDarkSky, "day time is out of range"},
      {"Dark Sky day a month on", with("darksky.json", "\"time\": 1798502400", "\"time\": 1801180800"),
       ForecastFormat::kDarkSky, "not within its span"},
      {"Dark Sky temperature 1e300", with("darksky.json", "\"temperature\": 7.5", "\"temperature\": 1e300"),
       ForecastFormat::kDarkSky, "temperature out of range"},
      {"Yahoo condition code 1e10", with("yahoo.json", "\"code\": 12,", "\"code\": 1e10,"),
       ForecastFormat::kYahoo, "condition code is out of range"},
      {"Yahoo condition code 48", with("yahoo.json", "\"code\": 12,", "\"code\": 48,"),
       ForecastFormat::kYahoo, "condition code is out of range"},
      {"Yahoo day date 1e300", with("yahoo.json", "\"date\": 1798502400", "\"date\": 1e300"),
       ForecastFormat::kYahoo, "day time is out of range"},
      {"Yahoo day code -1e10", with("yahoo.json", "\"code\": 12\n", "\"code\": -1e10\n"),
       ForecastFormat::kYahoo, "day's condition code is out of range"},
      {"Yahoo temperature as text \"1e999\"", with("yahoo.json", "\"temperature\": 7.5", "\"temperature\": \"1e999\""),
       ForecastFormat::kYahoo, "temperature is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ForecastRead r = ReadForecast(c.doc, c.format);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.slot.loaded);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(ForecastReader, RefusesDocumentsThatAreNotForecasts) {
  const std::string padding(1200, ' ');
  const struct {
    std::string doc;
    ForecastFormat format;
  } cases[] = {
      {"<html><body>Quota exceeded</body></html>" + padding, ForecastFormat::kOpenMeteo},
      {"{\"error\": \"invalid key\"}" + padding, ForecastFormat::kDarkSky},
      {"{\"currently\": {\"temperature\": 3}, \"daily\": {\"data\": []}}" + padding, ForecastFormat::kDarkSky},
      {FeedFixture("darksky.json"), ForecastFormat::kYahoo},  // the wrong reader finds nothing
      {FeedFixture("openmeteo.json").substr(0, 1100), ForecastFormat::kOpenMeteo},  // cut short
  };
  for (const auto& c : cases) {
    const ForecastRead r = ReadForecast(c.doc, c.format);
    EXPECT_FALSE(r.ok) << c.doc.substr(0, 40);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(ForecastReader, ChoosesTheFirstServiceFormatByHost) {
  EXPECT_EQ(FirstServiceFormat("https://api.open-meteo.com/v1/forecast?latitude={lat}"), ForecastFormat::kOpenMeteo);
  EXPECT_EQ(FirstServiceFormat("https://open-meteo.com/x"), ForecastFormat::kOpenMeteo);
  EXPECT_EQ(FirstServiceFormat("https://api.darksky.net/forecast/{lat},{lon}"), ForecastFormat::kDarkSky);
  // A name in the path or the user part is not the host.
  EXPECT_EQ(FirstServiceFormat("https://example.net/open-meteo.com/{lat}"), ForecastFormat::kDarkSky);
  EXPECT_EQ(FirstServiceFormat("https://open-meteo.com@example.net/"), ForecastFormat::kDarkSky);
  EXPECT_EQ(FirstServiceFormat("https://evilopen-meteo.com/"), ForecastFormat::kDarkSky);
}

TEST(WeatherIcons, MapEachServiceOntoTheSixteenPictures) {
  EXPECT_EQ(DarkSkyIcon("clear-night"), WeatherIcon::kClearNight);
  EXPECT_EQ(DarkSkyIcon("partly-cloudy-night"), WeatherIcon::kCloudyNight);
  EXPECT_EQ(DarkSkyIcon("no-such-icon"), WeatherIcon::kNone);
  EXPECT_EQ(YahooIcon(4), WeatherIcon::kThunderstorms);
  EXPECT_EQ(YahooIcon(47), WeatherIcon::kThunderClear);
  EXPECT_EQ(YahooIcon(3200), WeatherIcon::kNone);
  EXPECT_EQ(WmoIcon(0, false), WeatherIcon::kClearNight);
  EXPECT_EQ(WmoIcon(0, true), WeatherIcon::kSunny);
  EXPECT_EQ(WmoIcon(65, true), WeatherIcon::kHeavyRain);
  EXPECT_EQ(WmoIcon(12, true), WeatherIcon::kNone);
  // Every Yahoo code lands on a picture.
  for (int code = 0; code < 48; ++code) EXPECT_NE(YahooIcon(code), WeatherIcon::kNone) << code;
  EXPECT_EQ(WeatherIconFile(WeatherIcon::kClearNight), "01 - CLEAR NIGHT.BMP");
  EXPECT_EQ(WeatherIconFile(WeatherIcon::kSunny), "16 - SUNNY.BMP");
  EXPECT_EQ(WeatherIconFile(WeatherIcon::kNone), "");
}

}  // namespace
}  // namespace orbisal::feeds
