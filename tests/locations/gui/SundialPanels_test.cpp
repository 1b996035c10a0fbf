#include "locations/gui/SundialPanels.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(SundialPanels, AddressesEscapeTheCodesAndUseHttps) {
  EXPECT_EQ(WeatherPageAddress("UKXX0085", false).toString().toStdString(),
            "https://weather.com/en-GB/weather/today/l/UKXX0085");
  EXPECT_EQ(WeatherPageAddress("UKXX0085", true).path().toStdString(), "/en-GB/weather/tenday/l/UKXX0085");
  // A code from a downloaded file cannot add a path, a query or another host.
  const QUrl hostile = ForecastAddress("x/../../evil?q=1#f");
  EXPECT_EQ(hostile.host().toStdString(), "weather.yahoo.com");
  EXPECT_TRUE(hostile.query().isEmpty());
  EXPECT_TRUE(hostile.fragment().isEmpty());
  EXPECT_EQ(hostile.scheme().toStdString(), "https");
  EXPECT_TRUE(ZoneForecastAddress("XXXXXXXX").isEmpty());
  EXPECT_EQ(ZoneForecastAddress("UKXX0085").toString().toStdString(),
            "https://weather.yahoo.com/forecast/UKXX0085_c.html");
}

TEST(SundialPanels, LinesOpenPagesOnlyWhenTheyCan) {
  SundialPanels panels;
  std::array<FavouriteWeatherCodes, 8> codes;
  codes[2] = {"XXXXXXXX", "", "FRXX0076"};
  codes[7] = {"USNY0996", "2459115", "USNY0996"};
  std::vector<std::string> opened;
  int compared = 0;
  QObject::connect(&panels, &SundialPanels::OpenAddress, [&](const QUrl& u) { opened.push_back(u.toString().toStdString()); });
  QObject::connect(&panels, &SundialPanels::CompareRequested, [&](int slot) { compared = slot; });
  panels.SetWeather(codes, false, true);
  panels.LineMouseDown(3, 0, Qt::LeftButton);  // weather not loaded: nothing
  EXPECT_TRUE(opened.empty());
  panels.SetWeather(codes, true, true);
  panels.LineMouseDown(3, 0, Qt::LeftButton);  // no forecast code: the weather page
  panels.LineMouseDown(8, 0, Qt::RightButton);  // favourite 8: the ten-day page
  panels.LineMouseDown(8, 0, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://weather.com/en-GB/weather/today/l/FRXX0076");
  EXPECT_EQ(opened[1], "https://weather.com/en-GB/weather/tenday/l/USNY0996");
  EXPECT_EQ(opened[2], "https://weather.yahoo.com/country/state/city-2459115/");
  panels.LineMouseDown(5, 3, Qt::LeftButton);
  EXPECT_EQ(compared, 5);
}

}  // namespace
}  // namespace orbisal
