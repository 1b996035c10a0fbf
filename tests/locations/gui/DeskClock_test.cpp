#include "locations/gui/DeskClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMetaObject>
#include <QImage>
#include <QMouseEvent>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

#include "core/pages/TabPages.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// The favourite a strip clock's compare press (any button but the left) acts on.
int ClickAt(TForm6& desk, QPoint at) {
  int slot = 0;
  QObject::connect(&desk, &TForm6::CompareRequested, [&](int s) { slot = s; });
  QMouseEvent press(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton,
                    Qt::NoModifier);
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
  EXPECT_EQ(desk.size(), QSize(w, h + 15));  // the clocks and their row of icons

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
                       "20.1° E, -30.2° Down", "Rise: 14:10, Set: 06:55", "Lit: 78%", "Dawn: 07:26",
                       "Dusk: 16:39", 0.31});
  desk.Timer1Timer();
  EXPECT_EQ(desk.findChild<QLabel*>("Label25")->text().toStdString(), "Sunrise: 08:06, Transit: 12:03, Sunset: 15:59");
  EXPECT_EQ(desk.findChild<QLabel*>("Label37")->text().toStdString(), "Tuesday 29 Dec 2026");
  desk.Image6MouseDown();
  EXPECT_TRUE(column->isHidden());
  EXPECT_EQ(desk.height(), strip);
  EXPECT_FALSE(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").fullSize);
}

// A wider style chosen in the settings view keeps the view centred.
TEST(TForm6, TheSettingsViewStaysCentredWhenTheStyleWidens) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 3, 1) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.show();
  desk.Image1Click();
  const int narrow = desk.width();
  desk.findChild<QRadioButton*>("RadioButton3")->click();  // 8x1
  ASSERT_GT(desk.width(), narrow);
  const QRect area = desk.screen()->geometry();
  EXPECT_EQ(desk.x(), area.x() + (area.width() - desk.width()) / 2);
}

// The weather download fills the column's weather block by name; the date
// line leads to the clock synchronisation and the date and time settings.
TEST(TForm6, TheColumnShowsTheHomeWeatherAndItsDateLineActs) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 12, 29) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  desk.Image6MouseDown();
  desk.show();
  auto* block = desk.findChild<QWidget*>("Shape14");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->isHidden());  // nothing read yet
  const int before = desk.height();
  desk.SetWeather(QString(), "Light rain", "High: 9°C, Low: 3°C",
                  QStringList{"Wind: 14 km/h SW", "Humidity: 81%", "Pressure: 1012 hPa"}, 0x0B4F0Bu, 0xD8F0D8u);
  EXPECT_FALSE(block->isHidden());
  EXPECT_GE(desk.height(), before);
  EXPECT_EQ(desk.findChild<QLabel*>("Label28")->text().toStdString(), "Light rain");
  EXPECT_EQ(desk.findChild<QLabel*>("Label27")->text().toStdString(), "High: 9°C, Low: 3°C");
  EXPECT_EQ(desk.findChild<QLabel*>("Label36")->text().toStdString(), "Pressure: 1012 hPa");
  EXPECT_TRUE(desk.findChild<QLabel*>("Image7")->isHidden());  // no picture file
  EXPECT_EQ(desk.findChild<QWidget*>("Shape16")->palette().color(QPalette::Window), QColor(0xD8, 0xF0, 0xD8));
  // Long lines wrap and the column grows to hold them all.
  const QString longLine = "Sun's Azimuth: 154.862° SSE, Sun's Altitude: 11.624° (Up)";
  desk.SetInformation({longLine, longLine, longLine, longLine, longLine, longLine, {}, {}, 0});
  auto* column = desk.findChild<QWidget*>("Panel11");
  EXPECT_GE(column->height(), column->heightForWidth(column->width()));
  EXPECT_GT(column->height(), 162);

  int sync = 0, settings = 0;
  QObject::connect(&desk, &TForm6::SyncWindowRequested, [&sync] { ++sync; });
  QObject::connect(&desk, &TForm6::DateTimeSettingsRequested, [&settings] { ++settings; });
  QLabel* date = desk.findChild<QLabel*>("Label37");
  const QPoint at = date->mapTo(&desk, date->rect().center());
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(&desk, &press);
  }
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, desk.mapToGlobal(at));
  QApplication::sendEvent(&desk, &menu);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, desk.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&desk, &twice);
  EXPECT_EQ(sync, 2);
  EXPECT_EQ(settings, 2);
}

// A moon that comes while the clock is closed is the one it shows when
// opened, and the next one replaces it.
TEST(TForm6, AMoonThatCameWhileClosedShowsWhenOpened) {
  testing::TempDir dir;
  const DateTime now = EncodeDate(2026, 12, 29) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [] { return std::array<WorldClockRow, 8>{}; }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  desk.Image6MouseDown();
  auto* moon = desk.findChild<QLabel*>("Image8");
  ASSERT_NE(moon, nullptr);
  const auto shown = [moon] { return moon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };
  QImage first(412, 412, QImage::Format_ARGB32);
  first.fill(QColor(153, 204, 255));
  desk.SetMoonPicture(first);
  desk.show();
  ASSERT_FALSE(moon->pixmap().isNull());
  EXPECT_EQ(shown(), first);
  QImage second(412, 412, QImage::Format_ARGB32);
  second.fill(Qt::black);
  desk.SetMoonPicture(second);
  EXPECT_EQ(shown(), second);
  desk.hide();
  desk.SetMoonPicture(first);
  desk.show();
  EXPECT_EQ(shown(), first);
}

// The column's moon picture arrives by name; its lines, pictures and the
// strip's icons lead to the main window's tabs and windows by button.
TEST(TForm6, TheColumnAndIconsActByButton) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  const DateTime now = EncodeDate(2026, 12, 29) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  desk.Image6MouseDown();
  desk.show();
  auto* moon = desk.findChild<QLabel*>("Image8");
  ASSERT_NE(moon, nullptr);
  EXPECT_TRUE(moon->isHidden());  // nothing drawn yet
  const int before = desk.height();
  QImage picture(412, 412, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  desk.SetMoonPicture(picture);
  EXPECT_FALSE(moon->isHidden());
  EXPECT_GT(desk.height(), before);
  const QRect column = desk.findChild<QWidget*>("Panel11")->geometry();
  EXPECT_TRUE(column.contains(QRect(moon->mapTo(&desk, QPoint(0, 0)), moon->size())));

  std::vector<std::string> got;
  QObject::connect(&desk, &TForm6::PageRequested, [&](int page) { got.push_back("page " + std::to_string(page)); });
  QObject::connect(&desk, &TForm6::FullScreenSundialRequested, [&] { got.push_back("full screen"); });
  QObject::connect(&desk, &TForm6::ForecastRequested, [&] { got.push_back("forecast"); });
  QObject::connect(&desk, &TForm6::SyncWindowRequested, [&] { got.push_back("sync"); });
  QObject::connect(&desk, &TForm6::CurrencyConverterRequested, [&] { got.push_back("converter"); });
  const auto press = [&desk](const char* name, Qt::MouseButton b) {
    auto* w = desk.findChild<QWidget*>(name);
    if (!w || w->isHidden()) return;
    const QPoint at = w->mapTo(&desk, w->rect().center());
    if (b == Qt::RightButton) {
      QContextMenuEvent menu(QContextMenuEvent::Mouse, at, desk.mapToGlobal(at));
      QApplication::sendEvent(&desk, &menu);
    } else {
      QMouseEvent e(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), b, b, Qt::NoModifier);
      QApplication::sendEvent(&desk, &e);
    }
  };
  const auto page = [](TabPageIndex p) { return "page " + std::to_string(static_cast<int>(p)); };
  struct Case {
    const char* control;
    Qt::MouseButton button;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"Label23", Qt::LeftButton, {page(TabPageIndex::Sundial)}},
      {"Label25", Qt::RightButton, {page(TabPageIndex::Sundial), "full screen"}},
      {"Label30", Qt::LeftButton, {page(TabPageIndex::Moon)}},
      {"Image8", Qt::LeftButton, {page(TabPageIndex::Moon)}},
      {"Image8", Qt::RightButton, {page(TabPageIndex::MoonPhases)}},
      {"Image4", Qt::LeftButton, {page(TabPageIndex::Weather)}},
      {"Image4", Qt::RightButton, {"sync"}},
      {"Image5", Qt::LeftButton, {page(TabPageIndex::Astronomy)}},
      {"Image5", Qt::MiddleButton, {"converter"}},
  };
  for (const Case& c : cases) {
    got.clear();
    press(c.control, c.button);
    EXPECT_EQ(got, c.want) << c.control << " " << c.button;
  }

  // The weather block: the forecast only once the weather is loaded.
  desk.SetWeather(QString(), "Light rain", "High: 9°C, Low: 3°C", QStringList{"Wind: 14 km/h SW", "", ""}, 0u,
                  0xFFFFFFu);
  got.clear();
  press("Label28", Qt::LeftButton);
  press("Label27", Qt::RightButton);
  press("Label34", Qt::LeftButton);  // the block's background acts as its texts
  press("Label34", Qt::RightButton);
  EXPECT_EQ(got, (std::vector<std::string>{"forecast", page(TabPageIndex::Weather), "forecast"}));
  desk.SetWeather(QString(), QString(), QString(), QStringList(), 0u, 0u);
  EXPECT_TRUE(desk.findChild<QWidget*>("Shape14")->isHidden());

  // The full-size icon folds the column away and back.
  press("Image6", Qt::LeftButton);
  EXPECT_TRUE(desk.findChild<QWidget*>("Panel11")->isHidden());
  press("Image6", Qt::RightButton);
  EXPECT_FALSE(desk.findChild<QWidget*>("Panel11")->isHidden());
  // The settings icon saves the clock's place and opens its settings.
  press("Image3", Qt::LeftButton);
  EXPECT_TRUE(desk.SettingsOpen());
  EXPECT_TRUE(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").fullSize);
}

// The sun countdown line shows dawn before today's dawn and dusk after it
// on a left press, the countdown again on a right press; a day without a
// dawn shows dusk. A strip clock opens its favourite's forecast on a left
// press once the weather is loaded, and compares it on the other buttons.
TEST(TForm6, TheSunLineAndTheStripClocksActByButton) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  DateTime now = EncodeDate(2026, 12, 29) + 3.0 / 24;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.SetStyle(DeskClockStyle::kOneByEight);
  desk.Image6MouseDown();
  desk.show();
  auto* line = desk.findChild<QLabel*>("Label40");
  ASSERT_NE(line, nullptr);
  struct Case {
    double hours, dawnTime;
    Qt::MouseButton button;
    const char* want;
  };
  const Case cases[] = {
      {3.0, 5.5 / 24, Qt::LeftButton, "Dawn: 05:30"},  {12.0, 5.5 / 24, Qt::LeftButton, "Dusk: 18:10"},
      {12.0, 5.5 / 24, Qt::RightButton, "Sunset in 6 hrs"}, {12.0, 5.5 / 24, Qt::MiddleButton, "Sunset in 6 hrs"},
      {3.0, 0.0, Qt::LeftButton, "Dusk: 18:10"},
  };
  for (const Case& c : cases) {
    now = EncodeDate(2026, 12, 29) + c.hours / 24;
    desk.SetInformation({"", "", "Sunset in 6 hrs", "", "", "", "Dawn: 05:30", "Dusk: 18:10", c.dawnTime});
    desk.Label40MouseDown(c.button);
    EXPECT_EQ(line->text().toStdString(), c.want) << c.hours << " " << c.button;
  }

  std::vector<std::string> got;
  QObject::connect(&desk, &TForm6::SlotForecastRequested, [&](int slot) { got.push_back("forecast " + std::to_string(slot)); });
  QObject::connect(&desk, &TForm6::CompareRequested, [&](int slot) { got.push_back("compare " + std::to_string(slot)); });
  desk.Timer1Timer();
  QLabel* third = nullptr;
  for (auto* l : desk.findChildren<QLabel*>())
    if (l->property("slot").toInt() == 3 && !l->isHidden()) third = l;
  ASSERT_NE(third, nullptr);
  const auto press = [&](Qt::MouseButton b) {
    const QPoint at = third->mapTo(&desk, third->rect().center());
    QMouseEvent e(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(&desk, &e);
  };
  press(Qt::LeftButton);  // no weather yet: nothing
  press(Qt::MiddleButton);
  desk.SetWeather(QString(), "Sunny", "High: 8, Low: 2", QStringList{}, 0u, 0xFFFFFFu);
  press(Qt::LeftButton);
  EXPECT_EQ(got, (std::vector<std::string>{"compare 3", "forecast 3"}));
}

}  // namespace
}  // namespace orbisal
