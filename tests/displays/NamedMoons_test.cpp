/*
 * Checks the moons and days that are known by name: blue moons, the harvest and hunter's moons,
 * the message listing what comes next, and Friday the 13th. NextBlueMoon is walked over three
 * decades and then tried in another time zone. The message tests compare exact wording and the
 * carriage returns that separate lines.
 */
#include "displays/NamedMoons.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbisal {
namespace {

RiseSetSettings Utc() {
  RiseSetSettings home;
  home.daylightRule = 2;
  return home;
}

TEST(NextBlueMoon, MonthlyBlueMoonsOf2000To2030) {
  // Second full moons of a calendar month, universal time.
  const std::vector<CivilDate> expected = {
      {2001, 11, 30}, {2004, 7, 31}, {2007, 6, 30}, {2009, 12, 31}, {2012, 8, 31},
      {2015, 7, 31},  {2018, 1, 31}, {2018, 3, 31}, {2020, 10, 31}, {2023, 8, 31}, {2026, 5, 31},
      {2028, 12, 31},
  };
  std::vector<CivilDate> found;
  DateTime from = EncodeDate(2000, 1, 1);
  for (;;) {
    const DateTime blue = NextBlueMoon(from, Utc());
    if (DecodeDate(blue).year > 2030) break;
    found.push_back(DecodeDate(blue));
    // Moving a day past the moon just found keeps the loop going forward; otherwise the next
    // search could return the same moon.
    from = blue + 1;
  }
  EXPECT_EQ(found, expected);
}

TEST(NextBlueMoon, DatedInTheHomeClock) {
  // 31 Aug 2023 01:36 UTC is still 30 August west of Greenwich, and August
  // keeps its two full moons (1 August 18:32 UTC).
  RiseSetSettings home = Utc();
  home.timeZone = -5;
  // At UTC-5 the two full moons fall on 1 August at 13:32 and 30 August at 20:36. The search
  // starts on the 2nd, so the month's first full moon must count even though it is already past.
  EXPECT_EQ(DecodeDate(NextBlueMoon(EncodeDate(2023, 8, 2), home)), (CivilDate{2023, 8, 30}));
}

TEST(HarvestHunters, FullMoonsAfterTheSeptemberEquinox) {
  HarvestHunterTexts texts;
  MoonPhasesHarvestHunters(2023, Utc(), texts);
  // The equinox of 2023 fell on 23 September, so the full moon of the 29th is the harvest moon and
  // the next one, on 28 October, the hunter's moon.
  EXPECT_EQ(texts.harvestLong, "Harvest Moon: Friday, 29 September, 2023");
  EXPECT_EQ(texts.harvestShort, "Harvest Moon: Friday 29 Sep 2023");
  EXPECT_EQ(texts.hunterLong, "Hunter's Moon: Saturday, 28 October, 2023");
  EXPECT_EQ(texts.hunterShort, "Hunter's Moon: Saturday 28 Oct 2023");
}

TEST(ComingMoons, MessageLinesInOrder) {
  const std::string message = ComingMoonsMessage(EncodeDateTime(2024, 1, 20, 12, 0), 2024, Utc());
  // January's new moon, on the 11th, is already past on the 20th, so the first line names
  // February's.
  EXPECT_EQ(message.substr(0, message.find('\r')), "Next New Moon: Friday, 9 February, 2024");
  EXPECT_NE(message.find("\rNext Full Moon: Thursday, 25 January, 2024\r\r"), std::string::npos);
  EXPECT_NE(message.find("Next Blue Moon: Sunday, 31 May, 2026"), std::string::npos) << message;
  EXPECT_NE(message.find("\r\rHarvest Moon: "), std::string::npos);
  EXPECT_NE(message.find("\rHunter's Moon: "), std::string::npos);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// Today counts when it is itself a Friday the 13th: from 13 February the answer is February, from
// the 14th it is March.
TEST(FridayThirteenthMessage, TodayAndTheSelectedDate) {
  // February and March 2026 both have a Friday the 13th.
  EXPECT_EQ(FridayThirteenthMessage({2026, 2, 13}, {}, false),
            "Next Friday 13th: February 2026\r\rSubsequent Friday 13th: March 2026");
  EXPECT_EQ(FridayThirteenthMessage({2026, 2, 14}, {}, false),
            "Next Friday 13th: March 2026\r\rSubsequent Friday 13th: November 2026");
  // With a selected date the search starts there instead of today, which would give March 2026,
  // and the line for the subsequent one is left out.
  EXPECT_EQ(FridayThirteenthMessage({2026, 2, 14}, {2026, 12, 29}, true),
            "Selected Date: Tuesday, 29 December 2026\r\rNext Friday 13th: August 2027");
}

}  // namespace
}  // namespace orbisal
