/*
 * Copies the user's options and the home location into the inputs of the per-minute status, field
 * by field and as they stand. The options can be copied alone, which leaves the coordinates, time
 * zone, daylight-saving period and caption already in the inputs untouched. The full copy runs the
 * options first and then fills in those location fields.
 */
#include "core/timer/StatusInputs.h"

namespace orbisal {

void ApplyStatusOptions(const Settings& s, MinuteStatusSettings& inputs) {
  inputs.place.hour24Clock = s.Hour24Clock ? 1 : 0;
  inputs.place.distanceUnit = s.DistanceUnit;
  inputs.place.twilightKind = s.TwilightKind;
  inputs.place.daylightRule = s.DaylightRule;
  inputs.countdownSolarEvent = s.CountdownSolarEvent;
  inputs.realTimeAstronomy = s.RealTimeAstronomy;
  inputs.weekStartsSunday = s.WeekStartsSunday;
  inputs.preventPerihelion = s.PreventPerihelion;
  inputs.preventPerigee = s.PreventPerigee;
  inputs.preventClosest = s.PreventClosest;
  inputs.preventSolar = s.PreventSolar;
  inputs.preventLunar = s.PreventLunar;
}

// The daylight rule comes from the settings but the period's days and hours come from `home`, so
// the two arguments should belong to the same state.
void ApplyStatusSettings(const Settings& s, const HomeLocationState& home, MinuteStatusSettings& inputs) {
  ApplyStatusOptions(s, inputs);
  inputs.place.latitude = home.latitude;
  inputs.place.longitude = home.longitude;
  inputs.place.timeZone = home.timeZone;
  inputs.place.daylightStartDay = home.daylightStartDay;
  inputs.place.daylightEndDay = home.daylightEndDay;
  inputs.place.dstStartHour = home.dstStartHour;
  inputs.place.dstEndHour = home.dstEndHour;
  inputs.homeCaption = home.caption;
}

}  // namespace orbisal
