#include "astronomy/calendar/DaylightSaving.h"
#include "locations/LocationFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orbisal {
namespace {

const std::vector<std::string> kZones = {"(-12.00) Baker Island", "(+00.00) London", "(+14.00) Kiritimati",
                                         "(+15.00) nowhere"};

LocationRecord Oslo() {
  return {"Oslo", "Norway", "59.91", "N", "10.75", "E", "2", "Yes", "0", "6", "3", "02:00",
          "0", "6", "10", "03:00", "8", "NOXX0029", "XXXXXXXX"};
}

TEST(LocationRecordRanges, NumbersOutsideTheirRangesMakeTheRecordUnusable) {
  struct Case {
    const char* what;
    int line;
    const char* text;
    const char* problem;  // start of the problem text, "" when the record is sound
  };
  const Case cases[] = {
      {"sound", kLocCity, "Oslo", ""},
      {"a pole", kLocLatitude, "90.00", ""},
      {"the date line", kLocLongitude, "180", ""},
      {"nan", kLocLatitude, "nan", "latitude \"nan\""},
      {"inf", kLocLatitude, "inf", "latitude \"inf\""},
      {"an exponent", kLocLatitude, "1e20", "latitude \"1e20\""},
      {"twenty digits", kLocLatitude, "100000000000000000000", "latitude"},
      {"beyond the pole", kLocLatitude, "90.01", "latitude"},
      {"no number", kLocLongitude, "east", "longitude \"east\""},
      {"beyond the date line", kLocLongitude, "180.5", "longitude"},
      {"zone 0", kLocZone, "0", "time zone \"0\""},
      {"zone past the table", kLocZone, "5", "time zone \"5\""},
      {"zone offset past +14", kLocZone, "4", "time zone 4 has the offset"},
      {"zone offset -12", kLocZone, "1", ""},
      {"a day beyond any number", kLocStartOccurrence, "9999999999", "daylight-saving start day"},
      {"day 32 (no rule)", kLocEndOccurrence, "32", ""},
      {"weekday 8", kLocEndWeekday, "8", "daylight-saving end weekday"},
      {"month N/A", kLocStartMonth, "N/A", ""},
      {"month 14", kLocEndMonth, "14", "daylight-saving end month"},
      {"hour 24", kLocStartTime, "24:00", "daylight-saving start time"},
      {"minute 60", kLocEndTime, "01:60", "daylight-saving end time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocationRecord r = Oslo();
    r[static_cast<std::size_t>(c.line - 1)] = c.text;
    const std::string problem = LocationRecordProblem(r, kZones);
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    EXPECT_EQ(problem.empty(), *c.problem == '\0') << problem;
  }
  // Without daylight saving its rule lines are not looked at.
  LocationRecord none = Oslo();
  none[kLocDaylight - 1] = "No";
  none[kLocStartOccurrence - 1] = "9999999999";
  EXPECT_EQ(LocationRecordProblem(none, kZones), "");
}

TEST(LocationRecordRanges, TheFavouritesFileSkipsAndNamesABadRecord) {
  LocationRecord bad = Oslo();
  bad[0] = "Nowhere";
  bad[kLocLatitude - 1] = "nan";
  std::ostringstream text;
  text << "2\r\n\r\n";
  for (const LocationRecord& r : {bad, Oslo()}) {
    for (const std::string& line : r) text << line << "\r\n";
    text << "\r\n";
  }
  testing::TempDir dir;
  const FavouritesFile file = ReadFavouritesFile(dir.Write("Memorised Locations_4.TXT", text.str()), kZones);
  ASSERT_EQ(file.records.size(), 1u);
  EXPECT_EQ(file.records[0][0], "Oslo");
  ASSERT_EQ(file.skipped.size(), 1u);
  EXPECT_EQ(file.skipped[0], "Nowhere: latitude \"nan\" is not a number of degrees up to 90");
}

TEST(LocationRecordRanges, ReadersNeverOverflow) {
  EXPECT_EQ(LeadingInteger("9999999999"), 2147483647);
  EXPECT_EQ(LeadingInteger("-99999999999999999999999"), -2147483647 - 1);
  EXPECT_EQ(LeadingReal("nan"), 0.0);
  EXPECT_EQ(LeadingReal("-inf"), 0.0);
  // A day far outside the day list is no rule, not an overflow.
  EXPECT_EQ(DstSideDayOfYear(2147483647, 7, 3, 2024), 0);
  EXPECT_EQ(DstSideDayOfYear(-5, 7, 3, 2024), 0);
}

}  // namespace
}  // namespace orbisal
