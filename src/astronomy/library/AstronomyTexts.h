#pragma once

// The few clock, azimuth and daylight-saving helpers that the astronomy
// texts need. The astronomy library stands below the application core, so
// it keeps these small forms of its own rather than reaching up into it.

#include <string>
#include <string_view>

namespace orbisal::astro {

// "05" for 5, "10" for 10, "123" for 123.
std::string TwoDigitsText(int value);
// "hh:mm" when flag is 1, else "h:mm am/pm". Throws EConvertError for an
// hour of 24 or more or a minute of 60 or more.
std::string FormatHourMinute(int hour, int minute, int flag);
// The same from an hour text and a minute text; non-zero flag: "hh:mm".
std::string FormatClockTextAs(std::string_view hourText, std::string_view minuteText, int flag);
// "N", "NNE", ... "NNW" of an azimuth in degrees (16 points).
std::string CompassPoint(double azimuth);
// decimals 0..4 (others 5) with the degree sign, then " " and the compass
// point when `compass`; with `decimal` clear the degrees-and-minutes text.
std::string FormatAzimuth(int decimals, bool decimal, bool compass, double azimuth);

// Daylight saving of one clock time, by the locations subsystem's rule
// (orbisal::ApplyDstHour): adds one hour when saving applies at that date and
// standard time, carrying 24 into the next day. Returns true when the hour
// was changed.
bool ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour, int minute,
                  int& day, int& month, int& year, bool& rolledOver);

}  // namespace orbisal::astro
