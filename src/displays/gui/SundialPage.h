#pragma once

// The Sundial tab: the day-and-night globe or flat map between the two rows
// of world-city panels, with the region menu, zoom, the cursor readout, the
// scale bar and the time travel through the current year. Day and night are
// blended per pixel by the sun's computed altitude.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "displays/DayNightMap.h"
#include "displays/Sundial.h"
#include "locations/gui/GlobeWidget.h"

class QLabel;
class QPainter;
class QMenu;
class QToolButton;
class QScrollBar;
class QSpinBox;
class QTimer;

namespace orbisal {

class GlobeWidget;
class SundialPanels;

struct SundialPlace {
  std::string name;
  double latitude = 0, longitudeWest = 0;  // north and west positive
};

struct SundialHome {
  SundialPlace home;
  std::array<SundialPlace, 8> favourites;  // slot n at index n - 1
  bool hour24Clock = true;
};

class SundialPage : public QWidget {
  Q_OBJECT

 public:
  // `programFolder`: where Earth\ and Data\ are.
  explicit SundialPage(const std::filesystem::path& programFolder, QWidget* parent = nullptr);
  ~SundialPage() override;

  void SetHome(const SundialHome& home);
  // Restores the choices kept in the settings (start-up).
  void Restore(int region, bool globe3D, bool enlarged);
  int GlobeRegion() const { return region_; }
  bool SundialGlobe3D() const { return globe3D_; }
  bool EnlargedSundial() const { return enlarged_; }
  SundialPanels* Panels() const { return panels_; }
  GlobeWidget* Globe() const { return globe_; }
  QLabel* TitleLabel() const { return title_; }
  // How many overlays laid a scale bar's edge a helper drew (for checks).
  int ScaleBarsLaid() const { return scaleBarsLaid_; }

  // The region menu's items; the tab's buttons.
  void ApplyRegion(int code, SundialApply by);
  void RegionMenuClick(int code);
  void JvImgBtn37Click();  // Zoom Out
  void JvImgBtn38Click();  // Zoom In
  void UpDown13Click(int position);
  void RxSpeedButton22Click(bool down);  // globe or flat map
  void RxSpeedButton4Click(bool down);   // time travel
  void RxSpeedButton49Click(bool down);  // cursor position
  void RxLargeSundialButton2010Click(bool down);
  // "Select Area": the home city chosen on the Location tab, then the region menu.
  void JvImgBtn35Click();
  // The screen magnifier's button.
  void SpeedButton15Click();
  // The shared globe menu's colour scheme and graticule. The sea's colour
  // stands where the Earth's day picture cannot be read.
  void SetLook(const QColor& surface, bool graticule);
  // The home's name is written white while the Location tab's place-name
  // button is down, else black.
  void SetHomeNameWhite(bool white);
  bool HomeNameWhite() const { return homeNameWhite_; }
  // Puts the enlarged-layout toggle down or up (its click then runs).
  void SetEnlarged(bool on);
  void Globe41MouseDown(double latitude, double longitude, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void sbChange();
  bool TimeTravel() const { return timeTravel_; }
  DateTime GlobeDateTime() const { return globeDateTime_; }
  // Redraws day and night for now (the tab's own timer does it every 40 seconds).
  void Redraw();
  // The tab shown again: redraws when the timer's interval has passed since
  // the last redraw; sooner the picture is as right as the timer keeps it.
  void RedrawWhenDue();

  // The region or the layouts' choices changed (for the settings).
  std::function<void()> choicesChanged;
  // Asked to fill the screen (true) or to go back (false) with the window.
  std::function<void(bool)> enlargeWindow;
  // "Select Area" first shows the home city on the Location tab.
  std::function<void()> selectHomeCity;
  // Opens the screen magnifier.
  std::function<void()> openMagnifier;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void Layout();
  void ApplySetting(const SundialViewSetting& setting);
  void UpdateMarkers();
  void UpdateDateLine();
  void ShowHover(double latitude, double longitude, bool onSurface);
  GeoPoint SunNow() const;
  // The scale bar: where it goes and what it says, its words' outline.
  struct ScaleBar {
    int x = 0, y = 0, inch = 1;
    QString text;
    QFont font;
    friend bool operator==(const ScaleBar&, const ScaleBar&) = default;
  };
  ScaleBar PlaceScaleBar() const;
  static QPainterPath ScaleBarWords(const ScaleBar& bar);
  void PrepareScaleBar();
  void PaintOverlay(QPainter& painter);
  // Reads the Earth pictures when the view needs them (the first drawing,
  // or a new view after they went).
  void ReadPicturesFor(const GlobeView& view, int width, int height);
  // Waits for the places of the view being worked out on another thread.
  void WaitForPreparedView();
  void PrepareView();

  SundialHome home_;
  DayNightMap dayNight_;
  std::filesystem::path earthFolder_;
  bool picturesRead_ = false;
  bool homeNameWhite_ = false;
  std::uint32_t surface_ = 0xFF0000FFu;  // the scheme's sea, 0xAARRGGBB
  GeoPoint subSolar_{};
  int region_ = 0;
  bool globe3D_ = false, enlarged_ = false, timeTravel_ = false, showCursor_ = false;
  DateTime redrawnAt_ = -1e9;  // UTC of the last Redraw
  DateTime globeDateTime_ = 0, globeYearStart_ = 0;
  double timeTravelLongitude_ = 0;  // degrees east
  int lastZoomPosition_ = 50;

  SundialPanels* panels_ = nullptr;
  QWidget* bar_ = nullptr;
  QToolButton* selectArea_ = nullptr;
  QToolButton* cursorButton_ = nullptr;
  QToolButton* timeButton_ = nullptr;
  QToolButton* globeButton_ = nullptr;
  QToolButton* magnifier_ = nullptr;
  QLabel* title_ = nullptr;
  QToolButton* largeButton_ = nullptr;
  QToolButton* zoomOut_ = nullptr;
  QToolButton* zoomIn_ = nullptr;
  QSpinBox* zoomControl_ = nullptr;
  GlobeWidget* globe_ = nullptr;
  QLabel* compass_ = nullptr;
  QLabel* dateLine_ = nullptr;
  QScrollBar* sbtime_ = nullptr;
  QScrollBar* sbdate_ = nullptr;
  QMenu* regions_ = nullptr;
  QTimer* timer_ = nullptr;
  QTimer* releasePictures_ = nullptr;
  // While it runs, it alone touches dayNight_ and the pictures' flags.
  std::shared_future<void> preparing_;
  // The scale bar's words and their edge rasterised as the page was shown.
  struct PreparedScaleBar {
    ScaleBar bar;
    QPainterPath words;
    QTransform toDevice;
    std::future<LabelHalo> edge;
  };
  std::optional<PreparedScaleBar> preparedBar_;
  int scaleBarsLaid_ = 0;
};

// The UTC instant of a local date-time, with the PC zone's offset that
// applies at that instant (summer or winter time as it falls).
DateTime LocalToUtc(DateTime local);

}  // namespace orbisal
