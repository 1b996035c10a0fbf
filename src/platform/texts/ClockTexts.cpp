#include "platform/texts/ClockTexts.h"

#include <cstdio>

#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

std::string Pad2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", value);
  return buffer;
}

}  // namespace

std::string ReformatClockTime(const std::string& joined, const char* pattern, char separator) {
  FormatSettings settings = CurrentFormatSettings();
  settings.timeSeparator = separator;
  return FormatDateTime(pattern, StrToTime(joined, settings), settings);
}

std::string HourMinuteText(int hour, int minute, int flag, char separator) {
  return ReformatClockTime(Pad2(hour) + separator + Pad2(minute), flag == 1 ? "hh:mm" : "h:mm am/pm", separator);
}

std::string FormatClockText(std::string_view hourText, std::string_view minuteText, int flag, char separator) {
  const std::string joined = std::string(hourText) + separator + std::string(minuteText);
  return ReformatClockTime(joined, flag != 0 ? "hh:mm" : "h:mm am/pm", separator);
}

std::string FormatClockTextAs(std::string_view hourText, std::string_view minuteText, int flag, char separator) {
  // Joined with ":" whatever the separator; read back and written with the
  // separator, as the time conversion does.
  const std::string joined = std::string(hourText) + ":" + std::string(minuteText);
  return ReformatClockTime(joined, flag != 0 ? "hh:mm" : "h:mm am/pm", separator);
}

}  // namespace orbisal
