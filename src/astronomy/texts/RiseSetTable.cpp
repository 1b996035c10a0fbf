#include "astronomy/texts/RiseSetTable.h"

#include <cmath>

#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/calendar/CalendarArithmetic.h"
#include "platform/DateTime.h"

namespace orbisal {

namespace {

using Texts = std::array<std::string, 14>;

// The table of texts a date takes (RiseSetTableResult::state): the order its
// events come in through the day, or the one it lacks.
enum class MoonTable {
  kRiseTransitSet = 1,  // rise, transit, set
  kNoSet = 2,           // the set falls on the next day
  kSetRiseTransit = 3,  // set before rise, rise before transit
  kNoTransit = 4,
  kTransitSetRise = 5,  // transit before rise
  kNoRise = 6,          // the rise falls on the next day
  kAboveAllDay = 7,
  kBelowAllDay = 8,     // also a date that does not exist, or no latitude
};

bool AllDay(MoonTable t) { return t == MoonTable::kAboveAllDay || t == MoonTable::kBelowAllDay; }

struct MoonEvents {
  double rise = 0, transit = 0, set = 0;  // local clock times (days)
  double riseAzimuth = 0, setAzimuth = 0;
  MoonEventStatus status = MoonEventStatus::kAllThree;
};

// Hours and minutes of the three events on the clock.
struct EventClocks {
  ClockTime rise, transit, set;
};

// The daylight-saving period at noon of the date, and whether the date is
// the day the clocks change into or out of it.
struct DaylightDay {
  bool on = false, startDay = false, endDay = false;
};

// The moon at its transit, degrees.
struct TransitPlace {
  double altitude = 0, azimuth = 0;
};

// What the texts are made of: the events' hours and minutes in two digits,
// their clock texts, and the azimuths of rise and set.
struct Words {
  std::string Rh, Rm, Th, Tm, Sh, Sm;
  std::string R, T, S;
  std::string a0R, a0S;    // whole degrees
  std::string a0cR, a0cS;  // whole degrees and the compass point
  std::string a2R, a2S;    // two decimals and the compass point
};

void SetUpObject(TAstronomy& a, const RiseSetSettings& s, DateTime date) {
  a.SetDate(date);
  a.ZoneHours = s.timeZone;
  a.SetHeight(0);
  a.SetLocation(SetCoordinatePair(-s.longitude, s.latitude));
}

MoonEvents ComputeEvents(TAstronomy& a) {
  TMoonRec moon;
  a.MoonPosition(moon);
  MoonEvents e;
  TCoordinatePair rise, set;
  double transitLst = 0, altitude = 0;
  TMoonEventClock clock;
  e.status = a.RiseTransitSet(rise, set, transitLst, altitude, clock);
  e.rise = clock.Rise;
  e.transit = clock.Transit;
  e.set = clock.Set;
  if (e.set < e.rise) e.set += 1.0;
  e.riseAzimuth = rise.Second;
  e.setAzimuth = set.Second;
  return e;
}

// To the nearest whole minute: under 30 seconds down, otherwise up.
double RoundToMinute(double t) {
  const double minutes = t * 1440.0;
  const double whole = std::floor(minutes);
  return ((minutes - whole) * 60.0 >= 30.0 - 1e-6 ? whole + 1 : whole) / 1440.0;
}

// Hour and minute of a clock time (its time of day).
ClockTime HourMinute(double t) {
  long total = std::lround((t - std::floor(t)) * 86400.0);
  if (total >= 86400) total -= 86400;
  ClockTime c;
  c.hour = static_cast<int>(total / 3600);
  c.minute = static_cast<int>(total / 60 % 60);
  return c;
}

DaylightDay DaylightAtNoon(const RiseSetSettings& s, const CivilDate& date) {
  int noon = 12, d = date.day, m = date.month, y = date.year;
  bool rolled = false;
  DaylightDay r;
  r.on = astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour, s.dstEndHour,
                             noon, 0, d, m, y, rolled);
  if (r.on) {
    const int n = DayNumberOfYear(date.day, date.month, date.year);
    r.startDay = n == s.daylightStartDay;
    r.endDay = n == s.daylightEndDay;
  }
  return r;
}

// The date's events on the local clock, to the whole minute when rounding.
MoonEvents EventsOfDate(TAstronomy& a, const RiseSetSettings& s, DateTime date, int daylightHours, bool roundFlag) {
  SetUpObject(a, s, date);
  a.DaylightHours = daylightHours;
  MoonEvents e = ComputeEvents(a);
  if (roundFlag) {
    e.rise = RoundToMinute(e.rise);
    e.transit = RoundToMinute(e.transit);
    e.set = RoundToMinute(e.set);
  }
  return e;
}

// A date without a rise or without a set takes the table that lacks it,
// unless the next day's comes only in that day's last hour: then, as a date
// with all three, the table of the order of its events. Looking at the next
// day leaves the object set to it.
MoonTable TableOfDate(TAstronomy& a, const RiseSetSettings& s, const MoonEvents& e, const EventClocks& c,
                      const CivilDate& date, bool roundFlag) {
  switch (e.status) {
    case MoonEventStatus::kRisesNextDay:
    case MoonEventStatus::kSetsNextDay: {
      const bool setCase = e.status == MoonEventStatus::kSetsNextDay;
      const CivilDate next = CivilFromDayNumber(DayNumber(date.year, date.month, date.day) + 1);
      SetUpObject(a, s, EncodeDate(next.year, next.month, next.day));
      const MoonEvents n = ComputeEvents(a);
      double t = setCase ? n.set : n.rise;
      if (roundFlag) t = RoundToMinute(t);
      if (HourMinute(t).hour < 23) return setCase ? MoonTable::kNoSet : MoonTable::kNoRise;
      break;
    }
    case MoonEventStatus::kNeverSets:
      return MoonTable::kAboveAllDay;
    case MoonEventStatus::kNeverRises:
    case MoonEventStatus::kNoLatitude:
      return MoonTable::kBelowAllDay;
    case MoonEventStatus::kNoTransit:
      return MoonTable::kNoTransit;
    case MoonEventStatus::kAllThree:
      break;
  }
  if (c.transit.hour < c.rise.hour) return MoonTable::kTransitSetRise;
  if (c.set.hour < c.rise.hour) return MoonTable::kSetRiseTransit;
  return MoonTable::kRiseTransitSet;
}

// One event hour of the date under the day's change of clocks: true when
// the added hour pushed it past midnight (the date itself is kept).
bool PassesMidnight(const RiseSetSettings& s, const CivilDate& date, ClockTime& event) {
  int dd = date.day, mo = date.month, yy = date.year;
  bool passed = false;
  astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour, s.dstEndHour, event.hour,
                      event.minute, dd, mo, yy, passed);
  return passed;
}

// On the day the clocks change, the hours move; an event pushed past
// midnight leaves the date without it.
MoonTable OnChangeDay(const RiseSetSettings& s, const CivilDate& date, EventClocks& c, MoonTable table) {
  if (PassesMidnight(s, date, c.rise)) table = MoonTable::kNoRise;
  if (PassesMidnight(s, date, c.set)) table = MoonTable::kNoSet;
  if (PassesMidnight(s, date, c.transit)) table = MoonTable::kNoTransit;
  return table;
}

TransitPlace AtTransit(TAstronomy& a, DateTime date, double transit) {
  a.SetDate(date);
  a.SetLocalTime(transit);
  TMoonRec moon;
  a.MoonPosition(moon);
  TCoordinatePair horizontal;
  a.ConvertCoordinates(1, 1, moon.Horizontal, horizontal);
  return {horizontal.Second, horizontal.First};
}

// The clock words stay empty for a moon above or below the horizon all day.
Words WordsOf(const MoonEvents& e, const EventClocks& c, int clockFlag, bool withClocks) {
  Words w;
  if (withClocks) {
    w.Rh = TwoDigitsText(c.rise.hour), w.Rm = TwoDigitsText(c.rise.minute);
    w.Th = TwoDigitsText(c.transit.hour), w.Tm = TwoDigitsText(c.transit.minute);
    w.Sh = TwoDigitsText(c.set.hour), w.Sm = TwoDigitsText(c.set.minute);
    w.R = FormatClockTextAs(w.Rh, w.Rm, clockFlag);
    w.T = FormatClockTextAs(w.Th, w.Tm, clockFlag);
    w.S = FormatClockTextAs(w.Sh, w.Sm, clockFlag);
  }
  w.a0R = FormatAzimuth(0, true, false, e.riseAzimuth);
  w.a0S = FormatAzimuth(0, true, false, e.setAzimuth);
  w.a0cR = FormatAzimuth(0, true, true, e.riseAzimuth);
  w.a0cS = FormatAzimuth(0, true, true, e.setAzimuth);
  w.a2R = FormatAzimuth(2, true, true, e.riseAzimuth);
  w.a2S = FormatAzimuth(2, true, true, e.setAzimuth);
  return w;
}

void RiseTransitSetTexts(const Words& w, Texts& x) {
  x[0] = "Transit: " + w.T;
  x[1] = "Rise: " + w.R + " (" + w.a0R + "), Set: " + w.S + " (" + w.a0S + ")";
  x[2] = "Moonrise: " + w.R + " (" + w.a0R + "), Transit: " + w.T + ", Moonset: " + w.S + " (" + w.a0S + ")";
  x[3] = w.Rh + w.Rm + " " + w.Sh + w.Sm;
  x[4] = "Moonset: " + w.S;
  x[5] = "Transit: " + w.T;
  x[6] = "Moonrise: " + w.R;
  x[7] = "Rise: " + w.R + " (" + w.a0cR + "), Set: " + w.S + " (" + w.a0cS + ")";
  x[9] = "Azimuth at rise: " + w.a2R + ", Azimuth at set: " + w.a2S;
  x[10] = "Moonrise: " + w.R + ", Transit: " + w.T + ", Moonset: " + w.S;
  x[11] = "Rise: " + w.R + ", Transit: " + w.T + ", Set: " + w.S;
  x[12] = "R: " + w.Rh + ":" + w.Rm + " " + "T: " + w.Th + ":" + w.Tm + " " + "S: " + w.Sh + ":" + w.Sm;
  x[13] = "R: " + w.R + ", S: " + w.S;
}

// The texts the set-before-rise tables share.
void SetBeforeRiseTexts(const Words& w, Texts& x) {
  x[1] = "Set: " + w.S + " (" + w.a0S + "), Rise: " + w.R + " (" + w.a0R + ")";
  x[3] = w.Rh + w.Rm + " " + w.Sh + w.Sm;
  x[7] = "Set: " + w.S + " (" + w.a0cS + "), Rise: " + w.R + " (" + w.a0cR + ")";
  x[9] = "Azimuth at set: " + w.a2S + ", Azimuth at rise: " + w.a2R;
  x[13] = "S: " + w.S + ", R: " + w.R;
}

void SetRiseTransitTexts(const Words& w, Texts& x) {
  SetBeforeRiseTexts(w, x);
  x[0] = "Transit: " + w.T;
  x[2] = "Moonset: " + w.S + " (" + w.a0S + "), Moonrise: " + w.R + " (" + w.a0R + "), Transit: " + w.T;
  x[4] = "Transit: " + w.T;
  x[5] = "Moonrise: " + w.R;
  x[6] = "Moonset: " + w.S;
  x[10] = "Moonset: " + w.S + ", Moonrise: " + w.R + ", Transit: " + w.T;
  x[11] = "Set: " + w.S + ", Rise: " + w.R + ", Transit: " + w.T;
  x[12] = "S: " + w.Sh + ":" + w.Sm + " " + "R: " + w.Rh + ":" + w.Rm + " " + "T: " + w.Th + ":" + w.Tm;
}

void TransitSetRiseTexts(const Words& w, Texts& x) {
  SetBeforeRiseTexts(w, x);
  x[0] = "Transit: " + w.T;
  x[2] = "Transit: " + w.T + ", Moonset: " + w.S + " (" + w.a0S + "), Moonrise: " + w.R + " (" + w.a0R + ")";
  x[4] = "Moonrise: " + w.R;
  x[5] = "Moonset: " + w.S;
  x[6] = "Transit: " + w.T;
  x[10] = "Transit: " + w.T + ", Moonset: " + w.S + ", Moonrise: " + w.R;
  x[11] = "Transit: " + w.T + ", Set: " + w.S + ", Rise: " + w.R;
  x[12] = "T: " + w.Th + ":" + w.Tm + " " + "S: " + w.Sh + ":" + w.Sm + " " + "R: " + w.Rh + ":" + w.Rm;
}

void NoTransitTexts(const Words& w, Texts& x) {
  SetBeforeRiseTexts(w, x);
  x[0] = "Transit: N/A";
  x[2] = "Moonset: " + w.S + " (" + w.a0S + "), Moonrise: " + w.R + " (" + w.a0R + "), Transit: N/A";
  x[4] = "Transit: N/A";
  x[5] = "Moonrise: " + w.R;
  x[6] = "Moonset: " + w.S;
  x[10] = "Moonset: " + w.S + ", Moonrise: " + w.R + ", Transit: N/A";
  x[11] = "Set: " + w.S + ", Rise: " + w.R + ", Transit: N/A";
  x[12] = "S: " + w.Sh + ":" + w.Sm + " " + "R: " + w.Rh + ":" + w.Rm + " " + "T: N/A";
}

void NoSetTexts(const Words& w, Texts& x) {
  x[0] = "Transit: " + w.T;
  x[1] = "Rise: " + w.R + " (" + w.a0R + "), Set: N/A";
  x[2] = "Moonrise: " + w.R + " (" + w.a0R + "), Transit: " + w.T + ", Moonset: N/A";
  x[3] = w.Rh + w.Rm + " " + "    ";
  x[4] = "Moonset: N/A";
  x[5] = "Transit: " + w.T;
  x[6] = "Moonrise: " + w.R;
  x[7] = "Rise: " + w.R + " (" + w.a0cR + "), Set: N/A";
  x[9] = "Azimuth at rise: " + w.a2R + ", Azimuth at set: N/A";
  x[10] = "Moonrise: " + w.R + ", Transit: " + w.T + ", Moonset: N/A";
  x[11] = "Rise: " + w.R + ", Transit: " + w.T + ", Set: N/A";
  x[12] = "R: " + w.Rh + ":" + w.Rm + " " + "T: " + w.Th + ":" + w.Tm + " " + "S: N/A";
  x[13] = "R: " + w.R + ", S: N/A";
}

void NoRiseTexts(const Words& w, Texts& x) {
  x[0] = "Transit: " + w.T;
  x[1] = "Set: " + w.S + " (" + w.a0S + "), Rise: N/A";
  x[2] = "Transit: " + w.T + ", Moonset: " + w.S + " (" + w.a0S + "), Moonrise: N/A";
  x[3] = "         " + w.Sh + w.Sm;
  x[4] = "Moonrise: N/A";
  x[5] = "Moonset: " + w.S;
  x[6] = "Transit: " + w.T;
  x[7] = "Set: " + w.S + " (" + w.a0cS + "), Rise: N/A";
  x[9] = "Azimuth at set: " + w.a2S + ", Azimuth at rise: N/A";
  x[10] = "Transit: " + w.T + ", Moonset: " + w.S + ", Moonrise: N/A";
  x[11] = "Transit: " + w.T + ", Set: " + w.S + ", Rise: N/A";
  x[12] = "T: " + w.Th + ":" + w.Tm + " " + "S: " + w.Sh + ":" + w.Sm + " " + "R: N/A";
  x[13] = "S: " + w.S + ", R: N/A";
}

void AllDayTexts(bool above, Texts& x) {
  const std::string line =
      above ? ">> Moon constantly above the horizon! <<" : ">> Moon constantly below the horizon! <<";
  x[0] = "Transit: N/A";
  x[1] = x[2] = x[7] = x[10] = x[11] = line;
  x[3] = above ? "> Above <" : "> Below <";
  x[4] = "Moonrise: N/A";
  x[5] = "Moonset: N/A";
  x[6] = "Transit: N/A";
  x[9] = "Azimuth at set: N/A, Azimuth at rise: N/A";
  x[12] = above ? "> Moon above horizon! <" : "> Moon below horizon! <";
  x[13] = above ? "Above Horizon!" : "Below Horizon!";
}

// Every text but the altitude line (text 9).
void TableTexts(MoonTable table, const Words& w, Texts& x) {
  switch (table) {
    case MoonTable::kRiseTransitSet: RiseTransitSetTexts(w, x); break;
    case MoonTable::kNoSet: NoSetTexts(w, x); break;
    case MoonTable::kSetRiseTransit: SetRiseTransitTexts(w, x); break;
    case MoonTable::kNoTransit: NoTransitTexts(w, x); break;
    case MoonTable::kTransitSetRise: TransitSetRiseTexts(w, x); break;
    case MoonTable::kNoRise: NoRiseTexts(w, x); break;
    case MoonTable::kAboveAllDay: AllDayTexts(true, x); break;
    case MoonTable::kBelowAllDay: AllDayTexts(false, x); break;
  }
}

}  // namespace

void RiseSetTable(TAstronomy& a, const RiseSetSettings& s, int& daylightActive, int day, int month,
                  RiseSetTableResult& result, bool altitudeFlag, bool roundFlag, int clockFlag, int year) {
  result.flag = 1;
  if (!IsValidDate(year, month, day)) {
    result.state = static_cast<int>(MoonTable::kBelowAllDay);
    return;
  }
  const CivilDate civil{year, month, day};
  const DaylightDay dst = DaylightAtNoon(s, civil);
  if (dst.on) daylightActive = dst.startDay && s.timeZone == 0 && s.latitude > 49 && s.latitude < 62 ? 1 : 0;
  const DateTime date = EncodeDate(year, month, day);
  const MoonEvents e = EventsOfDate(a, s, date, dst.on && !dst.startDay && !dst.endDay ? 1 : 0, roundFlag);
  EventClocks clocks{HourMinute(e.rise), HourMinute(e.transit), HourMinute(e.set)};
  MoonTable table = TableOfDate(a, s, e, clocks, civil, roundFlag);
  if ((dst.startDay || dst.endDay) && !AllDay(table)) table = OnChangeDay(s, civil, clocks, table);
  TransitPlace transit;
  if (altitudeFlag && !AllDay(table)) transit = AtTransit(a, date, e.transit);

  // The decisions made, the texts follow from them.
  const std::string alt = FormatAzimuth(2, true, false, transit.altitude) + " (" +
                          FormatAzimuth(2, true, true, transit.azimuth) + ")";
  result.moonTransitAltitudeText = alt;
  TableTexts(table, WordsOf(e, clocks, clockFlag, !AllDay(table)), result.texts);
  const bool noTransit = table == MoonTable::kNoTransit || AllDay(table);
  if (altitudeFlag) result.texts[8] = "Moon's Altitude at Transit: " + (noTransit ? std::string("N/A") : alt);
  const bool nextDay = e.status == MoonEventStatus::kRisesNextDay || e.status == MoonEventStatus::kSetsNextDay;
  if (nextDay) result.texts[12] += '*';
  result.state = static_cast<int>(table);
}

}  // namespace orbisal
