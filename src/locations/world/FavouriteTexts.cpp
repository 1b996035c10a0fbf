#include "locations/world/FavouriteTexts.h"

#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"

#include <cmath>

namespace orbisal {
namespace {

void ReplaceFirst(std::string& s, const std::string& what, const std::string& with) {
  const auto at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
}

// Hours as whole hours and rounded minutes, 60 minutes carried.
void SplitHours(double hours, int& h, int& m) {
  h = static_cast<int>(std::floor(hours));
  m = static_cast<int>(std::lround((hours - h) * 60));
  if (m == 60) {
    m = 0;
    ++h;
  }
}

std::string DayMonthText(int dayOfYear, int year) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 1;
  int day = dayOfYear;
  while (month < 12 && day > DaysInMonth(year, month)) day -= DaysInMonth(year, month++);
  return std::to_string(day) + " " + kMonths[month - 1];
}

}  // namespace

std::string ShortenCityCaption(std::string caption) {
  if (caption.size() > 19) {
    ReplaceFirst(caption, "(", "");
    ReplaceFirst(caption, ")", "");
    ReplaceFirst(caption, ".", "");
  }
  if (caption.size() > 20) ReplaceFirst(caption, ", ", ",");
  if (caption.size() > 20) ReplaceFirst(caption, "USA", "US");
  return caption;
}

std::string DistanceUnitText(int distanceUnit) {
  switch (distanceUnit) {
    case 0: return " miles";
    case 2: return " ER";
    case 3: return " AU";
    default: return " km";
  }
}

std::string DistanceText(double distance) {
  return std::to_string(static_cast<long long>(std::nearbyint(distance)));  // the default mode rounds halves to even
}

std::string TwilightText(int riseHour, int riseMinute, int setHour, int setMinute, double twilightHours,
                         bool hour24Clock, FavouriteSunDay& sun) {
  sun.sunrise = (riseHour + riseMinute / 60.0) / 24;
  sun.sunset = (setHour + setMinute / 60.0) / 24;
  sun.dawn.reset();
  sun.dusk.reset();
  sun.twilight = twilightHours != 0;
  if (!sun.twilight) return "Twilight: N/A";
  std::string text = "Twilight: ";
  int h = 0, m = 0;
  SplitHours(riseHour + riseMinute / 60.0 - twilightHours, h, m);
  if (h < 0) {
    text += "N/A";
  } else {
    sun.dawn = (h + m / 60.0) / 24;
    text += HourMinuteText(h, m, hour24Clock ? 1 : 0);
  }
  text += ", ";
  SplitHours(setHour + setMinute / 60.0 + twilightHours, h, m);
  if (h > 23) {
    text += "N/A";
  } else {
    sun.dusk = (h + m / 60.0) / 24;
    text += HourMinuteText(h, m, hour24Clock ? 1 : 0);
  }
  return text;
}

HomeDescription DescribeHome(const std::string& caption, const std::string& coordinates, const std::string& zoneText,
                             int startDay, int endDay, int year, int daylightRule) {
  HomeDescription d;
  d.captionForm = caption + " [" + coordinates + "], TZ: " + zoneText;
  d.gpsForm = "GPS [" + coordinates + "], TZ: " + zoneText;
  if (startDay != 0 && daylightRule != 2) {
    d.daylightPart = ", DST: " + DayMonthText(startDay, year) + "-" + DayMonthText(endDay, year);
  } else {
    d.daylightPart = ", DST: N/A";
  }
  return d;
}

}  // namespace orbisal
