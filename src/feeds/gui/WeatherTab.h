#pragma once

// The Weather tab: the eight favourite places, each with its current
// weather, today's high and low and a button for its five-day window; the
// provider's credit and the status line (Label3) above them; and, while
// weather downloads are switched off, the prompt (Panel38) whose text turns
// them on again. Every text from a service is shown as plain text.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "feeds/WeatherSlot.h"
#include "feeds/WeatherTexts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QFrame;

namespace orbisal::feeds {

class WeatherTab : public QWidget {
 public:
  explicit WeatherTab(QWidget* parent = nullptr);

  // Shows slot `slot` (1..8) of place `name`; a slot that is not loaded
  // shows the offline text and its five-day button is disabled.
  void ShowSlot(int slot, const std::string& name, const WeatherSlot& weather);
  void SetUnits(const WeatherUnits& units) { units_ = units; }
  // Where the weather pictures ("Backgrounds\NN - NAME.BMP") are found.
  void SetPictureFolder(std::filesystem::path folder) { pictures_ = std::move(folder); }
  void SetProvider(const std::string& credit);      // WeatherProviderName
  void SetStatus(const std::string& text);          // Label3
  void SetWeatherPrevented(bool prevented);         // Panel38
  // The feed choice (0 the first service, 2 the second, as "Feed:" keeps
  // it) and the temperature and speed switches (TemperatureGauge,
  // SpeedGauge), shown as stored; each change is reported.
  void SetChoices(int feed, bool celsius, bool mph);
  void OnFeedChosen(std::function<void(int feed)> handler) { feedChosen_ = std::move(handler); }
  void OnUnitsChosen(std::function<void(bool celsius, bool mph)> handler) { unitsChosen_ = std::move(handler); }
  // The user clicked the prompt's text: weather downloads are wanted again.
  void OnWeatherAllowed(std::function<void()> handler) { allowed_ = std::move(handler); }

  // WeatherLabelA5Click ... WeatherLabelH5Click: the five-day window of a
  // slot; refused (false) for a slot that shows its offline text.
  bool OpenFiveDays(int slot);
  // A press on a slot's five-day button (`WeatherLabelA5` ...), as the
  // desk clock's forecast asks for it: nothing while the button is disabled.
  void FiveDaysButtonClick(int slot);

  static constexpr const char* kOfflineText = "Weather not available (offline)";

 private:
  struct Panel {
    QFrame* frame = nullptr;
    QLabel* picture = nullptr;
    QLabel *name = nullptr, *now = nullptr, *summary = nullptr, *highLow = nullptr, *details = nullptr;
    QPushButton* fiveDays = nullptr;
    WeatherSlot weather;
    std::string place;
  };
  std::array<Panel, 8> panels_;
  QLabel* provider_ = nullptr;
  QLabel* status_ = nullptr;
  QFrame* prompt_ = nullptr;
  WeatherUnits units_;
  std::filesystem::path pictures_;
  std::function<void()> allowed_;
  std::function<void(int)> feedChosen_;
  std::function<void(bool, bool)> unitsChosen_;
  QComboBox* feed_ = nullptr;
  QCheckBox* celsius_ = nullptr;
  QCheckBox* mph_ = nullptr;
};

// The picture of a weather condition from the program folder, or none
// (a missing or unreadable file shows no picture).
QPixmap WeatherPicture(const std::filesystem::path& programFolder, WeatherIcon icon);

// The five-day forecast of one place.
class FiveDayWindow : public QWidget {
 public:
  FiveDayWindow(const std::string& place, const WeatherSlot& weather, const WeatherUnits& units,
                QWidget* parent = nullptr, const std::filesystem::path& pictures = {});

 protected:
  // Escape closes it, as it does a dialog.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orbisal::feeds
