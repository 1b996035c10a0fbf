#include "feeds/ForecastReader.h"

#include <gtest/gtest.h>

#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;

struct FormatCase {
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

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat,
                         ::testing::Values(FormatCase{"darksky.json", ForecastFormat::kDarkSky, "Powered by Dark Sky"},
                                           FormatCase{"yahoo.json", ForecastFormat::kYahoo, "Powered by Yahoo"},
                                           FormatCase{"openmeteo.json", ForecastFormat::kOpenMeteo,
                                                      "Weather data by Open-Meteo.com"}));

TEST(ForecastReader, ConvertsImperialUnits) {
  // Dark Sky's "us" units and Yahoo's "_f" request give Fahrenheit and mph.
  std::string doc = FeedFixture("darksky.json");
  doc.replace(doc.find("\"ca\""), 4, "\"us\"");
  doc.replace(doc.find("\"temperature\": 7.5"), 18, "\"temperature\": 50.0");
  const ForecastRead dark = ReadForecast(doc, ForecastFormat::kDarkSky);
  ASSERT_TRUE(dark.ok) << dark.error;
  EXPECT_NEAR(dark.slot.temperatureC, 10.0, 1e-9);
  EXPECT_NEAR(dark.slot.windKmh, 14.4 * 1.609344, 1e-9);

  const ForecastRead yahoo = ReadForecast(FeedFixture("yahoo.json"), ForecastFormat::kYahoo, true);
  ASSERT_TRUE(yahoo.ok);
  EXPECT_NEAR(yahoo.slot.temperatureC, (7.5 - 32) * 5 / 9, 1e-9);
  EXPECT_NEAR(yahoo.slot.pressureHpa, 1012.3 * 33.8638866667, 1e-6);
}

TEST(ForecastReader, NeedsMoreThanAThousandBytes) {
  std::string doc = FeedFixture("openmeteo-compact.json");
  ASSERT_LT(doc.size(), 1000u);
  doc.resize(1000, ' ');  // JSON allows blanks after the value
  const ForecastRead at = ReadForecast(doc, ForecastFormat::kOpenMeteo);
  EXPECT_FALSE(at.ok);
  EXPECT_NE(at.error.find("1000 bytes"), std::string::npos);
  doc += ' ';
  EXPECT_TRUE(ReadForecast(doc, ForecastFormat::kOpenMeteo).ok);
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
