#include "planets/PlanetAstronomy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/DeltaT.h"
#include "astronomy/formulas/Nutation.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "planets/TruncatedSeries.h"
#include "platform/Angles.h"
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

// -180 up to 180.
double Reduce180(double x) {
  x = PutIn360(x);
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
  if (sum == SeriesSum::Truncated && std::fabs(t) <= TruncatedSpan())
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

namespace {

// The apparent place with the nutation of the instant given: the searches
// interpolate it over a day instead of summing it at every step.
ApparentPlace PlanetPlaceWithNutation(Planet p, double tt, SeriesSum sum, double& lightTime, const Nutation& n);

}  // namespace

ApparentPlace PlanetPlaceTT(Planet p, double tt, SeriesSum sum, double& lightTime) {
  return PlanetPlaceWithNutation(p, tt, sum, lightTime, NutationAndObliquity(tt));
}

namespace {

ApparentPlace PlanetPlaceWithNutation(Planet p, double tt, SeriesSum sum, double& lightTime, const Nutation& n) {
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
  double lambda = PutIn360(std::atan2(y, x) / kRad);
  double beta = std::atan2(z, std::sqrt(x * x + y * y)) / kRad;

  // From the dynamical frame of the series to FK5.
  const double T = (jde - kJ2000) / 36525.0;
  const double lp = (lambda - 1.397 * T - 0.00031 * T * T) * kRad;
  lambda += (-0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(beta * kRad)) * kArcsec;
  beta += 0.03916 * (std::cos(lp) - std::sin(lp)) * kArcsec;

  // Annual aberration, with the sun's true longitude and the Earth's orbit.
  const double sunTrue = PutIn360(earth.L / kRad + 180.0 - 0.09033 * kArcsec);
  const double ecc = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
  const double peri = 102.93735 + 1.71946 * T + 0.00046 * T * T;
  const double kappa = 20.49552 * kArcsec;
  const double sl = (sunTrue - lambda) * kRad, pl = (peri - lambda) * kRad;
  const double dLambda = (-kappa * std::cos(sl) + ecc * kappa * std::cos(pl)) / std::cos(beta * kRad);
  const double dBeta = -kappa * std::sin(beta * kRad) * (std::sin(sl) - ecc * std::sin(pl));

  const double dpsi = static_cast<double>(n.DeltaPsi), eps = static_cast<double>(n.Epsilon) * kRad;
  lambda = PutIn360(lambda + dLambda + dpsi);
  beta += dBeta;

  ApparentPlace out;
  out.longitude = lambda;
  out.latitude = beta;
  out.distance = delta;
  const double l = lambda * kRad, b = beta * kRad;
  out.rightAscension =
      PutIn360(std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)) / kRad);
  out.declination =
      std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)) / kRad;
  out.sunLongitude = PutIn360(sunTrue + dpsi - 20.4898 * kArcsec / earth.R);
  const double s = out.sunLongitude * kRad;
  const double cosE = std::cos(b) * std::cos(l - s);
  out.elongation = std::acos(std::fmax(-1.0, std::fmin(1.0, cosE))) / kRad;
  return out;
}

}  // namespace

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
  lambda = PutIn360(lambda - 0.09033 * kArcsec + static_cast<double>(n.DeltaPsi) - 20.4898 * kArcsec / earth.R);
  ApparentPlace out;
  out.longitude = out.sunLongitude = lambda;
  out.latitude = beta;
  out.distance = earth.R;
  const double l = lambda * kRad, b = beta * kRad;
  out.rightAscension =
      PutIn360(std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)) / kRad);
  out.declination = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)) / kRad;
  return out;
}

ApparentPlace PlanetPlace(Planet p, double ut) { return PlanetPlaceTT(p, UniversalToTerrestrial(ut)); }

double LocalSiderealTime(const SkyPlace& place, double ut) {
  return PutIn360(static_cast<double>(GreenwichSiderealTime(ut)) + place.eastLongitude);
}

Horizontal HorizontalAt(double latitude, double lst, double rightAscension, double declination) {
  const double H = (lst - rightAscension) * kRad, phi = latitude * kRad, d = declination * kRad;
  const double alt = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(H));
  // Azimuth from the south, westward (Meeus 13.5), then turned to count from the north.
  const double az = std::atan2(std::sin(H), std::cos(H) * std::sin(phi) - std::tan(d) * std::cos(phi));
  return {PutIn360(az / kRad + 180.0), alt / kRad};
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

// The planet's place over one local day, interpolated from five places a
// quarter of a day apart on the truncated series, with the nutation summed
// at the day's two ends and the sidereal time at its start: over a day the
// nutation strays from a straight line by thousandths of an arcsecond, the
// equation of the equinoxes by less. (For the tests' reference the places
// are summed on the full series, each with its own nutation.) The scans
// below ask for it as often as they need; a place with the full series can
// shift it to refine an event.
class DayTrack {
 public:
  DayTrack(Planet p, const SkyPlace& place, double start, SeriesSum sum)
      : start_(start), sinLat_(std::sin(place.latitude * kRad)), cosLat_(std::cos(place.latitude * kRad)) {
    const double tt0 = UniversalToTerrestrial(start), tt1 = UniversalToTerrestrial(start + 1);
    const Nutation n0 = NutationAndObliquity(tt0), n1 = NutationAndObliquity(tt1);
    double ra[5], dec[5], lightTime = 0;
    for (int i = 0; i < 5; ++i) {
      const long double f = 0.25L * i;
      const Nutation n{n0.DeltaPsi + (n1.DeltaPsi - n0.DeltaPsi) * f, n0.Epsilon + (n1.Epsilon - n0.Epsilon) * f};
      const double tt = tt0 + (tt1 - tt0) * 0.25 * i;
      const ApparentPlace a = sum == SeriesSum::Truncated ? PlanetPlaceWithNutation(p, tt, sum, lightTime, n)
                                                          : PlanetPlaceTT(p, tt, sum, lightTime);
      ra[i] = a.rightAscension;
      dec[i] = a.declination;
    }
    // Right ascension made continuous through 0/360.
    for (int i = 1; i < 5; ++i) ra[i] = ra[i - 1] + Reduce180(ra[i] - ra[i - 1]);
    Quartic(ra, ra_);
    Quartic(dec, dec_);
    lst0_ = LocalSiderealTime(place, start);
  }

  // Right ascension and declination (degrees) at the fraction f (0..1) of
  // the day, with the shifts of a refinement.
  void At(double f, double& ra, double& dec) const {
    const double x = 4 * f - 2;
    ra = (((ra_[4] * x + ra_[3]) * x + ra_[2]) * x + ra_[1]) * x + ra_[0] + raShift_;
    dec = (((dec_[4] * x + dec_[3]) * x + dec_[2]) * x + dec_[1]) * x + dec_[0] + decShift_;
  }

  // The largest rates of right ascension and declination over the day,
  // degrees per day.
  double RightAscensionRateBound() const { return RateBound(ra_); }
  double DeclinationRateBound() const { return RateBound(dec_); }

  // Local sidereal time, degrees, not reduced.
  double Lst(double f) const { return lst0_ + kSiderealDegreesPerDay * f; }

  Horizontal Sky(double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    const double H = (Lst(f) - ra) * kRad, d = dec * kRad;
    const double alt = std::asin(sinLat_ * std::sin(d) + cosLat_ * std::cos(d) * std::cos(H));
    const double az = std::atan2(std::sin(H), std::cos(H) * sinLat_ - std::tan(d) * cosLat_);
    return {PutIn360(az / kRad + 180.0), alt / kRad};
  }

  // The sine of the altitude.
  double SinAltitude(double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    const double H = (Lst(f) - ra) * kRad, d = dec * kRad;
    return sinLat_ * std::sin(d) + cosLat_ * std::cos(d) * std::cos(H);
  }

  double HourAngle(double f) const {
    double ra = 0, dec = 0;
    At(f, ra, dec);
    return Reduce180(Lst(f) - ra);
  }

  // Moves the track onto a place summed otherwise at the fraction f.
  void ShiftOnto(double f, double rightAscension, double declination) {
    raShift_ = decShift_ = 0;
    double ra = 0, dec = 0;
    At(f, ra, dec);
    raShift_ = Reduce180(rightAscension - ra);
    decShift_ = declination - dec;
  }

  double start() const { return start_; }

 private:
  static constexpr double kSiderealDegreesPerDay = 360.98564736629;

  // The quartic through five values at x = -2, -1, 0, 1, 2 (f = 0, 1/4, ...,
  // 1) as coefficients of x^0..x^4, from its central differences.
  static void Quartic(const double (&y)[5], double (&c)[5]) {
    const double d1 = (y[3] - y[1]) / 2, d2 = y[3] - 2 * y[2] + y[1];
    const double d3 = (y[4] - 2 * y[3] + 2 * y[1] - y[0]) / 2, d4 = y[4] - 4 * y[3] + 6 * y[2] - 4 * y[1] + y[0];
    c[0] = y[2];
    c[1] = d1 - d3 / 6;
    c[2] = d2 / 2 - d4 / 24;
    c[3] = d3 / 6;
    c[4] = d4 / 24;
  }

  // |dp/df| over the day (x from -2 to 2, dx/df = 4).
  static double RateBound(const double (&c)[5]) {
    return 4 * (std::fabs(c[1]) + 4 * std::fabs(c[2]) + 12 * std::fabs(c[3]) + 32 * std::fabs(c[4]));
  }

  double start_;
  double sinLat_, cosLat_;
  double lst0_ = 0;
  double ra_[5] = {}, dec_[5] = {};
  double raShift_ = 0, decShift_ = 0;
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
  const Horizontal h = track.Sky(f);
  e.azimuth = h.azimuth;
  e.altitude = h.altitude;
  return e;
}

// What the truncated series and the interpolation may be off by, radians
// on the sky (the series' arcsecond, with room to spare).
constexpr double kTrackError = 1.5 / 3600 * kRad;

// Days an event found on the track may be off by, from the rate of its
// function there (per day) and the size of that function's error.
template <class G>
double Uncertainty(G g, double f, double error) {
  constexpr double h = 1e-4;
  const double rate = std::fabs(g(std::fmin(1.0, f + h)) - g(std::fmax(0.0, f - h))) / (2 * h);
  return rate > 0 ? error / rate + 1e-6 : 1.0;
}

// True when an instant that may be off by `uncertainty` days could show
// another minute on the local clock.
bool MinuteInDoubt(const SkyPlace& place, double ut, double uncertainty) {
  const double minutes = UniversalToLocal(place, ut) * kMinutesPerDay;
  const double fromRounding = std::fabs(minutes - std::floor(minutes) - 0.5);
  return fromRounding < uncertainty * kMinutesPerDay;
}

enum class EventOf { Altitude, HourAngle };

// An event found on the track at f, its minute in doubt, sought again on the
// track moved onto the full series' place at f, within the event's
// uncertainty. Where the full series' function has no sign change there,
// the event stays as the truncated series found it.
SkyEvent Refined(Planet p, const SkyPlace& place, DayTrack track, double f, double uncertainty, EventOf kind) {
  const ApparentPlace full = PlanetPlace(p, track.start() + f);
  track.ShiftOnto(f, full.rightAscension, full.declination);
  const double sinRise = std::sin(kPlanetRiseAltitude * kRad);
  auto g = [&](double x) { return kind == EventOf::Altitude ? track.SinAltitude(x) - sinRise : track.HourAngle(x); };
  const double reach = 3 * uncertainty + 1e-5;
  const double a = std::fmax(0.0, f - reach), b = std::fmin(1.0, f + reach);
  if ((g(a) < 0) == (g(b) < 0)) return Found(place, track, f);
  return Found(place, track, Bisect(g, a, b));
}

}  // namespace

RiseTransitSet PlanetRiseTransitSet(Planet p, const SkyPlace& place, int year, int month, int day, SeriesSum sum) {
  const double start = EncodeDate(year, month, day) - place.zoneHours / kHoursPerDay;
  const DayTrack track(p, place, start, sum);
  // Above the rise altitude when positive, as the difference of sines: its
  // rate never exceeds cos(latitude) times the hour angle's plus the
  // declination's (radians a day), at any altitude.
  const double sinRise = std::sin(kPlanetRiseAltitude * kRad);
  auto above = [&](double f) { return track.SinAltitude(f) - sinRise; };
  auto hourAngle = [&](double f) { return track.HourAngle(f); };
  const double hourAngleRate = 360.9856473 + track.RightAscensionRateBound();
  const double rateBound = std::fmax(
      1e-6, 1.01 * kRad * (std::cos(place.latitude * kRad) * hourAngleRate + track.DeclinationRateBound()));

  RiseTransitSet out;
  double riseAt = -1, setAt = -1, transitAt = -1;
  bool wasAbove = false, wasBelow = false;
  double a = 0, prevAlt = above(0), prevH = hourAngle(0);
  while (a < 1) {
    const double b = std::fmin(1.0, a + std::clamp(std::fabs(prevAlt) / rateBound, kShortestStep, kLongestStep));
    const double alt = above(b), H = hourAngle(b);
    (prevAlt > 0 ? wasAbove : wasBelow) = true;
    if (prevAlt <= 0 && alt > 0 && riseAt < 0) riseAt = Bisect(above, a, b);
    if (prevAlt > 0 && alt <= 0 && setAt < 0) setAt = Bisect(above, a, b);
    // The upper culmination: the hour angle passes 0 going up (not the jump at 180).
    if (prevH < 0 && H >= 0 && H - prevH < 90 && transitAt < 0) transitAt = Bisect(hourAngle, a, b);
    a = b;
    prevAlt = alt;
    prevH = H;
  }
  (prevAlt > 0 ? wasAbove : wasBelow) = true;

  // Each event as the truncated series places it, or, where that could show
  // another minute than the full series would, refined with the full one.
  auto event = [&](double f, EventOf kind) {
    double ra = 0, dec = 0;
    track.At(f, ra, dec);
    const double uncertainty = kind == EventOf::Altitude
                                   ? Uncertainty(above, f, kTrackError)
                                   : Uncertainty(hourAngle, f, kTrackError / kRad / std::cos(dec * kRad));
    if (sum == SeriesSum::Truncated && MinuteInDoubt(place, start + f, uncertainty))
      return Refined(p, place, track, f, uncertainty, kind);
    return Found(place, track, f);
  };
  if (riseAt >= 0) out.rise = event(riseAt, EventOf::Altitude);
  if (setAt >= 0) out.set = event(setAt, EventOf::Altitude);
  if (transitAt >= 0) out.transit = event(transitAt, EventOf::HourAngle);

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
