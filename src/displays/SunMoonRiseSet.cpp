#include "displays/SunMoonRiseSet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTable.h"
#include "core/texts/TimeTexts.h"
#include "platform/ClassicFormat.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal {
namespace {

std::string Format(const char* pattern, double value) {
  return ClassicFormat(pattern, value);
}

std::string TwoDigits(int v) {
  return ClassicFormat("%02d", v);
}

// A twilight boundary of hours as "hh:nn" (24-hour) or "h:nn am".
std::string ClockText(int hours, int minutes, bool hour24) {
  if (hour24) return TwoDigits(hours) + ":" + TwoDigits(minutes);
  int h = hours;
  const std::string suffix = AmPmSuffix(0, h);
  return std::to_string(h) + ":" + TwoDigits(minutes) + suffix;
}

// Whole hours and minutes of a time in hours; the minutes are taken from the
// fraction's size, so a negative time keeps its hour's sign.
void HoursMinutes(double time, int& hours, int& minutes) {
  hours = static_cast<int>(std::trunc(time));
  minutes = static_cast<int>(std::lround(std::fabs((time - hours) * 60)));
  if (minutes == 60) {
    minutes = 0;
    hours += time < 0 ? -1 : 1;
  }
}

int Column(int hours, int minutes) { return static_cast<int>(std::lround((hours + minutes / 60.0) / 24 * 480)); }

}  // namespace

SunMoonDayTexts SunMoonRiseSetTexts(int day, int month, int year, const RiseSetSettings& home, int& daylightActive) {
  SunMoonDayTexts out;
  const bool hour24 = home.hour24Clock != 0;

  // 1. Daylight saving at noon, and the flag for the day it starts.
  int hour = 12, d = day, m = month, y = year;
  bool rolled = false;
  ApplyDstHour(home.daylightStartDay, home.daylightEndDay, home.daylightRule, home.dstStartHour, home.dstEndHour, hour,
               0, d, m, y, rolled);
  const bool inDst = hour != 12;
  bool isStartDay = false, isEndDay = false;
  if (inDst) {
    const int n = DayNumberOfYear(day, month, year);
    isStartDay = n == home.daylightStartDay;
    isEndDay = n == home.daylightEndDay;
    daylightActive = isStartDay && home.timeZone == 0 && home.latitude > 49 && home.latitude < 62 ? 1 : 0;
  }

  // 2. The sun's events to the minute.
  std::array<int, 9> times{};
  std::array<double, 9> reals{};
  std::string libraryText;
  int status = 0;
  std::uint8_t above = 0;
  lunar::RiseAndSet(1, WeekdayOfJanuaryFirst(year), daylightActive, day, month, year, home.latitude, home.longitude,
                    home.timeZone, 0, home.daylightRule, inDst ? 1 : 0, isStartDay ? 1 : 0, isEndDay ? 1 : 0, 0, times,
                    reals, libraryText, status, above);
  std::array<std::string*, 3> eventTexts = {&out.sunrise, &out.transit, &out.sunset};
  std::array<int, 3> eventHours{}, eventMinutes{};
  for (std::size_t k = 0; k < 3; ++k) {
    int h = times[3 * k], mi = times[3 * k + 1], s = times[3 * k + 2];
    if (h >= 0 && h < 24) RoundHMSToMinute(true, h, mi, s);
    eventHours[k] = h;
    eventMinutes[k] = mi;
    FormatHourMinute(h, mi, hour24 ? 1 : 0, *eventTexts[k]);
  }

  // 3. Azimuths at rise and set, or the day the sun stays up or down.
  if (status == 1 || status == 2) {
    out.sunStatus = above ? ">> Sun constantly above the horizon! <<" : ">> Sun constantly below the horizon! <<";
  } else {
    out.sunRiseAzimuth = Format("%2.0f", reals[0]) + "° " + CompassPoint(reals[0]);
    out.sunSetAzimuth = Format("%2.0f", reals[1]) + "° " + CompassPoint(reals[1]);
  }

  // 4. The sun at transit, with the azimuth computed there: a sun that
  // transits north of the observer stands near 0°, not 180°.
  double jd = 0;
  lunar::GregToJul(month, year, jd, day + (eventHours[1] + eventMinutes[1] / 60.0) / 24);
  double v0 = 0;
  std::array<double, 9> v{};
  lunar::NowTimes(home.homeDstNow, 0, v0, jd, home.latitude, home.longitude, home.timeZone, v);
  out.sunShortAltitudeAtTransit = Format("%3.1f", v[3]) + "°" + " (" + Format("%3.1f", v[4]) + "°)";
  out.sunAltitudeAtTransit = "Sun's Altitude at Transit: " + out.sunShortAltitudeAtTransit;

  // 5. The twilight's length.
  double midnight = 0;
  lunar::GregToJul(month, year, midnight, day);
  SunDistanceTwilight twilight;
  SunDistanceAndTwilight(status, home.distanceUnit, home.twilightKind, midnight, home.latitude, reals[2], reals[3],
                         twilight);
  static const char* const kNames[] = {"Civil Twilight: ", "Nautical Twilight: ", "Astronomical Twilight: "};
  const std::string name =
      std::string(kNames[home.twilightKind >= 0 && home.twilightKind <= 2 ? home.twilightKind : 0]) +
      twilight.twilightText;

  // 6. Its start and end, and the graph's columns.
  // A sun that stays up or down all day has no rise or set to count the
  // twilight from: the times would be made up.
  const double length = status == 1 || status == 2 ? 0 : twilight.twilightHours;
  if (length != 0) {
    int sh = 0, sm = 0, eh = 0, em = 0;
    HoursMinutes(eventHours[0] + eventMinutes[0] / 60.0 - length, sh, sm);
    std::string start;
    if (sh < 0 || (sh == 0 && eventHours[0] + eventMinutes[0] / 60.0 - length < 0)) {
      start = "N/A";
      out.twilightStartFraction = 0;
    } else {
      start = ClockText(sh, sm, hour24);
      out.twilightStartFraction = (sh + sm / 60.0) / 24;
    }
    out.columnsWritten = true;
    out.twilightStartColumn = Column(sh, sm);
    out.sunriseColumn = Column(eventHours[0], eventMinutes[0]);
    out.sunsetColumn = Column(eventHours[2], eventMinutes[2]);
    HoursMinutes(eventHours[2] + eventMinutes[2] / 60.0 + length, eh, em);
    std::string end;
    if (eh > 23) {
      end = "N/A";
      out.twilightEndFraction = 1;
    } else {
      end = ClockText(eh, em, hour24);
      out.twilightEndFraction = (eh + em / 60.0) / 24;
    }
    out.fractionsWritten = true;
    out.twilight = "Twilight Start: " + start + ", " + name + ", Twilight End: " + end;
  } else {
    out.twilight = "Twilight Start: N/A, Twilight End: N/A";
  }

  // 7. The moon's day.
  RiseSetTableResult table;
  RiseSetTable(Astronomy(), home, daylightActive, day, month, table, true, true, hour24 ? 1 : 0, year);
  out.moonRiseTransitSet = table.texts[2];
  out.moonAltitudeAtTransit = table.texts[8];
  if (table.state == 7) out.moonStatus = ">> Moon constantly above the horizon! <<";
  if (table.state == 8) out.moonStatus = ">> Moon constantly below the horizon! <<";

  // 8. The lit fraction at noon.
  double noon = 0, fraction = 0;
  lunar::GregToJul(month, year, noon, day + 0.5);
  lunar::CalcMoonsFraction(fraction, noon);
  out.moonFractionAtNoon = "Moon's Illuminated Fraction at 12:00pm: " + Format("%3.2f", fraction * 100) + "%";
  return out;
}

std::string SunRiseTransitSetLine(const SunMoonDayTexts& t) {
  if (!t.sunStatus.empty()) return t.sunStatus;
  return "Sunrise: " + t.sunrise + " (" + t.sunRiseAzimuth + "), Transit: " + t.transit + " , Sunset: " + t.sunset +
         " (" + t.sunSetAzimuth + ")";
}

}  // namespace orbisal
