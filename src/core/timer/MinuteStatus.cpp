/*
 * Works out the sky texts, day fractions and day phase for one instant of the home's civil time
 * and keeps them in its members. Run goes through its steps in a fixed order: daylight saving
 * first, then the sun's times, from which dawn, dusk and the day phase follow, then the moon, the
 * distances, the apsides and the eclipses. Three nested conditions choose the steps: a full
 * refresh, a new minute, or real-time astronomy. The costly searches are kept until their event
 * passes or the inputs they depend on change, and the apsis searches can also be written out as
 * text and read back.
 */
#include "core/timer/MinuteStatus.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/formulas/Eclipses.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTable.h"
#include "astronomy/texts/SeasonTexts.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "core/texts/DateTexts.h"
#include "core/texts/NameTexts.h"
#include "core/texts/NumberTexts.h"
#include "core/texts/TimeTexts.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/ClassicFormat.h"
#include "platform/DateTimeFormat.h"

#include <algorithm>
#include <charconv>
#include <vector>
#include <cmath>
#include <optional>
#include <cstdio>

namespace orbisal {

namespace {

constexpr int kNoEvent = 88;  // the library's hour of an event that does not happen on the date

std::string Fixed(double value, int decimals) {
  return ClassicFormat("%.*f", decimals, value);
}

// An azimuth in whole degrees, in a field of three characters.
std::string Fixed3Wide(double value) {
  return ClassicFormat("%3.0f", value);
}

// The words bring their own spaces and brackets, since the number is joined to them directly. Only
// 1 takes the singular, so 0 with " days)" gives "0 days)".
std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); }

// Julian day of a local date and a time of day in hours.
double JulianDayAt(const CivilDate& date, double hours) {
  double jd = 0;
  lunar::GregToJul(date.month, date.year, jd, date.day + hours / 24.0);
  return jd;
}

// The time of day goes in as decimal hours down to the millisecond, so 18:30:00 becomes 18.5 and
// adds 18.5 / 24 = 0.7708 to the day. The value's own clock is used; no zone is taken off here.
double JulianDayOf(DateTime value) {
  CivilDate date;
  ClockTime time;
  DecodeDateTime(value, date, time);
  return JulianDayAt(date, time.hour + time.minute / 60.0 + (time.second + time.millisecond / 1000.0) / 3600.0);
}

std::string ClockText(int hour, int minute, int hour24) {
  std::string text;
  FormatHourMinute(hour, minute, hour24, text);
  return text;
}

// A clock time moved by a number of hours, as hour and minute (minutes
// rounded, 60 carried); the hour may leave 0..23.
void SplitHours(double hours, int& hour, int& minute) {
  // Rounding down, not towards zero, keeps the minutes positive for a time before midnight: -0.75
  // gives hour -1 and minute 15, and the caller sees from the negative hour that the day was left.
  // 5.9999 gives 5 and 60 at first, which the carry turns into 6:00.
  hour = static_cast<int>(std::floor(hours));
  minute = static_cast<int>(std::lround((hours - hour) * 60.0));
  if (minute == 60) {
    minute = 0;
    ++hour;
  }
}

// Hours outside 0 to 23 do not get here: a dawn before midnight or a dusk after it is shown as N/A
// by the caller.
std::string TwilightClock(int hour, int minute, int hour24) {
  if (hour24 != 0) return TwoDigitsText(hour) + ":" + TwoDigitsText(minute);
  const std::string suffix = AmPmSuffix(0, hour);
  return std::to_string(hour) + ":" + TwoDigitsText(minute) + suffix;
}

// The raw output of one NowTimes call. r[0] to r[2] have no use here but to go, with v0, into
// Moons_Angle.
struct NowResults {
  double v0 = 0;
  std::array<double, 9> r{};  // V1..V9: r[3] sun altitude, r[4] sun azimuth, r[5] moon altitude, r[6] moon
                              // azimuth, r[7] moon lit per cent, r[8] parallactic angle
};

// Takes the daylight flag from p, so p.homeDstNow must be set for this run before the first call;
// otherwise the instant is read with the wrong saving.
NowResults NowTimesAt(const RiseSetSettings& p, int mode, double jd) {
  NowResults n;
  lunar::NowTimes(p.homeDstNow, mode, n.v0, jd, p.latitude, p.longitude, p.timeZone, n.r);
  return n;
}

std::string DateTimeText(DateTime now, bool seconds, int hour24) {
  const char* pattern = seconds ? (hour24 != 0 ? "hh:nn:ss" : "h:nn:ss am/pm") : (hour24 != 0 ? "hh:nn" : "h:nn am/pm");
  return FormatDateTime("dddd, d mmmm yyyy", now) + " at " + FormatDateTime(pattern, now);
}

// The input is in kilometres: unit 0 gives miles, 2 Earth radii, 3 astronomical units, and any
// other value leaves kilometres. For 384400 km that is about 238866 miles or 60.27 radii.
double MilesOrRadii(double km, int unit) {
  switch (unit) {
    case 0: return km * 0.6214;
    case 2: return km / 6378.14;
    case 3: return km / 149600000.0;
    default: return km;
  }
}

// The minute is passed as 0, so the answer is the same throughout an hour: 1:59 is judged as 1:00.
bool InDaylightSaving(const RiseSetSettings& p, const CivilDate& date, int hour) {
  return DaylightInForce(p.daylightStartDay, p.daylightEndDay, p.daylightRule, p.dstStartHour, p.dstEndHour,
                         date.year, date.month, date.day, hour, 0);
}

}  // namespace

SeasonTextSettings SeasonSettings(const MinuteStatusSettings& s, int daylightActive, int year) {
  SeasonTextSettings t;
  t.hour24Clock = s.place.hour24Clock;
  t.distanceUnit = s.place.distanceUnit;
  t.timeZone = s.place.timeZone;
  t.daylightRule = s.place.daylightRule;
  t.daylightStartDay = s.place.daylightStartDay;
  t.daylightEndDay = s.place.daylightEndDay;
  t.dstStartHour = s.place.dstStartHour;
  t.dstEndHour = s.place.dstEndHour;
  t.daylightActive = daylightActive;
  // Year 0 stands for no selected date, and then the caller's year is used.
  t.selectedYear = s.selected.year != 0 ? s.selected.year : year;
  return t;
}

// With the pickers hidden the planets follow the clock on each run, with seconds in real-time
// mode. With the pickers shown the chosen time holds, and only a refresh displays them again.
PlanetsStep PlanetsStepOf(bool refreshTick, bool pickersShown, bool realTimeAstronomy) {
  PlanetsStep step;
  step.display = refreshTick || !pickersShown;
  step.withSeconds = realTimeAstronomy && !pickersShown;
  return step;
}

int MinuteStatus::DayPhaseAt(double t) const {
  if (t < DawnDayFraction || t > DuskDayFraction) return 0;
  if (t < SunriseDayFraction || t > SunsetDayFraction) return 2;
  return 1;
}

void MinuteStatus::Run(DateTime now, bool minuteTickIn, bool forceRefresh, const MinuteStatusSettings& s,
                       const MinuteStatusHooks& hooks) {
  auto log = [&](const char* marker) {
    if (hooks.runLog) hooks.runLog(marker);
  };
  // A copy, because the daylight flag of this run is written into it below; the caller's settings
  // stay as they are.
  RiseSetSettings p = s.place;
  const int hour24 = p.hour24Clock;
  CivilDate today;
  ClockTime time;
  DecodeDateTime(now, today, time);
  // The first run computes everything, whatever the second: the tray and
  // the tabs have no day's values before it.
  const bool refresh = forceRefresh || !ranOnce_;
  // Set only after refresh has read it; the other way round the first run would lose its full
  // computation.
  ranOnce_ = true;
  // A refresh counts as a minute tick and a minute tick as a real-time tick. Later steps rely on
  // this nesting: the twilight of step 3 runs on a refresh only and reads sunCode, sun and
  // sunReals, which step 2 fills on a minute tick.
  const bool minuteTick = refresh || minuteTickIn || time.second == 0;
  const bool realTimeTick = minuteTick || s.realTimeAstronomy;
  // Cleared on every run and set again only in step 2, so it is false after a run between two
  // minutes, although Label487 still holds its line.
  sunLineForSelectedDay = false;
  const double jdNow = JulianDayOf(now);
  const double jdToday = JulianDayAt(today, 0);
  // Seconds are left out because the sun's times are whole minutes too: a sunrise at 6:30 still
  // counts as coming at 6:30:40.
  const double nowFraction = (time.hour + time.minute / 60.0) / 24.0;

  // 1. Daylight saving of this hour, and the flags the library takes.
  bool dstNow = false, startDay = false, endDay = false;
  if (realTimeTick) {
    dstNow = InDaylightSaving(p, today, time.hour);
    if (dstNow) {
      // The two flags are raised only while saving is in force at this hour. On the day it starts,
      // an hour before the change therefore has startDay false. A day that is both start and end
      // counts as the start.
      const int n = DayNumberOfYear(today.day, today.month, today.year);
      startDay = n == p.daylightStartDay;
      if (!startDay) endDay = n == p.daylightEndDay;
      // Becomes 1 only on the first day of saving, in zone 0 and between latitudes 49 and 62. The
      // assignment is reached only while saving is in force; at other times the member keeps its
      // value.
      DaylightActive = startDay && p.timeZone == 0 && p.latitude > 49 && p.latitude < 62 ? 1 : 0;
    }
  }
  // Clock times of today are read back into positions in the same saving.
  p.homeDstNow = dstNow ? 1 : 0;

  // 2. Sun rise, transit and set.
  std::array<int, 9> sun{};
  // Both arrays are filled by the one search: sun holds rise, transit and set as triples of hour,
  // minute and second from index 0, 3 and 6. sunReals[0] and [1] are the azimuths at rise and set,
  // and [2] and [3] go on to the twilight calculation.
  std::array<double, 9> sunReals{};
  int sunCode = 0;
  std::uint8_t sunAbove = 0;
  bool sunRisesAndSets = true;
  if (minuteTick) {
    log("Timer1Time: RISEANDSET SUN");
    std::string libraryText;
    lunar::RiseAndSet(1, 0, DaylightActive, today.day, today.month, today.year, p.latitude, p.longitude,
                      p.timeZone, 0, p.daylightRule, dstNow, startDay, endDay, 0, sun, sunReals, libraryText,
                      sunCode, sunAbove);
    // Stays for a day on which the sun does not both rise and set (code 1 or 2).
    SunCountdownText = "N/A";
    sunRisesAndSets = sunCode != 1 && sunCode != 2;
    if (sunRisesAndSets) {
      // Each triple is rounded in place before anything reads it, so that the countdown, the clock
      // texts and the day fractions agree on the same minute.
      for (int k = 0; k < 9; k += 3) RoundHMSToMinute(true, sun[k], sun[k + 1], sun[k + 2]);
      SunCountdownText = RiseSetCountdownText(sun[0], sun[1], sun[2], sun[3], sun[4], sun[5], sun[6], sun[7],
                                              sun[8], time.hour, time.minute);
      const std::string rise = ClockText(sun[0], sun[1], hour24);
      const std::string transit = ClockText(sun[3], sun[4], hour24);
      const std::string set = ClockText(sun[6], sun[7], hour24);
      // The rounded time as a fraction of the day: 6:30 gives 6.5 / 24 = 0.2708. These two move
      // with each minute tick, while dawn and dusk are normally set by step 3 on a refresh and
      // hold until the next one.
      SunriseDayFraction = (sun[0] + sun[1] / 60.0) / 24.0;
      SunsetDayFraction = (sun[6] + sun[7] / 60.0) / 24.0;
      if (today == s.selected && s.countdownSolarEvent) {
        const double events[3] = {SunriseDayFraction, (sun[3] + sun[4] / 60.0) / 24.0, SunsetDayFraction};
        static const char* const kLeads[3] = {"The sun will rise in", "The sun is at Transit in",
                                              "The sun will set in"};
        const std::string* eventTexts[3] = {&rise, &transit, &set};
        // 3 means that all three events are over. The loop stops at the first event not yet past,
        // which works because rise, transit and set are tried in that order.
        int next = 3;
        for (int k = 0; k < 3 && next == 3; ++k) {
          if (events[k] >= nowFraction) next = k;
        }
        // After the last event the time since sunset is counted instead. At 20:15 with a sunset at
        // 18:30 the difference is 1.75 hours, which reads "The sun set 1 hr 45 mins ago".
        const double diff = next < 3 ? events[next] - nowFraction : nowFraction - SunsetDayFraction;
        int hours = static_cast<int>(std::trunc(diff * 24.0));
        int minutes = static_cast<int>(std::lround((diff * 24.0 - hours) * 60.0));
        // The difference of two fractions can fall a hair short of a whole hour: 1.9999999 hours
        // splits into 1 and 60, which has to read 2 and 0.
        if (minutes == 60) {
          minutes = 0;
          ++hours;
        }
        {
          const std::string lead = next < 3 ? kLeads[next] : "The sun set";
          texts.Label487 = lead + " " + Plural(hours, " hr ", " hrs ") + Plural(minutes, " min ", " mins ") +
                           (next < 3 ? "time " : "ago ") + "(" + (next < 3 ? *eventTexts[next] : set) + ")";
          sunLineForSelectedDay = true;
        }
      }
      const std::string dayLength = FormatDurationHM(sun[0], sun[1], sun[6], sun[7]);
      texts.Label493_2010 = "Sunrise: " + rise + ", " + "Transit: " + transit + " " + dayLength + ", Sunset: " + set;
      texts.AstroLabel6 = texts.Label493_2010;
      if (!s.julianMode) {
        texts.Label448 = "Rise: " + rise + " (" + Fixed3Wide(sunReals[0]) + "°" + "), Set: " + set + " (" +
                         Fixed3Wide(sunReals[1]) + "°" + ")";
      }
    } else if (sunAbove == 1) {
      // The sun stays up all day: day from midnight to midnight.
      SunriseDayFraction = 0.0;
      SunsetDayFraction = 1.0;
      DawnDayFraction = 0.0;
      DuskDayFraction = 1.0;
      texts.AstroLabel6 = texts.Label493_2010 = ">> The Sun is constantly above the horizon! <<";
      texts.Label448 = ">> Sun constantly above the horizon! >>";
      texts.Label487 = ">> Sun constantly above the horizon! <<";
      sunLineForSelectedDay = today == s.selected;
    } else {
      // The sun stays down all day: no day at all.
      SunriseDayFraction = 1.0;
      // With sunrise at 1 and sunset at 0 no time of day passes both tests of DayPhaseAt, so day
      // is never reported. Whether it is night or twilight is then up to dawn and dusk.
      SunsetDayFraction = 0.0;
      texts.AstroLabel6 = texts.Label493_2010 = ">> The Sun is constantly below the horizon! <<";
      texts.Label448 = texts.Label487 = ">> Sun constantly below the horizon! <<";
      sunLineForSelectedDay = today == s.selected;
    }
    log("Timer1Time: RISEANDSET SUN COMPLETE");
  }

  // 3 and 4. Equation of time, twilight and the Astronomy tab's sun texts.
  if (refresh) {
    SunDistanceTwilight extras;
    SunDistanceAndTwilight(sunCode, p.distanceUnit, p.twilightKind, jdToday, p.latitude, sunReals[2], sunReals[3],
                           extras);
    log("Timer1Time: ASTROEXTRAS1");
    std::string line;
    if (sunRisesAndSets) {
      const NowResults at = NowTimesAt(p, 0, jdToday + (sun[3] + sun[4] / 60.0) / 24.0);
      line = "Sun's Altitude at Transit: " + Fixed(at.r[3], 1) + "°" + " (" + Fixed(at.r[4], 1) + "°), ";
    }
    // The sign belongs to the whole value: -0 min 30 s is still negative.
    const double totalMinutes = extras.equationOfTime * 60.0;
    // The value is split without its sign, so that the minus is written once in front: -0.0625
    // hours is -3.75 minutes and reads "-3 mins 45 secs". When minutes and seconds both come to 0
    // the minus is dropped.
    const double magnitude = std::fabs(totalMinutes);
    const int m = static_cast<int>(std::trunc(magnitude));
    const int sec = static_cast<int>(std::trunc((magnitude - m) * 60.0));
    const bool negative = totalMinutes < 0 && (m != 0 || sec != 0);
    line += std::string("Time Eq: ") + (negative ? "-" : "") + Plural(m, " min ", " mins ") +
            Plural(sec, " sec", " secs");
    double deltaT = 0;
    lunar::EphemerisTime(today.month, today.year, deltaT);
    texts.AstroLabel8 = line + ", Delta T: " + Fixed(deltaT, 2) + " secs";
    if (sunRisesAndSets) {
      texts.AstroLabel10 = "Azimuth at rise: " + Fixed(sunReals[0], 1) + "° " + CompassPoint(sunReals[0]) +
                           ", Azimuth at set: " + Fixed(sunReals[1], 1) + "° " + CompassPoint(sunReals[1]);
    } else {
      texts.AstroLabel10 = "Azimuth at rise: N/A, Azimuth at set: N/A";
    }
    static const char* const kKinds[3] = {"Civil Twilight: ", "Nautical Twilight: ", "Astronomical Twilight: "};
    // An unknown kind is labelled as civil. Only the label falls back; the calculation above was
    // given the setting as it is.
    const int kind = p.twilightKind >= 0 && p.twilightKind <= 2 ? p.twilightKind : 0;
    if (extras.twilightHours == 0 || !sunRisesAndSets) {
      texts.AstroLabel11 = "Twilight Start: N/A, Twilight End: N/A";
      DawnText = "Dawn: N/A";
      DuskText = "Dusk: N/A";
      DawnTime = 0;
      // The sun never gets deep enough below the horizon for night.
      if (sunRisesAndSets) {
        // The whole dark part of the day then counts as twilight: DayPhaseAt finds no time before
        // 0 or after 1.
        DawnDayFraction = 0.0;
        DuskDayFraction = 1.0;
      } else if (sunAbove != 1) {
        // Dawn at 1 and dusk at 0 make the whole day night. A sun that stays up is left out here,
        // because step 2 has already set 0 and 1 for it.
        DawnDayFraction = 1.0;
        DuskDayFraction = 0.0;
      }
    } else {
      int dawnHour = 0, dawnMinute = 0, duskHour = 0, duskMinute = 0;
      // Twilight may reach over midnight. A sunrise at 1:30 less 2.25 hours is -0.75, hour -1, so
      // dawn reads N/A and its fraction is 0. A sunset at 22:30 plus 2.25 hours is 24.75, hour 24,
      // so dusk reads N/A and its fraction is 1. Today's twilight is cut at the day's ends.
      SplitHours(sun[0] + sun[1] / 60.0 - extras.twilightHours, dawnHour, dawnMinute);
      SplitHours(sun[6] + sun[7] / 60.0 + extras.twilightHours, duskHour, duskMinute);
      std::string dawn = "N/A", dusk = "N/A";
      if (dawnHour < 0) {
        DawnDayFraction = 0.0;
      } else {
        DawnDayFraction = (dawnHour + dawnMinute / 60.0) / 24.0;
        dawn = TwilightClock(dawnHour, dawnMinute, hour24);
      }
      if (duskHour > 23) {
        DuskDayFraction = 1.0;
      } else {
        DuskDayFraction = (duskHour + duskMinute / 60.0) / 24.0;
        dusk = TwilightClock(duskHour, duskMinute, hour24);
      }
      texts.AstroLabel11 = "Twilight Start: " + dawn + ", " + kKinds[kind] + extras.twilightText +
                           ", Twilight End: " + dusk;
      DawnText = "Dawn: " + dawn;
      DuskText = "Dusk: " + dusk;
      DawnTime = dawnHour < 0 ? 0.0 : DawnDayFraction;
    }
    log("Timer1Time: NOWTIMES1 COMPLETE");
  }

  // 5. The screen saver and the tray menu's "Prevent Screen Saver".
  if (minuteTick) {
    // The two members are written only when the menu's check mark disagrees with the system's
    // state. An active screen saver takes the mark away and an inactive one sets it, so a change
    // made outside the program shows within a minute.
    if (s.screenSaverActive && preventScreenSaverChecked) {
      ScreenSaverEnabled = 1;
      preventScreenSaverChecked = false;
    } else if (!s.screenSaverActive && !preventScreenSaverChecked) {
      ScreenSaverEnabled = 0;
      preventScreenSaverChecked = true;
    }
  }

  // 6. The sun's position now, and whether it climbs.
  if (realTimeTick) {
    const NowResults a = NowTimesAt(p, 3, jdNow);
    // The same position about 68 seconds later (0.000783 of a day). The direction comes from
    // comparing the two altitudes, and equal ones count as "Down".
    const NowResults b = NowTimesAt(p, 3, jdNow + 0.000783);
    const std::string upDown = b.r[3] > a.r[3] ? "Up" : "Down";
    const std::string compass = CompassPoint(a.r[4]);
    if (s.realTimeAstronomy) {
      texts.SazText_2010 = Fixed(a.r[4], 3) + "°";
      texts.SaltText_2010 = Fixed(a.r[3], 3) + "°";
    } else {
      texts.SazText_2010 = Fixed(a.r[4], 1) + "° " + compass;
      texts.SaltText_2010 = Fixed(a.r[3], 1) + "° " + upDown;
    }
    texts.AstroLabel23 = "Sun's Azimuth: " + Fixed(a.r[4], 3) + "° " + compass + ", Sun's Altitude: " +
                         Fixed(a.r[3], 3) + "°" + " (" + upDown + ")";
    log("Timer1Time: NOWTIMES2 COMPLETE");
  }

  // 7. The moon's rise and set; its transit, of the same search, waits for step 13.
  std::optional<double> moonTransitJd;  // Julian day of today's transit, when it has one
  if (refresh) {
    RiseSetTableResult table;
    // The table gets a copy, so DaylightActive still holds the value of step 1 for the moon search
    // below.
    int active = DaylightActive;
    RiseSetTable(Astronomy(), p, active, today.day, today.month, table, true, true, hour24, today.year);
    texts.Label261 = table.texts[13];
    texts.AstroLabel12 = table.texts[10];
    log("Timer1Time: MOONRISETIMESPDS COMPLETE");
    std::array<int, 9> moon{};
    std::array<double, 9> moonReals{};
    std::string libraryText;
    int code = 0;
    std::uint8_t above = 0;
    lunar::RiseAndSet(0, WeekdayFromMonday(now), DaylightActive, today.day, today.month, today.year, p.latitude,
                      p.longitude, p.timeZone, 0, p.daylightRule, dstNow, startDay, endDay, 0, moon, moonReals,
                      libraryText, code, above);
    log("Timer1Time: RISEANDSET MOON COMPLETE");
    // k is the index of a triple's hour: 0 for the first event, 6 for the last. Each event is
    // checked by itself, since the moon can rise on a date without setting on it.
    auto azimuthAt = [&](int k) -> std::string {
      if (moon[k] == kNoEvent) return "N/A";
      const double az = NowTimesAt(p, 1, jdToday + (moon[k] + moon[k + 1] / 60.0 + moon[k + 2] / 3600.0) / 24.0).r[6];
      return Fixed(az, 1) + "° " + CompassPoint(az);
    };
    if (code == 1) {
      texts.AstroLabel13 = "Azimuth at rise: N/A, Azimuth at set: N/A";
    } else if (code == 2 || code == 4) {
      // With these codes the moon sets before it rises, so the first triple is the set and the
      // last the rise.
      texts.AstroLabel13 = "Azimuth at set: " + azimuthAt(0) + ", Azimuth at rise: " + azimuthAt(6);
    } else {
      texts.AstroLabel13 = "Azimuth at rise: " + azimuthAt(0) + ", Azimuth at set: " + azimuthAt(6);
    }
    // The marker hour must not get into the sum: 88 / 24 would put the transit more than three
    // days after today. Without a transit the value stays empty and step 13 writes N/A.
    if (code != 1 && moon[3] != kNoEvent)
      moonTransitJd = jdToday + (moon[3] + moon[4] / 60.0 + moon[5] / 3600.0) / 24.0;
  }

  // 8 and 9. Dates, the Planets tab, the day phases and the world clocks.
  if (realTimeTick) {
    texts.AstroLabel4 = DateTimeText(now, s.realTimeAstronomy, hour24);
    if (hooks.planets) hooks.planets(now, refresh);
    // Needs the sunrise and sunset of step 2 and the dawn and dusk of step 3, so it has to come
    // after them.
    DayPhase = DayPhaseAt(nowFraction);
    // The picked time is judged by today's sun times, whatever date is selected. With no time
    // picked, both phases are the same.
    if (s.pickerTime) {
      const ClockTime picked = DecodeTime(*s.pickerTime);
      pickerDayPhase = DayPhaseAt((picked.hour + picked.minute / 60.0) / 24.0);
    } else {
      pickerDayPhase = DayPhase;
    }
    texts.EventLabel193 = texts.AstroLabel4;
    log("Timer1Time: ABOUT TO UPDATE LOCATIONS/CLOCKS");
    // With real-time astronomy off this point is reached on minute ticks only, so the places are
    // not updated every second. With it on, this hook is not called at all.
    if (!s.realTimeAstronomy) {
      // The world clocks and the Location tab's city keep their own time;
      // a hook, where one is given, updates the places with them.
      log("Timer1Time: ABOUT TO DO CITYCOMBO CHANGE");
      if (hooks.updateWorldPlaces) hooks.updateWorldPlaces();
      log("Timer1Time: CITYCOMBO CHANGE DONE");
    }
  }

  // 10 to 12. The moon now, or at the instant chosen on the Calendar tab. The
  // chosen instant stays the moon's own: today and now are not replaced.
  if (realTimeTick) {
    log("Timer1Time: GREGJUL ADDRESSED");
    log("Timer1Time: JVMOONIMAGEBOX ACCESSED");
    log("Timer1Time: DECODE MOON DATE AND TIME");
    const double jdMoon = s.moonInstant ? JulianDayOf(*s.moonInstant) : jdNow;
    const NowResults m = NowTimesAt(p, 3, jdMoon);
    log("Timer1Time: NOWTIMES ACCESSED");
    // Fills moonAngle from v0 and r[0] to r[2] of the same instant. The tilt lines below use the
    // member, so this call must come first.
    lunar::Moons_Angle(moonAngle, m.v0, m.r[0], m.r[1], m.r[2]);
    moonParallactic = m.r[8];
    // The two angles are the horns' directions, 180 degrees apart, and the tilt is the smaller
    // reading. With an angle of 200 and a parallactic angle of 30 they are 80 and 260, giving 80;
    // with 250 and 30 they are 130 and 310, giving 360 - 310 = 50. Both forms give 90 at the
    // changeover.
    moonAngleA = moonAngle - moonParallactic - 90;
    moonAngleB = moonAngle - moonParallactic + 90;
    moonTilt = moonAngleA < 90 ? moonAngleA : 360 - moonAngleB;
    log("Timer1Time: MOONS_ANGLE DONE");
    if (hooks.moonPosition) {
      const MinuteStatusHooks::MoonPosition position = hooks.moonPosition(s.moonInstant.value_or(now), s.realTimeAstronomy);
      texts.MazText_2010 = position.azimuth;
      texts.MaltText_2010 = position.altitude;
      log("Timer1Time: GETMOONAZIMUTHANDALTITUDE DONE");
    }
    texts.AstroLabel9 = "Moon's Azimuth: " + Fixed(m.r[6], 1) + "° " + CompassPoint(m.r[6]) +
                        ", Moon's Altitude: " + Fixed(m.r[5], 1) + "°";
    log("Timer1Time: CALCMOONSFRACTION ACCESSED");
    // Waxing is found by comparing the lit fraction with that of 0.1 day (2.4 hours) later. It is
    // taken at the moon's own instant, so a moment chosen on the Calendar tab gets its own
    // direction.
    double later = 0, present = 0;
    lunar::CalcMoonsFraction(later, jdMoon + 0.1);
    lunar::CalcMoonsFraction(present, jdMoon);
    const bool waxing = later * 100 > present * 100;
    log("Timer1Time: CALCMOONSFRACTION CALCULATED");
    texts.AstroLabel16 = "Moon's Illuminated Fraction: " + Fixed(m.r[7], 3) + "%" + ", Moon's Angle Of Tilt: " +
                         Fixed(moonTilt, 3) + "°";
    texts.MoonFraction_2010 = Fixed(m.r[7], 3) + "%";
    log("Timer1Time: CALCMOONSFRACTION PREPARE WINDOW UPDATE");
    log("Timer1Time: CALCMOONSFRACTION UPDATE 0");
    // Both day phases are handed over here, so step 8 has to run before this one.
    if (hooks.moonPicture) hooks.moonPicture({waxing, m.r[7], moonTilt, m.r[5], DayPhase, pickerDayPhase});
    log("Timer1Time: CALCMOONSFRACTION UPDATE 1");
    // The Moon tab follows now by itself and redraws when it is shown; it
    // has no switch that holds it at a chosen instant.
    log("Timer1Time: CALCMOONSFRACTION UPDATE 2");
    log("Timer1Time: CALCMOONSFRACTION UPDATE 3");
    log("Timer1Time: MOON IMAGE UPDATED");
  }

  // 13. The moon's altitude at transit.
  if (refresh) {
    if (moonTransitJd) {
      log("Timer1Time: 03012016 - 01");
      const NowResults at = NowTimesAt(p, 3, *moonTransitJd);
      log("Timer1Time: 03012016 - 02");
      texts.AstroLabel18 = "Moon's Altitude at Transit: " + Fixed(at.r[5], 1) + "°" + " (" + Fixed(at.r[6], 1) + "°)";
    } else {
      texts.AstroLabel18 = "Altitude at Transit: N/A";
    }
    log("Timer1Time: 03012016 - 03");
    log("Timer1Time: 03012016 - 04");
  }

  // 14 and 15. Distances and the next equinox or solstice, where a page shows them.
  if (realTimeTick && (refresh || s.activePage == 0 || s.activePage == 3 || s.activePage == 14)) {
    const DateTime universal = now - p.timeZone / 24.0;
    const double sunKm = static_cast<double>(SunDistanceAU(universal)) * 149600000.0;
    const double sunDistance = p.distanceUnit == 3 ? sunKm / 149600000.0 : MilesOrRadii(sunKm, p.distanceUnit);
    log("Timer1Time: 03012016 - 05");
    const double moonDistance = MilesOrRadii(static_cast<double>(MoonDistanceKm(universal)), p.distanceUnit);
    log("Timer1Time: 03012016 - 06");
    const std::string sunText = DistanceText(sunDistance, p.distanceUnit);
    log("Timer1Time: 03012016 - 07");
    const std::string moonText = DistanceText(moonDistance, p.distanceUnit);
    log("Timer1Time: 03012016 - 08");
    {
      texts.AstroLabel7 = "Sun's Distance to Earth: " + sunText + ", " + "Moon's Distance to Earth: " + moonText;
      if (s.realTimeAstronomy) {
        texts.Label58 = "Dist: " + sunText;
        texts.Label492_2010 = "JD: " + Fixed(jdNow, 5) + ", Sun: " + sunText + ", Moon: " + moonText;
      } else {
        texts.Label492_2010 = s.homeCaption;
      }
      log("Timer1Time: 03012016 - 09");
      // The next equinox or solstice stays the same until it has come.
      if (!seasonValid_ || seasonZone_ != p.timeZone || now >= seasonAt_) {
        season_ = NextSeasonStart(today.day, today.month, today.year, time.hour, time.minute, time.second,
                                  p.timeZone);
        // TryEncodeDate gives the date alone, and the next line adds the time of day. If the date
        // cannot be encoded, seasonValid_ is false and the next run that gets here searches again.
        seasonValid_ = TryEncodeDate(season_.year, season_.month, season_.day, seasonAt_);
        seasonAt_ += (season_.hour + season_.minute / 60.0) / 24.0;
        seasonZone_ = p.timeZone;
      }
      log("Timer1Time: 03012016 - 10");
      const LocalSeasonStart& season = season_;
      int hour = season.hour;
      if (InDaylightSaving(p, {season.year, season.month, season.day}, hour)) hour = (hour + 1) % 24;
      int days = 0;
      lunar::DateDifference(today.day, today.month, today.year, season.day, season.month, season.year, days);
      std::string monthName;
      LongMonthName(season.month, monthName);
      static const char* const kSeasons[4] = {" - Winter Solstice", " - Spring Equinox", " - Summer Solstice",
                                              " - Autumn Equinox"};
      // The mask keeps the index within the four names; a quarter of 4 would read entry 0.
      texts.AstroLabel565 = "Next Equinox/Solstice: " + std::to_string(season.day) + " " + monthName + " " +
                            std::to_string(season.year) + " at " + ClockText(hour, season.minute, hour24) +
                            kSeasons[season.quarter & 3] + " " + "(" + Plural(days, " day)", " days)");
      log("Timer1Time: 03012016 - 11");
    }
  }

  // 16. Perihelion and perigee, recomputed once one of them has passed;
  // only the Astronomy tab shows them, so they wait while it is not built.
  log("Timer1Time: 03012016 - 12");
  if (s.apsidesWanted) {
    // If earlier runs skipped this step, the first wanted one counts as a refresh, even between
    // two minutes. Apsides still compares its key, so unchanged inputs cost no new search.
    Apsides(now, refresh || apsidesBehind_, minuteTick, s, hooks);
    apsidesBehind_ = false;
  } else {
    // The run log keeps the step's markers where a run that made them has
    // them, so a log reads the same whichever tabs were built.
    if (!apsidesBehind_) {
      // Only the first of a row of skipped runs gets here, because the flag goes up right after.
      if (!s.preventPerihelion) log("Timer1Time: 03012016 - 24B");
      log("Timer1Time: MOON IMAGE UPDATED 2");
    }
    apsidesBehind_ = true;
  }

  // 17. The rest once a minute.
  if (!minuteTick) return;

  const DateTime todayDate = DateOf(now);
  // 18. Next solar eclipse.
  if (s.preventSolar) {
    texts.SolarEclipseLabel = "Next Solar Eclipse: Disabled";
  } else {
    log("Timer1Time: MOON IMAGE UPDATED 2A");
    NextEclipseText(true, todayDate, s, solarCache_, texts.SolarEclipseLabel);
  }
  log("Timer1Time: MOON IMAGE UPDATED 2B");

  // 19. Week, days gone and left, star sign (of today's own date).
  {
    const MonthGridData grid = GetMonthGrid(today.month, today.year, s.weekStartsSunday);
    // The row of today in the month grid is counted from the cells before the 1st. With a lead of
    // 2, day 20 falls in row (2 + 19) / 7 = 3, counted from 0.
    const int lead = grid.FirstWeekday + (s.weekStartsSunday ? 1 : 0);
    const int row = std::min(5, (lead + today.day - 1) / 7);
    const int gone = DayNumberOfYear(today.day, today.month, today.year);
    const int left = DaysRemainingInYear(gone, today.year);
    const std::string sign = hooks.starSignName ? hooks.starSignName(today.year, gone) : std::string();
    texts.Label490_2010 = "Week: " + std::to_string(grid.WeekNumbers[static_cast<std::size_t>(row)]) + ", " +
                          "Days Gone: " + std::to_string(gone) + ", " + "Days Left: " + std::to_string(left) +
                          "; " + "Star Sign: " + sign;
    texts.EventLabel194 = texts.MoonLabel197 = texts.Label490_2010;
  }

  // 20. Moon phases and age.
  if (hooks.moonPhases) {
    const MinuteStatusHooks::MoonPhases phases = hooks.moonPhases(now);
    texts.AstroLabel644 = "\r" + std::string("Age of Moon: ") + Plural(phases.days, " day ", " days ") +
                          Plural(phases.hours, " hour ", " hours ") + Plural(phases.minutes, " min ", " mins ");
    texts.AstroLabel17 = phases.last;
    texts.RXAstroLabel22 = texts.RXMoonLabel198 = phases.next;
  }

  // 21. Next lunar eclipse.
  if (s.preventLunar) {
    texts.LunarEclipseLabel = "Next Lunar Eclipse: Disabled";
  } else {
    NextEclipseText(false, todayDate, s, lunarCache_, texts.LunarEclipseLabel);
  }
}

// For a moment between ticks when the texts become wanted. It does nothing unless Run has skipped
// the step, and it uses the DaylightActive that the last Run left.
void MinuteStatus::CatchUpApsides(DateTime now, const MinuteStatusSettings& s, const MinuteStatusHooks& hooks) {
  if (!apsidesBehind_ || !s.apsidesWanted) return;
  Apsides(now, true, true, s, hooks);
  apsidesBehind_ = false;
}

// Writes the perihelion, aphelion, perigee, apogee and closest perigee texts. nextEvents holds
// when each pair next needs work: slots 0 and 1 for the sun, 2 and 3 for the moon. The key tells
// whether a refresh has new inputs.
void MinuteStatus::Apsides(DateTime now, bool refresh, bool minuteTick, const MinuteStatusSettings& s,
                           const MinuteStatusHooks& hooks) {
  auto log = [&](const char* marker) {
    if (hooks.runLog) hooks.runLog(marker);
  };
  const RiseSetSettings& p = s.place;
  const CivilDate today = DecodeDate(now);
  // Their searches are the costliest part of a refresh; the same day with the
  // same place and display settings gives the same texts, so a refresh that
  // changed none of them keeps what it has.
  const ApsisKey key{DateOf(now), p.timeZone, p.hour24Clock, p.distanceUnit, p.daylightRule,
                     p.daylightStartDay, p.daylightEndDay, p.dstStartHour, p.dstEndHour,
                     s.preventPerihelion, s.preventPerigee, s.preventClosest};
  const bool sameInputs = apsisKey_ && *apsisKey_ == key;
  if (refresh && !sameInputs) nextEvents.fill(now);
  bool passed = false;
  for (DateTime t : nextEvents) passed = passed || now > t;
  // A refresh recomputes when the key differs, and a minute tick when one of the four events has
  // passed. A new day changes the key too, but without a refresh that alone starts nothing.
  if ((refresh && !sameInputs) || (minuteTick && passed)) {
    apsisKey_ = key;
    const SeasonTextSettings season = SeasonSettings(s, DaylightActive, today.year);
    if (s.preventPerihelion) {
      texts.AstroLabel642 = "Next Perihelion: Disabled";
      texts.AstroLabel643 = "Next Aphelion: Disabled";
      // Puts the switched-off pair a year ahead, so that its slots do not set off a recomputation
      // of the others each minute.
      nextEvents[0] = nextEvents[1] = now + 366;
    } else {
      // The kept pair holds from the moment it was searched until the earlier of its two events.
      // The lower bound matters when the clock is set back: an event before the kept one may then
      // be next. The pair does not depend on the display settings, so only its texts are made
      // again when those change.
      const bool apsidesHold = sunApsides_ && now >= sunApsidesFrom_ &&
                               now <= std::min(sunApsides_->perihelion, sunApsides_->aphelion);
      if (!apsidesHold) {
        sunApsides_ = NextSunApsides(now);
        sunApsidesFrom_ = now;
        // Counts the new searches among those KeptSearchesText writes. Taking them back from text
        // does not raise it.
        ++keptChanges_;
      }
      log("Timer1Time: 03012016 - 24B");
      const ApsisTexts sunApsis = PerihelionText(season, today.day, today.month, today.year, *sunApsides_);
      texts.AstroLabel642 = sunApsis.firstText;
      texts.AstroLabel643 = sunApsis.secondText;
      nextEvents[0] = sunApsis.first;
      nextEvents[1] = sunApsis.second;
    }
    // Goes through PerigeeText2 and then into ClosestPerigeeText, so the perigee must be handled
    // first. With the perigee switched off, the closest search is given 0.
    double nextApogee = 0;
    if (s.preventPerigee) {
      texts.AstroLabel528 = "Next Perigee: Disabled";
      texts.AstroLabel641 = "Next Apogee: Disabled";
      nextEvents[2] = nextEvents[3] = now + 366;
    } else {
      const ApsisTexts moonApsis = PerigeeText2(season, today.day, today.month, today.year, now, nextApogee);
      texts.AstroLabel528 = moonApsis.firstText;
      texts.AstroLabel641 = moonApsis.secondText;
      nextEvents[2] = moonApsis.first;
      nextEvents[3] = moonApsis.second;
    }
    if (s.preventClosest) {
      texts.AstroLabel800 = "Closest Perigee: Disabled";
    } else {
      ApsisKey settingsKey = key;
      // The day is taken out of the key, so a new day alone does not discard the closest perigee;
      // the dates are checked separately below.
      settingsKey.day = 0;
      // A perigee found on 3 March for 10 November holds until it has passed, unless a setting or
      // the year changes or the clock goes back before 3 March. An empty result never holds and is
      // searched again at the next recomputation.
      const bool closestHolds = closest_ && closest_->key == settingsKey && now >= closest_->from &&
                                DecodeDate(now).year == DecodeDate(closest_->from).year &&
                                !closest_->found.closestText.empty() && now <= closest_->found.closestLocal;
      if (!closestHolds) {
        closest_ = ClosestCache{settingsKey, now, ClosestPerigeeText(season, now, nextApogee)};
        ++keptChanges_;
      }
      texts.AstroLabel800 =
          closest_->found.closestText.empty()
              ? std::string()
              : ClosestPerigeeLine(season, closest_->found.closestLocal, closest_->found.closestDistanceText, now);
    }
    // An event the texts show as already passed waits for the next hour.
    for (DateTime& t : nextEvents) t = std::max(t, now + 1.0 / 24.0);
    log("Timer1Time: MOON IMAGE UPDATED 2");
  }
}

namespace {

// The first line of the kept text. Text with any other title is refused whole, so a change in the
// order or number of the fields needs a new title, or older text would be read into the wrong
// fields.
constexpr std::string_view kKeptSearchesTitle = "Orbisal apsis searches 1";

// A double as the shortest text that reads back as the same number.
std::string Exact(double x) {
  // The shortest form of a double needs at most 24 characters, so the conversion cannot run out of
  // room. No terminating zero is written, which is why the string is built from the end pointer.
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

// Reads the space-separated numbers of a line; false unless there are
// exactly `out.size()` of them, each finite.
template <std::size_t N>
bool Numbers(std::string_view line, std::array<double, N>& out) {
  std::size_t i = 0;
  const char* p = line.data();
  const char* const end = line.data() + line.size();
  while (p < end) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    // Checked before the write, so that a line with too many numbers cannot run past the array.
    if (i == N) return false;
    // from_chars also accepts "inf" and "nan", hence the test for a finite value. A number must
    // end at a space or at the line's end, so "12x" is refused instead of being read as 12.
    const auto r = std::from_chars(p, end, out[i]);
    if (r.ec != std::errc() || !std::isfinite(out[i]) || (r.ptr < end && *r.ptr != ' ')) return false;
    p = r.ptr;
    ++i;
  }
  return i == N;
}

}  // namespace

// The text is the title, an optional "sun" line, an optional "closest" line followed by two lines
// of text, and "end". With neither search done it is empty, which TakeKeptSearches would refuse.
std::string MinuteStatus::KeptSearchesText() const {
  if (!sunApsides_ && !closest_) return {};
  std::string text(kKeptSearchesTitle);
  text += '\n';
  if (sunApsides_) {
    const SunApsides& a = *sunApsides_;
    text += "sun " + Exact(sunApsidesFrom_) + ' ' + Exact(a.perihelion) + ' ' + Exact(a.aphelion) + ' ' +
            Exact(a.perihelionAU) + ' ' + Exact(a.aphelionAU) + '\n';
  }
  if (closest_) {
    const ApsisKey& k = closest_->key;
    const ClosestPerigee& f = closest_->found;
    // The order is fixed by TakeKeptSearches, which reads by index: 0 to 11 are the key, 12 is the
    // start of validity and 13 the perigee's own time. A field added here must be added there, and
    // the array size with it.
    const double fields[] = {k.day, k.zone, static_cast<double>(k.hour24), static_cast<double>(k.unit),
                             static_cast<double>(k.rule), static_cast<double>(k.startDay),
                             static_cast<double>(k.endDay), k.startHour, k.endHour,
                             static_cast<double>(k.preventPerihelion), static_cast<double>(k.preventPerigee),
                             static_cast<double>(k.preventClosest), closest_->from, f.closestLocal};
    text += "closest";
    for (double x : fields) text += ' ' + Exact(x);
    // Both texts get a line each even when empty, because the reader takes the next two lines as
    // they come. A line break inside one of them would shift the rest and make the whole text
    // fail.
    text += '\n' + f.closestText + '\n' + f.closestDistanceText + '\n';
  }
  text += "end\n";
  return text;
}

// Everything is read into local values first and the members are set only at the end, so a refused
// text changes nothing. The lines are views into the caller's text; the two texts that are kept
// are copied out of it.
bool MinuteStatus::TakeKeptSearches(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t n = text.find('\n');
    if (n == std::string_view::npos) return false;  // every line ends, the last too
    lines.push_back(text.substr(0, n));
    text.remove_prefix(n + 1);
  }
  std::size_t i = 0;
  if (lines.size() < 2 || lines[i++] != kKeptSearchesTitle) return false;
  std::optional<SunApsides> sun;
  DateTime sunFrom = 0;
  std::optional<ClosestCache> closest;
  if (i < lines.size() && lines[i].starts_with("sun ")) {
    std::array<double, 5> v{};
    if (!Numbers(lines[i++].substr(4), v)) return false;
    sunFrom = v[0];
    sun = SunApsides{v[1], v[2], v[3], v[4]};
  }
  if (i < lines.size() && lines[i].starts_with("closest ")) {
    std::array<double, 14> v{};
    // i has already moved past the number line here, so the second test makes sure that both text
    // lines exist before they are read below.
    if (!Numbers(lines[i++].substr(8), v) || i + 2 > lines.size()) return false;
    // Fields 9 to 11 are the three switches and can only be 0 or 1.
    for (std::size_t b = 9; b < 12; ++b)
      if (v[b] != 0 && v[b] != 1) return false;
    // Fields 2 to 6 become int. A fraction would be cut off silently, and converting a double
    // outside the range of int is undefined, so both are refused before the casts.
    for (std::size_t n = 2; n < 7; ++n)
      if (v[n] != std::trunc(v[n]) || std::fabs(v[n]) > 1e6) return false;
    const ApsisKey key{v[0], v[1], static_cast<int>(v[2]), static_cast<int>(v[3]), static_cast<int>(v[4]),
                       static_cast<int>(v[5]), static_cast<int>(v[6]), v[7], v[8], v[9] != 0, v[10] != 0,
                       v[11] != 0};
    ClosestPerigee found;
    found.closestLocal = v[13];
    found.closestText = std::string(lines[i++]);
    found.closestDistanceText = std::string(lines[i++]);
    closest = ClosestCache{key, v[12], std::move(found)};
  }
  // Exactly one line must be left, and it must be "end": a text cut short or with extra lines
  // fails. The count is tested first, which keeps lines[i] within bounds. At least one search must
  // have been read.
  if (i + 1 != lines.size() || lines[i] != "end" || (!sun && !closest)) return false;
  // What this status found itself it keeps.
  if (sun && !sunApsides_) {
    sunApsides_ = sun;
    sunApsidesFrom_ = sunFrom;
  }
  // The result is true for a well-formed text, even if both searches were already there and
  // nothing was taken.
  if (closest && !closest_) closest_ = std::move(closest);
  return true;
}

void MinuteStatus::NextEclipseText(bool solar, DateTime today, const MinuteStatusSettings& s, EclipseCache& cache,
                                   std::string& text) {
  const RiseSetSettings& p = s.place;
  // The kinds that are shown: 1 to 5 for the sun, and 1, 5 and 6 for the moon. Any other answer
  // means that this probe has nothing to show, and the search goes on.
  auto wanted = [solar](int kind) { return solar ? kind >= 1 && kind <= 5 : kind == 1 || kind == 5 || kind == 6; };
  // The eclipse found stays until its date has passed (or the zone changes).
  if (!cache.valid || cache.zone != p.timeZone || DateOf(cache.local) < today) {
    // Resetting clears valid first, so a search that finds nothing leaves N/A, and the next minute
    // tick searches again.
    cache = EclipseCache{};
    cache.zone = p.timeZone;
    // From the day before today, so that an eclipse of today in a zone east of
    // Greenwich is not missed; each probe 28 days on finds the next lunation.
    double x = today - 1 - 28;
    for (int n = 0; n < kMaxEclipseLunations && !cache.valid; ++n) {
      // The first step cancels the 28 taken off above, so the first probe is the day before today.
      // After the call x is read as the eclipse's universal time, and the next probe goes on from
      // there.
      x += 28;
      EclipseCircumstances c;
      const int kind = NextEclipse(x, solar, c);
      if (!wanted(kind)) continue;
      DateTime local = x + p.timeZone / 24.0;
      const CivilDate date = DecodeDate(local);
      // The saving hour is judged at the eclipse's own date and hour, not today's, and is stored
      // with it: an eclipse in summer gets the hour even when it is found in winter.
      if (InDaylightSaving(p, date, DecodeTime(local).hour)) local += 1.0 / 24.0;
      // The early start can turn up an eclipse of yesterday. One of today passes, and it stays in
      // the cache until midnight, shown with "(Today)".
      if (DateOf(local) < today) continue;
      cache.valid = true;
      cache.local = local;
      cache.kind = kind;
    }
  }
  if (!cache.valid) {
    text = solar ? "Next Solar Eclipse: N/A" : "Next Lunar Eclipse: N/A";
    return;
  }
  const CivilDate from = DecodeDate(today);
  const CivilDate to = DecodeDate(cache.local);
  int days = 0;
  lunar::DateDifference(from.day, from.month, from.year, to.day, to.month, to.year, days);
  const std::string daysText = days == 0 ? " (Today)" : " (" + Plural(days, " day)", " days)");
  static const char* const kSolar[6] = {"", "Partial Solar Eclipse: ", "Non-Central Solar Eclipse: ",
                                        "Annular Solar Eclipse: ", "Circular Total Solar Eclipse: ",
                                        "Total Solar Eclipse: "};
  std::string kindText;
  if (solar) {
    // The index stays within the six names, because only kinds 1 to 5 get into the solar cache.
    kindText = kSolar[cache.kind];
  } else {
    // Only 1, 5 and 6 can be in the lunar cache, so what is left for the last case is kind 1.
    kindText = cache.kind == 6 ? "Penumbral Lunar Eclipse: "
               : cache.kind == 5 ? "Total Lunar Eclipse: "
                                 : "Partial Lunar Eclipse: ";
  }
  text = kindText + FormatLongDateAt(p.hour24Clock, cache.local) + daysText;
}

}  // namespace orbisal
