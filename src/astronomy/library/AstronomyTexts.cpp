#include "astronomy/library/AstronomyTexts.h"

#include <array>
#include <cstdio>

#include "astronomy/epoch1900/U_Astronomy.h"
#include "locations/DaylightSaving.h"
#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal::astro {

std::string TwoDigitsText(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, value >= 0 && value <= 9 ? "0%d" : "%d", value);
  return buffer;
}

namespace {

std::string Pad2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", value);
  return buffer;
}

// Reads "h:m" back as a time of day and writes it with the pattern.
std::string Reformat(const std::string& joined, const char* pattern) {
  return FormatDateTime(pattern, StrToTime(joined));
}

}  // namespace

std::string FormatHourMinute(int hour, int minute, int flag) {
  return Reformat(Pad2(hour) + ":" + Pad2(minute), flag == 1 ? "hh:mm" : "h:mm am/pm");
}

std::string FormatClockTextAs(std::string_view hourText, std::string_view minuteText, int flag) {
  return Reformat(std::string(hourText) + ":" + std::string(minuteText), flag != 0 ? "hh:mm" : "h:mm am/pm");
}

std::string CompassPoint(double azimuth) {
  static constexpr std::array<const char*, 16> kPoints = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  const int k = static_cast<int>((azimuth - 11.25) / 22.5 + 1.0);
  return azimuth >= 11.25 && k >= 1 && k <= 15 ? kPoints[k] : kPoints[0];
}

std::string FormatAzimuth(int decimals, bool decimal, bool compass, double azimuth) {
  std::string text;
  if (!decimal) {
    text = FormatDegreesMinutes(azimuth);
  } else {
    if (decimals < 0 || decimals > 4) decimals = 5;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, azimuth);
    text = std::string(buffer) + "\u00B0";
  }
  if (compass) {
    text += ' ';
    text += CompassPoint(azimuth);
  }
  return text;
}

bool ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour, int minute,
                  int& day, int& month, int& year, bool& rolledOver) {
  const int before = hour;
  orbisal::ApplyDstHour(startDay, endDay, rule, startHour, endHour, hour, minute, day, month, year, rolledOver);
  return hour != before;
}

}  // namespace orbisal::astro
