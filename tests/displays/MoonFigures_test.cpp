/*
 * Checks the figures and texts shown for the moon at one instant: age, tilt, distance, place in
 * the sky and neighbouring phases. The small conversions get plain numbers, while the rest runs on
 * real dates, mostly January 2024 with its new moon on the 11th, first quarter on the 18th and
 * full moon on the 25th. Tests that need a place call London(), which builds fresh settings each
 * time, so no state passes between them. Expected clock times equal UTC, since the settings leave
 * the time zone at its default and daylight time off.
 */
#include "displays/MoonFigures.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings home;
  home.latitude = 51.5;
  home.longitude = 0.12;
  home.daylightRule = 2;
  home.distanceUnit = 1;
  return home;
}

TEST(MoonAgeText, SingularAndPluralWords) {
  EXPECT_EQ(MoonAgeText({1, 1, 1}), "Age: 1 day 1 hour 1 min ");
  EXPECT_EQ(MoonAgeText({0, 0, 0}), "Age: 0 days 0 hours 0 mins ");
  EXPECT_EQ(MoonAgeText({14, 2, 30}), "Age: 14 days 2 hours 30 mins ");
}

TEST(CalcMoonAge, CountsFromTheLastNewMoon) {
  // New moon 11 Jan 2024 11:57 UTC.
  const MoonAgeParts atNewMoon = CalcMoonAge(EncodeDateTime(2024, 1, 11, 11, 57), London());
  EXPECT_EQ(atNewMoon.days, 0);
  EXPECT_EQ(atNewMoon.hours, 0);
  EXPECT_EQ(atNewMoon.minutes, 0);
  // From 11 January 11:57 to 12 January 13:00 is 1 day, 1 hour and 3 minutes, so all three parts
  // differ from zero and a slip in one carry shows.
  const MoonAgeParts later = CalcMoonAge(EncodeDateTime(2024, 1, 12, 13, 0), London());
  EXPECT_EQ(later.days, 1);
  EXPECT_EQ(later.hours, 1);
  EXPECT_EQ(later.minutes, 3);
  // Early January counts from December's new moon (12 Dec 2023 23:32 UTC).
  EXPECT_EQ(CalcMoonAge(EncodeDateTime(2024, 1, 2, 23, 32), London()).days, 21);
}

// A first cusp below 90 gives its own negative, 30 to -30. From 90 upward the result is 360 minus
// the second cusp, so 270 gives 90 and 300 gives 60. Exactly 90 belongs to the second case; the
// first would give -90.
TEST(MoonTilt, FromTheFirstCuspBelowNinetyElseTheSecond) {
  EXPECT_DOUBLE_EQ(MoonTilt(30, 210), -30);
  EXPECT_DOUBLE_EQ(MoonTilt(90, 270), 90);
  EXPECT_DOUBLE_EQ(MoonTilt(120, 300), 60);
}

TEST(MoonDistance, EarthRadiiAreAboutSixty) {
  EXPECT_NEAR(MoonDistanceInUnit(384400, 2), 60.27, 0.01);
  // Unit 0 is miles. The tolerance of 1 ties the result to a factor near 0.6214, as 384400 *
  // 0.6214 is about 238866; the finer 1.609344 km per mile gives about 238855 and would fail.
  EXPECT_NEAR(MoonDistanceInUnit(384400, 0), 238866, 1);
  EXPECT_DOUBLE_EQ(MoonDistanceInUnit(384400, 1), 384400);
}

TEST(ComputeMoonFigures, NearFullMoonAndPhasesAround) {
  const DateTime at = EncodeDateTime(2024, 1, 25, 12, 0);
  // The third argument is the day the phase texts count from, separate from the instant of the
  // figures. Hence "(5 days)", from the 20th to the 25th, although the full moon is under six
  // hours after the instant.
  const MoonFigures f = ComputeMoonFigures(at, London(), EncodeDate(2024, 1, 20));
  EXPECT_GT(f.litPercent, 98);
  EXPECT_EQ(f.nextIndex, 2);
  EXPECT_EQ(f.lastIndex, 1);
  EXPECT_EQ(f.nextText, "Next Phase: Full Moon, Thu 25 Jan 2024 at 17:54 (5 days)");
  EXPECT_EQ(f.lastText.substr(0, 27), "Last Phase: First Quarter, ");
  EXPECT_NE(f.distanceText.find("km"), std::string::npos);
  // New moon was on 11 January at 11:57, so at noon on the 25th the age is 14 days and 3 minutes;
  // an instant a few minutes earlier would give 13 days.
  EXPECT_EQ(f.ageText.substr(0, 13), "Age: 14 days ");
  EXPECT_TRUE(ComputeMoonFigures(EncodeDateTime(2024, 1, 22, 12, 0), London(), EncodeDate(2024, 1, 22)).waxing);
  const MoonFigures after = ComputeMoonFigures(EncodeDateTime(2024, 1, 27, 12, 0), London(), EncodeDate(2024, 1, 27));
  EXPECT_FALSE(after.waxing);
}

TEST(MoonAzimuthAltitudeText, EightFormsOfOnePlace) {
  const MoonAzimuthAltitude t = MoonAzimuthAltitudeText(EncodeDateTime(2024, 1, 25, 22, 0), false, London());
  // Each form is cut from the same two values.
  const std::string az3 = t.azimuthValueText.substr(0, t.azimuthValueText.size() - 2);  // without "°"
  // rfind with position 0 tests for a prefix, and the stream prints the whole text on failure.
  EXPECT_EQ(t.azimuthText.rfind("Azimuth: " + az3 + "° ", 0), 0u) << t.azimuthText;
  // substr(9) drops the leading "Azimuth: ", leaving the value and compass point that both forms
  // share.
  EXPECT_EQ(t.fullText, "Moon's Azimuth: " + t.azimuthText.substr(9) + ", Moon's Altitude: " + t.altitudeValueText +
                            " (" + (t.rising ? "Up" : "Down") + ")");
  EXPECT_EQ(t.altitudeText, "Altitude: " + t.altitudeDirText);
  EXPECT_EQ(t.altitudeDirText, t.altitudeValueText + (t.rising ? " Up" : " Down"));
  EXPECT_EQ(t.altitudeShortDirText.find(t.rising ? " Up" : " Down") + (t.rising ? 3 : 5), t.altitudeShortDirText.size());
  EXPECT_EQ(t.azimuthShort.substr(t.azimuthShort.find(' ')), t.azimuthText.substr(t.azimuthText.rfind(' ')));
  // The full moon of 25 January stands high in the south-east late that evening, climbing.
  EXPECT_TRUE(t.rising);
  EXPECT_NE(t.azimuthShort.find("E"), std::string::npos) << t.azimuthShort;
  // And sinks in the small hours.
  EXPECT_FALSE(MoonAzimuthAltitudeText(EncodeDateTime(2024, 1, 26, 3, 0), false, London()).rising);
}

TEST(LastNextPhaseText, CountsFromTodayAndAlwaysHasANextPhase) {
  const LastNextPhases p = LastNextPhaseText(EncodeDateTime(2024, 1, 24, 12, 0), London());
  EXPECT_EQ(p.nextText, "Next Phase: Full Moon, Thu 25 Jan 2024 at 17:54 (1 day)");
  EXPECT_EQ(p.nextShortText, "Full Moon, Thu 25 Jan 2024 at 17:54");
  EXPECT_EQ(p.lastText.rfind("Last Phase: First Quarter, Thu 18 Jan 2024 at ", 0), 0u) << p.lastText;
  // Past phases count negatively: from the 24th back to the 18th is -6. The text "(-6 days)" is
  // nine characters long.
  EXPECT_EQ(p.lastText.substr(p.lastText.size() - 9), "(-6 days)");
  EXPECT_EQ(p.nextIndex, 2);
  EXPECT_EQ(p.lastIndex, 1);
  // The last days of a month still find the next phase in the month after.
  const LastNextPhases late = LastNextPhaseText(EncodeDateTime(2024, 1, 31, 23, 0), London());
  EXPECT_GT(late.nextTime, EncodeDateTime(2024, 1, 31, 23, 0));
  EXPECT_EQ(DecodeDate(late.nextTime).month, 2);
}

TEST(CalcPhaseTimes, TheStartMonthAndTheNextOnly) {
  int count = 0;
  PhaseTimeList list;
  // The start day is ignored: asking from 20 December still lists the new moon of the 1st. Entries
  // run from index 1 to count, so slot 0 is not read.
  CalcPhaseTimes({2024, 12, 20}, 0, London(), count, list);
  ASSERT_GE(count, 7);
  ASSERT_LE(count, 10);
  EXPECT_EQ(DecodeDate(list.instants[1]).month, 12);
  EXPECT_EQ(DecodeDate(list.instants[1]).day, 1);  // new moon of 1 December 2024
  EXPECT_EQ(list.codes[1], kPhaseNew);
  const CivilDate last = DecodeDate(list.instants[static_cast<std::size_t>(count)]);
  EXPECT_EQ(last.year, 2025);
  EXPECT_EQ(last.month, 1);
  for (int i = 2; i <= count; ++i) EXPECT_GT(list.instants[static_cast<std::size_t>(i)], list.instants[static_cast<std::size_t>(i - 1)]);
}

}  // namespace
}  // namespace orbisal
