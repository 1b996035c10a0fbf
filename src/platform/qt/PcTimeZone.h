#pragma once

// The PC's own time zone as the rest of the program reckons zones: the
// standard-time offset in hours east of UTC, whatever the season.

class QDateTime;
class QTimeZone;

namespace orbisal {

// The standard-time offset of `zone` at `when`, hours east of UTC (New York
// -5 in winter and in summer alike, Kathmandu 5.75).
double StandardOffsetHours(const QTimeZone& zone, const QDateTime& when);

// The same for the PC's zone now.
double GetPcTimeZoneOffset();

}  // namespace orbisal
