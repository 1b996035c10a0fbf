#pragma once

// "Desktop Clock": a small borderless window with the PC time in one of its
// styles (digital in three sizes, date and time, or strips of the
// favourites' clocks). A left drag moves it (the window system's own move);
// its menu (right button) chooses the style, makes it translucent where the
// desktop composites, and saves the settings.

#include <QImage>
#include <QStringList>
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
class QVBoxLayout;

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
  // The sun countdown line's other two readings: today's dawn and dusk
  // texts and the dawn as a fraction of the day (0 when there is none).
  QString dawnText;
  QString duskText;
  double dawnTime = 0;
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
  // The information column's weather block: the home's forecast picture
  // (a file, or empty), summary, "High: ..., Low: ..." and three lines
  // (wind, humidity, pressure) in `textColour` on `backColour` (0xRRGGBB).
  void SetWeather(const QString& picture, const QString& summary, const QString& highLow, const QStringList& lines,
                  uint textColour, uint backColour);
  // The column's moon picture (`Image8`), as the main window's minute
  // draws it.
  void SetMoonPicture(const QImage& picture);
  // A press on the information column or on the 1x8 strip's icons
  // (`Image3` to `Image6`): false where `at` holds none of them.
  bool InformationClick(QPoint at, Qt::MouseButton button);
  // The sun countdown line (`Label40`): the left button shows dusk after
  // today's dawn and dawn before it, the right button the countdown again.
  void Label40MouseDown(Qt::MouseButton button);
  // Full size of the 1x8 style: the information column below the clocks,
  // saved at once (`Image6`).
  void Image6MouseDown();
  // The one-second tick: the texts.
  void Timer1Timer();
  // The slot (1..8) shown beside home in the 2x1 strip.
  int deskClockSlot = 2;

 signals:
  // A strip clock was clicked: compare that favourite (1..8).
  void CompareRequested(int slot);
  // The date line: left or middle button, the clock synchronisation
  // window; right button or a double click, the desktop's date and time
  // settings.
  void SyncWindowRequested();
  void DateTimeSettingsRequested();
  // The main window is wanted on top, on the tab `page` (a TabPageIndex).
  void PageRequested(int page);
  // Then the Sundial tab's full-screen map.
  void FullScreenSundialRequested();
  // The home's five-day forecast; the currency converter.
  void ForecastRequested();
  // The five-day forecast of favourite `slot` (1..8), from its strip clock.
  void SlotForecastRequested(int slot);
  void CurrencyConverterRequested();

 private slots:
  void OnScreenSaverActiveChanged(bool active);

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Layout();
  void BuildSettingsPanel();
  void BuildWeatherBlock(QVBoxLayout* column, const QFont& small);
  bool OnDateLine(QPoint at) const;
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
  QWidget* weather_ = nullptr;         // the weather block (Shape14)
  QLabel* weatherPicture_ = nullptr;   // Image7
  QLabel* weatherSummary_ = nullptr;   // Label28
  QLabel* weatherHighLow_ = nullptr;   // Label27
  QWidget* weatherBack_ = nullptr;     // Shape16
  std::array<QLabel*, 3> weatherLines_{};  // Label34 to Label36
  void StripClockPressed(int slot, Qt::MouseButton button);
  bool weatherLoaded_ = false;
  DeskClockInformation shownInformation_;
  QLabel* moonPicture_ = nullptr;      // Image8
  QImage moonImage_;                   // the moon that came while the clock was closed
  void ShowMoonImage();
  // The 1x8 strip's icons: weather, settings, full size, astronomy.
  QLabel* weatherIcon_ = nullptr;      // Image4
  QLabel* settingsIcon_ = nullptr;     // Image3
  QLabel* fullSizeIcon_ = nullptr;     // Image6
  QLabel* astronomyIcon_ = nullptr;    // Image5
  std::function<std::array<WorldClockRow, 8>()> rows_;
  std::function<DateTime()> now_;
  DeskClockSettings settings_;
  QLabel* time_ = nullptr;
  QLabel* date_ = nullptr;
  std::array<QLabel*, 8> strip_{};
  QTimer* timer_ = nullptr;
};

// Opening the desk clock: shown in its settings view, centred; at start-up
// (`compact`) straight on in the compact view at its saved place.
void OpenDeskClock(TForm6& desk, bool compact);

}  // namespace orbisal
