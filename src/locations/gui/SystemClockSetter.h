#pragma once

// Sets the PC clock through the system's time service (timedated over D-Bus).
// The program never holds the right to change the clock: polkit asks the
// user or refuses, and where an NTP service already keeps the clock the
// request is not made at all.

#include <string>

#include "platform/DateTime.h"

namespace orbisal {

// True when the system's time service reports that it synchronises the
// clock itself (its NTP property).
bool SystemNtpServiceActive();

// Asks the time service to set the clock to `utc`; false with the reason
// (the service's own message, a refusal by polkit, or no service at all).
bool SetSystemClockUtc(DateTime utc, std::string& why);

}  // namespace orbisal
