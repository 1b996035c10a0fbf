#pragma once

// The coming moons the Moon Phases tab's information label tells of: the
// next new, full and blue moon, and the harvest and hunter's moons of a
// year, all dated in the home location's clock time.

#include <optional>
#include <string>

#include "displays/MoonPhaseInstants.h"

namespace orbisal {

// The first phase of `code` at or after `from` (home clock time).
DateTime NextPhaseInstant(PhaseCode code, DateTime from, const RiseSetSettings& home);
// The first full moon at or after `from` that is the second full moon of
// its calendar month, months counted in home clock time.
DateTime NextBlueMoon(DateTime from, const RiseSetSettings& home);

// "Harvest Moon: Friday 29 Sep 2023" / "Harvest Moon: Friday, 29 September, 2023".
struct HarvestHunterTexts {
  std::string harvestShort, hunterShort, harvestLong, hunterLong;
};
// The full moon at or after the September equinox (to the minute, home
// clock) and the one after it. Texts of a moon not found stay as passed.
void MoonPhasesHarvestHunters(int year, const RiseSetSettings& home, HarvestHunterTexts& texts);

// "Next Full Moon: Thursday, 25 January, 2024".
std::string LongDateLine(const std::string& title, DateTime instant);

// The information label's message from `now` (lines joined by a single
// carriage return, as the message box shows them).
std::string ComingMoonsMessage(DateTime now, int harvestYear, const RiseSetSettings& home);

// The Moon Phases tab's Friday the 13th message: from the selected date
// with Shift held ("Selected Date: ..." and the next one), else the next two
// from today. Lines break with a carriage return.
std::string FridayThirteenthMessage(CivilDate today, CivilDate selected, bool shift);

}  // namespace orbisal
