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

}  // namespace
}  // namespace orbisal
