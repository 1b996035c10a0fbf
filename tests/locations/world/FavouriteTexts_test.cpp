#include "locations/world/FavouriteTexts.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(FavouriteTexts, CityCaptionsAreShortenedStepByStep) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  const Case cases[] = {
      {"Paris, France", "Paris, France"},
      {"Zurich (Switzerland)", "Zurich Switzerland"},          // 20 characters: brackets go
      {"St. Petersburg, Russia", "St Petersburg,Russia"},     // "." first, then ", "
      {"Washington DC, USA (E)", "Washington DC, USA E"},  // 20 characters after the brackets
      {"Fort Lauderdale, USA FL", "Fort Lauderdale,US FL"},  // still too long: USA becomes US
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenCityCaption(c.caption), c.shown) << c.caption;
}

TEST(FavouriteTexts, DistanceUnitsAndRounding) {
  EXPECT_EQ(DistanceUnitText(0), " miles");
  EXPECT_EQ(DistanceUnitText(1), " km");
  EXPECT_EQ(DistanceUnitText(2), " ER");
  EXPECT_EQ(DistanceUnitText(3), " AU");
  EXPECT_EQ(DistanceText(342.5), "342");
  EXPECT_EQ(DistanceText(343.5), "344");
  EXPECT_EQ(DistanceText(0.4), "0");
}

TEST(FavouriteTexts, TwilightTexts) {
  FavouriteSunDay sun;
  EXPECT_EQ(TwilightText(5, 50, 21, 5, 0.6333333333, true, sun), "Twilight: 05:12, 21:43");
  ASSERT_TRUE(sun.dawn && sun.dusk);
  EXPECT_NEAR(*sun.dawn, (5 + 12 / 60.0) / 24, 1e-9);
  EXPECT_EQ(TwilightText(5, 50, 21, 5, 0.6333333333, false, sun), "Twilight: 5:12 am, 9:43 pm");
  // Polar summer: the dusk would come after midnight, so it is not available.
  EXPECT_EQ(TwilightText(1, 30, 23, 10, 2.0, true, sun), "Twilight: N/A, N/A");
  EXPECT_FALSE(sun.dawn.has_value());
  EXPECT_FALSE(sun.dusk.has_value());
  EXPECT_EQ(TwilightText(7, 0, 17, 0, 0, true, sun), "Twilight: N/A");
  EXPECT_FALSE(sun.twilight);
}

TEST(FavouriteTexts, HomeDescription) {
  const HomeDescription d = DescribeHome("London, UK", "51.50N, 0.12W", "(+00.00) GMT", 89, 299, 2026, 0);
  EXPECT_EQ(d.captionForm, "London, UK [51.50N, 0.12W], TZ: (+00.00) GMT");
  EXPECT_EQ(d.gpsForm, "GPS [51.50N, 0.12W], TZ: (+00.00) GMT");
  EXPECT_EQ(d.daylightPart, ", DST: 30 Mar-26 Oct");
  EXPECT_EQ(DescribeHome("x", "c", "z", 89, 299, 2026, 2).daylightPart, ", DST: N/A");
  EXPECT_EQ(DescribeHome("x", "c", "z", 0, 0, 2026, 0).daylightPart, ", DST: N/A");
}

}  // namespace
}  // namespace orbisal
