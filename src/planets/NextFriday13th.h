#pragma once

// The next Friday the 13th the Moon Phases tab tells.

#include <cstdint>

namespace orbisal::planets {

struct MonthOfYear {
  std::uint16_t month = 0;  // 1 to 12
  std::uint16_t year = 0;
  friend bool operator==(const MonthOfYear&, const MonthOfYear&) = default;
};

// Month and year of the first Friday the 13th on or after day/month/year:
// the given month's 13th counts only when day is 13 or less. Any date of
// years 1 to 9999 has one within 14 months; past 9999 the search stops at
// December 9999 (the last month it can name).
MonthOfYear NextFriday13th(std::uint16_t day, std::uint16_t month, std::uint16_t year);

}  // namespace orbisal::planets
