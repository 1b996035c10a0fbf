#pragma once

// The moon's rise, transit and set texts of a date at the home location.

#include <string>

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTime.h"

namespace orbisal {

struct MoonDayTexts {
  std::string riseTransitSet;     // "Rise: 10:12, Transit: 16:40, Set: 23:05"
  std::string riseSetCompass;     // rise and set with azimuths and compass points
  std::string riseSetAzimuth;     // the same without compass points
  std::string transit;            // "Transit: 16:40" or "Transit: N/A"
};

class CalendarMoonTexts {
 public:
  virtual ~CalendarMoonTexts() = default;
  virtual MoonDayTexts MoonTexts(CivilDate gregorianDate, const RiseSetSettings& place, int& daylightActive) = 0;
};

// The astronomy routines' moon table, rounded to the minute.
class LibraryMoonTexts : public CalendarMoonTexts {
 public:
  MoonDayTexts MoonTexts(CivilDate gregorianDate, const RiseSetSettings& place, int& daylightActive) override;
};

}  // namespace orbisal
