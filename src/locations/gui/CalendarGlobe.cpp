/*
 * Lays a globe over the Calendar tab's picture and keeps its markers and sun position current. The
 * home is held as dynamic properties on the globe widget: SetCalendarGlobeHome() writes them, and
 * both ShowSun() and the event filter's Centre() read them. Until they are set they read as 0, 0
 * with an empty name. A timer owned by the globe repeats ShowSun(), and the filter follows the
 * picture's size.
 */
#include "locations/gui/CalendarGlobe.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "locations/gui/GlobeWidget.h"
#include "locations/sntp/SntpClient.h"
#include "locations/world/GlobeLayer.h"
#include "locations/world/SubSolarPoint.h"

namespace orbisal {
namespace {

QWidget* ChildWithHint(QWidget& root, const QString& hint) {
  // Widgets are recognised by their tooltip, so changing a hint's text in the tab without changing
  // it at the caller makes the search come back null.
  for (QWidget* w : root.findChildren<QWidget*>())
    if (w->toolTip() == hint) return w;
  return nullptr;
}

// Keeps the globe over its picture and answers the mouse.
class CalendarGlobeFilter : public QObject {
 public:
  CalendarGlobeFilter(GlobeWidget* globe, QWidget* picture) : QObject(globe), globe_(globe), picture_(picture) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The globe is a child of the picture, so the picture's own rect() is the right geometry. The
    // event is not consumed, and the picture still handles its resize.
    if (watched == picture_ && event->type() == QEvent::Resize) globe_->setGeometry(picture_->rect());
    if (watched == globe_ &&
        (event->type() == QEvent::MouseButtonDblClick ||
         (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton))) {
      Centre();
      return true;
    }
    return false;
  }

  void Centre() {
    // Changes a copy of the current view, so that everything but the centre stays as the user has
    // it.
    GlobeView v = globe_->View();
    v.centreLatitude = globe_->property("homeLatitude").toDouble();
    v.centreLongitude = globe_->property("homeLongitude").toDouble();
    globe_->SetView(v);
  }

 private:
  GlobeWidget* globe_;
  QWidget* picture_;
};

void ShowSun(GlobeWidget& globe) {
  const GeoPoint sun = SubSolarPoint(SystemUtcDateTime() + 1.0 / 1440);  // a minute ahead, as the clocks turn
  globe.SetSubSolarPoint(sun);
  std::vector<GlobeMarker> markers;
  markers.push_back({globe.property("homeLatitude").toDouble(), globe.property("homeLongitude").toDouble(),
                     globe.property("homeName").toString(), Qt::white, {150, 10}});
  markers.push_back({sun.latitude, sun.longitude, "S", Qt::red, {}});
  // The whole set is replaced each time; adding to it would leave a trail of old sun marks.
  globe.SetMarkers(std::move(markers));
}

}  // namespace

GlobeWidget* InstallCalendarGlobe(QWidget& calendarTab, const QString& pictureHint, const QString& moonViewHint,
                                  const std::filesystem::path& dataFolder) {
  QWidget* picture = ChildWithHint(calendarTab, pictureHint);
  if (!picture) return nullptr;
  auto* globe = new GlobeWidget(picture);
  globe->setObjectName("Globe43");
  globe->setToolTip("Home location; right click or double click to centre");
  globe->setMinimumSize(0, 0);
  auto land = std::make_shared<GlobeLayer>();
  std::string error;
  // If the layer cannot be read the globe is still installed, only without land.
  if (ReadGlobeLayer(dataFolder / "TGWorld_Green.lyr", *land, error))
    globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
  globe->SetColours({QColor(0, 0, 255), QColor(Qt::black), QColor(192, 192, 192), QColor(0, 0, 32, 140)});
  globe->setGeometry(picture->rect());
  auto* filter = new CalendarGlobeFilter(globe, picture);
  picture->installEventFilter(filter);
  globe->installEventFilter(filter);
  auto* moonView = qobject_cast<QAbstractButton*>(ChildWithHint(calendarTab, moonViewHint));
  // With no button of that hint, or a widget that is not a button, the globe stays hidden. The
  // state is read once here because toggled reports later changes only.
  globe->setVisible(moonView && moonView->isChecked());
  if (moonView) QObject::connect(moonView, &QAbstractButton::toggled, globe, &QWidget::setVisible);
  auto* timer = new QTimer(globe);
  // In milliseconds. The sun's place moves a quarter of a degree a minute, so it shifts by about
  // 0.17 degrees between two updates.
  timer->setInterval(40000);
  QObject::connect(timer, &QTimer::timeout, globe, [globe] { ShowSun(*globe); });
  timer->start();
  // Draws the first state now instead of leaving the globe without markers for 40 seconds.
  ShowSun(*globe);
  return globe;
}

void SetCalendarGlobeHome(GlobeWidget& globe, double latitude, double eastLongitude, const QString& name) {
  // The properties must be written before ShowSun() runs below, as it takes the home marker from
  // them.
  globe.setProperty("homeLatitude", latitude);
  globe.setProperty("homeLongitude", eastLongitude);
  globe.setProperty("homeName", name);
  GlobeView v = globe.View();
  v.centreLatitude = latitude;
  v.centreLongitude = eastLongitude;
  globe.SetView(v);
  ShowSun(globe);
}

}  // namespace orbisal
