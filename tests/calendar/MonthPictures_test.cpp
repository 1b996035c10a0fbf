/*
 * Checks the path of a month's picture and the star sign of a day of the year. Both functions
 * return whether the input was valid and write the name to an output argument, which keeps its old
 * value on failure.
 */
#include "calendar/MonthPictures.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(MonthPictures, PathBySetAndHemisphere) {
  struct Case {
    int month, set;
    double latitude;
    const char* path;
  };
  const Case cases[] = {
      {1, 1, 0.0, "Seasons_Nature_01\\January.JPG"},
      {1, 2, -33.9, "Seasons_Nature_02\\July.JPG"},
      {6, 3, -33.9, "Seasons_Nature_03\\December.JPG"},
      {7, 3, -1.0, "Seasons_Nature_03\\January.JPG"},
      {12, 1, -1.0, "Seasons_Nature_01\\June.JPG"},
      // A set outside 1..3 falls back to set 1 rather than naming no folder.
      {3, 0, 51.5, "Seasons_Nature_01\\March.JPG"},
      {3, 7, 51.5, "Seasons_Nature_01\\March.JPG"},
  };
  // South of the equator the month moves by six to match the season: January takes July and 7
  // takes January. Latitude 0 counts as north.
  for (const Case& c : cases) {
    std::string path;
    EXPECT_TRUE(MonthPicturePath(c.month, c.set, c.latitude, path));
    EXPECT_EQ(path, c.path);
  }
  std::string kept = "kept";
  EXPECT_FALSE(MonthPicturePath(13, 1, 0, kept));
  EXPECT_EQ(kept, "kept");
}

TEST(StarSigns, ByDayOfTheYear) {
  constexpr CalendarMode kGregorian{0, 0};
  struct Case {
    int year, day;
    const char* sign;
  };
  const Case cases[] = {
      {2023, 1, "Capricorn"},  {2023, 20, "Capricorn"}, {2023, 21, "Aquarius"}, {2023, 60, "Pisces"},
      {2024, 60, "Pisces"},    {2023, 80, "Aries"},     {2024, 80, "Pisces"},   {2024, 81, "Aries"},
      {2023, 355, "Sagittarius"}, {2023, 356, "Capricorn"}, {2024, 366, "Capricorn"},
  };
  // Signs change by date, so in a leap year the day number shifts by one after February. Aries
  // begins on 21 March, which is day 80 in 2023 and day 81 in 2024.
  for (const Case& c : cases) {
    std::string name;
    EXPECT_TRUE(StarSignName(c.year, c.day, name, kGregorian));
    EXPECT_EQ(name, c.sign) << c.year << " day " << c.day;
  }
  std::string kept = "kept";
  // 2023 has 365 days, so 366 is refused, although the same number is valid for 2024.
  EXPECT_FALSE(StarSignName(2023, 366, kept, kGregorian));
  EXPECT_FALSE(StarSignName(2023, 0, kept, kGregorian));
  EXPECT_EQ(kept, "kept");
}

}  // namespace
}  // namespace orbisal
