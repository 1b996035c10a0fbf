#include "planets/PlanetAstronomy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/DeltaT.h"
#include "astronomy/formulas/Nutation.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "planets/TruncatedSeries.h"
#include "platform/DateTime.h"
#include "series/EclipticPrecession.h"
#include "series/PlanetHeliocentric.h"

namespace orbisal::planets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kArcsec = 1.0 / 3600.0;
constexpr double kJ2000 = 2451545.0;
// Days light takes to cross one astronomical unit.
constexpr double kLightDaysPerAU = 0.0057755183;

double Reduce360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0 ? x + 360.0 : x;
}

// -180 up to 180.
double Reduce180(double x) {
  x = Reduce360(x);
  return x > 180.0 ? x - 360.0 : x;
}

struct Heliocentric {
  double L, B, R;  // radians of date, au
};

// The body's heliocentric place referred to the mean ecliptic and equinox of
// the date jde (Julian day, TT).
Heliocentric HeliocentricOfDate(int index, double jde, SeriesSum sum) {
  double L = 0, B = 0, R = 0;
  if (index == static_cast<int>(Planet::Pluto)) {
    const double t = (jde - kJ2000) / 36525.0;
    series::PlanetHeliocentric(index, L, B, t, R);
    series::PrecessEclipticFromJ2000(L, B, t);
    return {L * kRad, B * kRad, R};
  }
  const double t = (jde - kJ2000) / 365250.0;
  if (sum == SeriesSum::Truncated)
    TruncatedHeliocentric(index, t, L, B, R);
  else
    series::PlanetHeliocentric(index, L, B, t, R);
  return {L, B, R};
}

struct Vector {
  double x, y, z;
};

Vector Rectangular(const Heliocentric& h) {
  return {h.R * std::cos(h.B) * std::cos(h.L), h.R * std::cos(h.B) * std::sin(h.L), h.R * std::sin(h.B)};
}

}  // namespace

const char* PlanetUpperName(Planet p) {
  switch (p) {
    case Planet::Mercury: return "MERCURY";
    case Planet::Venus: return "VENUS";
    case Planet::Mars: return "MARS";
    case Planet::Jupiter: return "JUPITER";
    case Planet::Saturn: return "SATURN";
    case Planet::Uranus: return "URANUS";
    case Planet::Neptune: return "NEPTUNE";
    case Planet::Pluto: return "PLUTO";
  }
  return "";
}

const char* PlanetName(Planet p) {
  switch (p) {
    case Planet::Mercury: return "Mercury";
    case Planet::Venus: return "Venus";
    case Planet::Mars: return "Mars";
    case Planet::Jupiter: return "Jupiter";
    case Planet::Saturn: return "Saturn";
    case Planet::Uranus: return "Uranus";
    case Planet::Neptune: return "Neptune";
    case Planet::Pluto: return "Pluto";
  }
  return "";
}

double UniversalToTerrestrial(double ut) {
  const double year = 2000.0 + (static_cast<double>(DateTimeToJulianDay(ut)) - 2451544.5) / 365.2425;
  return ut + DeltaTSecondsAt(year) / kSecondsPerDay;
}

ApparentPlace PlanetPlaceTT(Planet p, double tt, SeriesSum sum) {
  double lightTime = 0;
  return PlanetPlaceTT(p, tt, sum, lightTime);
}

ApparentPlace PlanetPlaceTT(Planet p, double tt, SeriesSum sum, double& lightTime) {
  const double jde = static_cast<double>(DateTimeToJulianDay(tt));
  const int index = static_cast<int>(p);
  const Heliocentric earth = HeliocentricOfDate(2, jde, sum);
  const Vector e = Rectangular(earth);

  // The planet where it was when the light we see left it.
  double tau = lightTime > 0 ? lightTime : 0, x = 0, y = 0, z = 0, delta = 0;
  for (int i = 0; i < 8; ++i) {
    const Vector v = Rectangular(HeliocentricOfDate(index, jde - tau, sum));
    x = v.x - e.x;
    y = v.y - e.y;
    z = v.z - e.z;
    delta = std::sqrt(x * x + y * y + z * z);
    const double next = kLightDaysPerAU * delta;
    const bool settled = std::fabs(next - tau) < 0.1 / kSecondsPerDay;
    tau = next;
    if (settled) break;
  }
  lightTime = tau;
  double lambda = Reduce360(std::atan2(y, x) / kRad);
  double beta = std::atan2(z, std::sqrt(x * x + y * y)) / kRad;

  // From the dynamical frame of the series to FK5.
  const double T = (jde - kJ2000) / 36525.0;
  const double lp = (lambda - 1.397 * T - 0.00031 * T * T) * kRad;
  lambda += (-0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(beta * kRad)) * kArcsec;
  beta += 0.03916 * (std::cos(lp) - std::sin(lp)) * kArcsec;

  // Annual aberration, with the sun's true longitude and the Earth's orbit.
  const double sunTrue = Reduce360(earth.L / kRad + 180.0 - 0.09033 * kArcsec);
  const double ecc = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
  const double peri = 102.93735 + 1.71946 * T + 0.00046 * T * T;
  const double kappa = 20.49552 * kArcsec;
  const double sl = (sunTrue - lambda) * kRad, pl = (peri - lambda) * kRad;
  const double dLambda = (-kappa * std::cos(sl) + ecc * kappa * std::cos(pl)) / std::cos(beta * kRad);
  const double dBeta = -kappa * std::sin(beta * kRad) * (std::sin(sl) - ecc * std::sin(pl));

  const Nutation n = NutationAndObliquity(tt);
  const double dpsi = static_cast<double>(n.DeltaPsi), eps = static_cast<double>(n.Epsilon) * kRad;
  lambda = Reduce360(lambda + dLambda + dpsi);
  beta += dBeta;

  ApparentPlace out;
  out.longitude = lambda;
  out.latitude = beta;
  out.distance = delta;
  const double l = lambda * kRad, b = beta * kRad;
  out.rightAscension =
      Reduce360(std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)) / kRad);
  out.declination =
      std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)) / kRad;
  out.sunLongitude = Reduce360(sunTrue + dpsi - 20.4898 * kArcsec / earth.R);
  const double s = out.sunLongitude * kRad;
  const double cosE = std::cos(b) * std::cos(l - s);
  out.elongation = std::acos(std::fmax(-1.0, std::fmin(1.0, cosE))) / kRad;
  return out;
}

ApparentPlace SunPlaceTT(double tt, SeriesSum sum) {
  const double jde = static_cast<double>(DateTimeToJulianDay(tt));
  const Heliocentric earth = HeliocentricOfDate(2, jde, sum);
  const Nutation n = NutationAndObliquity(tt);
  const double eps = static_cast<double>(n.Epsilon) * kRad;
  // Geocentric: the Earth's place turned round, to FK5, then nutation and aberration.
  const double T = (jde - kJ2000) / 36525.0;
  double lambda = earth.L / kRad + 180.0;
  const double lp = (lambda - 1.397 * T - 0.00031 * T * T) * kRad;
  const double beta = -earth.B / kRad + 0.03916 * (std::cos(lp) - std::sin(lp)) * kArcsec;
  lambda = Reduce360(lambda - 0.09033 * kArcsec + static_cast<double>(n.DeltaPsi) - 20.4898 * kArcsec / earth.R);
  ApparentPlace out;
  out.longitude = out.sunLongitude = lambda;
  out.latitude = beta;
  out.distance = earth.R;
  const double l = lambda * kRad, b = beta * kRad;
  out.rightAscension =
      Reduce360(std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)) / kRad);
  out.declination = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)) / kRad;
  return out;
}

ApparentPlace PlanetPlace(Planet p, double ut) { return PlanetPlaceTT(p, UniversalToTerrestrial(ut)); }

double LocalSiderealTime(const SkyPlace& place, double ut) {
  return Reduce360(static_cast<double>(GreenwichSiderealTime(ut)) + place.eastLongitude);
}

Horizontal HorizontalAt(double latitude, double lst, double rightAscension, double declination) {
  const double H = (lst - rightAscension) * kRad, phi = latitude * kRad, d = declination * kRad;
  const double alt = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(H));
  // Azimuth from the south, westward (Meeus 13.5), then turned to count from the north.
  const double az = std::atan2(std::sin(H), std::cos(H) * std::sin(phi) - std::tan(d) * std::cos(phi));
  return {Reduce360(az / kRad + 180.0), alt / kRad};
}

Horizontal ToHorizontal(const SkyPlace& place, double ut, double rightAscension, double declination) {
  return HorizontalAt(place.latitude, LocalSiderealTime(place, ut), rightAscension, declination);
}

double LocalClockOffsetHours(const SkyPlace& place, double ut) {
  const double standard = ut + place.zoneHours / kHoursPerDay;
  CivilDate date;
  ClockTime time;
  DecodeDateTime(standard, date, time);
  const bool saving = DaylightInForce(place.daylightStartDay, place.daylightEndDay, place.daylightRule,
                                      place.daylightStartHour, place.daylightEndHour, date.year, date.month,
                                      date.day, time.hour, time.minute);
  return place.zoneHours + (saving ? 1.0 : 0.0);
}

double UniversalToLocal(const SkyPlace& place, double ut) {
  return ut + LocalClockOffsetHours(place, ut) / kHoursPerDay;
}

namespace {

// The planet's place over one local day from three full evaluations, so the
// searches below can ask for it as often as they need.
class DayTrack {
 public:
  DayTrack(Planet p, double start) : start_(start) {
    for (int i = 0; i < 3; ++i) {
      const ApparentPlace a = PlanetPlace(p, start + 0.5 * i);
      ra_[i] = a.rightAscension;
      dec_[i] = a.declination;
    }
    // Right ascension made continuous through 0/360.
    for (int i = 1; i < 3; ++i) ra_[i] = ra_[i - 1] + Reduce180(ra_[i] - ra_[i - 1]);
  }

  // Right ascension and declination at the fraction f (0..1) of the day.
  void At(double f, double& ra, double& dec) const {
    const double n = 2 * f;  // 0, 1, 2 at the three evaluations
    const double l0 = (n - 1) * (n - 2) / 2, l1 = -n * (n - 2), l2 = n * (n - 1) / 2;
    ra = ra_[0] * l0 + ra_[1] * l1 + ra_[2] * l2;
    dec = dec_[0] * l0 + dec_[1] * l1 + dec_[2] * l2;
  }

  // The largest rates of right ascension and declination over the day,
  // degrees per day: the quadratics' rates are linear, largest at an end.
  double RightAscensionRateBound() const { return EndRateBound(ra_); }
  double DeclinationRateBound() const { return EndRateBound(dec_); }

  Horizontal Sky(const SkyPlace& place, double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    return ToHorizontal(place, start_ + f, ra, dec);
  }

  // The sine of the altitude.
  double SinAltitude(const SkyPlace& place, double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    const double H = (LocalSiderealTime(place, start_ + f) - ra) * kRad, phi = place.latitude * kRad, d = dec * kRad;
    return std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(H);
  }

  double HourAngle(const SkyPlace& place, double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    return Reduce180(LocalSiderealTime(place, start_ + f) - ra);
  }

  double start() const { return start_; }

 private:
  static double EndRateBound(const double (&v)[3]) {
    return std::fmax(std::fabs(-3 * v[0] + 4 * v[1] - v[2]), std::fabs(v[0] - 4 * v[1] + 3 * v[2]));
  }

  double start_;
  double ra_[3] = {}, dec_[3] = {};
};

// Bisection of a sign change of g between a and b, to well under a second.
template <class G>
double Bisect(G g, double a, double b) {
  double ga = g(a);
  while (b - a > 1e-7) {
    const double m = 0.5 * (a + b), gm = g(m);
    if ((gm < 0) == (ga < 0)) {
      a = m;
      ga = gm;
    } else {
      b = m;
    }
  }
  return 0.5 * (a + b);
}

// The scan's steps, fractions of a day. Near the horizon the step shrinks
// to what the altitude can change in it, down to a second: a dip below the
// horizon that lasts longer than that is never stepped over. The longest
// step keeps the hour angle's passage through 0 apart from its jump at 180.
constexpr double kShortestStep = 1.0 / kSecondsPerDay;
constexpr double kLongestStep = 1.0 / 24;

SkyEvent Found(const SkyPlace& place, const DayTrack& track, double f) {
  SkyEvent e;
  e.kind = SkyEvent::Happens;
  e.ut = track.start() + f;
  e.local = UniversalToLocal(place, e.ut);
  const Horizontal h = track.Sky(place, f);
  e.azimuth = h.azimuth;
  e.altitude = h.altitude;
  return e;
}

}  // namespace

RiseTransitSet PlanetRiseTransitSet(Planet p, const SkyPlace& place, int year, int month, int day) {
  const double start = EncodeDate(year, month, day) - place.zoneHours / kHoursPerDay;
  const DayTrack track(p, start);
  // Above the rise altitude when positive, as the difference of sines: its
  // rate never exceeds cos(latitude) times the hour angle's plus the
  // declination's (radians a day), at any altitude.
  const double sinRise = std::sin(kPlanetRiseAltitude * kRad);
  auto above = [&](double f) { return track.SinAltitude(place, f) - sinRise; };
  auto hourAngle = [&](double f) { return track.HourAngle(place, f); };
  const double hourAngleRate = 360.9856473 + track.RightAscensionRateBound();
  const double rateBound =
      1.01 * kRad * (std::cos(place.latitude * kRad) * hourAngleRate + track.DeclinationRateBound());

  RiseTransitSet out;
  bool wasAbove = false, wasBelow = false;
  double a = 0, prevAlt = above(0), prevH = hourAngle(0);
  while (a < 1) {
    const double b = std::fmin(1.0, a + std::clamp(std::fabs(prevAlt) / rateBound, kShortestStep, kLongestStep));
    const double alt = above(b), H = hourAngle(b);
    (prevAlt > 0 ? wasAbove : wasBelow) = true;
    if (prevAlt <= 0 && alt > 0 && out.rise.kind == SkyEvent::None)
      out.rise = Found(place, track, Bisect(above, a, b));
    if (prevAlt > 0 && alt <= 0 && out.set.kind == SkyEvent::None)
      out.set = Found(place, track, Bisect(above, a, b));
    // The upper culmination: the hour angle passes 0 going up (not the jump at 180).
    if (prevH < 0 && H >= 0 && H - prevH < 90 && out.transit.kind == SkyEvent::None)
      out.transit = Found(place, track, Bisect(hourAngle, a, b));
    a = b;
    prevAlt = alt;
    prevH = H;
  }
  (prevAlt > 0 ? wasAbove : wasBelow) = true;

  const SkyEvent::Kind missing =
      !wasBelow ? SkyEvent::NeverSets : !wasAbove ? SkyEvent::NeverRises : SkyEvent::NextDay;
  if (out.rise.kind == SkyEvent::None) out.rise.kind = missing;
  if (out.set.kind == SkyEvent::None) out.set.kind = missing;
  return out;
}

namespace {

std::string Clock(double local) {
  // Nearest minute; 23:59:30 and later shows the next day's 00:00.
  const double minutes = std::floor((local - std::floor(local)) * kMinutesPerDay + 0.5);
  const int m = static_cast<int>(minutes) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
  return text;
}

std::string CommonText(const SkyEvent& e, const char* nextDay) {
  switch (e.kind) {
    case SkyEvent::Happens: return Clock(e.local);
    case SkyEvent::NeverRises: return "NEVER RISES";
    case SkyEvent::NeverSets: return "NEVER SETS";
    case SkyEvent::NextDay: return nextDay;
    case SkyEvent::None: break;
  }
  return "";
}

}  // namespace

std::string RiseText(const SkyEvent& e) { return CommonText(e, "Rises on next day"); }
std::string SetText(const SkyEvent& e) { return CommonText(e, "Sets on next day"); }
std::string TransitText(const SkyEvent& e) {
  return e.kind == SkyEvent::Happens ? Clock(e.local) : std::string("No transit today");
}

}  // namespace orbisal::planets
