#include "calendar/gui/CalendarGlobe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "locations/gui/LocationsLinks.h"
#include "platform/DateTime.h"
#include "platform/qt/QuietWidgets.h"
#include "locations/world/SubSolarPoint.h"

namespace orbisal {

namespace {

// The sun's place a minute ahead, as the globe is redrawn about once a minute.
GeoPoint SunNow() { return SubSolarPoint(UtcNow() + 1.0 / 1440); }

std::shared_ptr<const GlobeLayerCopies> Layer(const std::filesystem::path& file) {
  std::string error;
  return SharedGlobeLayerCopies(file, error);
}

// Keeps the globe on the current home: the marks follow each redraw, and a
// new home centres the globe on it; a right press or a double click centres
// it again after the user turned it away.
class HomeGlobe : public QObject {
 public:
  HomeGlobe(GlobeWidget& globe, CalendarTabs& tabs) : QObject(&globe), globe_(globe), tabs_(tabs) {
    globe.installEventFilter(this);
    connect(&globe, &GlobeWidget::ClickedAt, this, [this](double, double, Qt::MouseButton button) {
      if (button == Qt::RightButton) CentreOnHome();
    });
    auto* timer = new QTimer(this);
    timer->setInterval(40000);
    connect(timer, &QTimer::timeout, this, [this] {
      if (globe_.isVisible()) Redraw();
    });
    // Each show redraws (below): the timer only keeps a shown globe current.
    RunWhileShown(globe_, *timer);
    Redraw();
  }

  void Redraw() {
    redrawnAt_ = UtcNow();
    const CalendarOptions& o = tabs_.calendar->Options();
    const double latitude = o.place.latitude, longitude = o.place.longitude;
    if (!centred_ || latitude != homeLatitude_ || longitude != homeLongitude_) {
      homeLatitude_ = latitude;
      homeLongitude_ = longitude;
      CentreOnHome();
    }
    const GeoPoint sun = SunNow();
    globe_.SetSubSolarPoint(sun);
    homeCity_ = Line(o.HomeLocationFields, kLocCity);
    globe_.SetMarkers(CalendarGlobeMarkers(latitude, longitude, homeCity_, sun));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &globe_) {
      // Shown again soon after the last redraw, the globe is still right
      // (its timer redraws it no oftener): only a new home redraws it then.
      if (event->type() == QEvent::Show && (UtcNow() - redrawnAt_ >= kRedrawDays || HomeMoved())) Redraw();
      if (event->type() == QEvent::MouseButtonDblClick) {
        CentreOnHome();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void CentreOnHome() {
    centred_ = true;
    GlobeView v = CalendarGlobeHomeView(homeLatitude_, homeLongitude_);
    v.kind = globe_.View().kind;
    v.zoom = globe_.View().zoom;
    globe_.SetView(v);
  }

  bool HomeMoved() const {
    const CalendarOptions& o = tabs_.calendar->Options();
    return !centred_ || o.place.latitude != homeLatitude_ || o.place.longitude != homeLongitude_ ||
           Line(o.HomeLocationFields, kLocCity) != homeCity_;
  }

  static constexpr double kRedrawDays = 40.0 / 86400;  // the timer's interval
  GlobeWidget& globe_;
  CalendarTabs& tabs_;
  double redrawnAt_ = -1e9;
  std::string homeCity_;
  bool centred_ = false;
  double homeLatitude_ = 0, homeLongitude_ = 0;
};

// The lines below the globe change height by a whole text line (the
// quotation gives way to the date statistics, a line wraps), which at an odd
// number of pixels would move the globe's centre by half a pixel and so draw
// its kept frame anew at the tab's next show. From the height it first
// showed at, the globe's height changes by whole pairs of pixels instead:
// it leaves a row of its place below it where needed (its place shows the
// globe's background there), and its kept frame moves.
class EvenHeightSteps : public QObject {
 public:
  explicit EvenHeightSteps(GlobeWidget& globe) : QObject(&globe), globe_(globe) {
    globe.installEventFilter(this);
    if (QWidget* place = globe.parentWidget()) {
      QPalette palette = place->palette();
      palette.setColor(QPalette::Window, globe.Colours().background);
      place->setPalette(palette);
      place->setAutoFillBackground(true);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &globe_) return false;
    if (event->type() == QEvent::Paint && !firstHeight_) firstHeight_ = globe_.height();
    if (event->type() == QEvent::Resize && firstHeight_ && !placing_) {
      const QWidget* place = globe_.parentWidget();
      const int room = place ? place->height() : globe_.height();
      const int height = (room - *firstHeight_) % 2 != 0 ? room - 1 : room;
      if (globe_.height() != height && height > 0) {
        placing_ = true;
        globe_.resize(globe_.width(), height);
        placing_ = false;
      }
    }
    return false;
  }

 private:
  GlobeWidget& globe_;
  std::optional<int> firstHeight_;  // the height of the globe's first paint
  bool placing_ = false;
};

void ApplyLook(GlobeWidget& globe, const LocationLook& look) {
  GlobeColours colours = globe.Colours();
  colours.surface = GlobeSchemeColour(look.colourScheme);
  globe.SetColours(colours);
  globe.SetGraticule(look.graticule);
}

}  // namespace

std::vector<GlobeMarker> CalendarGlobeMarkers(double homeLatitude, double homeLongitudeWest,
                                              const std::string& homeCityName, GeoPoint subSolar) {
  GlobeMarker home;
  home.latitude = homeLatitude;
  home.longitude = -homeLongitudeWest;
  home.text = QString::fromStdString(homeCityName);
  home.colour = Qt::white;
  home.circlesKm = {150, 10};
  GlobeMarker sun;
  sun.latitude = subSolar.latitude;
  sun.longitude = subSolar.longitude;
  sun.text = "S";
  sun.colour = Qt::red;
  return {home, sun};
}

GlobeView CalendarGlobeHomeView(double homeLatitude, double homeLongitudeWest) {
  GlobeView v;
  v.centreLatitude = homeLatitude;
  v.centreLongitude = -homeLongitudeWest;
  return v;
}

GlobeWidget* InstallCalendarGlobe(CalendarTabs& tabs, LocationsLinks& locations,
                                  const std::filesystem::path& programFolder) {
  auto* globe = new GlobeWidget;
  globe->setObjectName("Globe43");
  globe->setToolTip("Right click or double click: centre on home");
  globe->SetKeepFrame(true);
  // The sun moves over it each 40 s while the Calendar is shown.
  globe->SetKeepLand(true);
  // Shown at the start, the globe is drawn just after the window's first
  // paint, and reads its layers then.
  globe->DrawAfterFirstPaint([globe, data = programFolder / "Data"] {
    if (auto land = Layer(data / "TGWorld_Green.lyr"))
      globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
    if (auto borders = Layer(data / "TGStates_Green.lyr"))
      globe->AddLayer(borders, {QPen(QColor(30, 70, 30), 0), Qt::NoBrush, 2, false});
  });
  // The Location tab's look (the settings' while there is none).
  QObject::connect(&locations, &LocationsLinks::LookChanged, globe,
                   [globe](const LocationLook& changed) { ApplyLook(*globe, changed); });
  ApplyLook(*globe, locations.Look());
  new HomeGlobe(*globe, tabs);
  tabs.calendarWidget->SetGlobe(globe);
  new EvenHeightSteps(*globe);
  return globe;
}

}  // namespace orbisal
