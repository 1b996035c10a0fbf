#include "locations/world/WorldClockRows.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

WorldClockInputs EightPlaces() {
  WorldClockInputs in;
  // Latitude north, longitude west positive.
  in.places[0] = {"London, UK", "+00.00", 0, false, 51.51, 0.13};
  in.places[1] = {"Tokyo, Japan", "+09.00", 9, false, 35.68, -139.69};
  in.places[2] = {"Sydney, Australia", "+10.00", 10, true, -33.87, -151.21};
  in.places[3] = {"Tromso, Norway", "+01.00", 1, false, 69.65, -18.96};
  in.places[4] = {"Kathmandu, Nepal", "+05.75", 5.75, false, 27.70, -85.32};
  in.places[5] = {"New York, USA", "-05.00", -5, false, 40.71, 74.01};
  in.places[6] = {"Honolulu, USA", "-10.00", -10, false, 21.31, 157.86};
  in.places[7] = {"Kiritimati, Kiribati", "+14.00", 14, false, 1.87, 157.43};
  in.homeSlot = 1;
  return in;
}

TEST(WorldClockRows, ClocksTextsAndDayStatesOfOneMidwinterNoon) {
  const DateTime now = EncodeDate(2026, 12, 21) + 12.0 / 24;  // London noon
  const auto rows = UpdateWorldClockRows(EightPlaces(), now);
  struct Case {
    int slot;
    const char *time, *date, *zone;
    DayState state;
  };
  const Case cases[] = {
      {0, "12:00", "Mon 21 Dec 2026", "TZ: +00.00; 0 hrs 0 mins", DayState::kDay},
      {1, "21:00", "Mon 21 Dec 2026", "TZ: +09.00; +9 hrs 0 mins", DayState::kNight},
      {2, "23:00", "Mon 21 Dec 2026", "TZ: +10.00; +11 hrs 0 mins", DayState::kNight},
      {3, "13:00", "Mon 21 Dec 2026", "TZ: +01.00; +1 hrs 0 mins", DayState::kNight},  // polar night
      {4, "17:45", "Mon 21 Dec 2026", "TZ: +05.75; +5 hrs 45 mins", DayState::kNight},
      {5, "07:00", "Mon 21 Dec 2026", "TZ: -05.00; -5 hrs 0 mins", DayState::kMorningTwilight},
      {6, "02:00", "Mon 21 Dec 2026", "TZ: -10.00; -10 hrs 0 mins", DayState::kNight},
      {7, "02:00", "Tue 22 Dec 2026", "TZ: +14.00; +14 hrs 0 mins", DayState::kNight},
  };
  for (const Case& c : cases) {
    const WorldClockRow& r = rows[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(r.time, c.time) << c.slot;
    EXPECT_EQ(r.date, c.date) << c.slot;
    EXPECT_EQ(r.zone, c.zone) << c.slot;
    EXPECT_EQ(r.state, c.state) << c.slot << " " << r.riseSet << " " << r.twilight;
  }
  EXPECT_EQ(rows[3].riseSet, "Below Horizon!");
  EXPECT_EQ(rows[1].difHour, 9);
  EXPECT_EQ(rows[4].difMinute, 45);
  EXPECT_EQ(rows[0].colours.background, (Rgb{128, 128, 128}));  // the home row
  EXPECT_EQ(rows[1].distance, "9559 km");  // London to Tokyo on a 6371 km sphere
}

// In Ramadan Morocco's clocks go back an hour: a Moroccan home's PC clock
// reads an hour behind its standard time, so every other clock is read an
// hour later; outside the period, or with the rule off, nothing moves.
// Moroccan rows turn yellow only while the hour is in force.
TEST(WorldClockRows, TheRamadanHourOfAMoroccanHome) {
  WorldClockInputs in = EightPlaces();
  in.places[0] = {"Casablanca, Morocco", "+01.00", 1, false, 33.59, 7.62};
  in.observerTimeZone = 1;
  in.ramadanStart = EncodeDate(2027, 2, 8);
  in.ramadanEnd = EncodeDate(2027, 3, 9);
  const DateTime inRamadan = EncodeDate(2027, 2, 20) + 12.0 / 24;  // the PC clock, at UTC+0 then
  const DateTime after = EncodeDate(2027, 4, 20) + 12.0 / 24;      // at UTC+1
  struct Case {
    bool active;
    DateTime now;
    const char* tokyo;
    bool yellow;
  };
  for (const Case& c : {Case{true, inRamadan, "21:00", true}, Case{false, inRamadan, "20:00", false},
                        Case{true, after, "20:00", false}}) {
    in.ramadanMoroccoActive = c.active;
    const auto rows = UpdateWorldClockRows(in, c.now);
    EXPECT_EQ(rows[1].time, c.tokyo) << c.active << " " << c.now;
    EXPECT_EQ(rows[0].colours.background == (Rgb{255, 255, 0}), c.yellow) << c.active << " " << c.now;
  }
  // A home elsewhere keeps its clock; a Moroccan favourite is still marked.
  WorldClockInputs london = EightPlaces();
  london.places[3] = {"Rabat, Morocco", "+01.00", 1, false, 34.02, 6.84};
  london.ramadanMoroccoActive = true;
  london.ramadanStart = in.ramadanStart;
  london.ramadanEnd = in.ramadanEnd;
  const auto rows = UpdateWorldClockRows(london, inRamadan);
  EXPECT_EQ(rows[1].time, "21:00");
  EXPECT_EQ(rows[3].colours.background, (Rgb{255, 255, 0}));
  // Its clock goes an hour back with Morocco's: UTC+0 in Ramadan, like London's.
  EXPECT_EQ(rows[3].time, "12:00");
  EXPECT_EQ(UpdateWorldClockRows(london, after)[3].time, "13:00");
  // A Moroccan place with a rule of its own has its summer time suspended
  // instead (its daylight state is off then): no further hour.
  london.places[3].keepsRule = true;
  EXPECT_EQ(UpdateWorldClockRows(london, inRamadan)[3].time, "13:00");
}

}  // namespace
}  // namespace orbisal
