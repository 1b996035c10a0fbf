#include "core/texts/TimeTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ConvertError.h"

namespace orbisal {
namespace {

[[noreturn]] void NotATime(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid time");
}

std::string Pad2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", value);
  return buffer;
}

// hh or h, then the separator and the minutes (and seconds), 12-hour with
// " am"/" pm" unless `hour24`.
std::string WriteClock(int seconds, bool hour24, bool withSeconds, bool padHour12, char separator) {
  int hour = seconds / 3600;
  int minute = seconds / 60 % 60;
  int second = seconds % 60;
  const char* suffix = "";
  bool padHour = hour24 || padHour12;
  if (!hour24) {
    suffix = hour < 12 ? " am" : " pm";
    hour = hour % 12 == 0 ? 12 : hour % 12;
  }
  char buffer[64];
  if (withSeconds) {
    std::snprintf(buffer, sizeof buffer, padHour ? "%02d%c%02d%c%02d%s" : "%d%c%02d%c%02d%s", hour, separator,
                  minute, separator, second, suffix);
  } else {
    std::snprintf(buffer, sizeof buffer, padHour ? "%02d%c%02d%s" : "%d%c%02d%s", hour, separator, minute, suffix);
  }
  return buffer;
}

int SecondsOfDay(double dateTime) {
  double fraction = std::fabs(dateTime - std::trunc(dateTime));
  long long ms = std::llround(fraction * 86400000.0);
  return static_cast<int>(ms / 1000 % 86400);
}

}  // namespace

int ParseClockTime(std::string_view text, char separator) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  while (true) {
    skipBlanks();
    std::size_t start = i;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 6) {
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start || count == 3) NotATime(text);
    parts[count++] = static_cast<int>(value);
    skipBlanks();
    if (i == text.size()) break;
    if (text[i] != separator) NotATime(text);
    ++i;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) NotATime(text);
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

void FormatHourMinute(int hour, int minute, int flag, std::string& text, std::size_t capacity, char separator) {
  std::string joined = Pad2(hour) + separator + Pad2(minute);
  text = CutToCapacity(WriteClock(ParseClockTime(joined, separator), flag == 1, false, false, separator), capacity);
}

void FormatHourMinuteSecond(int hour, int minute, int second, int flag, std::string& text, std::size_t capacity,
                            char separator) {
  std::string joined = Pad2(hour) + separator + Pad2(minute) + separator + Pad2(second);
  text = CutToCapacity(WriteClock(ParseClockTime(joined, separator), flag == 1, true, false, separator), capacity);
}

std::string FormatClockText(std::string_view hourText, std::string_view minuteText, int flag, char separator) {
  std::string joined = std::string(hourText) + separator + std::string(minuteText);
  return CutToCapacity(WriteClock(ParseClockTime(joined, separator), flag != 0, false, false, separator),
                       kShortTextCapacity);
}

std::string FormatClockTextAs(std::string_view hourText, std::string_view minuteText, int flag, char separator) {
  // Joined with ":" whatever the separator; read back and written with the
  // separator, as the time conversion does.
  std::string joined = std::string(hourText) + ":" + std::string(minuteText);
  return CutToCapacity(WriteClock(ParseClockTime(joined, separator), flag != 0, false, false, separator),
                       kShortTextCapacity);
}

std::string AmPmSuffix(int flag, int& hour) {
  if (flag != 0) return "";
  std::string suffix = hour < 12 ? " am" : " pm";
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  return suffix;
}

void RoundToMinute(double& dateTime, bool round) {
  if (!round) return;
  int second = SecondsOfDay(dateTime) % 60;
  double step = second < 30 ? -second : 60 - second;
  dateTime += (dateTime < 0 ? -step : step) / 86400.0;
}

void RoundHMSToMinute(bool round, int& hour, int& minute, int& second) {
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
  int difference = std::abs((endHour * 60 + endMinute) - (startHour * 60 + startMinute)) % (24 * 60);
  return "(" + std::to_string(difference / 60) + "h " + std::to_string(difference % 60) + "m)";
}

void HoursMinutesBetween(int startHour, int startMinute, int endHour, int endMinute, int& hours, int& minutes) {
  int difference = (endHour * 60 + endMinute) - (startHour * 60 + startMinute);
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
  RoundHMSToMinute(true, transitHour, transitMinute, transitSecond);
  RoundHMSToMinute(true, setHour, setMinute, setSecond);
  int rise = riseHour * 60 + riseMinute;
  int set = setHour * 60 + setMinute;
  int now = nowHour * 60 + nowMinute;
  if (rise >= now) return "Rises:" + CountdownDuration(rise - now);
  if (now <= set) return "Sets:" + CountdownDuration(set - now);
  return "Set:" + CountdownDuration(now - set) + "ago";
}

}  // namespace orbisal
