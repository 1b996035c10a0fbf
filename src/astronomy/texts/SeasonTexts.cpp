#include "astronomy/texts/SeasonTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

bool IsSunday(int year, int month, int day) { return DayOfWeek(EncodeDate(year, month, day)) == 1; }

// A Sunday moves on by n days (into the next month and year at most once).
void MoveDateOffSunday(int& day, int& month, int& year, int n) {
  if (!IsSunday(year, month, day)) return;
  day += n;
  const int length = DaysInMonthOfYear(month, year);
  if (day > length) {
    day -= length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

// The daylight-saving step: one hour more when saving applies to the hour.
double DaylightStep(const SeasonTextSettings& s, double local, int rule) {
  CivilDate date;
  ClockTime time;
  DecodeDateTime(local, date, time);
  int hour = time.hour, day = date.day, month = date.month, year = date.year;
  bool rolled = false;
  if (astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, rule, s.dstStartHour, s.dstEndHour, hour, 0, day,
                          month, year, rolled))
    local += 1.0 / 24.0;
  return local;
}

double LocalInstant(const SeasonTextSettings& s, double td) {
  const double local = td + s.timeZone / 24.0;
  return s.daylightRule == 0 ? DaylightStep(s, local, 0) : local;
}

std::string DaysToGo(int days, bool negativeShown) {
  if (days == 1) return " (1 day)";
  if (days == 0) return " (Today)";
  if (days > 1 || negativeShown) return " (" + std::to_string(days) + " days)";
  return "";
}

int DaysFrom(int day, int month, int year, double local) {
  const CivilDate d = DecodeDate(local);
  int days = 0;
  lunar::DateDifference(day, month, year, d.day, d.month, d.year, days);
  return days;
}

std::string DateAtTime(const SeasonTextSettings& s, double local, bool shortMonth) {
  if (shortMonth)
    return FormatDateTime("ddd, d mmm yyyy", local) + " at " +
           FormatDateTime(s.hour24Clock == 1 ? "hh:nn" : "h:nn am/pm", local);
  return FormatDateTime("ddd, d mmmm yyyy", local) + " at " +
         FormatDateTime(s.hour24Clock == 1 ? "hh:mm" : "h:mm am/pm", local);
}

double SunDistanceInUnit(double au, int unit) {
  switch (unit) {
    case 0: return au * 149600000.0 * 0.6214;
    case 1: return au * 149600000.0;
    case 2: return au * 149600000.0 / 6378.14;
    default: return au;
  }
}

double MoonDistanceInUnit(double km, int unit) {
  switch (unit) {
    case 0: return km * 0.6214;
    case 1: return km;
    case 2: return km / 6378.14;
    default: return km / 149600000.0;
  }
}

// The Sun-Earth distance as the apsides compare it, miles.
double SunDistanceMiles(double t) { return static_cast<double>(SunDistanceAU(t)) * 149600000.0 * 0.6214; }

// The instant of the nearest (closest or farthest) distance in [a, b], by
// golden-section search to a tenth of a second. Around an apsis the
// distance has one extreme within days: the annual term's curvature (740 km
// a day^2) exceeds the moon's monthly one (210 km a day^2).
double ExtremeDistance(double a, double b, bool farthest) {
  constexpr double kInverseGolden = 0.6180339887498949;
  auto better = [farthest](double d1, double d2) { return farthest ? d1 > d2 : d1 < d2; };
  double x1 = b - kInverseGolden * (b - a), x2 = a + kInverseGolden * (b - a);
  double d1 = SunDistanceMiles(x1), d2 = SunDistanceMiles(x2);
  while (b - a > 1e-6) {
    if (better(d1, d2)) {
      b = x2;
      x2 = x1;
      d2 = d1;
      x1 = b - kInverseGolden * (b - a);
      d1 = SunDistanceMiles(x1);
    } else {
      a = x1;
      x1 = x2;
      d1 = d2;
      x2 = a + kInverseGolden * (b - a);
      d2 = SunDistanceMiles(x2);
    }
  }
  return (a + b) / 2;
}

// What a walk from t (date-time, TD) by `step` days, at most `steps` times,
// while the distance keeps growing (farthest) or shrinking, ends on: the
// last such instant. With one extreme, at `extreme`, that is the step
// before it or after it, whichever is nearer (the earlier on a tie); the
// instants are summed step by step as the walk would.
double WalkEnd(double t, double step, int steps, double extreme, bool farthest) {
  const int near = std::clamp(static_cast<int>(std::floor((extreme - t) / step)), 0, steps - 1);
  int i = 0;
  for (; i + 1 < near; ++i) t += step;
  double best = t, bestDistance = SunDistanceMiles(t);
  for (; i + 1 < steps && i < near + 2;) {
    t += step;
    ++i;
    const double d = SunDistanceMiles(t);
    if (!(farthest ? d > bestDistance : d < bestDistance)) break;
    best = t;
    bestDistance = d;
  }
  return best;
}

// The nearest (closest or farthest) Sun-Earth distance around P, to the
// minute: the instant a walk by hours from two days before, then by minutes
// from the hour before the best hour, would end on.
double RefineApsis(double p, bool farthest) {
  const double from = std::floor(p) - 2;
  const double extreme = ExtremeDistance(from, from + 120.0 / 24.0, farthest);
  const double hour = WalkEnd(from, 1.0 / 24.0, 120, extreme, farthest);
  return WalkEnd(hour - 1.0 / 24.0, 1.0 / 1440.0, 180, extreme, farthest);
}

}  // namespace

void LunarFestivalDates(const SeasonTextSettings& s, std::array<int, 19>& days, std::array<int, 19>& months) {
  const int y = s.selectedYear;
  struct DayMonth {
    int day, month;
  };
  std::vector<DayMonth> n;
  // The new moons in Beijing's standard time (UTC+8).
  for (int month = 1; month <= 12; ++month) {
    std::array<int, 6> d{};
    const int count = lunar::NewMoonDaysOfMonth(month, y, 8.0, d);
    for (int i = 0; i < count; ++i) n.push_back({d[static_cast<std::size_t>(i)], month});
  }
  if (n.size() < 2) return;
  // The first lunar month starts at the new moon of the Chinese New Year. A
  // rule on the dates of the year's new moons alone cannot tell: in 1985 the
  // second new moon, 20 February, was the New Year, in other years such a
  // late one is the second month's.
  const double newYearDay = ChineseNewYear(y);
  const CivilDate newYear = DecodeDate(newYearDay);
  std::size_t start = n[1].month == 2 && n[1].day >= 20 ? 0 : 1;
  for (std::size_t j = 0; j < 2; ++j)
    if (n[j].month == newYear.month && n[j].day == newYear.day) start = j;
  // First days of the lunar months 1 to 9 that the table uses: the leap
  // month of the Chinese calendar is no month of the count. Only a Chinese
  // year of 13 months (383 days or more) has one to look for.
  constexpr std::size_t kMonthsUsed = 9;
  const bool leapYear = ChineseNewYear(y + 1) - newYearDay > 370;
  std::vector<DayMonth> lunarMonth;
  for (std::size_t j = start; j < n.size() && lunarMonth.size() < kMonthsUsed; ++j) {
    if (leapYear && !lunarMonth.empty() && DateToChineseDate(EncodeDate(y, n[j].month, n[j].day)).LeapMonth)
      continue;
    lunarMonth.push_back(n[j]);
  }
  auto entry = [&](int index, std::size_t lunar, int offset, int sundayMove, bool turnBackInYear) {
    if (lunar >= lunarMonth.size()) return;
    const int dayOfYear = DayNumberOfYear(lunarMonth[lunar].day, lunarMonth[lunar].month, y) + offset;
    int day = 0, month = 0;
    if (!DayOfYearToMonthDay(dayOfYear, y, day, month)) return;  // beyond the year
    int year = y;
    if (sundayMove > 0) MoveDateOffSunday(day, month, year, sundayMove);
    (void)turnBackInYear;  // the year reached is not part of the result
    days[index] = day;
    months[index] = month;
  };
  entry(0, 0, 0, 3, true);
  entry(1, 0, 1, 2, true);
  entry(2, 0, 2, 1, true);
  entry(3, 0, 14, 0, false);
  entry(4, 1, 12, 0, false);
  {
    int day = IsSunday(y, 4, 5) ? 4 : 5;
    if (y == 2015) day += 2;
    days[5] = day;
    months[5] = 4;
  }
  entry(6, 2, 22, 0, false);
  entry(7, 3, 4, 0, false);
  entry(8, 3, 7, 1, false);
  entry(10, 4, 4, 1, false);
  entry(11, 5, 23, 0, false);
  entry(12, 6, 6, 0, false);
  entry(13, 6, 14, 0, false);
  entry(14, 7, 14, 0, false);
  entry(15, 7, 15, 1, false);
  entry(16, 7, 26, 0, false);
  entry(17, 8, 8, 1, false);
}

namespace {

SeasonText SeasonTextOf(const SeasonTextSettings& s, int quarter, int year, double zone, bool alwaysStep) {
  SeasonText r;
  if (quarter < 0 || quarter > 3) return r;
  const LocalSeasonStart e = EquinoxDateTime(year, quarter, zone);
  double local = EncodeDateTime(e.year, e.month, e.day, e.hour, e.minute);
  if (alwaysStep)
    local = DaylightStep(s, local, s.daylightRule);
  else if (s.daylightRule == 0)
    local = DaylightStep(s, local, 0);
  CivilDate date;
  ClockTime time;
  DecodeDateTime(local + 0.5 / 86400.0, date, time);
  r.day = date.day;
  r.month = date.month;
  r.year = date.year;
  r.hour = time.hour;
  r.minute = time.minute;
  r.weekday = WeekdayFromMonday(local);
  static const char* const kNames[4] = {"Winter Solstice: ", "Spring Equinox: ", "Summer Solstice: ",
                                        "Autumn Equinox: "};
  static const char* const kMonths[4] = {" December ", " March ", " June ", " September "};
  r.text = std::string(kNames[quarter]) + std::to_string(r.day) + kMonths[quarter] + std::to_string(r.year) +
           " at " + HourMinuteText(r.hour, r.minute, s.hour24Clock);
  if (r.text.size() > 255) r.text.resize(255);
  return r;
}

}  // namespace

SeasonText EquinoxSolsticeText(const SeasonTextSettings& s, int quarter, int year, double zoneHours) {
  return SeasonTextOf(s, quarter, year, zoneHours, false);
}

SeasonText AutumnEquinoxText(const SeasonTextSettings& s, int year, double zoneHours) {
  return SeasonTextOf(s, 3, year, zoneHours, true);
}

SunApsides NextSunApsides(DateTime x, const std::function<void(std::string_view)>& runLog) {
  SunApsides a;
  for (int which = 0; which < 2; ++which) {
    const bool aphelion = which == 1;
    if (aphelion && runLog) runLog("Timer1Time: 03012016 - 24B");
    double p = aphelion ? NextAphelion(x) : NextPerihelion(x);
    const double p2 = aphelion ? NextAphelion(x + 31) : NextPerihelion(x + 31);
    p = RefineApsis(p, aphelion);
    if (p < x) p = RefineApsis(p2, aphelion);
    (aphelion ? a.aphelion : a.perihelion) = p;
    (aphelion ? a.aphelionAU : a.perihelionAU) = static_cast<double>(SunDistanceAU(p));
  }
  return a;
}

ApsisTexts PerihelionText(const SeasonTextSettings& s, int day, int month, int year, const SunApsides& a) {
  ApsisTexts r;
  for (int which = 0; which < 2; ++which) {
    const bool aphelion = which == 1;
    const double local = LocalInstant(s, aphelion ? a.aphelion : a.perihelion);
    const double distance = SunDistanceInUnit(aphelion ? a.aphelionAU : a.perihelionAU, s.distanceUnit);
    const std::string text = std::string(aphelion ? "Next Aphelion: " : "Next Perihelion: ") +
                             DateAtTime(s, local, false) + ", Distance: " + DistanceText(distance, s.distanceUnit) +
                             DaysToGo(DaysFrom(day, month, year, local), false);
    (aphelion ? r.second : r.first) = local;
    (aphelion ? r.secondDistance : r.firstDistance) = distance;
    (aphelion ? r.secondText : r.firstText) = text;
  }
  return r;
}

ApsisTexts PerihelionText(const SeasonTextSettings& s, int day, int month, int year, DateTime x,
                          const std::function<void(std::string_view)>& runLog) {
  return PerihelionText(s, day, month, year, NextSunApsides(x, runLog));
}

namespace {

void ApsisText(const SeasonTextSettings& s, int day, int month, int year, double td, bool apogee, ApsisTexts& r) {
  const double local = LocalInstant(s, td);
  const double distance = MoonDistanceInUnit(static_cast<double>(MoonDistanceKm(td)), s.distanceUnit);
  const std::string distanceText = MoonDistanceText(distance, s.distanceUnit);
  const std::string text = std::string(apogee ? "Next Apogee: " : "Next Perigee: ") + DateAtTime(s, local, false) +
                           ", Distance: " + distanceText + DaysToGo(DaysFrom(day, month, year, local), false);
  (apogee ? r.second : r.first) = local;
  (apogee ? r.secondDistance : r.firstDistance) = distance;
  (apogee ? r.secondDistanceText : r.firstDistanceText) = distanceText;
  (apogee ? r.secondText : r.firstText) = text;
}

}  // namespace

ApsisTexts PerigeeText(const SeasonTextSettings& s, int day, int month, int year, DateTime x, double& nextApogeeDate) {
  ApsisTexts r;
  ApsisText(s, day, month, year, NextPerigee(x), false, r);
  ApsisText(s, day, month, year, NextApogee(x), true, r);
  nextApogeeDate = r.second;
  return r;
}

ApsisTexts PerigeeText2(const SeasonTextSettings& s, int day, int month, int year, DateTime x,
                        double& nextApogeeDate) {
  ApsisTexts r;
  // x is the present moment: the one of each pair that has not yet passed
  // is shown.
  const double now = x;
  const ApsesAround perigees = PerigeesAround(x);
  const ApsesAround apogees = ApogeesAround(x);
  ApsisText(s, day, month, year, LocalInstant(s, perigees.before) < now ? perigees.after : perigees.before, false, r);
  ApsisText(s, day, month, year, LocalInstant(s, apogees.before) < now ? apogees.after : apogees.before, true, r);
  nextApogeeDate = r.second;
  return r;
}

std::string ClosestPerigeeLine(const SeasonTextSettings& s, double closestLocal, const std::string& distanceText,
                               DateTime today) {
  const CivilDate d = DecodeDate(today);
  return "Closest Perigee: " + DateAtTime(s, closestLocal, true) + ", Distance: " + distanceText +
         DaysToGo(DaysFrom(d.day, d.month, d.year, closestLocal), true);
}

ClosestPerigee ClosestPerigeeText(const SeasonTextSettings& s, DateTime x, double& nextApogeeDate) {
  ClosestPerigee result;
  const DateTime startDate = x;
  int y0 = DecodeDate(x).year;
  double end = x + (IsLeapYear(y0) ? 366 : 365);
  // x is also today, the start of the closest perigee's day count.
  const double now = x;
  double lastPerigee = now - 365;
  // The closest perigee seen of year y0 and of the year after: when y0 has
  // none left (late December), the next year's are not lost while the scan
  // moves on to it.
  struct Closest {
    double least = 3000000, local = 0;
    std::string distance;
    bool found = false;
  };
  Closest best[2];
  bool haveNextPerigee = false, haveNextApogee = false;
  // About 26 perigees and apogees a year; the bound covers a second year.
  for (int step = 0; step < 80 && x <= end; ++step) {
    const CivilDate ref = DecodeDate(x);
    const ApsisTexts t = PerigeeText(s, ref.day, ref.month, ref.year, x, nextApogeeDate);
    if (!haveNextPerigee && t.first > startDate) {
      result.nextPerigeeText = t.firstText;
      haveNextPerigee = true;
    }
    if (!haveNextApogee && t.second > startDate) {
      result.nextApogeeText = t.secondText;
      haveNextApogee = true;
    }
    const int perigeeYear = DecodeDate(t.first).year;
    if (perigeeYear == y0 || perigeeYear == y0 + 1) {
      Closest& b = best[perigeeYear - y0];
      if (t.firstDistance < b.least) b = {t.firstDistance, t.first, t.firstDistanceText, true};
    }
    x = (t.first < t.second && t.first > lastPerigee ? t.first : t.second) + 15;
    lastPerigee = t.first;
    if (!best[0].found && x > end) {
      ++y0;
      end += IsLeapYear(y0) ? 366 : 365;
      best[0] = best[1];
      best[1] = {};
    }
  }
  if (best[0].found) {
    result.closestLocal = best[0].local;
    result.closestDistanceText = best[0].distance;
    result.closestText = ClosestPerigeeLine(s, best[0].local, best[0].distance, now);
  }
  return result;
}

}  // namespace orbisal
