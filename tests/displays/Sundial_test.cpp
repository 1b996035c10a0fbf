/*
 * Checks the sundial's calculations without opening a window: label placement, position readouts,
 * view choice, time travel and the scale bar. The view functions return a centre and an optional
 * scale, and ZoomForScale turns such a scale into the zoom a GlobeProjection takes. Longitude
 * signs differ between functions: label and home positions count west as positive, while view
 * centres and GlobeAngleText count east as positive.
 */
#include "displays/Sundial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbisal {
namespace {

TEST(CalculateLabelXY, PlacesLabelsRightOfThePointUnlessTheyRunOffTheMap) {
  const CityLabel london = CalculateLabelXY("London", "12:00", 51.5, 0.12);
  EXPECT_EQ(london.top, 131);
  // London's point is 283 - 0.12 * 1.57222, rounded to 283, less 3, which is 280; the label starts
  // 3 pixels left of that.
  EXPECT_EQ(london.left, 277);
  EXPECT_EQ(london.caption, "' London");
  // "* London": 5 + 4 + six letters of 7, and 6 more.
  EXPECT_EQ(london.width, 57);
  EXPECT_EQ(CalculateLabelXY("London", "anything else", 51.5, 0.12).caption, london.caption);

  const CityLabel east = CalculateLabelXY("Petropavlovsk", "", 53, -158.65);
  // The mark moves to the end of the caption when the label is put to the left, so it stays beside
  // the point.
  EXPECT_EQ(east.caption, "Petropavlovsk'");
  const int point = static_cast<int>(std::nearbyint(158.65 * 1.57222 + 283)) - 3;
  EXPECT_EQ(east.left, point - east.width + 12);
  EXPECT_LT(east.left, point);
}

TEST(CalculateLabelXY, TheEquatorHasTwoRowsBySign) {
  // Zero latitude belongs to the northern row, and the smallest step south drops the label by 5
  // pixels.
  EXPECT_EQ(CalculateLabelXY("A", "", 0, 0).top, 205 - 2);
  EXPECT_EQ(CalculateLabelXY("A", "", -0.01, 0).top, 210 - 2);
}

TEST(LabelCharWidth, TableAndOthers) {
  struct Case {
    // Unsigned, so that 0xE9 stays 233 where plain char is signed and would make it negative.
    unsigned char c;
    int width;
  };
  for (const Case k : {Case{'\'', 3}, Case{'l', 3}, Case{'t', 5}, Case{'r', 6}, Case{'7', 7}, Case{'z', 7},
                       Case{'N', 8}, Case{'w', 9}, Case{'M', 10}, Case{'W', 14}, Case{' ', 4}, Case{'-', 4},
                       Case{0xE9, 4}}) {
    EXPECT_EQ(LabelCharWidth(k.c), k.width) << k.c;
  }
}

TEST(SundialTexts, ReadoutsAndTitleCase) {
  EXPECT_EQ(WorldMapReadout(0, 0), "87.00° N, 180.00° W");
  // From the corner reading above, 500 pixels across cover 318° (0.636 each) and 200 down cover
  // 140.3° (0.7015 each).
  EXPECT_EQ(WorldMapReadout(500, 200), "53.30° S, 138.00° E");
  EXPECT_EQ(GlobeAngleText(51.5, true), "51° 30' 00\" N");
  EXPECT_EQ(GlobeAngleText(-0.12, false), "0° 07' 12\" W");
  // Seconds are rounded: 0.8688° is 52' 7.68", shown as 08.
  EXPECT_EQ(GlobeAngleText(-33.8688, true), "33° 52' 08\" S");
  EXPECT_EQ(TitleCaseWords("UNITED KINGDOM"), "United Kingdom");
  // Only a space starts a new word, so the letter after the hyphen stays small, and the double
  // space is kept.
  EXPECT_EQ(TitleCaseWords("new  york-city"), "New  York-city");
  EXPECT_EQ(TitleCaseWords(""), "");
}

TEST(SundialViews, HomeAndWorldFollowWhoAppliesThem) {
  const SundialScreen normal{1280, 1024, false}, big{1920, 1080, true};
  // London on the flat map: a right click centres a little south of home.
  SundialViewSetting v = HomeWorldView(kRegionHome, SundialApply::kRightClick, false, normal, 51.5, 0.12);
  EXPECT_DOUBLE_EQ(v.latitude, 15.86);
  EXPECT_DOUBLE_EQ(v.longitudeEast, -0.12);
  EXPECT_DOUBLE_EQ(*v.scale, 2.9e-07);
  // On the globe a right click only recentres on home.
  v = HomeWorldView(kRegionWorld, SundialApply::kRightClick, true, big, 51.5, 0.12);
  EXPECT_DOUBLE_EQ(v.latitude, 51.5);
  // An absent scale has to be tested for before it is read; here only the centre is given.
  EXPECT_FALSE(v.scale.has_value());
  EXPECT_DOUBLE_EQ(*HomeWorldView(kRegionWorld, SundialApply::kRightClick, false, big, 51.5, 0.12).scale, 9.78524e-07);
  EXPECT_DOUBLE_EQ(*HomeWorldView(kRegionHome, SundialApply::kMenu, false, big, 51.5, 0.12).scale, 9.78524e-07);
  EXPECT_DOUBLE_EQ(*HomeWorldView(kRegionHome, SundialApply::kMenu, false, {1366, 768, true}, 0, 0).scale,
                   6.941054019e-07);
  // Toggling the enlarged layout on the globe leaves the centre where it is, so the returned
  // centre must not be applied without looking at moveCentre.
  EXPECT_FALSE(HomeWorldView(kRegionWorld, SundialApply::kEnlargeToggle, true, big, 51.5, 0.12).moveCentre);
  v = HomeWorldView(kRegionWorld, SundialApply::kProjectionSwitch, false, big, 51.5, 0.12);
  EXPECT_DOUBLE_EQ(v.latitude, 16);
  EXPECT_DOUBLE_EQ(v.longitudeEast, 0);
}

TEST(SundialViews, FixedRegionsByScreenClass) {
  // The flag counts as well as the pixels: a 1920 by 1080 screen without it still gets the normal
  // view.
  EXPECT_DOUBLE_EQ(FixedRegionView(kRegionEurope, {1920, 1080, false})->latitude, 49.91);  // normal: row A
  EXPECT_DOUBLE_EQ(FixedRegionView(kRegionEurope, {1000, 700, true})->latitude, 52.46);
  EXPECT_DOUBLE_EQ(*FixedRegionView(kRegionCentralEurope, {1920, 1080, true})->scale, 3.11e-06);
  EXPECT_FALSE(FixedRegionView(kRegionAtlantic, {1920, 1080, true})->scale.has_value());
  EXPECT_DOUBLE_EQ(*FixedRegionView(kRegionIndian, {1920, 1080, false})->scale, 5e-07);
  // Home has no fixed view, since its centre depends on the user's place; HomeWorldView works that
  // one out.
  EXPECT_FALSE(FixedRegionView(kRegionHome, {1920, 1080, false}).has_value());
}

TEST(SundialViews, ScaleMeansPixelsPerGlobeUnit) {
  // The normal view's map: 360 degrees of 1.566 pixels on the 566-pixel map.
  const double zoom = ZoomForScale(2.9e-07, GlobeProjectionKind::kEquirectangular, 566, 253);
  EXPECT_NEAR(GlobeProjection({GlobeProjectionKind::kEquirectangular, 0, 0, zoom}, 566, 253).pixelsPerDegree() * 360,
              563.8, 0.1);
  // Converting to zoom and back must return the scale in both projections, to within about one
  // part in a billion.
  for (auto kind : {GlobeProjectionKind::kEquirectangular, GlobeProjectionKind::kOrthographic})
    EXPECT_NEAR(ScaleForZoom(ZoomForScale(1.3e-06, kind, 800, 400), kind, 800, 400), 1.3e-06, 1e-15);
}

TEST(TimeTravel, DateBarReachesTheLastDayOfTheYear) {
  // The bar counts days from 0 for 1 January, so its maximum is the year's length less one.
  EXPECT_EQ(DateBarMaximum(2026), 364);
  EXPECT_EQ(DateBarMaximum(2028), 365);
  const DateTime start = EncodeDate(2028, 1, 1);
  EXPECT_EQ(DecodeDate(TimeTravelInstant(start, DateBarMaximum(2028), 0)).day, 31);
  // One day and 720 of 1440 minutes make 1.5, as a DateTime counts in days.
  EXPECT_DOUBLE_EQ(TimeTravelInstant(start, 1, 720), start + 1.5);
}

TEST(TimeTravel, CaptionShiftsByWholeHoursOfThePickedLongitude) {
  const DateTime at = EncodeDateTime(2026, 3, 4, 10, 0, 0);
  struct Case {
    double longitude;
    const char* caption;
  };
  // The shift is longitude / 15 cut towards zero: 40 gives 2 hours and -40 gives -2, where
  // rounding down would give -3. Both 14.9 and -14.9 give none.
  for (const Case c : {Case{40, "Wednesday, 4 March 2026 at 12:00:00"}, Case{-40, "Wednesday, 4 March 2026 at 08:00:00"},
                       Case{14.9, "Wednesday, 4 March 2026 at 10:00:00"},
                       Case{-14.9, "Wednesday, 4 March 2026 at 10:00:00"}}) {
    EXPECT_EQ(TimeTravelCaption(at, c.longitude, true), c.caption) << c.longitude;
  }
  EXPECT_EQ(TimeTravelCaption(at, 0, false), "Wednesday, 4 March 2026 at 10:00 am");
}

TEST(ScaleBar, UnitsStepDownBelowTen) {
  EXPECT_EQ(ScaleBarText(2500000), "2500 KM");
  EXPECT_EQ(ScaleBarText(10000), "10 KM");
  // The input is in metres, and a unit is used from 10 upwards: 9999 m would be under 10 km, so it
  // stays in metres.
  EXPECT_EQ(ScaleBarText(9999), "9999 M");
  EXPECT_EQ(ScaleBarText(10), "10 M");
  EXPECT_EQ(ScaleBarText(9.5), "950 CM");
}

}  // namespace
}  // namespace orbisal
