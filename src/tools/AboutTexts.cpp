#include "tools/AboutTexts.h"

#include "platform/Version.h"

namespace orbisal::tools {

namespace {

constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string AboutBuildLine(const std::string& systemText) {
  return std::string("v") + kVersionText + " Build " + kBuildText + " - Monday 26th November 2018, " + systemText;
}

std::string LocationFilesText(const std::string& releaseDate, const std::string& release,
                              const std::string& latestReleased) {
  return "Location Files: Release " + release + " - " + releaseDate + "\r\rLatest online version: " + latestReleased;
}

std::string SessionStartedText(const ClockFields& s) {
  const int hour12 = s.hour % 12 == 0 ? 12 : s.hour % 12;
  const std::string minute = (s.minute < 10 ? "0" : "") + std::to_string(s.minute);
  const char* day = s.weekday >= 0 && s.weekday < 7 ? kDays[s.weekday] : "";
  const char* month = s.month >= 1 && s.month <= 12 ? kMonths[s.month - 1] : "";
  return std::string("Session started on:\r\r") + day + ", " + std::to_string(s.day) + " " + month + " " +
         std::to_string(s.year) + " at " + std::to_string(hour12) + ":" + minute + (s.hour < 12 ? " am" : " pm");
}

std::uint32_t GreyPixel(std::uint32_t argb) {
  const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  const std::uint32_t v = (r + g + b) / 3;
  return (argb & 0xFF000000u) | (v << 16) | (v << 8) | v;
}

}  // namespace orbisal::tools
