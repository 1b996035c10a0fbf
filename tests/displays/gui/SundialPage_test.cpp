#include "displays/gui/SundialPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QScrollBar>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "locations/gui/GlobeWidget.h"
#include "platform/DateTime.h"
#include "displays/EarthPixels.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

SundialHome London() {
  SundialHome h;
  h.home = {"London", 51.5, 0.12};
  h.favourites[0] = h.home;
  h.favourites[1] = {"Sydney", -33.87, -151.21};
  return h;
}

// The zone in force at the instant itself: across the spring change the
// offset steps from 0 to 1 hour.
TEST(LocalToUtc, TakesTheOffsetOfTheInstant) {
  setenv("TZ", "Europe/London", 1);
  tzset();
  EXPECT_NEAR(LocalToUtc(EncodeDateTime(2026, 1, 15, 12, 0, 0)), EncodeDateTime(2026, 1, 15, 12, 0, 0), 1e-9);
  EXPECT_NEAR(LocalToUtc(EncodeDateTime(2026, 7, 1, 12, 0, 0)), EncodeDateTime(2026, 7, 1, 11, 0, 0), 1e-9);
  EXPECT_NEAR(LocalToUtc(EncodeDateTime(2026, 3, 29, 0, 30, 0)), EncodeDateTime(2026, 3, 29, 0, 30, 0), 1e-9);
  EXPECT_NEAR(LocalToUtc(EncodeDateTime(2026, 3, 29, 3, 0, 0)), EncodeDateTime(2026, 3, 29, 2, 0, 0), 1e-9);
  // Once the program keeps a home's clock, the system's zone no longer counts.
  struct TwelveEast : CivilZone {
    double OffsetAt(DateTime) const override { return 0.5; }
  };
  ScopedCivilZone home(std::make_shared<TwelveEast>());
  EXPECT_NEAR(LocalToUtc(EncodeDateTime(2026, 7, 1, 12, 0, 0)), EncodeDateTime(2026, 7, 1, 0, 0, 0), 1e-9);
}

TEST(SundialPage, TimeTravelReachesTheLastDayAndCaptionsTheInstant) {
  SundialPage page(ORBISAL_INSTALL_TREE);
  page.resize(576, 390);
  page.SetHome(London());
  page.RxSpeedButton4Click(true);
  auto* date = page.findChild<QScrollBar*>("sbdate");
  auto* time = page.findChild<QScrollBar*>("sbtime");
  ASSERT_NE(date, nullptr);
  ASSERT_NE(time, nullptr);
  EXPECT_FALSE(date->isHidden());
  const int year = DecodeDate(page.GlobeDateTime()).year;
  EXPECT_EQ(date->maximum(), IsLeapYear(year) ? 365 : 364);
  date->setValue(date->maximum());
  time->setValue(12 * 60);
  EXPECT_EQ(DecodeDate(page.GlobeDateTime()), (CivilDate{year, 12, 31}));
  EXPECT_NE(page.TitleLabel()->text().indexOf("31 December"), -1) << page.TitleLabel()->text().toStdString();
  EXPECT_NE(page.TitleLabel()->text().indexOf("at 12:00"), -1);
  // A Ctrl-click 40 degrees east moves the caption two hours on.
  page.Globe41MouseDown(0, 40, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_NE(page.TitleLabel()->text().indexOf("at 14:00"), -1) << page.TitleLabel()->text().toStdString();
  // Back to now: the bars go and the longitude is forgotten.
  page.RxSpeedButton4Click(false);
  EXPECT_TRUE(date->isHidden());
  EXPECT_FALSE(page.TimeTravel());
}

TEST(SundialPage, RegionsProjectionAndRightClick) {
  SundialPage page(ORBISAL_INSTALL_TREE);
  page.resize(576, 390);
  page.SetHome(London());
  page.Restore(kRegionHome, false, false);
  page.RegionMenuClick(kRegionEurope);
  EXPECT_EQ(page.GlobeRegion(), kRegionEurope);
  EXPECT_DOUBLE_EQ(page.Globe()->View().centreLatitude, 49.91);
  // A right click on the flat map puts the chosen region back.
  GlobeView moved = page.Globe()->View();
  moved.centreLatitude = 0;
  page.Globe()->SetView(moved);
  page.Globe41MouseDown(0, 0, Qt::RightButton, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(page.Globe()->View().centreLatitude, 49.91);
  // On the globe it centres on home, whatever the region.
  page.RxSpeedButton22Click(true);
  EXPECT_EQ(page.Globe()->View().kind, GlobeProjectionKind::kOrthographic);
  page.Globe41MouseDown(0, 0, Qt::RightButton, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(page.Globe()->View().centreLatitude, 51.5);
  EXPECT_NEAR(page.Globe()->View().centreLongitude, -0.12, 1e-9);
  // The ocean views belong to the enlarged layout: leaving it goes home.
  page.RxLargeSundialButton2010Click(true);
  page.RegionMenuClick(kRegionAtlantic);
  page.RxLargeSundialButton2010Click(false);
  EXPECT_EQ(page.GlobeRegion(), kRegionHome);
  // Zoom steps.
  const double zoom = page.Globe()->View().zoom;
  page.JvImgBtn38Click();
  EXPECT_DOUBLE_EQ(page.Globe()->View().zoom, zoom * 2);
  page.JvImgBtn37Click();
  EXPECT_DOUBLE_EQ(page.Globe()->View().zoom, zoom);
}

// "Select Area" shows the home city first, the magnifier button opens it,
// and the shared globe menu's scheme and graticule reach this globe.
TEST(SundialPage, ButtonsAndTheSharedGlobeLook) {
  SundialPage page(ORBISAL_INSTALL_TREE);
  page.resize(576, 390);
  int homeShown = 0, magnifiers = 0;
  page.selectHomeCity = [&] { ++homeShown; };
  page.openMagnifier = [&] { ++magnifiers; };
  auto* area = page.findChild<QToolButton*>("JvImgBtn35");
  auto* zoom = page.findChild<QToolButton*>("SpeedButton15");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(zoom, nullptr);
  zoom->click();
  EXPECT_EQ(magnifiers, 1);
  area->click();
  EXPECT_EQ(homeShown, 1);
  if (auto* menu = page.findChild<QMenu*>("RegionMenu")) menu->hide();
  page.SetLook(QColor(0, 0, 128), true);
  EXPECT_EQ(page.Globe()->Colours().surface, QColor(0, 0, 128));
  EXPECT_TRUE(page.Globe()->GraticuleShown());
  page.SetLook(QColor(0, 255, 255), false);
  EXPECT_FALSE(page.Globe()->GraticuleShown());
  // The home's name: white only while the Location tab's place-name button is down.
  page.SetHome(London());
  const auto homeMarker = [&] {
    for (const GlobeMarker& m : page.Globe()->Markers())
      if (m.text == "London") return m;
    return GlobeMarker{};
  };
  EXPECT_FALSE(homeMarker().whiteText);
  page.SetHomeNameWhite(true);
  EXPECT_TRUE(homeMarker().whiteText);
  EXPECT_EQ(homeMarker().circlesKm, (std::vector<double>{150, 10}));
}

// Shown again within its timer's interval of the last redraw, the tab keeps
// its picture (the same home sets the same markers); once the interval has
// passed, the show draws day and night anew.
TEST(SundialPage, ShownAgainItRedrawsOnlyOnceTheTimersIntervalPassed) {
  const DateTime noon = EncodeDateTime(2026, 6, 21, 12, 0, 0);
  FixedUtcClock first(noon);
  ScopedClock clock(first);
  SundialPage page(ORBISAL_INSTALL_TREE);
  page.resize(576, 390);
  page.SetHome(London());
  page.show();
  QApplication::processEvents();
  auto* globe = page.findChild<GlobeWidget*>("Globe41");
  ASSERT_NE(globe, nullptr);
  const auto paint = [globe] {
    QImage image(globe->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    globe->render(&image);
    return image;
  };
  const QImage shown = paint();
  const int drawn = globe->FramesDrawn();
  FixedUtcClock soon(noon + 30.0 / 86400);
  ScopedClock soonClock(soon);
  page.SetHome(London());
  page.RedrawWhenDue();
  EXPECT_EQ(paint(), shown);
  EXPECT_EQ(globe->FramesDrawn(), drawn);
  FixedUtcClock later(noon + 41.0 / 86400);
  ScopedClock laterClock(later);
  page.RedrawWhenDue();
  paint();
  EXPECT_EQ(globe->FramesDrawn(), drawn + 1);
}

// Shown, the page works out the view's places on another thread before the
// globe's first paint; the globe then shows what it shows when its paint
// works them out itself, on the map and on the globe.
TEST(SundialPage, AViewWorkedOutAheadDrawsTheSameGlobe) {
  FixedUtcClock noon(EncodeDateTime(2026, 6, 21, 12, 0, 0));
  ScopedClock clock(noon);
  for (const bool globe3D : {false, true}) {
    SCOPED_TRACE(globe3D ? "globe" : "map");
    const auto paint = [globe3D](bool shownFirst) {
      SundialPage page(ORBISAL_INSTALL_TREE);
      page.resize(576, 390);
      page.SetHome(London());
      page.Restore(0, globe3D, false);
      if (shownFirst) page.show();
      auto* globe = page.findChild<GlobeWidget*>("Globe41");
      QImage image(globe->size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      globe->render(&image);
      return image;
    };
    const QImage ahead = paint(true);
    EXPECT_EQ(ahead, paint(false));
    int earth = 0;  // pixels of the pictures: neither the white the test filled nor the black sky
    for (int y = 0; y < ahead.height(); ++y)
      for (int x = 0; x < ahead.width(); ++x) earth += (ahead.pixel(x, y) & 0xFFFFFFu) % 0xFFFFFFu != 0;
    EXPECT_GT(earth, ahead.width() * ahead.height() / 4);
  }
}

// Shown in a window that drew before, the page has helpers draw its globe's
// new frame and the scale bar's dark edge beside it; what its paint lays is
// what a page drawing it all in place paints, to the last pixel.
TEST(SundialPage, AFrameDrawnOnHelpersIsTheFrameDrawnInPlace) {
  FixedUtcClock noon(EncodeDateTime(2026, 6, 21, 12, 0, 0));
  ScopedClock clock(noon);
  for (const bool globe3D : {false, true}) {
    SCOPED_TRACE(globe3D ? "globe" : "map");
    QWidget window;
    window.resize(576, 390);
    window.show();
    QApplication::processEvents();
    const auto pageIn = [&](bool helpers) {
      auto* page = new SundialPage(ORBISAL_INSTALL_TREE, &window);
      page->resize(576, 390);
      page->hide();
      page->SetHome(London());
      page->Restore(0, globe3D, false);
      page->Globe()->SetPrepareWhenShown(helpers);
      return page;
    };
    SundialPage* ahead = pageIn(true);
    SundialPage* inPlace = pageIn(false);
    const auto paint = [&window] { return testing::WindowPicture(window); };
    ahead->show();
    const QImage fromHelpers = paint();
    EXPECT_EQ(ahead->ScaleBarsLaid(), 1);
    EXPECT_EQ(ahead->Globe()->UndersLaid(), 1);
    ahead->hide();
    inPlace->show();
    EXPECT_EQ(fromHelpers, paint());
    EXPECT_EQ(inPlace->ScaleBarsLaid(), 0);
  }
}

// The pixels the build decoded are those Qt's JPEG reader gives the
// pictures, so the Sundial draws the same globe from either.
TEST(SundialPage, TheShippedEarthPixelsAreThePicturesDecoded) {
  const std::filesystem::path earth = std::filesystem::path(ORBISAL_INSTALL_TREE) / "Earth";
  for (const char* name : {"EarthDay", "EarthNight"}) {
    SCOPED_TRACE(name);
    const EarthPicture pixels = ReadEarthPixels(earth / (std::string(name) + ".pixels"));
    const QImage jpeg = QImage(QString::fromStdString((earth / (std::string(name) + ".jpg")).string()))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(jpeg.isNull());
    ASSERT_EQ(pixels.width, jpeg.width());
    ASSERT_EQ(pixels.height, jpeg.height());
    for (int y = 0; y < jpeg.height(); ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(jpeg.constScanLine(y));
      ASSERT_TRUE(std::equal(line, line + jpeg.width(),
                             pixels.pixels.begin() + static_cast<std::ptrdiff_t>(y) * pixels.width))
          << "row " << y;
    }
  }
}

}  // namespace
}  // namespace orbisal
