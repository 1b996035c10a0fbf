/*
 * Checks how the calendar's globe is marked, placed, sized and steered. The first test calls the
 * marker and view functions directly. The others build a GlobeWindow, which installs the reports
 * and calendar tabs into a real main form, and then drive the globe through the tab, the location
 * page or Qt events. Each of those tests asserts that the globe was found before using it.
 */
#include "calendar/gui/CalendarGlobe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStackedWidget>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "locations/gui/LocationsLinks.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "core/startup/StartupSequence.h"
#include "locations/gui/LocationPage.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

TEST(CalendarGlobe, MarksHomeWithItsRingsAndNameAndTheSunWithS) {
  // The home keeps longitudes west positive; the globe reads them east positive.
  const std::vector<GlobeMarker> marks = CalendarGlobeMarkers(48.2, -16.37, "Vienna", MakeGeoPoint(-23.2, 101.5));
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_DOUBLE_EQ(marks[0].latitude, 48.2);
  EXPECT_DOUBLE_EQ(marks[0].longitude, 16.37);
  EXPECT_EQ(marks[0].text, "Vienna");
  EXPECT_EQ(marks[0].colour, QColor(Qt::white));
  EXPECT_EQ(marks[0].circlesKm, (std::vector<double>{150, 10}));
  EXPECT_DOUBLE_EQ(marks[1].latitude, -23.2);
  EXPECT_DOUBLE_EQ(marks[1].longitude, 101.5);
  EXPECT_EQ(marks[1].text, "S");
  EXPECT_EQ(marks[1].colour, QColor(Qt::red));
  EXPECT_TRUE(marks[1].circlesKm.empty());

  // The sign flips for a western home too: 74.0 west positive becomes -74.0 east positive.
  const GlobeView west = CalendarGlobeHomeView(40.7, 74.0);  // New York
  EXPECT_DOUBLE_EQ(west.centreLatitude, 40.7);
  EXPECT_DOUBLE_EQ(west.centreLongitude, -74.0);
}

// Members are destroyed in reverse order, so the form and the widgets it owns go before the core
// and the temporary directory declared above it. The raw pointers own nothing.
struct GlobeWindow {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  LocationsLinks locations;
  LocationPage* page = nullptr;
  GlobeWidget* globe = nullptr;
  CalendarTabs* tabs = nullptr;

  // The order matters: the location page is linked and the home filled in before the calendar tabs
  // are installed from them, and the reports come first because the tabs take their engines. The
  // globe can be looked up by name only after that.
  GlobeWindow() {
    page = new LocationPage(dir.path() / "Data", &form);
    locations.SetLocationPage(page);
    StartupResult started;
    started.selected = {2026, 3, 10};
    started.locations.home.latitude = 48.2;
    started.locations.home.longitude = -16.37;
    // The field constant counts from one, the array from zero.
    started.locations.home.fields[kLocCity - 1] = "Vienna";
    printing::ReportEngines& reports = printing::InstallReports(form, core, started, dir.path());
    tabs = &InstallCalendarTabs(form, core, locations, reports, started, dir.path(), {});
    globe = form.findChild<GlobeWidget*>("Globe43");
  }
  CalendarTab& Tab() { return *tabs->calendarWidget; }
};

TEST(CalendarGlobe, CoversThePictureInTheMoonPhaseViewCentredOnHome) {
  GlobeWindow w;
  ASSERT_NE(w.globe, nullptr);
  EXPECT_DOUBLE_EQ(w.globe->View().centreLatitude, 48.2);
  EXPECT_DOUBLE_EQ(w.globe->View().centreLongitude, 16.37);
  auto* stack = qobject_cast<QStackedWidget*>(w.globe->parentWidget());
  ASSERT_NE(stack, nullptr);
  w.Tab().ShowSidePanel(kViewMoonPhases);
  EXPECT_EQ(stack->currentWidget(), w.globe);
  w.Tab().ShowSidePanel(1);
  EXPECT_NE(stack->currentWidget(), w.globe);

  // Turned away by the user, a double click brings home back to the middle.
  GlobeView away = w.globe->View();
  // Far from the home's 16.37, so the last check can pass only if the double click really
  // recentres the view.
  away.centreLongitude = 120;
  w.globe->SetView(away);
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), w.globe->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers the event before it returns, so the view can be read straight away.
  QCoreApplication::sendEvent(w.globe, &twice);
  EXPECT_DOUBLE_EQ(w.globe->View().centreLongitude, 16.37);
}

// After its first paint the globe's height follows its place in steps of
// two pixels, so that a text line more or less below it moves the globe by
// whole pixels; the row it leaves shows the globe's background.
TEST(CalendarGlobe, ItsHeightChangesByWholePairsOfPixels) {
  GlobeWindow w;
  ASSERT_NE(w.globe, nullptr);
  w.Tab().ShowSidePanel(kViewMoonPhases);
  QWidget* place = w.globe->parentWidget();
  ASSERT_NE(place, nullptr);
  // Without a parent the stack is a window of its own, so the form's layout cannot override the
  // sizes set below. The form no longer deletes it either, hence the delete at the end.
  place->setParent(nullptr);
  place->resize(216, 258);
  place->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.globe->height(), 258);
  QImage shown(place->size(), QImage::Format_RGB32);
  place->render(&shown);  // the globe's first paint
  struct Case {
    int room, globe;
  };
  // An odd room leaves one row free: 245 gives 244 and 271 gives 270. Keep 259 last, because the
  // pixel check below needs the free row 258 under a globe 258 high.
  for (const Case& c : {Case{245, 244}, Case{232, 232}, Case{271, 270}, Case{258, 258}, Case{259, 258}}) {
    place->resize(216, c.room);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.globe->height(), c.globe) << c.room;
    EXPECT_EQ(w.globe->width(), 216) << c.room;
  }
  QImage image(place->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  place->render(&image);
  EXPECT_EQ(image.pixelColor(100, place->height() - 1), w.globe->Colours().background);
  delete place;
  // The globe was deleted along with its parent, so the pointer must not be left dangling.
  w.globe = nullptr;
}

TEST(CalendarGlobe, FollowsTheGlobeMenusColourAndGraticule) {
  GlobeWindow w;
  ASSERT_NE(w.globe, nullptr);
  w.page->NavyScheme1Click();
  EXPECT_EQ(w.globe->Colours().surface, GlobeSchemeColour(2));
  // Read before the click, so the test holds whichever way the graticule starts.
  const bool graticule = w.globe->GraticuleShown();
  w.page->ShowGraticule1Click();
  EXPECT_EQ(w.globe->GraticuleShown(), !graticule);
}

}  // namespace
}  // namespace orbisal
