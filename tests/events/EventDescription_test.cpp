#include "events/EventDescription.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(EventDescription, DatedAndComputedEventsInWords) {
  const EventRecord christmas{"Christmas Day", "25", "7", "11", "0", "0", "True", "False", "14", "False", "2015"};
  EXPECT_EQ(EventDescriptionText(christmas), "Christmas Day: 25th  December");
  const EventRecord mothers{"Mother's Day", "2", "6", "4", "0", "0", "True", "False", "14", "False", "2015"};
  EXPECT_EQ(EventDescriptionText(mothers), "Mother's Day: 2nd Sunday in May");
  const EventRecord memorial{"Memorial Day", "0", "0", "4", "0", "0", "True", "False", "14", "False", "2015"};
  EXPECT_EQ(EventDescriptionText(memorial), "Memorial Day: Last Monday in May");
  const EventRecord advent{"Advent Sunday", "51", "7", "0", "0", "0", "True", "True", "15", "False", "2015"};
  EXPECT_EQ(EventDescriptionText(advent),
            "Advent Sunday: Orbisal Calculated, Sunday occurring 4 weeks before Christmas Day ");
}

TEST(EventDescription, RuleTextsNameTheComputedDates) {
  EXPECT_EQ(RuleText(65), "27th April except Sundays when observed on 26th April");
  EXPECT_EQ(RuleText(52), "Chinese New Year");
  EXPECT_EQ(RuleText(93), "5th April except on Sundays when Saturday before");
  EXPECT_EQ(RuleText(32), "");
  EXPECT_EQ(RuleText(94), "");
  EXPECT_EQ(EventCountsLine(40, 5, 3, true), "Events: Total of 45, Active: 40, No: 3 (On)");
  EXPECT_EQ(EventCountsLine(40, 5, 4, false), "Events: Total of 45, Active: 40, No: 4 (Off)");
}

}  // namespace
}  // namespace orbisal
