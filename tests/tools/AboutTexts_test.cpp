#include "tools/AboutTexts.h"

#include <gtest/gtest.h>

namespace orbisal::tools {
namespace {

TEST(AboutTexts, TheBuildLineCarriesTheOneBuildNumber) {
  EXPECT_EQ(AboutBuildLine("Debian GNU/Linux 12"), "v1.06 Build 1126 - Monday 26th November 2018, Debian GNU/Linux 12");
}

TEST(AboutTexts, SessionStartOnTheTwelveHourClock) {
  const struct {
    ClockFields start;
    const char* text;
  } cases[] = {
      {{2026, 12, 29, 9, 5, 2}, "Tuesday, 29 December 2026 at 9:05 am"},
      {{2026, 12, 29, 0, 30, 2}, "Tuesday, 29 December 2026 at 12:30 am"},
      {{2026, 12, 29, 12, 0, 2}, "Tuesday, 29 December 2026 at 12:00 pm"},
      {{2019, 7, 5, 23, 59, 5}, "Friday, 5 July 2019 at 11:59 pm"},
  };
  for (const auto& c : cases) EXPECT_EQ(SessionStartedText(c.start), std::string("Session started on:\r\r") + c.text);
}

TEST(AboutTexts, LocationFilesAndTheLatestRelease) {
  EXPECT_EQ(LocationFilesText("26/11/2018", "4.02", "1.07"),
            "Location Files: Release 4.02 - 26/11/2018\r\rLatest online version: 1.07");
  EXPECT_EQ(LocationFilesText("26/11/2018", "", ""), "Location Files: Release  - 26/11/2018\r\rLatest online version: ");
}

TEST(AboutTexts, GreyIsTheWholeNumberMeanAndStaysGrey) {
  EXPECT_EQ(GreyPixel(0xFF102030u), 0xFF202020u);
  EXPECT_EQ(GreyPixel(0xFFFF0001u), 0xFF555555u);  // 256 / 3 rounds down
  EXPECT_EQ(GreyPixel(0x80FFFFFFu), 0x80FFFFFFu);  // the alpha stays
  EXPECT_EQ(GreyPixel(GreyPixel(0xFF123456u)), GreyPixel(0xFF123456u));
}

TEST(AboutTexts, TheTuneDate) {
  EXPECT_TRUE(IsTuneDate(14, 10, 1986));
  EXPECT_FALSE(IsTuneDate(14, 10, 1987));
  EXPECT_FALSE(IsTuneDate(15, 10, 1986));
}

}  // namespace
}  // namespace orbisal::tools
