/*
 * Builds the sun texts for one date from a single library call for rise, transit and set. SunTexts
 * works out whether daylight saving applies, fetches the times and azimuths, rounds the times to
 * the minute and fills the Julian texts. Only then does it choose the Calendar line from the
 * display options and held keys, so an early return there still leaves the Julian texts complete.
 * The text helpers keep no state; the caller's daylightActive flag is both passed to the library
 * and updated here.
 */
#include "calendar/SunTexts.h"

#include <array>
#include <cmath>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/library/LunarLibrary.h"
#include "core/texts/NumberTexts.h"
#include "core/texts/TimeTexts.h"
#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal {

namespace {

constexpr CalendarMode kGregorian{0, 0};

// The azimuth in whole degrees, right-aligned in three characters.
std::string Azimuth3(double azimuth) {
  // Rounds to the nearest degree without wrapping: 7.4 gives "  7" and 359.6 gives "360".
  std::string text = std::to_string(std::lround(azimuth));
  while (text.size() < 3) text.insert(text.begin(), ' ');
  return text;
}

std::string AzimuthLine(const std::string& rise, double riseAzimuth, const std::string& set, double setAzimuth) {
  return "Rise: " + rise + " (" + Azimuth3(riseAzimuth) + "° " + CompassPoint(riseAzimuth) + "), Set: " + set +
         " (" + Azimuth3(setAzimuth) + "° " + CompassPoint(setAzimuth) + ")";
}

// Turns decimal hours into a clock text, or "N/A" when they fall outside the day. 6.995 truncates
// to hour 6 with 59.7 minutes, which round to 60 and carry to 7:00.
std::string HourMinuteOfHours(double hours, bool hour24) {
  int h = static_cast<int>(std::trunc(hours));
  int m = static_cast<int>(std::nearbyint(std::fabs(hours - h) * 60.0));
  if (m == 60) {
    m = 0;
    ++h;
  }
  // The sign is tested on the original value, because -0.3 truncates to hour 0 and would otherwise
  // pass as 0:18. The upper test follows the carry, so 23.995 becomes hour 24 and reads "N/A".
  if (hours < 0 || h > 23) return "N/A";
  if (hour24) return TwoDigitsText(h) + ":" + TwoDigitsText(m);
  const std::string suffix = AmPmSuffix(0, h);
  return std::to_string(h) + ":" + TwoDigitsText(m) + suffix;
}

}  // namespace

std::string ClockText(int hour, int minute, bool hour24) {
  std::string text;
  FormatHourMinute(hour, minute, hour24 ? 1 : 0, text);
  return text;
}

std::string TwilightText(int riseHour, int riseMinute, int setHour, int setMinute, double lengthHours,
                         bool hour24) {
  if (lengthHours == 0) return "Twilight: N/A";
  // Dawn and dusk are judged separately, so one can read "N/A" beside a valid other. With a length
  // of 0.5, a rise at 6:50 gives 06:20, while a set at 23:40 gives 24.17 hours and so "N/A".
  const double dawn = riseHour + riseMinute / 60.0 - lengthHours;
  const double dusk = setHour + setMinute / 60.0 + lengthHours;
  return "Twilight: " + HourMinuteOfHours(dawn, hour24) + ", " + HourMinuteOfHours(dusk, hour24);
}

std::string SolarCountdownText(double now, int riseHour, int riseMinute, int transitHour, int transitMinute,
                               int setHour, int setMinute, const std::string& rise, const std::string& transit,
                               const std::string& set) {
  const double r = riseHour + riseMinute / 60.0, t = transitHour + transitMinute / 60.0,
               s = setHour + setMinute / 60.0;
  const char* lead;
  const char* tail = "time ";
  double difference;
  const std::string* event;
  // The tests run in the order of the day, so the first event not yet past is taken; one due
  // exactly now still counts as ahead, with 0 hrs 0 mins. After the set the text counts back from
  // it and does not look ahead to the next day's rise.
  if (r >= now) {
    lead = "The sun will rise in", difference = r - now, event = &rise;
  } else if (t >= now) {
    lead = "The sun is at Transit in", difference = t - now, event = &transit;
  } else if (s >= now) {
    lead = "The sun will set in", difference = s - now, event = &set;
  } else {
    lead = "The sun set", difference = now - s, event = &set, tail = "ago ";
  }
  // At 15.25 with the set at 16:20 the difference is 1.083 hours, giving "1 hr 5 mins". A
  // remainder that rounds to 60 minutes carries into the hour, as 0.995 does to 1 hr 0 mins.
  int h = static_cast<int>(std::trunc(difference));
  int m = static_cast<int>(std::lround((difference - h) * 60.0));
  if (m == 60) {
    m = 0;
    ++h;
  }
  return std::string(lead) + " " + std::to_string(h) + (h == 1 ? " hr " : " hrs ") + std::to_string(m) +
         (m == 1 ? " min " : " mins ") + tail + "(" + *event + ")";
}

SunTextResult SunTexts(const SunTextInputs& in, int& daylightActive) {
  SunTextResult result;
  const RiseSetSettings& p = in.place;
  const CivilDate& d = in.date;
  const int dayOfYear = DayNumberOfYear(d.day, d.month, d.year, kGregorian);

  // Saving at noon, and whether the date is a change day.
  const bool saving = DaylightInForce(p.daylightStartDay, p.daylightEndDay, p.daylightRule, p.dstStartHour,
                                      p.dstEndHour, d.year, d.month, d.day, 12, 0);
  bool startFlag = false, endFlag = false;
  // Outside saving time both change-day flags stay false and daylightActive keeps the caller's
  // value, which still goes to the library below.
  if (saving) {
    startFlag = dayOfYear == p.daylightStartDay;
    endFlag = !startFlag && dayOfYear == p.daylightEndDay;
    daylightActive = startFlag && p.timeZone == 0.0 && p.latitude > 49.0 && p.latitude < 62.0 ? 1 : 0;
  }

  // Filled by the library call: times holds hour, minute and second of rise (0 to 2), transit (3
  // to 5) and set (6 to 8); reals starts with the rise and set azimuths.
  std::array<int, 9> times{};
  std::array<double, 9> reals{};
  std::string libraryText;
  int status = 0;
  std::uint8_t above = 0;
  lunar::RiseAndSet(1, in.pcWeekday, daylightActive, d.day, d.month, d.year, p.latitude, p.longitude, p.timeZone, 0,
                    p.daylightRule, saving ? 1 : 0, startFlag ? 1 : 0, endFlag ? 1 : 0, 0, times, reals, libraryText,
                    status, above);
  // Either status means the day has no rise and set to show; the above flag then picks which
  // horizon message stands in for them.
  const bool noRiseSet = status == 1 || status == 2;
  const std::string horizon = above ? kSunAlwaysAbove : kSunAlwaysBelow;
  // Taken before the rounding below changes the array, so the day length comes from the library's
  // own hours and minutes and can differ by a minute from the shown times.
  const std::string daylight = FormatDurationHM(times[0], times[1], times[6], times[7]);

  std::string rise, transit, set;
  if (!noRiseSet) {
    RoundHMSToMinute(true, times[0], times[1], times[2]);
    RoundHMSToMinute(true, times[3], times[4], times[5]);
    RoundHMSToMinute(true, times[6], times[7], times[8]);
    rise = ClockText(times[0], times[1], p.hour24Clock != 0);
    transit = ClockText(times[3], times[4], p.hour24Clock != 0);
    set = ClockText(times[6], times[7], p.hour24Clock != 0);
  }

  // The Julian tab's copies follow every date, whatever the Calendar tab shows.
  result.julianSunLine = in.keys.shift ? "Rise: " + rise + ", Transit: " + transit + ", Set: " + set
                                       : "Rise: " + rise + " (" + Azimuth3(reals[0]) + "°), Set: " + set + " (" +
                                             Azimuth3(reals[1]) + "°)";
  // Replaces the line just built, whose times are empty strings on such a day.
  if (noRiseSet) result.julianSunLine = horizon;
  double jd = 0;
  lunar::GregToJul(d.month, d.year, jd, d.day);
  SunDistanceTwilight twilight;
  SunDistanceAndTwilight(status, p.distanceUnit, p.twilightKind, jd, p.latitude, reals[2], reals[3], twilight);
  const std::string twilightText =
      noRiseSet ? "Twilight: N/A"
                : TwilightText(times[0], times[1], times[6], times[7], twilight.twilightHours, p.hour24Clock != 0);
  result.julianTwilight = twilightText + ", Daylight: " + (noRiseSet ? std::string("N/A") : daylight);
  result.julianTransit = "Transit: " + (noRiseSet ? std::string("N/A") : transit);

  if (!in.ShowSunriseTimes) {
    result.sunLine = "";
    return result;
  }
  // The line shown when no later branch replaces it: the horizon message, the countdown on the
  // reference date, or rise and set with azimuths.
  if (noRiseSet) {
    result.sunLine = horizon;
  } else if (in.SolarCountdown && in.isReferenceDate) {
    // Counts to the rounded times, so the remaining time agrees with the clock time shown in
    // brackets.
    result.sunLine = SolarCountdownText(in.nowHomeHours, times[0], times[1], times[3], times[4], times[6], times[7],
                                        rise, transit, set);
  } else if (!in.SolarCountdown) {
    result.sunLine = AzimuthLine(rise, reals[0], set, reals[1]);
  }
  // After a return to today the line chosen above stands and held keys are ignored; otherwise the
  // key layouts below take over, with shift ahead of ctrl and ctrl ahead of alt.
  if (in.isReferenceDate && in.returnToToday) return result;

  if (in.keys.shift) {
    if (!noRiseSet) {
      result.sunLine = "Sunrise: " + rise + ", Transit: " + transit + ", Sunset: " + set;
    } else if (!above) {
      result.sunLine = kSunAlwaysBelow;
    } else if (status == 2) {
      result.sunLine = kSunAlwaysAbove;
    }
  } else if (in.keys.ctrl) {
    result.sunLine = noRiseSet ? horizon : AzimuthLine(rise, reals[0], set, reals[1]);
  } else if (in.keys.alt) {
    // Without a rise and set nothing is assigned, so the horizon message from above stays.
    if (!noRiseSet) result.sunLine = "Rise: " + rise + ", " + libraryText + ", Set: " + set;
  } else {
    result.sunLine = noRiseSet ? horizon : "Rise: " + rise + ", Set: " + set + ", " + twilightText;
  }
  return result;
}

}  // namespace orbisal
