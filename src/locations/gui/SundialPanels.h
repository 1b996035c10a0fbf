#pragma once

// The Sundial tab's eight world-city panels: city, zone, location, sun and
// time lines of each favourite. The city and zone lines ask for the
// favourite's weather pages, the others for the comparison with home.
// Addresses are built with QUrl from the favourite's codes (escaped, https
// only); the caller opens them.

#include <QUrl>
#include <QWidget>
#include <array>
#include <cstddef>
#include <future>
#include <string>
#include <vector>

#include "locations/world/WorldClockRows.h"

class QLabel;

namespace orbisal {

struct FavouriteWeatherCodes {
  std::string weatherCode;   // `WeatherSlotCode`; "XXXXXXXX" none
  std::string forecastId;    // `WeatherSlotForecastId`
  std::string pageLocation;  // the weather-page site's code of the slot
};

// The weather-page site's page of a place ("today", or "tenday"); empty
// when there is no code.
QUrl WeatherPageAddress(const std::string& pageLocation, bool tenDay);
// The forecast service's page of a place id; empty without an id.
QUrl ForecastAddress(const std::string& forecastId);
// The forecast service's page of a weather code; empty for "XXXXXXXX".
QUrl ZoneForecastAddress(const std::string& weatherCode);

class SundialPanels : public QWidget {
  Q_OBJECT

 public:
  explicit SundialPanels(QWidget* parent = nullptr);
  ~SundialPanels() override;

  void SetRows(const std::array<WorldClockRow, 8>& rows);
  // Room between the upper and the lower row of four, for what a page
  // places there (0: the rows touch).
  void SetRowGap(int pixels);
  void SetWeather(const std::array<FavouriteWeatherCodes, 8>& codes, bool loaded, bool forecastSource);
  // A press on line `line` (0 city .. 4 time) of favourite `slot` (1..8).
  void LineMouseDown(int slot, int line, Qt::MouseButton button);
  // How many panel paints laid a picture a helper drew (for checks).
  int PicturesLaid() const { return picturesLaid_; }

 signals:
  void OpenAddress(const QUrl& address);
  void CompareRequested(int slot);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class Panel;
  // The panels' first texts drawn on helpers, for the panels' first paint.
  void PreparePictures();
  std::array<Panel*, 8> panels_{};
  std::array<std::array<QLabel*, 5>, 8> lines_{};
  static constexpr std::size_t kPictureHelpers = 2;
  bool prepared_ = false;  // only the first rows are drawn ahead
  std::vector<std::future<void>> helpers_;
  int picturesLaid_ = 0;
  std::array<FavouriteWeatherCodes, 8> codes_{};
  bool weatherLoaded_ = false;
  bool forecastSource_ = false;
};

}  // namespace orbisal
