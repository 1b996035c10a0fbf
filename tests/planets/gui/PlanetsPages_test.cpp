#include "planets/gui/PlanetsPages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>

#include <vector>

#include "core/gui/MainTimerHost.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "planets/Phenomena.h"

namespace orbisal {
namespace {

const planets::SkyPlace kLondon{51.5074, -0.1278, 0};

TEST(PlanetsPage, FollowsNowUntilADateIsChosen) {
  PlanetsPage page(kLondon);
  page.show();
  EXPECT_FALSE(page.DateTimePicker6->isVisible());
  page.Refresh(EncodeDateTime(2024, 6, 21, 22, 0, 0), false);
  EXPECT_EQ(page.DateTimePicker6->date(), QDate(2024, 6, 21));
  EXPECT_EQ(page.Rows()[3].name, "Jupiter");
  EXPECT_EQ(page.Label12->text(), "Planets for Friday, 21 June 2024 at 22:00");
  // The curve (the astronomy object's cheap elements) at 22:00 agrees with the rows.
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(page.Curve()->AltitudeAt(i, 44), page.Rows()[static_cast<std::size_t>(i)].altitudeDegrees, 1.0)
        << page.Rows()[static_cast<std::size_t>(i)].name;
  page.chooseButton->click();
  ASSERT_TRUE(page.DateTimePicker6->isVisible());
  page.DateTimePicker6->setDate(QDate(2030, 1, 1));
  // The minute's refresh leaves a chosen date alone.
  page.Refresh(EncodeDateTime(2024, 6, 21, 22, 1, 0), false);
  EXPECT_EQ(page.DateTimePicker6->date(), QDate(2030, 1, 1));
  EXPECT_TRUE(page.Label12->text().contains("2030"));
  page.nowButton->click();
  EXPECT_FALSE(page.DateTimePicker6->isVisible());
}

// Refreshed again on the same day (the tab shown again, the minute's
// refresh) the curve keeps the day's altitudes and only moves its mark;
// another day or home works them out anew.
TEST(PlanetAltitudeCurve, TheDaysAltitudesAreWorkedOutOncePerDayAndHome) {
  PlanetAltitudeCurve curve;
  curve.SetDay(kLondon, EncodeDateTime(2024, 6, 21, 9, 0, 0), 0.375);
  const double jupiter = curve.AltitudeAt(3, 44);
  curve.SetDay(kLondon, EncodeDateTime(2024, 6, 21, 22, 0, 0), 0.9);
  EXPECT_EQ(curve.DaysComputed(), 1);
  EXPECT_EQ(curve.AltitudeAt(3, 44), jupiter);
  curve.SetDay(kLondon, EncodeDateTime(2024, 6, 22, 9, 0, 0), 0.375);
  EXPECT_EQ(curve.DaysComputed(), 2);
  EXPECT_NE(curve.AltitudeAt(3, 44), jupiter);
  planets::SkyPlace sydney{-33.87, 151.21, 10};
  curve.SetDay(sydney, EncodeDateTime(2024, 6, 22, 9, 0, 0), 0.375);
  EXPECT_EQ(curve.DaysComputed(), 3);
}

// The curves' picture is kept between paints: moving the mark over it, a
// new day and a new size paint what a curve painted afresh paints.
TEST(PlanetAltitudeCurve, AKeptPicturePaintsAsAFreshCurve) {
  auto painted = [](PlanetAltitudeCurve& curve) { return curve.grab().toImage(); };
  auto fresh = [&](DateTime day, double mark, QSize size) {
    PlanetAltitudeCurve curve;
    curve.resize(size);
    curve.SetDay(kLondon, day, mark);
    return painted(curve);
  };
  const DateTime june21 = EncodeDateTime(2024, 6, 21, 9, 0, 0), june22 = EncodeDateTime(2024, 6, 22, 9, 0, 0);
  PlanetAltitudeCurve kept;
  kept.resize(300, 100);
  kept.SetDay(kLondon, june21, 0.375);
  EXPECT_EQ(painted(kept), fresh(june21, 0.375, {300, 100}));
  kept.SetDay(kLondon, june21, 0.9);
  EXPECT_EQ(painted(kept), fresh(june21, 0.9, {300, 100}));
  kept.SetDay(kLondon, june22, 0.9);
  EXPECT_EQ(painted(kept), fresh(june22, 0.9, {300, 100}));
  kept.resize(420, 130);
  EXPECT_EQ(painted(kept), fresh(june22, 0.9, {420, 130}));
}

// The picture painted ahead on a worker is the one a paint makes, and one
// painted at a size the layout then changed gives way to a fresh one.
TEST(PlanetAltitudeCurve, APicturePaintedAheadPaintsAsAFreshCurve) {
  const DateTime june21 = EncodeDateTime(2024, 6, 21, 9, 0, 0);
  auto fresh = [&](QSize size) {
    PlanetAltitudeCurve curve;
    curve.resize(size);
    curve.SetDay(kLondon, june21, 0.375);
    return curve.grab().toImage();
  };
  for (const QSize shown : {QSize(300, 100), QSize(300, 92)}) {
    PlanetAltitudeCurve ahead;
    ahead.resize(300, 100);
    ahead.SetDay(kLondon, june21, 0.375);
    ahead.PaintAhead();
    ahead.resize(shown);
    EXPECT_EQ(ahead.grab().toImage(), fresh(shown)) << shown.height();
  }
}

TEST(PhenomenaControls, GeneratesIntoTheSharedTableAndTheList) {
  PhenomenaControls c(kLondon);
  c.Edit2->setText("2024");
  c.ComboBox19->setCurrentIndex(6);
  c.Button29Click();
  EXPECT_EQ(planets::SharedPhenomenaTable().nextFree, 51);
  ASSERT_EQ(c.ListBox3->count(), 50);
  EXPECT_EQ(c.ListBox3->item(0)->text().toStdString(), planets::SharedPhenomenaTable().entries[1].firstText);
  EXPECT_EQ(c.ListBox3->TabStops(), (std::array<int, 4>{20, 30, 30, 20}));
  c.ComboBox19->setCurrentIndex(5);
  c.RefillListBox3();
  EXPECT_EQ(c.ListBox3->TabStops(), (std::array<int, 4>{20, 5, 5, 20}));
  // A year that is not a number says so and keeps the table.
  c.Edit2->setText("20x4");
  c.Button29Click();
  EXPECT_FALSE(c.message->text().isEmpty());
  EXPECT_EQ(planets::SharedPhenomenaTable().nextFree, 51);
}

TEST(AstronomyLists, TellsTheEclipsesBlueMoonAndFriday13th) {
  AstronomyLists lists(kLondon, [] { return EncodeDateTime(2024, 9, 14, 12, 0, 0); });
  lists.RefreshLists();
  lists.RefreshPositions();
  EXPECT_EQ(lists.friday13th->text(), "Next Friday 13th: December 2024");
  EXPECT_TRUE(lists.blueMoon->text().startsWith("Next Blue Moon: ")) << lists.blueMoon->text().toStdString();
  EXPECT_TRUE(lists.blueMoon->text().contains("May 2026")) << lists.blueMoon->text().toStdString();
  ASSERT_GT(lists.eclipses->count(), 100);
  EXPECT_TRUE(lists.eclipses->item(0)->text().contains("Apr 2024"));
  lists.kindChooser->setCurrentIndex(3);
  EXPECT_TRUE(lists.eclipses->item(0)->text().contains("Total: "));
  EXPECT_TRUE(lists.sunPlace->text().startsWith("Sun's Right Ascension: 11h"));
}

// The eclipse list sizes one row for all; each kind's rows sit, draw and
// scroll as they do when every row is measured on its own.
TEST(AstronomyLists, EveryKindsRowsSitAsWhenEachIsMeasured) {
  AstronomyLists lists(kLondon, [] { return EncodeDateTime(2024, 9, 14, 12, 0, 0); });
  lists.resize(TForm1::kClientWidth, 200);
  lists.show();
  QListWidget* list = lists.eclipses;
  struct Seen {
    std::vector<QRect> rows;
    int scrollWidth = 0, scrollHeight = 0;
    QImage picture;
    bool operator==(const Seen&) const = default;
  };
  auto seen = [list] {
    list->doItemsLayout();
    Seen s;
    for (int i = 0; i < list->count(); ++i) s.rows.push_back(list->visualItemRect(list->item(i)));
    s.scrollWidth = list->horizontalScrollBar()->maximum();
    s.scrollHeight = list->verticalScrollBar()->maximum();
    s.picture = list->grab().toImage();
    return s;
  };
  for (int kind = 0; kind < 4; ++kind) {
    lists.kindChooser->setCurrentIndex(kind);
    lists.RefreshLists();
    ASSERT_GT(list->count(), 10) << kind;
    list->setUniformItemSizes(true);
    const Seen oneMeasured = seen();
    list->setUniformItemSizes(false);
    EXPECT_TRUE(oneMeasured == seen()) << "kind " << kind;
  }
}

TEST(InstallPlanetsPages, TheAboutPagesShowRunsTheHooksBeforeIt) {
  TForm1 form;
  const int about = static_cast<int>(TabPageIndex::About);
  int earlier = 0;
  form.SetPageShowHook(about, [&earlier] { ++earlier; });
  MainTimerLinks timer;
  InstallPlanetsPages(form, timer, kLondon);
  ASSERT_TRUE(form.PageShowHook(about));
  form.PageShowHook(about)();
  EXPECT_EQ(earlier, 1);
}

TEST(InstallPlanetsPages, GivesTheMainTimerItsEntries) {
  TForm1 form;
  MainTimerLinks timer;
  const PlanetsPages& pages = InstallPlanetsPages(form, timer, kLondon);
  ASSERT_TRUE(timer.displayPlanets2016);
  // The tabs are made when first shown; the timer's steps pass over them
  // until then, and the home line waits for the Planets tab.
  EXPECT_EQ(pages.planets, nullptr);
  EXPECT_EQ(pages.astronomy, nullptr);
  timer.displayPlanets2016(EncodeDateTime(2024, 6, 21, 21, 0, 0), true);
  timer.refreshAstronomyLists(true);
  EXPECT_FALSE(timer.planetsPickersShown());
  timer.planetsHomeCaptionShown("Paris, France");
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Planets));
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Astronomy));
  ASSERT_NE(pages.planets, nullptr);
  ASSERT_NE(pages.astronomy, nullptr);
  EXPECT_EQ(pages.planets->Label11->text(), "Paris, France");
  ASSERT_TRUE(timer.refreshAstronomyLists);
  ASSERT_TRUE(timer.planetsPickersShown);
  EXPECT_FALSE(timer.planetsPickersShown());
  timer.displayPlanets2016(EncodeDateTime(2024, 6, 21, 22, 0, 30), true);
  EXPECT_EQ(pages.planets->Label12->text(), "Planets for Friday, 21 June 2024 at 22:00:30");
  // Pickers the user put out stay out, and keep their instant, while the
  // tab is not on screen.
  pages.planets->chooseButton->click();
  EXPECT_TRUE(timer.planetsPickersShown());
  pages.planets->DateTimePicker6->setDate(QDate(2030, 1, 1));
  timer.displayPlanets2016(EncodeDateTime(2024, 6, 21, 22, 1, 0), false);
  EXPECT_EQ(pages.planets->DateTimePicker6->date(), QDate(2030, 1, 1));
  ASSERT_TRUE(timer.planetsHomeCaptionShown);
  timer.planetsHomeCaptionShown("London, United Kingdom");
  EXPECT_EQ(pages.planets->Label11->text(), "London, United Kingdom");
  timer.refreshAstronomyLists(true);
  EXPECT_GT(pages.astronomy->eclipses->count(), 0);
  EXPECT_FALSE(pages.astronomy->sunPlace->text().isEmpty());
  // The phenomena generator is made with the About page, hidden.
  EXPECT_EQ(pages.phenomena, nullptr);
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::About));
  ASSERT_NE(pages.phenomena, nullptr);
  EXPECT_FALSE(pages.phenomena->isVisible());
}

}  // namespace
}  // namespace orbisal
