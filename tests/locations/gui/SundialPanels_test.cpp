#include "locations/gui/SundialPanels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <array>
#include <string>
#include <vector>

#include "support/WindowPicture.h"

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

// Rows like the world clocks', each panel in colours of its own.
std::array<WorldClockRow, 8> SomeRows() {
  std::array<WorldClockRow, 8> rows;
  const char* const cities[] = {"London", "Paris", "Tokyo", "Sydney", "New York", "Zürich", "Cape Town", "Rio"};
  for (std::size_t n = 0; n < rows.size(); ++n) {
    WorldClockRow& r = rows[n];
    r.city = cities[n];
    r.zone = "TZ: +0" + std::to_string(n) + ".00; +" + std::to_string(n) + " hrs 0 mins";
    r.twilight = "Twilight 05:1" + std::to_string(n) + " - 21:4" + std::to_string(n);
    r.riseSet = "Rise 06:0" + std::to_string(n) + "  Set 20:5" + std::to_string(n);
    r.dateText = "Tue 4 Mar";
    r.time = "1" + std::to_string(n) + ":3" + std::to_string(n);
    const int v = static_cast<int>(n) * 30;
    r.colours = {{255 - v, 200, v}, {v / 3, 0, 80}};
  }
  return rows;
}

// Panels given their first rows as their page is built in a shown window
// have helpers draw them, and their first paint lays those pictures: the
// window's pixels are those of panels whose labels paint, to the last pixel.
// A panel with a line that would not paint as drawn (rich text), or whose
// row changed after its picture was drawn, paints through its labels.
TEST(SundialPanels, PanelsDrawnAheadPaintAsTheirLabels) {
  struct Case {
    const char* name;
    std::string firstCity;   // of panel 1
    bool changedAfterShow;
    int laid;
  };
  const Case cases[] = {
      {"plain rows", "London", false, 8},
      {"an empty line", "", false, 8},
      {"rich text in a line", "<b>London</b>", false, 7},
      {"a panel's row changed after it was drawn", "London", true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<WorldClockRow, 8> rows = SomeRows();
    rows[0].city = c.firstCity;
    QWidget window;
    window.resize(600, 300);
    // The window drew before, as a window does before a page is built in it.
    window.show();
    QApplication::processEvents();
    const auto panelsIn = [&](bool built) {
      auto* panels = new SundialPanels(&window);
      panels->setGeometry(10, 20, 4 * 142, 2 * 66);
      panels->hide();
      if (built) panels->SetRows(rows);
      return panels;
    };
    SundialPanels* ahead = panelsIn(true);
    // Rows set before there are window pixels to draw for: the labels paint.
    QWidget apart;
    auto* inPlace = new SundialPanels(&apart);
    inPlace->SetRows(rows);
    inPlace->setParent(&window);
    inPlace->setGeometry(10, 20, 4 * 142, 2 * 66);
    inPlace->hide();
    if (c.changedAfterShow) {
      rows[3].time = "23:59";
      for (SundialPanels* panels : {ahead, inPlace}) panels->SetRows(rows);
    }
    const auto paint = [&window] { return testing::WindowPicture(window); };
    ahead->show();
    const QImage fromHelpers = paint();
    EXPECT_EQ(ahead->PicturesLaid(), c.laid);
    ahead->hide();
    inPlace->show();
    EXPECT_EQ(fromHelpers, paint());
    EXPECT_EQ(inPlace->PicturesLaid(), 0);
  }
}

}  // namespace
}  // namespace orbisal
