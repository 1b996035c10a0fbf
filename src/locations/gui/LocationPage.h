#pragma once

// The Location tab: choose a list and a city, see its coordinates, zone and
// daylight-saving rule, find it on the globe or the map, store it among the
// favourites or make it home. The favourites file is rewritten whole and
// atomically; the page says what happened.

#include <QUrl>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "locations/CityLists.h"
#include "locations/CityZones.h"
#include "locations/world/PlaceZone.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QVBoxLayout;
class QHBoxLayout;
class QGridLayout;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orbisal {

class FavouriteBlocks;
class GlobeWidget;
class ZoneMapView;

// How the Location tab's map area looks, kept with the settings: the globe
// or the flat map (`LocationGlobe3D`, "3D:"), the zone map instead of either
// (`ZoneMapShown`, "Show Time Zone Map:"), the zone map's place ("X:",
// "Y:"), and the globes' colour scheme and graticule (`GlobeColourScheme`,
// `GraticuleShown`: "Colour:" and "Graticule:" of OR2018.INI [World]).
struct LocationLook {
  bool globe3D = true;
  bool zoneMapShown = false;
  int zoneMapLeft = 0, zoneMapTop = 0;
  int colourScheme = 0;  // 0 aqua, 1 blue, 2 navy, 3 black
  bool graticule = true;
};

// The outside pages of the Location tab's buttons (the news file's [Web]
// addresses); an empty or non-web address offers nothing.
struct LocationSites {
  QString factbook;     // "CIA": country facts, and the chosen city's country page
  QString placeSearch;  // "Getty": place search
  QString dstNews;      // "DSTNews"
  QString dstNews2;     // "DSTNews2", the second button
  QString atlas;        // country information, second button
  QString codeLookup;   // place search, second button: location codes
};

// The Location globe's zoom for a city of list `list` (the regions come
// close, the favourites and the user's places as close as the British
// Isles); none for the lists that span the world (11 and above).
inline constexpr double kWholeGlobeZoom = 0.95;
std::optional<double> ListZoom(int list);

// The globes' sea colour of a scheme (any other value is black).
QColor GlobeSchemeColour(int scheme);

// What the chosen city's lines compare it with: the home's place, the
// units and the program's clock modes, as the favourites and the settings
// give them.
struct ChosenCityHome {
  double latitude = 0, longitude = 0;  // degrees, north and west positive
  int distanceUnit = 1;                // 0 miles, 1 kilometres
  bool hour24Clock = true;
  ClockModes modes;
};

// The main window's caption while the Location tab shows city `r`: its
// daylight-saving changes of `year` ("London, United Kingdom - DST Start:
// Sun 29 Mar 01:00 - DST End: Sun 25 Oct 01:00"), "N/A" for both without
// daylight saving, and for a Moroccan city while Morocco keeps Ramadan the
// period in which its daylight saving is suspended.
QString ChosenCityCaption(const LocationRecord& r, int year, const ClockModes& modes);

// The chosen city's local time and its difference and distance from home
// (`Label63` and `Label60`): "Wed 4 Mar, 03:00" and "+13 hrs 0 mins, 18808 km",
// at the UTC instant `utc`, the home's clock reading `homeNow`.
struct ChosenCityLines {
  QString localTime, difference;
};
ChosenCityLines ChosenCityTimeLines(const LocationRecord& r, double utcOffset, const ChosenCityHome& home,
                                    DateTime utc, DateTime homeNow);

class LocationPage : public QWidget {
  Q_OBJECT

 public:
  // `dataFolder`: the program folder's Data.
  explicit LocationPage(std::filesystem::path dataFolder, QWidget* parent = nullptr);

  // After "Use": this PC's standard offset in hours (the system zone by
  // default), and the Yes/No question asked when it differs from the new
  // home's zone (a message box by default).
  std::function<double()> pcZoneOffset;
  std::function<bool(const QString& title, const QString& text)> askYesNo;
  // The page's message boxes (a message box by default).
  enum class BoxKind { kInformation, kWarning };
  std::function<void(BoxKind kind, const QString& text)> showBox;
  // After "Use": the new home's caption and coordinates (and Morocco's
  // Ramadan dates) for the box that tells it, as the favourites' reload
  // finds them; the city's name when unset.
  std::function<QString()> newHomeDetails;
  // The home and the modes the chosen city is compared with; the city's
  // lines follow at once.
  void SetHome(const ChosenCityHome& home);
  // The window's caption for the chosen city (ChosenCityCaption), this year.
  QString WindowCaption() const { return caption_; }

  void ChooseList(int index);
  void ChooseCity(int position);
  const LocationRecord& ChosenCityRecord() const { return chosen_; }
  GlobeWidget* Globe() const { return globe_; }
  QString Message() const;
  // What the country field (CountryEdit) shows now.
  QString CountryText() const;

  // Store (opens Replace Favourite), Memorise (into a slot) and Use (make
  // it home).
  void StoreButtonClick();
  bool MemoriseButtonClick(int replaceSlot);  // true when stored
  void UseButtonClick();
  // New and Edit of the user's own cities.
  void NewButtonClick();
  void EditButtonClick();
  class TNewCityForm* NewCityForm();

  // The favourites menu: one item per favourite slot, the home's checked;
  // an item makes its favourite home. The captions come from the loaded
  // favourites (`FavouriteCaption`) with each refresh.
  QMenu* FavouritesMenu();
  void SetFavouriteCaptions(const std::array<QString, 8>& captions, int homeSlot);
  // Favourite `slot` (1..8) becomes home: the favourites list shows it and
  // "Use" runs on it.
  void UseFavourite(int slot);
  void Test11Click() { UseFavourite(1); }
  void Test21Click() { UseFavourite(2); }
  void Test31Click() { UseFavourite(3); }
  void Test451Click() { UseFavourite(4); }
  void Test51Click() { UseFavourite(5); }
  void Test61Click() { UseFavourite(6); }
  void Test71Click() { UseFavourite(7); }
  void Test81Click() { UseFavourite(8); }
  // Shows the list and city the home was last chosen from (the location
  // keys "Continent: " and "Location Code: ").
  void SelectRememberedCity();
  // Right button on the headings: while "(Export)" shows, every list chosen
  // is also written as a CSV file; "(Import)" rebuilds the lists from the
  // master files once, at the next list chosen, into a dated folder.
  void Label495MouseDown();
  void Label496MouseDown();
  bool ListExportArmed() const { return listExportArmed_; }
  bool ListImportArmed() const { return listImportArmed_; }

  // The map area as the settings left it; the buttons and menu items then
  // change it and say so through LookChanged.
  void ApplyLook(const LocationLook& look);
  const LocationLook& Look() const { return look_; }
  // The globe menu items: the scheme or the graticule for every globe,
  // written at once to OR2018.INI [World] in the program folder.
  void AquaScheme1Click() { SetColourScheme(0); }
  void BlueScheme1Click() { SetColourScheme(1); }
  void NavyScheme1Click() { SetColourScheme(2); }
  void BlackScheme1Click() { SetColourScheme(3); }
  void ShowGraticule1Click();
  // The zone-map switch (`RxSpeedButton46`) and the cursor-position switch
  // (`RxSpeedButton47`, hover texts on the globe).
  void RxSpeedButton46Click(bool shown);
  void RxSpeedButton47Click(bool shown);
  bool CursorPositionShown() const;
  ZoneMapView* ZoneMap() const { return zoneMap_; }
  FavouriteBlocks* Blocks() const { return blocks_; }
  void SetSites(const LocationSites& sites) { sites_ = sites; }
  // The chosen city's coordinates in degrees and minutes, or decimal, as
  // the favourite blocks show theirs.
  void SetDegreesMinutes(bool on);
  // "Select Home Location": the remembered city shown, the favourites menu up.
  void JvImgBtn48Click();
  // "Full Screen": the map takes the page, or gives it back.
  void JvBitBtn45Click(bool enlarged);

 signals:
  void FavouritesChanged();
  // A favourites-menu item made a new home: the date views go back to today.
  void HomeChosenFromMenu();
  void LookChanged(const LocationLook& look);
  // The cursor-position switch was set (see RxSpeedButton47Click).
  void CursorPositionToggled(bool shown);
  void OpenPage(const QUrl& url);
  // "Synchronize": the location files are to be brought up to date.
  void SynchronizeRequested();
  // The user wants the desktop's date and time settings (the PC's zone
  // differs from the new home's).
  void DateTimeSettingsRequested();
  // A city chosen: the window's caption, while the tab is shown, is this.
  void CaptionChanged(const QString& caption);
  // A favourite was replaced: the eight places' weather is to be fetched
  // again at the main timer's next tick.
  void WeatherRefreshRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGridLayout* BuildCityPickers();
  QStackedWidget* BuildMapArea();
  QHBoxLayout* BuildMapTools();
  QVBoxLayout* BuildCityColumn();
  void ConnectMap();
  void ShowCity();
  void ShowHeadings();
  void SetColourScheme(int scheme);
  void WriteWorldKeys();
  void ShowLookOnMenu();
  void OpenSite(const QString& address);
  void Zoom(double factor);
  bool DaylightNow(const LocationRecord& r) const;
  // False, saying why, when the favourites file holds more than was read.
  bool FavouritesWhole(const FavouritesFile& f);
  double ZoneHoursOf(const LocationRecord& r) const;
  void Say(const QString& text, bool problem);
  void ShowBox(BoxKind kind, const QString& text);
  bool AskYesNo(const QString& title, const QString& text);
  void NewCitySaved(int position, bool added);

  std::filesystem::path data_;
  std::vector<std::string> zones_;
  CityZoneTable cityZones_;
  CityList list_;
  int listIndex_ = 0;
  LocationRecord chosen_{};
  QComboBox* lists_ = nullptr;
  QComboBox* cities_ = nullptr;
  QLabel* details_ = nullptr;           // the chosen city's place, zone and rule
  bool degreesMinutes_ = false;
  QLabel* cityHeading_ = nullptr;     // Label495
  QLabel* countryHeading_ = nullptr;  // Label496
  QLineEdit* country_ = nullptr;      // CountryEdit
  QPushButton* store_ = nullptr;
  QPushButton* edit_ = nullptr;
  bool listExportArmed_ = false;
  LocationLook look_;
  QStackedWidget* mapArea_ = nullptr;
  ZoneMapView* zoneMap_ = nullptr;
  FavouriteBlocks* blocks_ = nullptr;
  QLabel* chosenLine_ = nullptr;        // Label24
  QLabel* differenceLine_ = nullptr;    // Label60
  QLabel* localTimeLine_ = nullptr;     // Label63
  ChosenCityHome home_;
  QString caption_;
  class QToolButton* fullScreen_ = nullptr;  // JvBitBtn45
  LocationSites sites_;
  QPushButton* zoneButton_ = nullptr;    // RxSpeedButton46
  QPushButton* cursorButton_ = nullptr;  // RxSpeedButton47
  QLabel* hoverText_ = nullptr;          // StaticText1
  std::array<QAction*, 4> schemeItems_{};
  QAction* graticuleItem_ = nullptr;
  bool listImportArmed_ = false;
  QLabel* message_ = nullptr;
  QPushButton* projection_ = nullptr;
  GlobeWidget* globe_ = nullptr;
  class TNewCityForm* newCity_ = nullptr;
  class TReplaceForm* replace_ = nullptr;
  QMenu* favouritesMenu_ = nullptr;
  std::array<QAction*, 8> favouriteItems_{};
};

}  // namespace orbisal
