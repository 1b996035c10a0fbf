#include "locations/world/PlaceZone.h"

#include <gtest/gtest.h>

#include <string>

namespace orbisal {
namespace {

// The shipped records' zones and rules (data/program/Data): the rule's hours
// are local standard time.
LocationRecord Record(const std::string& city, const std::string& country, bool dst, int so, int sw, int sm,
                      const std::string& st, int eo, int ew, int em, const std::string& et) {
  LocationRecord r{};
  r[kLocCity - 1] = city;
  r[kLocCountry - 1] = country;
  r[kLocDaylight - 1] = dst ? "Yes" : "No";
  r[kLocStartOccurrence - 1] = std::to_string(so);
  r[kLocStartWeekday - 1] = std::to_string(sw);
  r[kLocStartMonth - 1] = std::to_string(sm);
  r[kLocStartTime - 1] = st;
  r[kLocEndOccurrence - 1] = std::to_string(eo);
  r[kLocEndWeekday - 1] = std::to_string(ew);
  r[kLocEndMonth - 1] = std::to_string(em);
  r[kLocEndTime - 1] = et;
  return r;
}

PlaceZone Wellington() {
  return PlaceZoneOf(Record("Wellington", "New Zealand", true, 0, 6, 9, "02:00", 1, 6, 4, "02:00"), 12);
}
PlaceZone London() {
  return PlaceZoneOf(Record("London", "United Kingdom", true, 0, 6, 3, "01:00", 0, 6, 10, "01:00"), 0);
}
PlaceZone NewYork() { return PlaceZoneOf(Record("New York", "USA", true, 2, 6, 3, "02:00", 1, 6, 11, "01:00"), -5); }
PlaceZone Casablanca() {
  return PlaceZoneOf(Record("Casablanca", "Morocco", false, 0, 0, 0, "00:00", 0, 0, 0, "00:00"), 1);
}

DateTime At(int y, int mo, int d, int h, int mi) { return EncodeDateTime(y, mo, d, h, mi); }

// Each place's clock at a UTC instant, with the published clock changes of
// 2026: New Zealand ends summer time on 5 April at 03:00 NZDT (14:00 UTC the
// day before) and starts it on 27 September at 02:00 NZST; the UK changes at
// 01:00 UTC on 29 March and 25 October; New York at 07:00 UTC on 8 March and
// 06:00 UTC on 1 November.
TEST(PlaceZone, EveryPlaceReadsTheUtcInstantInItsOwnZone) {
  struct Case {
    const char* what;
    PlaceZone zone;
    DateTime utc, civil;
    bool daylight;
  };
  const Case cases[] = {
      {"Wellington in its summer", Wellington(), At(2026, 3, 3, 14, 0), At(2026, 3, 4, 3, 0), true},
      {"Wellington in its winter", Wellington(), At(2026, 7, 1, 0, 0), At(2026, 7, 1, 12, 0), false},
      {"Wellington before its April change", Wellington(), At(2026, 4, 4, 13, 59), At(2026, 4, 5, 2, 59), true},
      {"Wellington after its April change", Wellington(), At(2026, 4, 4, 14, 0), At(2026, 4, 5, 2, 0), false},
      {"Wellington before its September change", Wellington(), At(2026, 9, 26, 13, 59), At(2026, 9, 27, 1, 59),
       false},
      {"Wellington after its September change", Wellington(), At(2026, 9, 26, 14, 0), At(2026, 9, 27, 3, 0), true},
      {"London in winter", London(), At(2026, 3, 3, 14, 0), At(2026, 3, 3, 14, 0), false},
      {"London before its March change", London(), At(2026, 3, 29, 0, 59), At(2026, 3, 29, 0, 59), false},
      {"London after its March change", London(), At(2026, 3, 29, 1, 0), At(2026, 3, 29, 2, 0), true},
      {"London before its October change", London(), At(2026, 10, 25, 0, 59), At(2026, 10, 25, 1, 59), true},
      {"London after its October change", London(), At(2026, 10, 25, 1, 0), At(2026, 10, 25, 1, 0), false},
      {"New York in winter", NewYork(), At(2026, 3, 3, 14, 0), At(2026, 3, 3, 9, 0), false},
      {"New York after its March change", NewYork(), At(2026, 3, 8, 7, 0), At(2026, 3, 8, 3, 0), true},
      {"New York before its November change", NewYork(), At(2026, 11, 1, 5, 59), At(2026, 11, 1, 1, 59), true},
      {"New York after its November change", NewYork(), At(2026, 11, 1, 6, 0), At(2026, 11, 1, 1, 0), false},
      {"Casablanca", Casablanca(), At(2026, 6, 1, 12, 0), At(2026, 6, 1, 13, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaceTime t = PlaceTimeAt(c.zone, {}, c.utc);
    EXPECT_NEAR(t.civil, c.civil, 1e-9) << DecodeTime(t.civil).hour << ":" << DecodeTime(t.civil).minute;
    EXPECT_EQ(t.DaylightShown(), c.daylight);
    // Back to UTC: the instant itself, or in an hour the change repeats the
    // other instant of that reading.
    EXPECT_NEAR(PlaceTimeAt(c.zone, {}, UtcFromPlaceCivil(c.zone, {}, c.civil)).civil, c.civil, 1e-9);
    EXPECT_NEAR(PlaceCivilZone(c.zone, {}).OffsetAt(c.utc), c.civil - c.utc, 1e-9);
  }
}

// The program's daylight-saving mode bends every rule: "never" keeps standard
// time, "always" an hour ahead for every place that keeps summer time.
TEST(PlaceZone, TheDaylightModeOverridesTheRules) {
  const DateTime summerInWellington = At(2026, 3, 3, 14, 0);
  ClockModes never;
  never.daylightRule = 2;
  EXPECT_NEAR(PlaceTimeAt(Wellington(), never, summerInWellington).civil, At(2026, 3, 4, 2, 0), 1e-9);
  ClockModes always;
  always.daylightRule = 1;
  EXPECT_NEAR(PlaceTimeAt(London(), always, At(2026, 1, 15, 12, 0)).civil, At(2026, 1, 15, 13, 0), 1e-9);
  // A place without summer time has no hour to add.
  EXPECT_NEAR(PlaceTimeAt(Casablanca(), always, At(2026, 1, 15, 12, 0)).civil, At(2026, 1, 15, 13, 0), 1e-9);
}

// In Ramadan Morocco's clocks go an hour back, while the news file says so;
// the period's ends are Moroccan clock times and count as inside it.
TEST(PlaceZone, MoroccosClocksGoAnHourBackInRamadan) {
  ClockModes modes;
  modes.ramadanMoroccoActive = true;
  modes.ramadanStart = At(2027, 2, 8, 3, 0);
  modes.ramadanEnd = At(2027, 3, 9, 2, 0);
  struct Case {
    bool active;
    DateTime utc, civil;
  };
  const Case cases[] = {
      {true, At(2027, 2, 20, 12, 0), At(2027, 2, 20, 12, 0)},
      {false, At(2027, 2, 20, 12, 0), At(2027, 2, 20, 13, 0)},
      {true, At(2027, 2, 8, 1, 59), At(2027, 2, 8, 2, 59)},  // before the period
      {true, At(2027, 2, 8, 2, 0), At(2027, 2, 8, 2, 0)},    // its first minute
      {true, At(2027, 4, 20, 12, 0), At(2027, 4, 20, 13, 0)},
  };
  for (const Case& c : cases) {
    modes.ramadanMoroccoActive = c.active;
    const PlaceTime t = PlaceTimeAt(Casablanca(), modes, c.utc);
    EXPECT_NEAR(t.civil, c.civil, 1e-9) << c.active << " " << c.utc;
  }
  // Only Moroccan places: London's clock does not move.
  EXPECT_NEAR(PlaceTimeAt(London(), modes, At(2027, 2, 20, 12, 0)).civil, At(2027, 2, 20, 12, 0), 1e-9);
  // A Moroccan place with a summer-time rule keeps standard time in Ramadan.
  PlaceZone ruled = London();
  ruled.moroccan = true;
  modes.ramadanStart = At(2027, 6, 1, 0, 0);
  modes.ramadanEnd = At(2027, 6, 30, 0, 0);
  const PlaceTime june = PlaceTimeAt(ruled, modes, At(2027, 6, 10, 12, 0));
  EXPECT_TRUE(june.ruleInForce);
  EXPECT_TRUE(june.ramadanHour);
  EXPECT_FALSE(june.DaylightShown());
  EXPECT_NEAR(june.civil, At(2027, 6, 10, 12, 0), 1e-9);
}

}  // namespace
}  // namespace orbisal
