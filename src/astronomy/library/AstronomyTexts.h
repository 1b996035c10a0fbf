#pragma once

// The texts the astronomy library writes with: the shared two-digit, clock
// and angle texts (src/platform/texts, below both this library and the application
// core), and the daylight-saving step its clock times take.

#include "platform/texts/AngleTexts.h"
#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"

namespace orbisal::astro {

// Daylight saving of one clock time, by the daylight-saving rule
// (orbisal::ApplyDstHour, astronomy/calendar/DaylightSaving.h): adds one hour when saving applies at that date and
// standard time, carrying 24 into the next day. Returns true when the hour
// was changed.
bool ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour, int minute,
                  int& day, int& month, int& year, bool& rolledOver);

}  // namespace orbisal::astro
