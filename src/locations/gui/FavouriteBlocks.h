#pragma once

// The Location tab's eight favourite blocks, two rows of four, each five
// lines: the city, its coordinates, its zone and distance, its difference
// from home and its local date and time, coloured by its day state as the
// world clocks colour their rows. A press on a line asks for what that line
// offers: the country page or a map search (line 1), the forecast page or
// the coordinates (line 2), the compare window (lines 3 to 5).

#include <QFrame>
#include <QUrl>
#include <array>
#include <string>

#include "locations/world/WorldClockRows.h"

class QLabel;

namespace orbisal {

struct FavouriteBlockPlace {
  QString coordText;           // `FavouriteCoordText` or its degrees-and-minutes form
  std::string code = "XXXXXXXX";  // `WeatherSlotCode`, line 18 of the record
  double latitude = 0;          // `WeatherSlotLatitude`, north positive
  double longitude = 0;         // `WeatherSlotLongitude`, west positive
};

// The outside pages the lines open; empty: that page is not offered.
struct FavouriteBlockSites {
  QString factbook;     // `WebFactbookUrl`, [Web] "CIA" of the news file
  QString mapSearch;    // a map search site's "maps" page, the query key "q"
  QString forecast;     // a forecast site, its "forecast/" path
};

// The country page of a location code: the factbook's "geos/" page of the
// code's first two letters in lower case; empty for "XXXXXXXX" or a code
// without two letters, or when the factbook address is not https.
QUrl CountryPageUrl(const QString& factbook, const std::string& code);
// The map search for a text, the text escaped as the query's value.
QUrl MapSearchUrl(const QString& site, const QString& text);
// The forecast page of a location code ("forecast/<code>_c.html"); empty for "XXXXXXXX".
QUrl ForecastPageUrl(const QString& site, const std::string& code);

// Where the compare window opens from a block (after it is shown): on a
// screen 1024 or more wide the main window moves near the left of a centred
// 1024 strip and the compare window sits at its right, 30 below the main
// window's top. Narrower: from lines 3 and 4 neither moves; from line 5 a
// screen 1024 high stacks them, a lower one puts the compare window 85 right
// of and 30 below the main window's corner.
void PlaceCompareWindow(QWidget& main, QWidget& compare, bool placementB, const QRect& screen);

class FavouriteBlocks : public QWidget {
  Q_OBJECT

 public:
  explicit FavouriteBlocks(QWidget* parent = nullptr);

  void SetPlaces(const std::array<FavouriteBlockPlace, 8>& places) { places_ = places; }
  void SetSites(const FavouriteBlockSites& sites) { sites_ = sites; }
  // The texts and colours of one refresh of the world clocks.
  void ShowRows(const std::array<WorldClockRow, 8>& rows, const WorldClockInputs& inputs);
  QLabel* Line(int slot, int line) const;  // slot 1..8, line 1..5

  // A press on line `line` (1..5) of block `slot` (1..8) with `button`.
  void PressLine(int slot, int line, Qt::MouseButton button);

 signals:
  void OpenPage(const QUrl& url);
  void ShowCoordinates(const QString& text);
  // The compare window for the slot; `placementB`: from the fifth line.
  void CompareRequested(int slot, bool placementB);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QFrame*, 8> blocks_{};
  std::array<std::array<QLabel*, 5>, 8> lines_{};
  std::array<FavouriteBlockPlace, 8> places_{};
  FavouriteBlockSites sites_;
};

}  // namespace orbisal
