#pragma once

// Season, perihelion and perigee texts and the year's lunar festival dates.
// Instants of the seasons, apsides and perihelia come in dynamical time and
// are shown as local clock times: + the zone, + one hour where daylight
// saving applies (no delta T for the apsides and perihelia; the equinox and
// solstice routine corrects its own).

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace orbisal {

struct SeasonTextSettings {
  int hour24Clock = 1;
  int distanceUnit = 1;  // 0 miles, 1 km, 2 Earth radii, 3 AU
  double timeZone = 0;   // hours east of Greenwich
  int daylightRule = 2;  // 0 by the rule, 1 permanent, 2 or more none
  int daylightStartDay = 0, daylightEndDay = 0;
  double dstStartHour = 0, dstEndHour = 0;
  int daylightActive = 0;
  int selectedYear = 2024;
};

// Entries 0..8 and 10..17 of the year's lunar festival table (days and
// months, 1-based); entries 9 and 18 are left as they were. Lunar months are
// counted from the new moons at UTC+8, skipping the leap month of the
// Chinese calendar.
void LunarFestivalDates(const SeasonTextSettings& s, std::array<int, 19>& days, std::array<int, 19>& months);

struct SeasonText {
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
  int weekday = 0;  // 0 Monday .. 6 Sunday
  std::string text;
};
// quarter 0 December solstice, 1 March equinox, 2 June solstice, 3 September
// equinox of the year; any other quarter leaves the text empty.
SeasonText EquinoxSolsticeText(const SeasonTextSettings& s, int quarter, int year, double zoneHours);
// The September equinox, with the daylight-saving step of any rule.
SeasonText AutumnEquinoxText(const SeasonTextSettings& s, int year, double zoneHours);

struct ApsisTexts {
  double first = 0, second = 0;                  // local date-times (perihelion/perigee, aphelion/apogee)
  double firstDistance = 0, secondDistance = 0;  // in the settings' unit
  std::string firstText, secondText;
  std::string firstDistanceText, secondDistanceText;
};
// The next perihelion and aphelion after x (a date-time); the days-to-go
// counts run from the reference date. Between the two, the run-log marker
// "Timer1Time: 03012016 - 24B" goes to `runLog` when one is given.
ApsisTexts PerihelionText(const SeasonTextSettings& s, int day, int month, int year, DateTime x,
                          const std::function<void(std::string_view)>& runLog = {});

// The next perihelion and aphelion after x (dynamical time) with the Sun's
// distance then, in AU: the costly part of PerihelionText. They hold until
// the earlier of the two has passed, so a caller may keep them for months.
struct SunApsides {
  double perihelion = 0, aphelion = 0;
  double perihelionAU = 0, aphelionAU = 0;
};
SunApsides NextSunApsides(DateTime x, const std::function<void(std::string_view)>& runLog = {});
// PerihelionText's texts from apsides found before.
ApsisTexts PerihelionText(const SeasonTextSettings& s, int day, int month, int year, const SunApsides& apsides);
// The next perigee and apogee after x; nextApogeeDate := the apogee's local instant.
ApsisTexts PerigeeText(const SeasonTextSettings& s, int day, int month, int year, DateTime x, double& nextApogeeDate);
// The perigee and apogee around x, preferring the one not yet passed at x.
ApsisTexts PerigeeText2(const SeasonTextSettings& s, int day, int month, int year, DateTime x,
                        double& nextApogeeDate);

struct ClosestPerigee {
  std::string closestText, nextApogeeText, nextPerigeeText;
  double closestLocal = 0;  // the closest perigee's local date-time, when one was found
  std::string closestDistanceText;
};
// The closest perigee of x's calendar year, with its days to go from x's
// date, and the first perigee and apogee texts after x. Until that perigee
// has passed, later dates of the same year find the same one.
ClosestPerigee ClosestPerigeeText(const SeasonTextSettings& s, DateTime x, double& nextApogeeDate);
// The closest-perigee text of a perigee found before, counted from today.
std::string ClosestPerigeeLine(const SeasonTextSettings& s, double closestLocal, const std::string& distanceText,
                               DateTime today);

}  // namespace orbisal
