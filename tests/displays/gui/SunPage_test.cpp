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

// "Current Date" goes back to today from a chosen date; the date beside it
// does too and shows where the sun and moon stand now.
// Shown again for the same day and home the tab draws the curves it has;
// another day or another home works them out anew.
TEST(SunPage, TheDaysCurvesAreWorkedOutOncePerDayAndHome) {
  SunPage page;
  page.SetHome(London());
  DateTime now = EncodeDateTime(2026, 12, 29, 9, 30);
  page.now = [&now] { return now; };
  page.UpdateSunGraphButtonClick();
  const SunGraph first = page.Graph();
  now += 1.0 / 24;
  page.UpdateSunGraphButtonClick();
  EXPECT_EQ(page.GraphsComputed(), 1);
  EXPECT_EQ(page.Graph().sun[100].altitude, first.sun[100].altitude);
  now += 1;
  page.UpdateSunGraphButtonClick();
  EXPECT_EQ(page.GraphsComputed(), 2);
  EXPECT_NE(page.Graph().sun[100].altitude, first.sun[100].altitude);
  RiseSetSettings north = London();
  north.latitude = 60;
  page.SetHome(north);
  page.UpdateSunGraphButtonClick();
  EXPECT_EQ(page.GraphsComputed(), 3);
}

TEST(SunPage, CurrentDateAndTimeGoBackToToday) {
  SunPage page;
  page.SetHome(London());
  page.now = [] { return EncodeDateTime(2026, 12, 29, 9, 30); };
  page.presentPosition = [] { return std::pair<std::string, std::string>{"sun now", "moon now"}; };
  auto* chosen = page.findChild<QCheckBox*>("JvSwitch2");
  auto* date = page.findChild<QDateEdit*>("DateTimePicker8");
  auto* dayBar = page.findChild<QScrollBar*>("SunScrollBar");
  auto* todayDate = page.findChild<QLabel*>("Label198");
  auto* todayTime = page.findChild<QLabel*>("Label370");
  ASSERT_TRUE(chosen && date && dayBar && todayDate && todayTime && page.findChild<QLabel*>("Label196") &&
              page.findChild<QLabel*>("Label368"));
  chosen->setChecked(true);
  date->setDate(QDate(2026, 6, 21));
  EXPECT_EQ(page.ShownDate(), (CivilDate{2026, 6, 21}));
  page.Label196Click();
  EXPECT_EQ(page.ShownDate(), (CivilDate{2026, 12, 29}));
  EXPECT_EQ(todayDate->text().toStdString(), "29 Dec");
  EXPECT_EQ(todayTime->text().toStdString(), "09:30");
  dayBar->setValue(10);
  page.Label198Click();
  EXPECT_EQ(page.ShownDate(), (CivilDate{2026, 12, 29}));
  EXPECT_EQ(dayBar->value(), 362);
  bool sun = false, moon = false;
  for (QLabel* l : page.findChildren<QLabel*>()) {
    sun = sun || l->text() == "sun now";
    moon = moon || l->text() == "moon now";
  }
  EXPECT_TRUE(sun && moon);
}

}  // namespace
}  // namespace orbisal
