#pragma once

// Clock-time texts and the small time steps they need.
//
// The 24-hour choice is passed as an int flag, as the callers hold it: the
// hour-minute routines take 24-hour form only when it equals 1, the clock-text
// routines and AmPmSuffix when it is non-zero.
//
// A time that is not a clock time (hour 24 or more, minute or second 60 or
// more, a negative value, a text that is not a number) raises EConvertError
// with the message "'<text>' is not a valid time". The caller's operation
// reports it and goes on; nothing here ends the program.

#include <string>
#include <string_view>

#include "core/texts/NameTexts.h"
#include "platform/texts/ClockTexts.h"

namespace orbisal {

// "hh:mm" (flag == 1) or "h:mm am/pm". Hour and minute are joined with the
// time separator and read back as a clock time first.
void FormatHourMinute(int hour, int minute, int flag, std::string& text,
                      std::size_t capacity = kShortTextCapacity, char separator = ':');
// "hh:mm:ss" (flag == 1) or "h:mm:ss am/pm".
void FormatHourMinuteSecond(int hour, int minute, int second, int flag, std::string& text,
                            std::size_t capacity = kShortTextCapacity, char separator = ':');
// FormatClockText and FormatClockTextAs: texts/ClockTexts.h.

// 24-hour (flag != 0): "" and the hour unchanged. Otherwise " am" below 12,
// else " pm", and the hour moves to the 12-hour clock (0 -> 12, 13 -> 1).
std::string AmPmSuffix(int flag, int& hour);

// Moves a date-time (days from 30/12/1899) to the nearest whole minute when
// `round` is set: under 30 seconds are taken off, 30 or more made up to the
// next minute. Milliseconds are kept.
void RoundToMinute(double& dateTime, bool round);
// The same on a clock time; 23:59:30 and later become 0:00:00. Raises
// EConvertError for a value outside a clock time.
void RoundHMSToMinute(bool round, int& hour, int& minute, int& second);

// "(12h 15m)": the difference of the two clock times without sign.
std::string FormatDurationHM(int startHour, int startMinute, int endHour, int endMinute);
// The time from start forward to end, passing midnight when end is earlier:
// 22:30 -> 1:15 gives 2 h 45 min.
void HoursMinutesBetween(int startHour, int startMinute, int endHour, int endMinute, int& hours, int& minutes);

// "Rises: 2 hrs 5 mins ", "Sets: 0 hrs 1 min " or "Set: 1 hr 30 mins ago",
// counted from the local clock time now (hour and minute). The transit time
// is rounded with the others but does not enter the text.
std::string RiseSetCountdownText(int riseHour, int riseMinute, int riseSecond, int transitHour, int transitMinute,
                                 int transitSecond, int setHour, int setMinute, int setSecond, int nowHour,
                                 int nowMinute);

}  // namespace orbisal
