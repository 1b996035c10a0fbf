/*
 * Checks the message that converts a civil date to the Jewish calendar, first as a whole and then
 * where its parts turn over: the Jewish new year, the ends of the civil year and the second Adar
 * of a leap year.
 */
#include "calendar/JewishDateText.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(JewishDateText, WholeMessage) {
  // Rosh Hashanah 5786 fell on 23 September 2025.
  EXPECT_EQ(JewishDateConversion({2025, 9, 23}),
            "Christian to Jewish Calendar Conversion.\n\nTuesday, 23 September 2025\n\n"
            "Day: 1\nMonth: Tishri\nYear: 5786\n\nRoman Year: MMXXV\n\n"
            "Days Gone: 266, Days Left: 99\nStar Sign: Virgo");
  // The day before 1 Tishri belongs to Elul of the old year, so month and year have to change
  // together.
  const std::string before = JewishDateConversion({2025, 9, 22});
  EXPECT_NE(before.find("Month: Elul\nYear: 5785"), std::string::npos);
}

TEST(JewishDateText, YearEndsAndLeapMonths) {
  EXPECT_NE(JewishDateConversion({2024, 12, 31}).find("Days Gone: 366, Days Left: 0"), std::string::npos);
  EXPECT_NE(JewishDateConversion({2023, 1, 1}).find("Days Gone: 1, Days Left: 364"), std::string::npos);
  // The line break in the searched text proves that no further numeral follows MM.
  EXPECT_NE(JewishDateConversion({2000, 1, 1}).find("Roman Year: MM\n"), std::string::npos);
  // 5784 was a leap year: 11 March 2024 was 1 Adar 2.
  EXPECT_NE(JewishDateConversion({2024, 3, 11}).find("Day: 1\nMonth: Adar 2\n"), std::string::npos);
}

}  // namespace
}  // namespace orbisal
