#include "feeds/gui/WeatherTab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>

#include "feeds/ForecastReader.h"
#include "feeds/Fixtures.h"
#include "support/TempDir.h"

#include <QImage>
#include <filesystem>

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
  // Escape closes it, as it does a dialog.
  const QPointer<QWidget> shown(window);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &escape);
  EXPECT_TRUE(shown.isNull() || !shown->isVisible());
}

TEST(WeatherTab, EachSlotAndForecastDayShowsItsConditionsPicture) {
  testing::TempDir dir;
  const WeatherSlot slot = FixtureSlot();
  ASSERT_NE(slot.icon, WeatherIcon::kNone);
  QImage picture(48, 48, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  std::filesystem::create_directories(dir.path() / "Backgrounds");
  for (WeatherIcon icon : {slot.icon, slot.days[0].icon})
    ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Backgrounds" / WeatherIconFile(icon)).string())));
  const auto pictures = [](const QWidget& w) {
    int shown = 0;
    for (const QLabel* label : w.findChildren<QLabel*>()) shown += !label->pixmap().isNull();
    return shown;
  };
  WeatherTab tab;
  tab.SetPictureFolder(dir.path());
  tab.ShowSlot(1, "Prague", slot);
  tab.ShowSlot(2, "Oslo", {});  // offline: no picture
  EXPECT_EQ(pictures(tab), 1);
  const FiveDayWindow window("Prague", slot, {}, nullptr, dir.path());
  EXPECT_GE(pictures(window), 1);
  // Without the file the panel stays without a picture, and nothing fails.
  WeatherTab bare;
  bare.SetPictureFolder(dir.path() / "elsewhere");
  bare.ShowSlot(1, "Prague", slot);
  EXPECT_EQ(pictures(bare), 0);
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
    if (b->text().startsWith(">> Weather function disabled!")) b->click();
  EXPECT_TRUE(allowed);
}

}  // namespace
}  // namespace orbisal::feeds
