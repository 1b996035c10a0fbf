#pragma once

// The message of a double click on a day of the Calendar tab's grid: the
// date in words, its Jewish date, the Roman year, the days gone and left in
// the year and the star sign. Lines are separated by "\n".

#include <string>

#include "platform/DateTime.h"

namespace orbisal {

std::string JewishDateConversion(CivilDate date);

}  // namespace orbisal
