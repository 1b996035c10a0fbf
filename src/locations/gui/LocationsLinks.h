#pragma once

// What the locations offer the other tabs, apart from the pages that show
// them: the world clocks' rows, the Location tab's globe look, its
// cursor-position switch, the favourites menu and the country of the chosen
// city, and the desk clock's weather and moon. Its signals pass on those of
// the pages, so a tab that follows them needs no page of the locations, and
// a page made later (or never) changes nothing for it: until then the
// getters answer from the settings' look or as nothing chosen.
//
// The desk clock asks other tabs to show a forecast, the currency
// converter, the full-screen sundial or the desktop's date and time
// settings; whoever installs those sets the hooks below, and a request
// without one does nothing.

#include "locations/gui/LocationPage.h"
#include "locations/world/WorldClockRows.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QImage;
class QMenu;
class QToolButton;
class QWidget;

namespace orbisal {

class TAtomicForm;
class TForm6;
class WorldClocks;

class LocationsLinks : public QObject {
  Q_OBJECT
 public:
  explicit LocationsLinks(QObject* parent = nullptr);

  // The parts, as the locations' installer makes them. The Location tab is
  // made when first shown; `build` makes it for a link that needs it (its
  // chosen city, its favourites menu). `reload` reads the favourites and the
  // home again and passes them on (ReloadFavourites, the tab's changes).
  void SetClocks(WorldClocks* clocks);
  void SetLocationPage(LocationPage* page);
  void SetLocationPageBuilder(std::function<void()> build) { buildPage_ = std::move(build); }
  void SetFavouritesReload(std::function<void()> reload) { reload_ = std::move(reload); }
  // The Location tab if it is made, without making it.
  LocationPage* BuiltLocationPage() const { return page_.data(); }
  void SetDeskClock(TForm6* desk);
  TForm6* DeskClock() const;
  void SetAtomicClock(TAtomicForm* atomic);
  // The look the globes have until the Location tab says otherwise.
  void SetDefaultLook(const LocationLook& look) { defaultLook_ = look; }

  // The eight world clocks: their inputs (places, home slot, modes) and the
  // rows of their last refresh (ClocksRefreshed), built Clocks tab or not.
  WorldClockInputs ClockInputs() const;
  std::array<WorldClockRow, 8> ClockRows() const;

  // The Location tab's globe look (LookChanged), its cursor-position switch
  // (CursorPositionToggled), the country field of the chosen city (the tab
  // is made for it).
  LocationLook Look() const;
  bool CursorPositionShown() const;
  QString CountryText() const;
  // The favourites menu, whose items make a favourite the home
  // (HomeChosenFromMenu); null without the Location tab, which is made for
  // it. SelectRememberedCity shows the home's place among the favourites
  // first.
  QMenu* FavouritesMenu() const;
  void SelectRememberedCity();
  // The home and the favourites read again from their files, as after a
  // change on the Location tab (FavouritesChanged follows).
  void ReloadFavourites();

  // The clock synchronisation window, brought up.
  void OpenAtomicClock();

  // The desk clock: opened in its settings view, and its information
  // column's weather block and moon picture (see TForm6).
  void OpenDeskClock();
  void ShowDeskClockWeather(const QString& picture, const QString& summary, const QString& highLow,
                            const QStringList& lines, unsigned textColour, unsigned backColour);
  void ShowDeskClockMoon(const QImage& picture);

  // The desk clock's requests (see above).
  std::function<void(int slot)> showForecast;  // 1..8
  std::function<void()> showCurrencyConverter;
  std::function<void()> showFullScreenSundial;
  std::function<void()> openDateTimeSettings;

 signals:
  void ClocksRefreshed();
  // The favourites or the home changed (also when the display options
  // changed how they read).
  void FavouritesChanged();
  void HomeChosenFromMenu();
  void LookChanged(const LocationLook& look);
  void CursorPositionToggled(bool shown);

 private:
  QPointer<WorldClocks> clocks_;
  QPointer<LocationPage> page_;
  QPointer<TForm6> desk_;
  QPointer<TAtomicForm> atomic_;
  LocationLook defaultLook_;
  std::function<void()> buildPage_;
  std::function<void()> reload_;
  // The Location tab, made first if it is not yet.
  LocationPage* Page() const;
};

// The Calendar tab's "Select Home Location" button (`JvToolButton52`), put
// after `beside` in its row, or at the tab's top right without one. A click
// shows the remembered city on the Location tab and pops up the favourites
// menu; the right button shows or hides the disk-space panel (`Panel21`,
// its list `ListBox1`) filled by `driveLines` each time it opens.
QToolButton* InstallHomeChooser(QWidget& calendarTab, QWidget* beside, LocationsLinks& locations,
                                std::function<std::vector<std::string>()> driveLines);
// The Calendar tab's "Clock Control Panel" button, after the home chooser
// `beside` (or at the tab's top right): it shows the desk clock in its
// settings view.
QToolButton* InstallDeskClockOpener(QWidget& calendarTab, QWidget* beside, LocationsLinks& locations);

}  // namespace orbisal
