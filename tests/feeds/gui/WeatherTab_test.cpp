#include "feeds/gui/WeatherTab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "feeds/ForecastReader.h"
#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

WeatherSlot FixtureSlot() { return ReadForecast(testing::FeedFixture("openmeteo.json"), ForecastFormat::kOpenMeteo).slot; }

bool ShowsText(const QWidget& w, const QString& text) {
  for (const QLabel* label : w.findChildren<QLabel*>())
    if (label->text().contains(text)) return true;
  return false;
}

TEST(WeatherTab, FiveDaysOnlyForALoadedSlot) {
  WeatherTab tab;
  tab.ShowSlot(1, "Prague", FixtureSlot());
  tab.ShowSlot(2, "Oslo", {});
  EXPECT_TRUE(ShowsText(tab, "8\u00B0C"));
  EXPECT_TRUE(ShowsText(tab, WeatherTab::kOfflineText));
  EXPECT_FALSE(tab.OpenFiveDays(2));
  ASSERT_TRUE(tab.OpenFiveDays(1));
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "5-Day Forecast: Prague") window = w;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ShowsText(*window, "Tue 29 Dec"));
  EXPECT_TRUE(ShowsText(*window, "Weather data by Open-Meteo.com"));
}

TEST(WeatherTab, ServiceTextsAreNeverMarkup) {
  WeatherSlot slot = FixtureSlot();
  slot.summary = "<b>bold</b>";
  WeatherTab tab;
  tab.ShowSlot(1, "<i>Prague</i>", slot);
  for (const QLabel* label : tab.findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(WeatherTab, PromptTurnsWeatherBackOn) {
  WeatherTab tab;
  bool allowed = false;
  tab.OnWeatherAllowed([&] { allowed = true; });
  tab.SetWeatherPrevented(true);
  for (QPushButton* b : tab.findChildren<QPushButton*>())
    if (b->text().startsWith("Weather downloads are switched off")) b->click();
  EXPECT_TRUE(allowed);
}

}  // namespace
}  // namespace orbisal::feeds
