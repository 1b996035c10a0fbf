#include "locations/gui/CalendarGlobe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "locations/gui/GlobeWidget.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// The globe covers the picture only in the moon-phase view, and the right
// button brings the home back to the centre after a drag away.
TEST(CalendarGlobe, CoversThePictureInTheMoonViewAndCentresOnHome) {
  testing::TempDir dir;
  QWidget tab;
  auto* layout = new QVBoxLayout(&tab);
  auto* picture = new QWidget(&tab);
  // The tooltips are the names handed to InstallCalendarGlobe below, so the texts must match.
  picture->setToolTip("Month Picture");
  auto* moon = new QToolButton(&tab);
  moon->setToolTip("Moon Phases");
  moon->setCheckable(true);
  layout->addWidget(picture);
  layout->addWidget(moon);
  tab.resize(200, 260);
  tab.show();
  GlobeWidget* globe = InstallCalendarGlobe(tab, "Month Picture", "Moon Phases", dir.path());
  ASSERT_NE(globe, nullptr);
  EXPECT_EQ(globe->parentWidget(), picture);
  EXPECT_FALSE(globe->isVisible());
  moon->setChecked(true);
  EXPECT_TRUE(globe->isVisible());
  EXPECT_EQ(globe->geometry(), picture->rect());

  SetCalendarGlobeHome(*globe, -33.87, 151.21, "Sydney");
  EXPECT_NEAR(globe->View().centreLatitude, -33.87, 1e-9);
  // Changing the view directly stands for a drag; without it the later centre check would pass
  // even if the press did nothing.
  GlobeView away = globe->View();
  away.centreLatitude = 10;
  away.centreLongitude = 0;
  globe->SetView(away);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), globe->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(globe, &press);
  EXPECT_NEAR(globe->View().centreLatitude, -33.87, 1e-9);
  EXPECT_NEAR(globe->View().centreLongitude, 151.21, 1e-9);
  // A picture name that is not found gives null, which callers must expect.
  EXPECT_EQ(InstallCalendarGlobe(tab, "No Such Picture", "Moon Phases", dir.path()), nullptr);
}

}  // namespace
}  // namespace orbisal
