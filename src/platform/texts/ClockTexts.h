#pragma once

// Clock-time texts built from an hour and a minute.
//
// The pieces are joined, read back as a clock time and written with a
// pattern, so a time that is not a clock time (hour 24 or more, minute 60 or
// more, a negative value, a text that is not a number) raises EConvertError
// with the message "'<text>' is not a valid time".

#include <string>
#include <string_view>

namespace orbisal {

// `joined` read as a clock time with `separator` between its fields, written
// with the date-time pattern `pattern` ("hh:mm", "h:mm am/pm", ...).
std::string ReformatClockTime(const std::string& joined, const char* pattern, char separator = ':');

// "hh:mm" when flag is 1, else "h:mm am/pm". Hour and minute are joined with
// the separator and read back first.
std::string HourMinuteText(int hour, int minute, int flag, char separator = ':');

// The two texts joined with the time separator (FormatClockText) or ":"
// (FormatClockTextAs), read as a clock time and written "hh:mm" (flag != 0)
// or "h:mm am/pm" with the separator.
std::string FormatClockText(std::string_view hourText, std::string_view minuteText, int flag, char separator = ':');
std::string FormatClockTextAs(std::string_view hourText, std::string_view minuteText, int flag,
                              char separator = ':');

}  // namespace orbisal
