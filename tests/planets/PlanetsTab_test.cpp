#include "planets/PlanetsTab.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace orbisal::planets {
namespace {

TEST(PlanetsTab, KeepsTheDaysEventsAndRecomputesOnlyThePositions) {
  PlanetsTab tab(SkyPlace{51.5074, -0.1278, 0});
  const auto& first = tab.Display(EncodeDateTime(2024, 6, 21, 22, 0, 0));
  const std::string jupiterAltitude = first[3].altitude;
  EXPECT_EQ(first[3].name, "Jupiter");
  EXPECT_EQ(tab.riseSetComputations(), 1);
  const auto& later = tab.Display(EncodeDateTime(2024, 6, 21, 23, 30, 0));
  EXPECT_EQ(tab.riseSetComputations(), 1);
  EXPECT_NE(later[3].altitude, jupiterAltitude);
  tab.Display(EncodeDateTime(2024, 6, 22, 0, 30, 0));
  EXPECT_EQ(tab.riseSetComputations(), 2);
  tab.SetHome(SkyPlace{-33.8688, 151.2093, 10});
  tab.Display(EncodeDateTime(2024, 6, 22, 0, 45, 0));
  EXPECT_EQ(tab.riseSetComputations(), 3);
}

TEST(PlanetsTab, TextsOfPlacesAndTheCaption) {
  EXPECT_EQ(RightAscensionText(0.0), "00h 00m 00s");
  EXPECT_EQ(RightAscensionText(187.5), "12h 30m 00s");
  EXPECT_EQ(RightAscensionText(359.9999999), "00h 00m 00s");
  EXPECT_EQ(DeclinationText(-23.5), "-23\u00b0 30\u00b4 00\"");
  EXPECT_EQ(DeclinationText(5.0 + 1.0 / 3600), "+05\u00b0 00\u00b4 01\"");
  EXPECT_EQ(PlanetsTab::DateCaption(EncodeDateTime(2026, 12, 29, 6, 49, 0)),
            "Planets for Tuesday, 29 December 2026 at 06:49");
}

TEST(PlanetsTab, LocalClockTimesTurnBackIntoUniversalTime) {
  const SkyPlace london{51.5, 0, 0, 87, 300, 0, 1, 2};
  const DateTime summer = EncodeDateTime(2024, 6, 21, 12, 0, 0), winter = EncodeDateTime(2024, 12, 21, 12, 0, 0);
  EXPECT_NEAR((summer - LocalToUniversal(london, summer)) * 24, 1.0, 1e-9);
  EXPECT_NEAR((winter - LocalToUniversal(london, winter)) * 24, 0.0, 1e-9);
  const SkyPlace sydney{-33.9, 151.2, 10};
  EXPECT_NEAR((winter - LocalToUniversal(sydney, winter)) * 24, 10.0, 1e-9);
}

}  // namespace
}  // namespace orbisal::planets
