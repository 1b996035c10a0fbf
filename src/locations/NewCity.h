#pragma once

// The user's own city: checking what was typed into the Add New Location
// dialog, the record it becomes, the daylight-saving presets, and its place
// among the eight user-defined cities (the newest ranked "8", the oldest "1",
// a new city replacing the oldest).

#include <optional>
#include <string>
#include <vector>

#include "locations/LocationFiles.h"

namespace orbisal {

enum class NewCityDst { kNone, kRule, kPermanent };

struct DstRuleSide {
  int occurrence = -1;  // 0 last, 1..31 the n-th (with weekday 7 the day of the month); -1 not chosen
  int weekday = -1;     // 0 Monday .. 6 Sunday, 7 "N/A"; -1 not chosen
  int monthIndex = -1;  // 0 January .. 11 December, 12 "N/A"; -1 not chosen
  int hour = 0, minute = 0;
};

struct NewCityInput {
  std::string city, country;
  std::string latitudeText, longitudeText;  // unsigned decimal degrees
  bool degreesMinutes = false;              // the "D°M'" entry
  std::string latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes;
  int northSouth = 0;  // 0 "N", 1 "S", -1 nothing chosen
  int westEast = 0;    // 0 "W", 1 "E", -1 nothing chosen
  int zoneIndex = -1;  // row of the time-zone list; -1 when the text was typed, not chosen
  int zoneCount = 0;   // rows in the list
  NewCityDst dst = NewCityDst::kNone;
  DstRuleSide start, end;
};

struct NewCityCheck {
  std::string message;        // the first failed check's message; "" when all pass
  bool confirmNoDst = false;  // passed, but without daylight saving: ask the user first
  // The coordinates as the record takes them (the degree-and-minute entry
  // converted to five decimals).
  std::string latitudeText, longitudeText;
};

// The checks in their order, each with its message. A daylight-saving rule
// must name a real month (not "N/A"), and the zone must be one of the list.
NewCityCheck CheckNewCity(const NewCityInput& input);

// The record of a checked input (lines 18 and 19 "XXXXXXXX", line 17 left
// for the merge); `check` supplies the coordinate texts.
LocationRecord BuildNewCityRecord(const NewCityInput& input, const NewCityCheck& check);

// The rule presets: start and end as the record stores them, in local
// standard time (the clock the daylight test compares with), so the end
// hour is the daylight-time hour less one.
struct DstPreset {
  const char* name;
  DstRuleSide start, end;
};
const std::vector<DstPreset>& DstPresets();  // UK, US/Canada, Australia, EU

struct UserCityMerge {
  std::string error;                    // "" on success
  std::vector<LocationRecord> records;  // the eight to write
  int position = -1;                    // 0-based position of the saved city
};

// Adds a city (it replaces the oldest, ranks move down by one, the eight are
// sorted by name) or amends the city of the same name (it keeps
// `amendedRank` and its place).
UserCityMerge MergeUserCity(std::vector<LocationRecord> records, LocationRecord city, bool amend,
                            const std::string& amendedRank);

}  // namespace orbisal
