#include "displays/gui/SunPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QScrollBar>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings home;
  home.latitude = 51.5;
  home.longitude = 0.12;
  home.daylightRule = 2;
  home.hour24Clock = 1;
  return home;
}

TEST(SunPage, DayPanelAndThePlanetOfAChosenDate) {
  SunPage page;
  page.SetHome(London());
  page.now = [] { return EncodeDateTime(2026, 12, 29, 9, 30); };
  page.UpdateSunGraphButtonClick();
  EXPECT_EQ(page.DayTexts().sunrise, "08:06");
  auto* line = page.findChild<QLabel*>("Label40");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text().toStdString(), "Sunrise: 08:06 (128° SE), Transit: 12:03 , Sunset: 15:59 (232° SW)");
  EXPECT_EQ(page.SunTransitAltitudeText(), "15.3° (180.1°)");

  // A planet is drawn only for a chosen date, once one is picked.
  auto* chosen = page.findChild<QCheckBox*>("JvSwitch2");
  auto* planetBox = page.findChild<QCheckBox*>("CheckBox7");
  auto* planets = page.findChild<QComboBox*>("ComboBox16");
  auto* dayBar = page.findChild<QScrollBar*>("SunScrollBar");
  ASSERT_TRUE(chosen && planetBox && planets && dayBar);
  planets->setCurrentIndex(3);
  EXPECT_FALSE(page.PlanetShown());
  chosen->setChecked(true);
  EXPECT_FALSE(dayBar->isHidden());
  EXPECT_EQ(dayBar->maximum(), 364);
  planetBox->setChecked(true);
  EXPECT_TRUE(page.PlanetShown());
  planets->setCurrentIndex(8);  // "N/A"
  EXPECT_FALSE(page.PlanetShown());
  // The day bar chooses the day of the year.
  dayBar->setValue(171);
  EXPECT_EQ(page.ShownDate(), (CivilDate{2026, 6, 21}));
}

}  // namespace
}  // namespace orbisal
