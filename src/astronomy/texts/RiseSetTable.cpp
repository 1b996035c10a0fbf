#include "astronomy/texts/RiseSetTable.h"

#include <cmath>

#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/calendar/CalendarArithmetic.h"
#include "platform/DateTime.h"

namespace orbisal {

namespace {

struct MoonEvents {
  double rise = 0, transit = 0, set = 0;  // local clock times (days)
  double riseAzimuth = 0, setAzimuth = 0;
  std::string status;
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
  a.RiseTransitSet(rise, set, transitLst, altitude, e.status, clock);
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
void HourMinute(double t, int& hour, int& minute) {
  long total = std::lround((t - std::floor(t)) * 86400.0);
  if (total >= 86400) total -= 86400;
  hour = static_cast<int>(total / 3600);
  minute = static_cast<int>(total / 60 % 60);
}

}  // namespace

void RiseSetTable(TAstronomy& a, const RiseSetSettings& s, int& daylightActive, int day, int month,
                  RiseSetTableResult& result, bool altitudeFlag, bool roundFlag, int clockFlag, int year) {
  result.flag = 1;
  std::string marker;
  if (!IsValidDate(year, month, day)) {
    result.state = 8;
    return;
  }
  // Daylight saving at noon.
  int noon = 12, d = day, m = month, y = year;
  bool rolled = false;
  const bool dstOn = astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour,
                                         s.dstEndHour, noon, 0, d, m, y, rolled);
  bool startDay = false, endDay = false;
  if (dstOn) {
    const int n = DayNumberOfYear(day, month, year);
    startDay = n == s.daylightStartDay;
    endDay = n == s.daylightEndDay;
    daylightActive = startDay && s.timeZone == 0 && s.latitude > 49 && s.latitude < 62 ? 1 : 0;
  }
  const DateTime date = EncodeDate(year, month, day);
  SetUpObject(a, s, date);
  a.DaylightHours = dstOn && !startDay && !endDay ? 1 : 0;
  MoonEvents e = ComputeEvents(a);
  if (roundFlag) {
    e.rise = RoundToMinute(e.rise);
    e.transit = RoundToMinute(e.transit);
    e.set = RoundToMinute(e.set);
  }
  int rh = 0, rm = 0, th = 0, tm = 0, sh = 0, sm = 0;
  HourMinute(e.rise, rh, rm);
  HourMinute(e.transit, th, tm);
  HourMinute(e.set, sh, sm);

  int state = 0;
  if (e.status == "Sets on next day" || e.status == "Rises on next day") {
    const bool setCase = e.status == "Sets on next day";
    marker.assign(1, '*');
    const CivilDate next = CivilFromDayNumber(DayNumber(year, month, day) + 1);
    SetUpObject(a, s, EncodeDate(next.year, next.month, next.day));
    MoonEvents n = ComputeEvents(a);
    double t = setCase ? n.set : n.rise;
    if (roundFlag) t = RoundToMinute(t);
    int hour = 0, minute = 0;
    HourMinute(t, hour, minute);
    if (hour < 23) state = setCase ? 2 : 6;
  } else if (e.status == "NEVER SETS") {
    state = 7;
  } else if (e.status == "NEVER RISES" || e.status.rfind("No Latitude", 0) == 0) {
    state = 8;
  }
  if (state == 0) {
    if (e.status == "No transit today") state = 4;
    else if (th < rh) state = 5;
    else if (sh < rh) state = 3;
    else state = 1;
  }
  if ((startDay || endDay) && state < 7) {
    // One event hour of this date under the day's change: true when the
    // added hour pushed it past midnight (the date itself is kept).
    auto ApplyDstHourWords = [&](int& hour, int minute) {
      int dd = day, mo = month, yy = year;
      bool passed = false;
      astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour, s.dstEndHour, hour,
                          minute, dd, mo, yy, passed);
      return passed;
    };
    if (ApplyDstHourWords(rh, rm)) state = 6;
    if (ApplyDstHourWords(sh, sm)) state = 2;
    if (ApplyDstHourWords(th, tm)) state = 4;
  }
  double altitude = 0, azimuth = 0;
  if (altitudeFlag && state < 7) {
    a.SetDate(date);
    a.SetLocalTime(e.transit);
    TMoonRec moon;
    a.MoonPosition(moon);
    TCoordinatePair horizontal;
    a.ConvertCoordinates(1, 1, moon.Horizontal, horizontal);
    azimuth = horizontal.First;
    altitude = horizontal.Second;
  }
  std::string Rh, Rm, Th, Tm, Sh, Sm, R, T, S;
  if (state < 7) {
    Rh = TwoDigitsText(rh), Rm = TwoDigitsText(rm), Th = TwoDigitsText(th), Tm = TwoDigitsText(tm);
    Sh = TwoDigitsText(sh), Sm = TwoDigitsText(sm);
    R = FormatClockTextAs(Rh, Rm, clockFlag);
    T = FormatClockTextAs(Th, Tm, clockFlag);
    S = FormatClockTextAs(Sh, Sm, clockFlag);
  }
  const std::string alt = FormatAzimuth(2, true, false, altitude) + " (" + FormatAzimuth(2, true, true, azimuth) + ")";
  result.moonTransitAltitudeText = alt;
  const std::string a0R = FormatAzimuth(0, true, false, e.riseAzimuth);
  const std::string a0S = FormatAzimuth(0, true, false, e.setAzimuth);
  const std::string a0cR = FormatAzimuth(0, true, true, e.riseAzimuth);
  const std::string a0cS = FormatAzimuth(0, true, true, e.setAzimuth);
  const std::string a2R = FormatAzimuth(2, true, true, e.riseAzimuth);
  const std::string a2S = FormatAzimuth(2, true, true, e.setAzimuth);

  auto& x = result.texts;
  std::string text9 = "Moon's Altitude at Transit: " + alt;
  const std::string setRise2 = "Set: " + S + " (" + a0S + "), Rise: " + R + " (" + a0R + ")";
  const std::string setRise8 = "Set: " + S + " (" + a0cS + "), Rise: " + R + " (" + a0cR + ")";
  const std::string setRise10 = "Azimuth at set: " + a2S + ", Azimuth at rise: " + a2R;
  const std::string hhmm = Rh + Rm + " " + Sh + Sm;
  const std::string srT = "S: " + S + ", R: " + R;
  switch (state) {
    case 1:
      x[0] = "Transit: " + T;
      x[1] = "Rise: " + R + " (" + a0R + "), Set: " + S + " (" + a0S + ")";
      x[2] = "Moonrise: " + R + " (" + a0R + "), Transit: " + T + ", Moonset: " + S + " (" + a0S + ")";
      x[3] = hhmm;
      x[4] = "Moonset: " + S;
      x[5] = "Transit: " + T;
      x[6] = "Moonrise: " + R;
      x[7] = "Rise: " + R + " (" + a0cR + "), Set: " + S + " (" + a0cS + ")";
      x[9] = "Azimuth at rise: " + a2R + ", Azimuth at set: " + a2S;
      x[10] = "Moonrise: " + R + ", Transit: " + T + ", Moonset: " + S;
      x[11] = "Rise: " + R + ", Transit: " + T + ", Set: " + S;
      x[12] = "R: " + Rh + ":" + Rm + " " + "T: " + Th + ":" + Tm + " " + "S: " + Sh + ":" + Sm;
      x[13] = "R: " + R + ", S: " + S;
      break;
    case 3:
      x[0] = "Transit: " + T;
      x[1] = setRise2;
      x[2] = "Moonset: " + S + " (" + a0S + "), Moonrise: " + R + " (" + a0R + "), Transit: " + T;
      x[3] = hhmm;
      x[4] = "Transit: " + T;
      x[5] = "Moonrise: " + R;
      x[6] = "Moonset: " + S;
      x[7] = setRise8;
      x[9] = setRise10;
      x[10] = "Moonset: " + S + ", Moonrise: " + R + ", Transit: " + T;
      x[11] = "Set: " + S + ", Rise: " + R + ", Transit: " + T;
      x[12] = "S: " + Sh + ":" + Sm + " " + "R: " + Rh + ":" + Rm + " " + "T: " + Th + ":" + Tm;
      x[13] = srT;
      break;
    case 5:
      x[0] = "Transit: " + T;
      x[1] = setRise2;
      x[2] = "Transit: " + T + ", Moonset: " + S + " (" + a0S + "), Moonrise: " + R + " (" + a0R + ")";
      x[3] = hhmm;
      x[4] = "Moonrise: " + R;
      x[5] = "Moonset: " + S;
      x[6] = "Transit: " + T;
      x[7] = setRise8;
      x[9] = setRise10;
      x[10] = "Transit: " + T + ", Moonset: " + S + ", Moonrise: " + R;
      x[11] = "Transit: " + T + ", Set: " + S + ", Rise: " + R;
      x[12] = "T: " + Th + ":" + Tm + " " + "S: " + Sh + ":" + Sm + " " + "R: " + Rh + ":" + Rm;
      x[13] = srT;
      break;
    case 4:
      x[0] = "Transit: N/A";
      x[1] = setRise2;
      x[2] = "Moonset: " + S + " (" + a0S + "), Moonrise: " + R + " (" + a0R + "), Transit: N/A";
      x[3] = hhmm;
      x[4] = "Transit: N/A";
      x[5] = "Moonrise: " + R;
      x[6] = "Moonset: " + S;
      x[7] = setRise8;
      text9 = "Moon's Altitude at Transit: N/A";
      x[9] = setRise10;
      x[10] = "Moonset: " + S + ", Moonrise: " + R + ", Transit: N/A";
      x[11] = "Set: " + S + ", Rise: " + R + ", Transit: N/A";
      x[12] = "S: " + Sh + ":" + Sm + " " + "R: " + Rh + ":" + Rm + " " + "T: N/A";
      x[13] = srT;
      break;
    case 2:
      x[0] = "Transit: " + T;
      x[1] = "Rise: " + R + " (" + a0R + "), Set: N/A";
      x[2] = "Moonrise: " + R + " (" + a0R + "), Transit: " + T + ", Moonset: N/A";
      x[3] = Rh + Rm + " " + "    ";
      x[4] = "Moonset: N/A";
      x[5] = "Transit: " + T;
      x[6] = "Moonrise: " + R;
      x[7] = "Rise: " + R + " (" + a0cR + "), Set: N/A";
      x[9] = "Azimuth at rise: " + a2R + ", Azimuth at set: N/A";
      x[10] = "Moonrise: " + R + ", Transit: " + T + ", Moonset: N/A";
      x[11] = "Rise: " + R + ", Transit: " + T + ", Set: N/A";
      x[12] = "R: " + Rh + ":" + Rm + " " + "T: " + Th + ":" + Tm + " " + "S: N/A";
      x[13] = "R: " + R + ", S: N/A";
      break;
    case 6:
      x[0] = "Transit: " + T;
      x[1] = "Set: " + S + " (" + a0S + "), Rise: N/A";
      x[2] = "Transit: " + T + ", Moonset: " + S + " (" + a0S + "), Moonrise: N/A";
      x[3] = "         " + Sh + Sm;
      x[4] = "Moonrise: N/A";
      x[5] = "Moonset: " + S;
      x[6] = "Transit: " + T;
      x[7] = "Set: " + S + " (" + a0cS + "), Rise: N/A";
      x[9] = "Azimuth at set: " + a2S + ", Azimuth at rise: N/A";
      x[10] = "Transit: " + T + ", Moonset: " + S + ", Moonrise: N/A";
      x[11] = "Transit: " + T + ", Set: " + S + ", Rise: N/A";
      x[12] = "T: " + Th + ":" + Tm + " " + "S: " + Sh + ":" + Sm + " " + "R: N/A";
      x[13] = "S: " + S + ", R: N/A";
      break;
    default: {  // 7 never sets, 8 never rises
      const bool up = state == 7;
      const std::string line =
          up ? ">> Moon constantly above the horizon! <<" : ">> Moon constantly below the horizon! <<";
      x[0] = "Transit: N/A";
      x[1] = x[2] = x[7] = x[10] = x[11] = line;
      x[3] = up ? "> Above <" : "> Below <";
      x[4] = "Moonrise: N/A";
      x[5] = "Moonset: N/A";
      x[6] = "Transit: N/A";
      text9 = "Moon's Altitude at Transit: N/A";
      x[9] = "Azimuth at set: N/A, Azimuth at rise: N/A";
      x[12] = up ? "> Moon above horizon! <" : "> Moon below horizon! <";
      x[13] = up ? "Above Horizon!" : "Below Horizon!";
      break;
    }
  }
  if (altitudeFlag) x[8] = text9;
  x[12] += marker;
  result.state = state;
}

}  // namespace orbisal
