#pragma once

// The principal moon phases in the home location's clock time, as the
// Calendar and Julian tabs show them until the moon displays give theirs.

#include <functional>
#include <string>
#include <vector>

#include "astronomy/texts/RiseSetTexts.h"
#include "calendar/CalendarServices.h"

namespace orbisal {

struct MoonPhaseInstant {
  int kind = 0;          // 0 New Moon, 1 First Quarter, 2 Full Moon, 3 Last Quarter
  DateTime local = 0;    // home clock time
};

// The first principal phase at or after 0:00 (home time) of the date.
MoonPhaseInstant NextPrincipalPhase(CivilDate date, const RiseSetSettings& place);
// "Full Moon, Thu 25 Jan 2024 at 17:54".
std::string PhaseShortText(const MoonPhaseInstant& phase, bool hour24);
// The month's principal phases, one line each.
std::vector<std::string> MonthPhaseLines(int year, int month, const RiseSetSettings& place);

// Moon displays drawn from the astronomy routines: the next-phase text and
// the side panel's list of the month's phases.
class AstronomyMoonDisplays : public CalendarMoonDisplays {
 public:
  explicit AstronomyMoonDisplays(const RiseSetSettings* place) : place_(place) {}
  std::function<void(const std::vector<std::string>&)> showMonthPhases;
  void MoonPhaseDisplayAX(int year, int month) override;
  std::string LastNextPhaseTextForDate(CivilDate date) override;

 private:
  const RiseSetSettings* place_;
};

}  // namespace orbisal
