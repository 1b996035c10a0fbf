#pragma once

// The per-minute status's inputs taken from the settings and the home
// location: filled at start-up and again whenever an option changes them.

#include "core/settings/Settings.h"
#include "core/startup/HomeLocation.h"
#include "core/timer/MinuteStatus.h"

namespace orbisal {

// The options and switches the status reads (units, clock, twilight, the
// searches held back).
void ApplyStatusOptions(const Settings& settings, MinuteStatusSettings& inputs);
// The options, and the home location with its daylight-saving period.
void ApplyStatusSettings(const Settings& settings, const HomeLocationState& home, MinuteStatusSettings& inputs);

}  // namespace orbisal
