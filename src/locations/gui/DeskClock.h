#pragma once

// "Desktop Clock": a small borderless window with the PC time in one of its
// styles (digital in three sizes, date and time, or strips of the
// favourites' clocks). A left drag moves it (the window system's own move);
// its menu (right button) chooses the style, makes it translucent where the
// desktop composites, and saves the settings.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "locations/world/DeskClockLayout.h"
#include "locations/world/WorldClockRows.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace orbisal {

// The 1x8 strip's information column: the home's sun and moon now, as the
// main window's minute refresh words them.
struct DeskClockInformation {
  QString sunPlace;        // azimuth and altitude
  QString sunTimes;        // sunrise, transit, sunset
  QString sunCountdown;    // the next sunrise or sunset
  QString moonPlace;       // azimuth and altitude
  QString moonTimes;       // moon rise, transit, set
  QString moonFraction;    // lit fraction
};

// The home favourite's weather as the last complete download read it, for
// the information column's weather block.
struct DeskClockWeatherBlock {
  QPixmap picture;          // Image7: the conditions picture
  QString summary;          // Label28
  QString highLow;          // Label27: "High: ..., Low: ..."
  std::array<QString, 3> lines;  // Label34 to Label36: wind, humidity, pressure
  QColor text, back;        // their text colour and Shape16 behind them
};

class TForm6 : public QWidget {
  Q_OBJECT

 public:
  // `settingsFile`: ZUDOVED.INI; `rows` gives the favourites' clock rows
  // when a strip needs them.
  TForm6(std::filesystem::path settingsFile, std::function<std::array<WorldClockRow, 8>()> rows,
         QWidget* parent = nullptr, std::function<DateTime()> now = {});

  const DeskClockSettings& Settings() const { return settings_; }
  void SetStyle(DeskClockStyle style);
  // The compact view: the clock alone, placed by the chosen screen position.
  void Image2Click();
  // The settings view: the clock above its settings, centred on the screen
  // and out of the stay-on-top band while it is open.
  void Image1Click();
  bool SettingsOpen() const { return settingsOpen_; }
  // Save: ZUDOVED.INI, and the 2x1 strip's second clock as "Holiday: " of
  // [Location] in the program folder's OR2004.INI.
  bool Button6Click();
  // The screen saver started (hides the clock) or stopped.
  void ScreenSaverActiveChanged(bool active);
  // The information column's texts (shown in the 1x8 style at full size).
  void SetInformation(const DeskClockInformation& information);
  // Full size of the 1x8 style: the information column below the clocks,
  // saved at once (`Image6`).
  void Image6MouseDown();
  // UpdateWeatherImages' copy of the home slot: the column grows by the
  // weather block (612 pixels high at full size) once there is one.
  void SetWeather(const DeskClockWeatherBlock& weather);
  bool WeatherShown() const { return weatherShown_; }
  // The one-second tick: the texts.
  void Timer1Timer();
  // The slot (1..8) shown beside home in the 2x1 strip.
  int deskClockSlot = 2;

 signals:
  // A strip clock was clicked: compare that favourite (1..8).
  void CompareRequested(int slot);

 private slots:
  void OnScreenSaverActiveChanged(bool active);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Layout();
  void BuildSettingsPanel();
  void ShowSettingsValues();
  std::filesystem::path file_;
  bool settingsOpen_ = false;
  QWidget* clockArea_ = nullptr;      // Panel1
  QWidget* settingsPanel_ = nullptr;  // Panel2
  std::array<QRadioButton*, 7> styleButtons_{};
  std::array<QToolButton*, 7> positionButtons_{};
  QCheckBox* onTop_ = nullptr;        // CheckBox2
  QCheckBox* autoOpen_ = nullptr;     // CheckBox1
  QSpinBox* fontSize_ = nullptr;      // UpDown2
  QFontComboBox* fontChooser_ = nullptr;  // dxfFontNameComboBox1
  QComboBox* holiday_ = nullptr;      // HolidayComboBox
  QLabel* readout_ = nullptr;         // Label2
  QWidget* information_ = nullptr;    // Panel11
  std::array<QLabel*, 7> informationLines_{};
  QWidget* weather_ = nullptr;        // Shape14, the weather block
  QLabel* weatherPicture_ = nullptr;  // Image7
  QLabel* weatherSummary_ = nullptr;  // Label28
  QLabel* weatherHighLow_ = nullptr;  // Label27
  QWidget* weatherLinesBack_ = nullptr;  // Shape16
  std::array<QLabel*, 3> weatherLines_{};
  bool weatherShown_ = false;
  std::function<std::array<WorldClockRow, 8>()> rows_;
  std::function<DateTime()> now_;
  DeskClockSettings settings_;
  QLabel* time_ = nullptr;
  QLabel* date_ = nullptr;
  std::array<QLabel*, 8> strip_{};
  QTimer* timer_ = nullptr;
};

}  // namespace orbisal
