/*
 * Formats clock times, rounds them to the minute and words the spans between them. Most of the
 * arithmetic is done in whole minutes since midnight, where a day is 1440, and no date is carried
 * along. The countdown text first sends its three times through RoundHMSToMinute, so a value that
 * is no clock time raises EConvertError before any text is built.
 */
#include "core/texts/TimeTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ConvertError.h"
#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

[[noreturn]] void NotATime(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid time");
}

// Gives the second within the minute, which RoundToMinute compares with 30, not a count since
// midnight.
int SecondsOfDay(double dateTime) { return DecodeTime(dateTime).second; }

}  // namespace

void FormatHourMinute(int hour, int minute, int flag, std::string& text, std::size_t capacity, char separator) {
  text = CutToCapacity(HourMinuteText(hour, minute, flag, separator), capacity);
}

void FormatHourMinuteSecond(int hour, int minute, int second, int flag, std::string& text, std::size_t capacity,
                            char separator) {
  // Three ints of up to 11 characters, two separators and the terminator take 36 bytes, so even
  // out-of-range values fit and reach the clock-time check whole.
  char joined[48];
  std::snprintf(joined, sizeof joined, "%2d%c%2d%c%2d", hour, separator, minute, separator, second);
  text = CutToCapacity(ReformatClockTime(joined, flag == 1 ? "hh:mm:ss" : "h:mm:ss am/pm", separator), capacity);
}

std::string AmPmSuffix(int flag, int& hour) {
  if (flag != 0) return "";
  // The suffix must be chosen before the hour is changed: 13 becomes 1, which would then read as
  // am.
  std::string suffix = hour < 12 ? " am" : " pm";
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  return suffix;
}

void RoundToMinute(double& dateTime, bool round) {
  if (!round) return;
  int second = SecondsOfDay(dateTime);
  double step = second < 30 ? -second : 60 - second;
  // For a negative date-time the step is reversed, because its time fraction is taken to grow away
  // from zero: -1.25 stands for 6:00, not 18:00.
  dateTime += (dateTime < 0 ? -step : step) / 86400.0;
}

void RoundHMSToMinute(bool round, int& hour, int& minute, int& second) {
  // Without rounding the values are not checked either and stay as they are.
  if (!round) return;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    NotATime(std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second));
  }
  int total = hour * 60 + minute + (second >= 30 ? 1 : 0);
  total %= 24 * 60;
  hour = total / 60;
  minute = total % 60;
  second = 0;
}

std::string FormatDurationHM(int startHour, int startMinute, int endHour, int endMinute) {
  // The sign is dropped, not wrapped over midnight: 22:30 to 1:15 gives 21h 15m here, but 2 h 45
  // min in HoursMinutesBetween.
  int difference = std::abs((endHour * 60 + endMinute) - (startHour * 60 + startMinute)) % (24 * 60);
  return "(" + std::to_string(difference / 60) + "h " + std::to_string(difference % 60) + "m)";
}

void HoursMinutesBetween(int startHour, int startMinute, int endHour, int endMinute, int& hours, int& minutes) {
  int difference = (endHour * 60 + endMinute) - (startHour * 60 + startMinute);
  // One day is added at most, which is enough for two clock times. Equal times give 0, not 24
  // hours.
  if (difference < 0) difference += 24 * 60;
  hours = difference / 60;
  minutes = difference % 60;
}

namespace {

std::string CountdownDuration(int minutesBetween) {
  int hours = minutesBetween / 60;
  int minutes = minutesBetween % 60;
  return " " + std::to_string(hours) + (hours == 1 ? " hr " : " hrs ") + std::to_string(minutes) +
         (minutes == 1 ? " min " : " mins ");
}

}  // namespace

std::string RiseSetCountdownText(int riseHour, int riseMinute, int riseSecond, int transitHour, int transitMinute,
                                 int transitSecond, int setHour, int setMinute, int setSecond, int nowHour,
                                 int nowMinute) {
  RoundHMSToMinute(true, riseHour, riseMinute, riseSecond);
  // The transit time is still checked here, so a bad one raises EConvertError although the text
  // never shows it.
  RoundHMSToMinute(true, transitHour, transitMinute, transitSecond);
  RoundHMSToMinute(true, setHour, setMinute, setSecond);
  int rise = riseHour * 60 + riseMinute;
  int set = setHour * 60 + setMinute;
  int now = nowHour * 60 + nowMinute;
  // The order of the tests matters: the set time is looked at only once the rise has passed. With
  // rise 6:10, set 18:20 and now 7:00, 1100 - 420 = 680 minutes gives "Sets: 11 hrs 20 mins ".
  if (rise >= now) return "Rises:" + CountdownDuration(rise - now);
  if (now <= set) return "Sets:" + CountdownDuration(set - now);
  return "Set:" + CountdownDuration(now - set) + "ago";
}

}  // namespace orbisal
