#pragma once

// Sets the PC clock through the system's time service (timedated over D-Bus).
// The program never holds the right to change the clock: polkit asks the
// user or refuses, and where an NTP service already keeps the clock the
// request is not made at all.
//
// Nothing here waits for the service: polkit's prompt may stay open for as
// long as the user takes, and the window goes on meanwhile.

#include <QDBusConnection>
#include <functional>
#include <string>

#include "platform/DateTime.h"

class QObject;

namespace orbisal {

// True when the system's time service reports that it synchronises the
// clock itself (its NTP property).
bool SystemNtpServiceActive();

// The time service's answer: `set`, or the reason it was not (the service's
// own message, a refusal by polkit, or no service at all).
using ClockSetAnswer = std::function<void(bool set, const std::string& why)>;

// How long the request may wait for its answer, polkit's prompt included.
inline constexpr int kClockSetTimeoutMs = 5 * 60 * 1000;

// Asks the time service on `bus` to set the clock to `utc` and returns at
// once. `answer` runs later in `context`'s event loop, once, when the service
// has answered or the wait has run out; not at all when `context` is
// destroyed first. The service adds the time its prompt took, so the clock
// is set to `utc` as of the moment of asking.
void SetSystemClockUtc(DateTime utc, QObject* context, ClockSetAnswer answer,
                       QDBusConnection bus = QDBusConnection::systemBus());

}  // namespace orbisal
