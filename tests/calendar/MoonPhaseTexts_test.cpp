/*
 * Checks moon phase texts against known times of January 2024, once as the next phase after a date
 * and once as the list of a month.
 */
#include "calendar/MoonPhaseTexts.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(MoonPhaseTexts, PublishedPhasesInUniversalTime) {
  RiseSetSettings greenwich;
  greenwich.hour24Clock = 1;
  // Full moon 25 January 2024 17:54 UT; new moon 11 January 2024 11:57 UT.
  EXPECT_EQ(PhaseShortText(NextPrincipalPhase({2024, 1, 12}, greenwich), true),
            "First Quarter, Thu 18 Jan 2024 at 03:53");
  EXPECT_EQ(PhaseShortText(NextPrincipalPhase({2024, 1, 19}, greenwich), true),
            "Full Moon, Thu 25 Jan 2024 at 17:54");
  const std::vector<std::string> january = MonthPhaseLines(2024, 1, greenwich);
  // Stops the test on a wrong count, because the lines below index the list.
  ASSERT_EQ(january.size(), 4u);
  EXPECT_EQ(january[0], "Last Quarter, Thu 4 Jan 2024 at 03:30");
  EXPECT_EQ(january[1], "New Moon, Thu 11 Jan 2024 at 11:57");
}

}  // namespace
}  // namespace orbisal
