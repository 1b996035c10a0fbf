#include "planets/NextFriday13th.h"

#include "platform/DateTime.h"

namespace orbisal::planets {

MonthOfYear NextFriday13th(std::uint16_t day, std::uint16_t month, std::uint16_t year) {
  int m = month < 1 ? 1 : month > 12 ? 12 : month, y = year < 1 ? 1 : year > 9999 ? 9999 : year;
  if (day > 13) ++m;
  for (;; ++m) {
    if (m > 12) {
      m = 1;
      ++y;
    }
    if (y > 9999) return {12, 9999};
    if (WeekdayFromMonday(EncodeDate(y, m, 13)) == 4) return {static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(y)};
  }
}

}  // namespace orbisal::planets
