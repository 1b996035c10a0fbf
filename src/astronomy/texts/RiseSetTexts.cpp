#include "astronomy/texts/RiseSetTexts.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/library/LunarLibrary.h"
#include "platform/ClassicFormat.h"

namespace orbisal {

SolarElements SolarElements1900(double jd) {
  SolarElements e;
  e.t = (jd - 2415020.0) / 36525.0;
  e.t2 = e.t * e.t;
  e.t3 = e.t * e.t2;
  e.obliquity = 23.452294 - 0.0130125 * e.t - 0.00000164 * e.t2 + 0.000000503 * e.t3;
  e.meanLongitude = 279.6967 + 36000.76892 * e.t + 0.0003025 * e.t2;
  e.node = 259.1833 - 1934.142 * e.t + 0.002078 * e.t2;
  e.meanAnomaly = 358.4758 + 35999.0498 * e.t - 0.00015 * e.t2 - 0.0000033 * e.t3;
  return e;
}

void SunDistanceAndTwilight(int noTwilight, int unit, int twilightKind, double jd, double latitude,
                            double declination, double riseSetHourAngle, SunDistanceTwilight& result) {
  constexpr double rad = 0.01745329252049885;
  const SolarElements el = SolarElements1900(jd);
  const double m = el.meanAnomaly * rad;
  const double r = 1.00014 - 0.01671 * std::cos(m) - 0.00014 * std::cos(2 * m);
  const double km = r * 149600000.0;
  switch (unit) {
    case 0: result.distance = km * 0.6214; break;
    case 1: result.distance = km; break;
    case 2: result.distance = km / 6378.14; break;
    case 3: result.distance = r; break;
    default: break;
  }
  const double e = 0.01675104 - 0.0000418 * el.t - 0.000000126 * el.t2;
  const double y = std::pow(std::tan(el.obliquity / 2 * rad), 2);
  const double l = el.meanLongitude * rad;
  const double eot = y * std::sin(2 * l) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l) -
                     0.5 * y * y * std::sin(4 * l) - 1.25 * e * e * std::sin(2 * m);
  result.equationOfTime = eot * 57.295779511258544 / 15.0;
  result.twilightHours = 0;
  if (noTwilight == 1) return;
  if (twilightKind < 0 || twilightKind > 2) return;  // no zenith for other kinds
  const double z = 96.0 + 6.0 * twilightKind;
  const double cosH = (std::cos(z * rad) - std::sin(latitude * rad) * std::sin(declination * rad)) /
                      (std::cos(latitude * rad) * std::cos(declination * rad));
  if (!(std::fabs(cosH) <= 1)) return;
  double h = std::atan(std::sqrt(1 - cosH * cosH) / cosH) / rad;
  if (h < 0) h += 180;
  result.twilightHours = 0.9973 * (h - riseSetHourAngle) / 15.0;
  const int whole = static_cast<int>(std::trunc(result.twilightHours));
  const long minutes = std::lround((result.twilightHours - whole) * 60.0);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "(%dh %ldm)", whole, minutes);
  result.twilightText = buffer;
}

namespace {

struct LibraryRiseSet {
  std::array<int, 9> times{};
  std::array<double, 9> reals{};
  std::string text;
  int status = 0;
  std::uint8_t above = 0;
};

// The daylight-saving check at noon of the date, then the library call.
LibraryRiseSet CallRiseAndSet(const RiseSetSettings& s, int& daylightActive, int body, int kind, int day, int month,
                              int year) {
  int hour = 12, d = day, m = month, y = year;
  bool rolled = false;
  const bool dst = astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour,
                                       s.dstEndHour, hour, 0, d, m, y, rolled);
  bool start = false, end = false;
  if (dst) {
    const int n = DayNumberOfYear(d, m, y);
    start = n == s.daylightStartDay;
    if (!start) end = n == s.daylightEndDay;
    daylightActive = start && s.timeZone == 0 && s.latitude > 49 && s.latitude < 62 ? 1 : 0;
  }
  LibraryRiseSet r;
  lunar::RiseAndSet(body, kind, daylightActive, day, month, year, s.latitude, s.longitude, s.timeZone, 0,
                    s.daylightRule, dst, start, end, 0, r.times, r.reals, r.text, r.status, r.above);
  return r;
}

// Hour, minute, second to the nearest minute (30 seconds and more up).
void RoundHms(int* hms) {
  if (hms[2] >= 30) {
    ++hms[1];
    if (hms[1] >= 60) {
      hms[1] -= 60;
      ++hms[0];
    }
  }
  hms[2] = 0;
}

std::string WholeDegrees(double x) {
  return ClassicFormat("%.0f", x);
}

void SunTexts(const RiseSetSettings& s, const LibraryRiseSet& lib, int layout, bool round, bool withTransitTime,
              std::array<int, 9> times, SunRiseSetResult& r) {
  r.riseAzimuth = WholeDegrees(lib.reals[0]);
  r.setAzimuth = WholeDegrees(lib.reals[1]);
  r.libraryText = lib.text;
  if (lib.status == 1 || lib.status == 2) {
    const bool up = lib.above != 0;
    r.exists = false;
    r.main = layout == 2 ? (up ? "Above" : "Below")
                         : (up ? "Sun always above the horizon!" : "Sun always below the horizon!");
    r.rise = up ? "Above Horizon" : "N/A";
    r.transit = "N/A";
    r.set = up ? "N/A" : "Below Horizon";
    r.riseHhmm = up ? "> Above <" : "";
    r.transitHhmm = up ? "    " : "";
    r.setHhmm = up ? "    " : "> Below <";
    return;
  }
  if (round) {
    RoundHms(&times[0]);
    RoundHms(&times[3]);
    RoundHms(&times[6]);
    if (withTransitTime) r.roundedTransit = times[3] / 24.0 + times[4] / 1440.0;
  }
  const int h24 = s.hour24Clock;
  r.rise = HourMinuteText(times[0], times[1], h24);
  r.transit = HourMinuteText(times[3], times[4], h24);
  r.set = HourMinuteText(times[6], times[7], h24);
  if (layout == 2 && h24 != 1 && (times[3] < 10 || (times[3] >= 13 && times[3] <= 21))) r.transit = "0" + r.transit;
  switch (layout) {
    case 1: r.main = "Sunrise: " + r.rise + ", " + "Transit: " + r.transit + ", Sunset: " + r.set; break;
    case 2: r.main = r.rise + "  " + r.transit + "  " + r.set; break;
    case 3: r.main = "Sunrise: " + r.rise + ", " + "Sunset: " + r.set; break;
    default:
      r.main = "Sunrise: " + r.rise + ", " + "Transit: " + r.transit + " " + lib.text + ", Sunset: " + r.set;
      break;
  }
  r.riseHhmm = TwoDigitsText(times[0]) + TwoDigitsText(times[1]);
  r.transitHhmm = TwoDigitsText(times[3]) + TwoDigitsText(times[4]);
  r.setHhmm = TwoDigitsText(times[6]) + TwoDigitsText(times[7]);
}

// Moves a time triple by whole minutes, within the day.
void ShiftMinutes(int* hms, long minutes) {
  long total = hms[0] * 3600L + hms[1] * 60L + hms[2] + minutes * 60L;
  total = ((total % 86400) + 86400) % 86400;
  hms[0] = static_cast<int>(total / 3600);
  hms[1] = static_cast<int>(total / 60 % 60);
  hms[2] = static_cast<int>(total % 60);
}

}  // namespace

void SunRiseSetText(const RiseSetSettings& s, int& daylightActive, int kind, int day, int month, int year, int layout,
                    bool round, SunRiseSetResult& r) {
  r = SunRiseSetResult{};
  const LibraryRiseSet lib = CallRiseAndSet(s, daylightActive, 1, kind, day, month, year);
  SunTexts(s, lib, layout, round, true, lib.times, r);
}

void SunRiseSetText2(const RiseSetSettings& s, int& daylightActive, int kind, int day, int month, int year,
                     int layout, bool round, SunRiseSetResult& r) {
  r = SunRiseSetResult{};
  const LibraryRiseSet lib = CallRiseAndSet(s, daylightActive, 1, kind, day, month, year);
  double jd = 0;
  lunar::GregToJul(month, year, jd, day);
  SunDistanceTwilight twilight;
  SunDistanceAndTwilight(lib.status, s.distanceUnit, s.twilightKind, jd, s.latitude, lib.reals[2], lib.reals[3],
                         twilight);
  const long m = static_cast<long>(std::trunc(twilight.twilightHours * 60.0));
  std::array<int, 9> times = lib.times;
  if (lib.status != 1 && lib.status != 2) {
    ShiftMinutes(&times[0], -m);
    ShiftMinutes(&times[6], m);
  }
  SunTexts(s, lib, layout, round, false, times, r);
}

void MoonRiseSetText(const RiseSetSettings& s, int& daylightActive, int kind, int day, int month, int year,
                     int hour24, MoonRiseSetResult& r) {
  r.exists = true;
  const LibraryRiseSet lib = CallRiseAndSet(s, daylightActive, 0, kind, day, month, year);
  r.status = lib.status;
  r.shortText.clear();
  r.longText.clear();
  if (lib.status == 1) {
    r.exists = false;
    const bool up = lib.above != 0;
    r.shortText = up ? "* Constantly Above Horizon *" : "* Constantly Below Horizon *";
    r.secondLongText += r.shortText;
    r.longText = up ? "*** Moon Constantly Above The Horizon! ***" : "*** Moon Constantly Below The Horizon! ***";
    return;
  }
  const bool setFirst = lib.status == 2 || lib.status == 4;
  struct Texts {
    std::string shortText, longText, secondLong;
  };
  auto event = [&](int index, bool isSet) {
    const int h = lib.times[index], m = lib.times[index + 1];
    Texts t{isSet ? "S: " : "R: ", isSet ? "Moonset: " : "Moonrise: ", isSet ? "Set: " : "Rise: "};
    if (h == 88) {
      t.shortText += " N/A ";
      t.longText += "N/A";
      t.secondLong += "N/A";
    } else {
      const std::string time = HourMinuteText(h, m, hour24);
      t.shortText += time;
      t.longText += time;
      t.secondLong += time;
    }
    return t;
  };
  const Texts first = event(0, setFirst);
  const Texts second = event(6, !setFirst);
  Texts transit;
  const bool transitMissing = lib.times[3] == 88 || (lib.times[6] == 88 && lib.status == 2);
  if (lib.times[6] == 88 && lib.status == 2) r.exists = false;
  bool transitValid = !transitMissing;
  if (transitValid && (lib.status == 3 || lib.status == 4) && lib.times[3] == 0) {
    double jd = 0;
    lunar::GregToJul(month, year, jd, day + (lib.times[3] + lib.times[4] / 60.0) / 24.0);
    double v0 = 0;
    std::array<double, 9> v{};
    lunar::NowTimes(s.homeDstNow, 3, v0, jd, s.latitude, s.longitude, s.timeZone, v);
    if (std::fabs(std::nearbyint(v[6]) - 180.0) > 20.0) {
      transitValid = false;
      r.exists = false;
    }
  }
  if (transitValid) {
    const std::string time = HourMinuteText(lib.times[3], lib.times[4], hour24);
    transit = {"T: " + time, "Transit: " + time, "Transit: " + time};
  } else {
    transit = {"T:  N/A ", "Transit: N/A", "Transit: N/A"};
  }
  if ((lib.status == 3 || lib.status == 4) && transitValid) {
    r.shortText = transit.shortText + "  " + first.shortText + "  " + second.shortText;
    r.longText = transit.longText + ", " + first.longText + ", " + second.longText;
    r.secondLongText += transit.secondLong + ", " + first.secondLong + ", " + second.secondLong;
  } else if (lib.status == 3 || lib.status == 4) {
    r.shortText = first.shortText + "  " + second.shortText + "  " + transit.shortText;
    r.longText = first.longText + ", " + second.longText + ",  " + transit.longText;
    r.secondLongText += first.secondLong + ", " + second.secondLong + ",  " + transit.secondLong;
  } else if (lib.status == 2) {
    r.shortText = first.shortText + "  " + second.shortText + "  " + transit.shortText;
    r.longText = first.longText + ", " + second.longText + ", " + transit.longText;
    r.secondLongText += first.secondLong + ", " + second.secondLong + ", " + transit.secondLong;
  } else {
    r.shortText = first.shortText + "  " + transit.shortText + "  " + second.shortText;
    r.longText = first.longText + ", " + transit.longText + ", " + second.longText;
    r.secondLongText += first.secondLong + ", " + transit.secondLong + ", " + second.secondLong;
  }
}

namespace {

// Thousands separators in the integer part of a formatted number.
std::string SeparateThousands(const std::string& number) {
  std::size_t start = number.find_first_not_of(' ');
  if (start == std::string::npos) return number;
  if (number[start] == '-') ++start;
  std::size_t end = number.find('.', start);
  if (end == std::string::npos) end = number.size();
  std::string out = number.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    out += number[i];
    const std::size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + number.substr(end);
}

const char* UnitSuffix(int unit) {
  switch (unit) {
    case 0: return " mi";
    case 1: return " km";
    case 2: return " ER";
    case 3: return " AU";
    default: return "";
  }
}

std::string Formatted(double value, int width, int decimals) {
  return ClassicFormat("%*.*f", width, decimals, value);
}

// kmDecimals, kmWidth for miles and kilometres; Earth radii and AU with theirs.
std::string Distance(double d, int unit, int kmWidth, int kmDecimals, int erWidth, int erDecimals, int auDecimals,
                     bool cutThird) {
  std::string text;
  if (unit == 0 || unit == 1) {
    if (cutThird) {
      text = Formatted(d, kmWidth + 1, kmDecimals + 1);
      text.pop_back();
    } else {
      text = Formatted(d, kmWidth, kmDecimals);
    }
    text = SeparateThousands(text);
  } else if (unit == 2) {
    text = Formatted(d, erWidth, erDecimals);
  } else {
    text = Formatted(d, 1, auDecimals);
  }
  return text + UnitSuffix(unit);
}

}  // namespace

std::string DistanceText(double d, int unit) { return Distance(d, unit, 10, 3, 3, 8, 9, false); }
std::string DistanceText2(double d, int unit) { return Distance(d, unit, 10, 1, 3, 8, 9, false); }
std::string DistanceNumberText(double d, int unit) { return Distance(d, unit, 6, 3, 2, 8, 10, false); }
std::string MoonDistanceText(double d, int unit) { return Distance(d, unit, 6, 2, 2, 8, 10, true); }

std::string FormatRightAscension(double x) {
  const int h = static_cast<int>(std::trunc(x));
  const double mm = std::fabs(astro::Frac(x) * 60.0);
  double s = astro::Frac(mm) * 60.0;
  int m = static_cast<int>(mm);
  if (s >= 59.9999999999) {
    s -= 60;
    ++m;
  }
  return ClassicFormat("%3dh %2dm %5.2fs ", h, m, s);
}

}  // namespace orbisal
