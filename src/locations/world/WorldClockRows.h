#pragma once

// One refresh of the eight world clocks (`TForm1.UpdateWorldClocks` and the
// per-day part of `TForm1.UpdateWorldLocations`): from the favourites and the
// PC clock, every text, colour and face offset a clock row shows. The Clocks
// tab, the compare window and the desk clock draw from these rows.

#include <array>
#include <string>

#include "locations/world/FavouriteTexts.h"
#include "locations/world/WorldClocks.h"

namespace orbisal {

struct FavouriteClockInput {
  std::string caption;         // `FavouriteCaption`
  std::string zoneOffsetText;  // "+01.00"
  double utcOffset = 0;        // hours east of UTC, standard time
  bool dstActive = false;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, WEST positive
  bool keepsRule = false;  // it has a daylight-saving rule
  bool moroccan = false;   // its country is Morocco (its caption may not say so)
};

struct WorldClockInputs {
  std::array<FavouriteClockInput, 8> places;
  int homeSlot = 1;              // 1..8
  double observerTimeZone = 0;   // the home's standard offset
  bool homeDstActive = false;
  int daylightRule = 0;
  bool hour24Clock = true;
  bool moroccoRamadanHour = false;  // the Ramadan hour is in force now
  // Or it is in force from `ramadanStart` to `ramadanEnd` (both included)
  // while Morocco keeps it (`RamadanMoroccoActive`).
  bool ramadanMoroccoActive = false;
  DateTime ramadanStart = 0, ramadanEnd = 0;
  int twilightKind = 0;             // 0 civil, 1 nautical, 2 astronomical
  int distanceUnit = 1;
};

struct WorldClockRow {
  std::string city;      // shortened caption
  std::string time;      // "hh:nn" or "h:nn am/pm"
  std::string date;      // "Tue 4 Mar 2026"
  std::string dateText;  // `FavouriteDateText`, "Tue 4 Mar"
  std::string zone;      // "TZ: +01.00; +1 hrs 0 mins"
  std::string difference;      // short form
  std::string longDifference;  // long form, for the compare window
  std::string riseSet, twilight, distance;
  FavouriteLocalClock clock;
  int difHour = 0, difMinute = 0;  // forward from the PC clock, for the face
  FavouriteSunDay sun;
  DayState state = DayState::kNight;
  RowColours colours;
  bool dstActive = false;
};

// The sun of a favourite's local date: rise, set and twilight from the
// astronomy library.
FavouriteSunDay FavouriteSunOn(const FavouriteClockInput& slot, CivilDate date, int twilightKind, bool hour24Clock,
                               std::string& riseSet, std::string& twilight);

// The rows when the home's clock reads `pcNow` (the program's civil time,
// see platform/DateTime.h). Each slot's sun is computed for its own local
// date, so the first refresh already colours the rows right. In Ramadan a
// Moroccan clock without a rule of its own reads an hour less than its zone.
std::array<WorldClockRow, 8> UpdateWorldClockRows(const WorldClockInputs& in, DateTime pcNow);

}  // namespace orbisal
