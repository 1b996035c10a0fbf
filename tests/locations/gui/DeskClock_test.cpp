#include "locations/gui/DeskClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

int ClickAt(TForm6& desk, QPoint at) {
  int slot = 0;
  QObject::connect(&desk, &TForm6::CompareRequested, [&](int s) { slot = s; });
  QMouseEvent press(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&desk, &press);
  return slot;
}

// In the 2x1 strip the first clock is home and the second the chosen
// favourite: a click acts on the place the clock shows.
TEST(TForm6, TwoByOneClicksActOnThePlacesShown) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  in.homeSlot = 6;
  const DateTime now = EncodeDate(2026, 3, 1) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.deskClockSlot = 3;
  desk.SetStyle(DeskClockStyle::kTwoByOne);
  EXPECT_EQ(ClickAt(desk, {20, 10}), 6);
  TForm6 again(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr,
               [&] { return now; });
  again.deskClockSlot = 3;
  again.SetStyle(DeskClockStyle::kTwoByOne);
  EXPECT_EQ(ClickAt(again, {150, 10}), 3);
  EXPECT_TRUE(desk.Button6Click());
  EXPECT_EQ(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").style, static_cast<int>(DeskClockStyle::kTwoByOne));
}

// The settings view shows the settings in force, its controls change them,
// Save keeps them (the 2x1 strip's second clock in OR2004.INI), Minimize
// gives the compact clock back, and the screen saver hides it.
TEST(TForm6, TheSettingsViewChangesAndSavesTheSettings) {
  testing::TempDir dir;
  dir.Write("ZUDOVED.INI", "[Settings]\r\nClock Size: =1\r\nOn Top: =1\r\nFont Size: =0\r\nPosition: =4\r\n");
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 3, 1) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  const QSize compact = desk.size();
  desk.Image1Click();
  EXPECT_TRUE(desk.SettingsOpen());
  EXPECT_GT(desk.height(), compact.height());
  EXPECT_TRUE(desk.findChild<QRadioButton*>("RadioButton5")->isChecked());  // Medium
  EXPECT_TRUE(desk.findChild<QCheckBox*>("CheckBox2")->isChecked());
  EXPECT_EQ(desk.findChild<QSpinBox*>("UpDown2")->value(), 8);  // a size of 0 shows as 8
  EXPECT_TRUE(desk.findChild<QToolButton*>("ToolButton5")->isChecked());
  auto* holiday = desk.findChild<QComboBox*>("HolidayComboBox");
  ASSERT_EQ(holiday->count(), 8);
  EXPECT_EQ(holiday->itemText(4).toStdString(), "City 5");

  desk.findChild<QRadioButton*>("RadioButton7")->click();  // 1x8
  desk.findChild<QCheckBox*>("CheckBox1")->click();        // Auto Open
  desk.findChild<QToolButton*>("ToolButton2")->click();    // top right
  desk.findChild<QSpinBox*>("UpDown2")->setValue(20);
  holiday->setCurrentIndex(6);
  emit holiday->activated(6);
  EXPECT_EQ(desk.deskClockSlot, 7);
  desk.findChild<QPushButton*>("Button6")->click();
  const DeskClockSettings saved = ReadDeskClockSettings(dir.path() / "ZUDOVED.INI");
  EXPECT_EQ(saved.style, 6);
  EXPECT_TRUE(saved.autoOpen);
  EXPECT_EQ(saved.position, 1);
  EXPECT_EQ(saved.fontSize, 20);
  EXPECT_EQ(IniFile(dir.path() / "OR2004.INI", IniFile::Mode::kBatch).ReadInteger("Location", "Holiday: ", 0), 7);

  desk.findChild<QPushButton*>("Button4")->click();  // Minimize
  EXPECT_FALSE(desk.SettingsOpen());
  int w = 0, h = 0;
  DeskClockSize(DeskClockStyle::kOneByEight, 0, w, h);
  EXPECT_EQ(desk.size(), QSize(w, h));

  desk.show();
  desk.ScreenSaverActiveChanged(false);
  EXPECT_TRUE(desk.isVisible());
  desk.ScreenSaverActiveChanged(true);
  EXPECT_FALSE(desk.isVisible());
}

// At full size the 1x8 strip carries the sun and moon column below its
// clocks; the switch is saved at once.
TEST(TForm6, TheOneByEightColumnAtFullSize) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 12, 29) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  const int strip = desk.height();
  auto* column = desk.findChild<QWidget*>("Panel11");
  EXPECT_TRUE(column->isHidden());
  desk.Image6MouseDown();
  EXPECT_FALSE(column->isHidden());
  EXPECT_GT(desk.height(), strip);
  EXPECT_TRUE(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").fullSize);
  desk.SetInformation({"146.7° SSE, 8.8° Up", "Sunrise: 08:06, Transit: 12:03, Sunset: 15:59", "Sunset in 3 hrs",
                       "20.1° E, -30.2° Down", "Rise: 14:10, Set: 06:55", "Lit: 78%"});
  desk.Timer1Timer();
  EXPECT_EQ(desk.findChild<QLabel*>("Label25")->text().toStdString(), "Sunrise: 08:06, Transit: 12:03, Sunset: 15:59");
  EXPECT_EQ(desk.findChild<QLabel*>("Label37")->text().toStdString(), "Tuesday 29 Dec 2026");
  desk.Image6MouseDown();
  EXPECT_TRUE(column->isHidden());
  EXPECT_EQ(desk.height(), strip);
  EXPECT_FALSE(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").fullSize);
}

TEST(TForm6, TheWeatherBlockGrowsTheFullSizeStripTo612) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 12, 29) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  const int strip = desk.height();
  desk.Image6MouseDown();
  EXPECT_EQ(desk.height(), 378);  // no weather yet
  DeskClockWeatherBlock weather;
  QPixmap picture(48, 48);
  picture.fill(Qt::yellow);
  weather.picture = picture;
  weather.summary = "<b>Light rain</b>";
  weather.highLow = "High: 9°C, Low: 3°C";
  weather.lines = {"Wind: 14 km/h SW", "Humidity: 81%", "Pressure: 1012 hPa"};
  weather.text = Qt::white;
  weather.back = QColor(0, 0, 160);
  desk.SetWeather(weather);
  EXPECT_TRUE(desk.WeatherShown());
  EXPECT_EQ(desk.height(), 612);
  auto* summary = desk.findChild<QLabel*>("Label28");
  EXPECT_EQ(summary->text(), "<b>Light rain</b>");
  EXPECT_EQ(summary->textFormat(), Qt::PlainText);
  EXPECT_EQ(desk.findChild<QLabel*>("Label27")->text().toStdString(), "High: 9°C, Low: 3°C");
  auto* pressure = desk.findChild<QLabel*>("Label36");
  EXPECT_EQ(pressure->text(), "Pressure: 1012 hPa");
  EXPECT_EQ(pressure->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(desk.findChild<QWidget*>("Shape16")->palette().color(QPalette::Window), QColor(0, 0, 160));
  EXPECT_FALSE(desk.findChild<QLabel*>("Image7")->pixmap().isNull());
  // The compact strip leaves the block out; full size brings it back.
  desk.Image6MouseDown();
  EXPECT_EQ(desk.height(), strip);
  EXPECT_TRUE(desk.findChild<QWidget*>("Shape14")->isHidden());
  desk.Image6MouseDown();
  EXPECT_EQ(desk.height(), 612);
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) desk.grab().save(QString(folder) + "/desk-weather.png");
}

}  // namespace
}  // namespace orbisal
