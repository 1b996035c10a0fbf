/*
 * Follows a typed-in city from the entry form to the saved list. CheckNewCity answers a
 * NewCityInput with a message, empty when the input passes; BuildNewCityRecord takes the same
 * input with that check and fills a LocationRecord; MergeUserCity puts a record among the user's
 * eight places. The daylight-saving presets are run through DaylightInForce as well, to see that
 * their dates and hours give the right change. The tests share no state.
 */
#include "locations/NewCity.h"

#include <gtest/gtest.h>

#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal {
namespace {

// Input that passes as it stands, so a test changes just the field it is about. The position is
// decimal text here; a test that sets degreesMinutes fills the four degree and minute texts as
// well.
NewCityInput Valid() {
  NewCityInput in;
  in.city = "Paris";
  in.country = "France";
  in.latitudeText = "48.85";
  in.longitudeText = "2.35";
  in.westEast = 1;
  in.zoneIndex = 20;
  in.zoneCount = 40;
  in.dst = NewCityDst::kPermanent;
  return in;
}

TEST(NewCity, ChecksInOrderWithTheirMessages) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each row changes a
    // fresh Valid(), so nothing carries over to the next.
    void (*change)(NewCityInput&);
    const char* message;
  };
  const Case cases[] = {
      {"valid", [](NewCityInput&) {}, ""},
      {"no city", [](NewCityInput& in) { in.city.clear(); }, "You must enter a city name!"},
      {"city is country", [](NewCityInput& in) { in.country = "Paris"; },
       "Please ensure the name of your city and country differ!"},
      {"case differs", [](NewCityInput& in) { in.country = "paris"; }, ""},
      {"latitude text", [](NewCityInput& in) { in.latitudeText = "48,85"; }, "Latitude must be between 0 and 90"},
      {"latitude 90", [](NewCityInput& in) { in.latitudeText = "90"; }, ""},
      {"latitude 90.01", [](NewCityInput& in) { in.latitudeText = "90.01"; }, "Latitude must be between 0 and 90"},
      {"latitude -10", [](NewCityInput& in) { in.latitudeText = "-10"; }, "Latitude must be between 0 and 90"},
      {"longitude 180.5", [](NewCityInput& in) { in.longitudeText = "180.5"; },
       "Longitude must be between 0 and 180"},
      {"no hemisphere", [](NewCityInput& in) { in.northSouth = -1; }, "Latitude must be North or South!"},
      {"60 minutes",
       [](NewCityInput& in) {
         // The decimal texts from Valid() are still good, so the message must come from the degree
         // and minute fields; 60 is the first minute value out of range.
         in.degreesMinutes = true;
         in.latitudeDegrees = "51", in.latitudeMinutes = "60", in.longitudeDegrees = "0", in.longitudeMinutes = "7";
       },
       "Latitude minutes must be in range 0 to 59!"},
      {"181 degrees",
       [](NewCityInput& in) {
         in.degreesMinutes = true;
         in.latitudeDegrees = "51", in.latitudeMinutes = "0", in.longitudeDegrees = "181", in.longitudeMinutes = "0";
       },
       "Longitude must be between 0 and 180"},
      {"typed zone", [](NewCityInput& in) { in.zoneIndex = -1; }, "Please choose a time zone from the list!"},
      {"rule with a blank list",
       [](NewCityInput& in) {
         in.dst = NewCityDst::kRule;
         in.start = DstPresets()[0].start;
         in.end = DstPresets()[0].end;
         // -1 is a list with nothing chosen. The other rule fields come from a preset, which
         // leaves this one as the sole cause.
         in.end.weekday = -1;
       },
       "You have not selected valid dates for Daylight Saving Time!"},
      {"rule with month N/A",
       [](NewCityInput& in) {
         in.dst = NewCityDst::kRule;
         in.start = DstPresets()[0].start;
         in.end = DstPresets()[0].end;
         // Month indexes count from 0: December is 11, and 12 is the N/A entry after it.
         in.start.monthIndex = 12;
       },
       "You have not selected valid dates for Daylight Saving Time!"},
  };
  for (const Case& c : cases) {
    NewCityInput in = Valid();
    c.change(in);
    EXPECT_EQ(CheckNewCity(in).message, c.message) << c.what;
  }
}

TEST(NewCity, RecordsOfTheThreeDaylightChoices) {
  NewCityInput in = Valid();
  in.degreesMinutes = true;
  // 51 degrees 30 minutes is 51 + 30/60 = 51.5, written with five decimals.
  in.latitudeDegrees = "51", in.latitudeMinutes = "30", in.longitudeDegrees = "0", in.longitudeMinutes = "0";
  const NewCityCheck check = CheckNewCity(in);
  ASSERT_EQ(check.message, "");
  LocationRecord r = BuildNewCityRecord(in, check);
  EXPECT_EQ(Line(r, kLocLatitude), "51.50000");
  EXPECT_EQ(Line(r, kLocEastWest), "E");
  EXPECT_EQ(Line(r, kLocZone), "21");
  // Elements 7 to 15 are the daylight switch, then occurrence, weekday, month and time of the
  // start and the same four of the end. Permanent saving runs from month 1 at 00:00 to month 12 at
  // 23:59.
  const std::vector<std::string> permanent(r.begin() + 7, r.begin() + 16);
  EXPECT_EQ(permanent, (std::vector<std::string>{"Yes", "1", "7", "1", "00:00", "31", "7", "12", "23:59"}));
  in.dst = NewCityDst::kNone;
  const NewCityCheck none = CheckNewCity(in);
  EXPECT_TRUE(none.confirmNoDst);
  r = BuildNewCityRecord(in, none);
  const std::vector<std::string> no(r.begin() + 7, r.begin() + 16);
  EXPECT_EQ(no, (std::vector<std::string>{"No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"}));
  EXPECT_EQ(Line(r, kLocCode), "XXXXXXXX");
}

// The presets end saving at the moment the clocks go back: London on 25
// October 2026 at 01:00 GMT, New York on 1 November 2026 at 06:00 UTC
// (01:00 standard time), Sydney on 5 April 2026 at 02:00 standard time.
TEST(NewCity, PresetsEndSavingInStandardTime) {
  struct Case {
    int preset;
    int month, day;
    int lastSavingHour;  // standard time: saving until this hour's last minute
  };
  for (const Case c : {Case{0, 10, 25, 0}, Case{1, 11, 1, 0}, Case{2, 4, 5, 1}, Case{3, 10, 25, 1}}) {
    const DstPreset& p = DstPresets()[static_cast<std::size_t>(c.preset)];
    const int year = 2026;
    // monthIndex counts from 0, while DstSideDayOfYear takes months from 1. London's end, 25
    // October 2026, is day 298.
    const int start = DstSideDayOfYear(p.start.occurrence, p.start.weekday, p.start.monthIndex + 1, year);
    const int end = DstSideDayOfYear(p.end.occurrence, p.end.weekday, p.end.monthIndex + 1, year);
    const double startHour = p.start.hour + p.start.minute / 60.0, endHour = p.end.hour + p.end.minute / 60.0;
    EXPECT_TRUE(DaylightInForce(start, end, 0, startHour, endHour, year, c.month, c.day, c.lastSavingHour, 59))
        << p.name;
    EXPECT_FALSE(DaylightInForce(start, end, 0, startHour, endHour, year, c.month, c.day, c.lastSavingHour + 1, 0))
        << p.name;
  }
}

TEST(NewCity, AddingReplacesTheOldestAndAmendingKeepsTheRank) {
  std::vector<LocationRecord> eight;
  const char* names[] = {"Avon", "Bath", "Cork", "Deal", "Ely", "Fife", "Goa", "Hove"};
  for (int i = 0; i < 8; ++i) {
    LocationRecord r{};
    r[0] = names[i];
    r[1] = "UK";
    // Line() numbers count from 1 and array elements from 0, hence the - 1.
    r[kLocRank - 1] = std::to_string(i + 1);  // Avon is the oldest
    eight.push_back(r);
  }
  LocationRecord york{};
  york[0] = "York";
  york[1] = "UK";
  // York pushes out Avon, rank 1. The others move up one place, Bath from 2 to 1, and York gets
  // rank 8 at index 7.
  const UserCityMerge m = MergeUserCity(eight, york, false, "");
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(Line(m.records[0], kLocCity), "Bath");
  EXPECT_EQ(Line(m.records[0], kLocRank), "1");
  EXPECT_EQ(Line(m.records[7], kLocCity), "York");
  EXPECT_EQ(Line(m.records[7], kLocRank), "8");
  EXPECT_EQ(m.position, 7);
  LocationRecord deal = eight[3];
  deal[2] = "51.2";
  // Amending replaces the record in place: rank 4 stays rank 4, at index 3.
  const UserCityMerge a = MergeUserCity(eight, deal, true, "4");
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.position, 3);
  EXPECT_EQ(Line(a.records[3], kLocRank), "4");
  EXPECT_EQ(Line(a.records[3], kLocLatitude), "51.2");
  LocationRecord nowhere{};
  nowhere[0] = "Rye";
  EXPECT_FALSE(MergeUserCity(eight, nowhere, true, "4").error.empty());
}

}  // namespace
}  // namespace orbisal
