#pragma once

// The home location's daylight-saving days of a year, from the rule texts of
// its location record.

#include <string>

#include "locations/LocationFiles.h"

namespace orbisal {

struct DaylightDays {
  int startDay = 0, endDay = 0;  // days of the year; 0 and 0: no saving this year
  std::string problem;           // set when the rule texts do not read; the days are then 0
};

// daylightRule: 0 by rule, 1 permanent, 2 and above none. Saving applies only
// when line 8 of the record is exactly "Yes". A rule text that is not a whole
// number in its range (weekday 0..7, month 1..12) makes the rule count as
// "no rule" and says so in `problem`; "N/A" months are the lists' own "no
// rule" and say nothing.
DaylightDays HomeDaylightDays(const LocationRecord& home, int daylightRule, int year);

}  // namespace orbisal
