// The astronomy object's epoch, time scales, frames, sun and moon.
// Meeus, "Astronomical Formulae for Calculators", 4th ed.: ch. 7 (sidereal
// time), 15 (nutation and obliquity), 18 (the sun), 30 (the moon).
#include "astronomy/epoch1900/U_Astronomy.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

#include "astronomy/AfcTables.h"
#include "astronomy/epoch1900/AstronomyMath.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

using astro::Frac;
using astro::kDegToRad;
using astro::kRadToDeg;
using astro::kTwoPi;

double NormalizeHours(double hours, int& carry) {
  carry = 0;
  if (!std::isfinite(hours)) return hours;
  if (hours < 0) {
    hours += 24.0 * std::ceil(-hours / 24.0);
    if (hours >= 24.0) hours -= 24.0;
    carry = -1;
  } else if (hours > 24.0) {
    hours -= 24.0 * (std::ceil(hours / 24.0) - 1.0);
    carry = 1;
  }
  return hours;
}

TCoordinatePair SetCoordinatePair(double first, double second) {
  TCoordinatePair pair;
  pair.First = first;
  pair.Second = second;
  return pair;
}

const char* const AstronomyTimeNames[4] = {"Local", "UT", "GST", "LST"};

std::string GetAstronomyName(int index) { return index >= 0 && index < 4 ? AstronomyTimeNames[index] : ""; }

double ReduceTo360(double degrees) { return astro::WrapToPeriod(degrees, 360.0); }

TAstronomy::TAstronomy() {
  Epoch = EncodeDate(1900, 1, 1) - 0.5;
  SetDate(orbisal::Date());
}

TAstronomy& Astronomy() {
  static TAstronomy instance;
  return instance;
}

void TAstronomy::Assign(const TAstronomy& s) {
  Date = s.Date;
  Year = s.Year;
  UT = s.UT;
  LST = s.LST;
  GST = s.GST;
  LocalTime = s.LocalTime;
  ZoneHours = s.ZoneHours;
  DaylightHours = s.DaylightHours;
  Location = s.Location;
  Height = s.Height;
  Epoch = s.Epoch;
  SinLat = s.SinLat;
  SinLong = s.SinLong;
  CosLat = s.CosLat;
  CosLong = s.CosLong;
  SinObliquity = s.SinObliquity;
  CosObliquity = s.CosObliquity;
  SinLst = s.SinLst;
  CosLst = s.CosLst;
}

void TAstronomy::SetDate(DateTime value) {
  Date = value - Epoch;
  CivilDate civil;
  if (std::isfinite(value) && value > kMinDateDay && value < kMaxDateDay + 1.0) {
    civil = DecodeDate(value);
  } else {
    civil = CivilFromDayNumber(static_cast<int>(std::floor(std::isfinite(value) ? value : 0.0)));
  }
  Year = civil.year;
  CalcNutation();
  CalcObliquity();
}

DateTime TAstronomy::GetDate() const { return Date + Epoch; }

void TAstronomy::SetHeight(double metres) { Height = metres / 6378140.0; }

void TAstronomy::SetLocation(const TCoordinatePair& place) {
  Location = place;
  SinLong = std::sin(place.First * kDegToRad);
  CosLong = std::cos(place.First * kDegToRad);
  SinLat = std::sin(place.Second * kDegToRad);
  CosLat = std::cos(place.Second * kDegToRad);
  // cos(90 degrees) is 6e-17 in binary: a pole has no rise and set.
  if (std::fabs(place.Second) >= 90.0) CosLat = 0;
}

double TAstronomy::SiderealAtZeroUT() const {
  const double d0 = std::trunc(Date - 0.5) + 0.5;
  const double t = d0 / 36525.0 - 1.0;
  const double hours = t * (0.0513366 + t * (2.586222e-5 - 1.722e-9 * t)) +
                       (t - (Year - 2000) / 100.0) * 2400.0 + 6.697374558;
  int carry = 0;
  return NormalizeHours(hours, carry);
}

void TAstronomy::SetLocalTime(double x) {
  LocalTime = Frac(x);
  double g0 = SiderealAtZeroUT();
  int carry = 0;
  const double utHours = NormalizeHours(LocalTime * 24.0 - DaylightHours - ZoneHours, carry);
  UT = utHours / 24.0 + carry;
  if (carry > 0) g0 += 0.0657098244;
  if (carry < 0) g0 -= 0.0657098244;
  int ignored = 0;
  const double gstHours = NormalizeHours(g0 + utHours * 1.002737908, ignored);
  GST = gstHours / 24.0;
  const double lstHours = NormalizeHours(gstHours + Location.First / 15.0, ignored);
  LST = lstHours / 24.0;
  SinLst = std::sin(lstHours * 15.0 * kDegToRad);
  CosLst = std::cos(lstHours * 15.0 * kDegToRad);
}

void TAstronomy::SetUniversalTime(double ut) {
  UT = ut;
  int carry = 0;
  LocalTime = NormalizeHours(ut * 24.0 + DaylightHours + ZoneHours, carry) / 24.0;
  SetLocalTime(LocalTime + carry);
}

void TAstronomy::SiderealToTimes(double& gst, double& localTime, double lst, double& ut) const {
  const double g0 = SiderealAtZeroUT();
  int carry = 0;
  const double gm = NormalizeHours(g0 - (DaylightHours + ZoneHours) * 1.002737908, carry);
  const double gstHours = NormalizeHours(Frac(lst) * 24.0 - Location.First / 15.0, carry);
  gst = gstHours / 24.0 + carry;
  const double s = gstHours + (gm > gstHours ? 24.0 : 0.0);
  const double localHours = NormalizeHours((s - gm) * 0.9972695677, carry);
  localTime = Frac(localHours / 24.0) + carry;
  const double utHours = NormalizeHours(localHours - DaylightHours - ZoneHours, carry);
  ut = Frac(utHours / 24.0) + carry;
}

void TAstronomy::SetLocalSiderealTime(double lst) {
  LST = Frac(lst);
  SiderealToTimes(GST, LocalTime, LST, UT);
  SinLst = std::sin(LST * 24.0 * 15.0 * kDegToRad);
  CosLst = std::cos(LST * 24.0 * 15.0 * kDegToRad);
}

void TAstronomy::SetGreenwichSiderealTime(double gst) {
  GST = gst;
  int carry = 0;
  SetLocalSiderealTime(NormalizeHours(gst * 24.0 + Location.First / 15.0, carry) / 24.0);
}

void TAstronomy::CalcNutation() {
  const double t = Date / 36525.0;
  const double t2 = t * t;
  const double l1 = (279.6967 + 0.000303 * t2 + 360.0 * Frac(100.0021358 * t)) * kDegToRad;
  const double l2 = 2.0 * l1;
  const double d1 = (270.4342 - 0.001133 * t2 + 360.0 * Frac(1336.855231 * t)) * kDegToRad;
  const double d2 = 2.0 * d1;
  const double m1 = (358.4758 - 0.00015 * t2 + 360.0 * Frac(99.99736056 * t)) * kDegToRad;
  const double m2 = (296.1046 + 0.009192 * t2 + 360.0 * Frac(1325.552359 * t)) * kDegToRad;
  const double n1 = (259.1833 + 0.002078 * t2 - 360.0 * Frac(5.372616667 * t)) * kDegToRad;
  const double n2 = 2.0 * n1;
  const double dpsi = (-17.2327 - 0.01737 * t) * std::sin(n1) + (-1.2729 - 0.00013 * t) * std::sin(l2) +
                      0.2088 * std::sin(n2) - 0.2037 * std::sin(d2) + (0.1261 - 0.00031 * t) * std::sin(m1) +
                      0.0675 * std::sin(m2) - (0.0497 - 0.00012 * t) * std::sin(l2 + m1) -
                      0.0342 * std::sin(d2 - n1) - 0.0261 * std::sin(d2 + m2) + 0.0214 * std::sin(l2 - m1) -
                      0.0149 * std::sin(l2 - d2 + m2) + 0.0124 * std::sin(l2 - n1) + 0.0114 * std::sin(d2 - m2);
  const double deps = (9.21 + 0.00091 * t) * std::cos(n1) + (0.5522 - 0.00029 * t) * std::cos(l2) -
                      0.0904 * std::cos(n2) + 0.0884 * std::cos(d2) + 0.0216 * std::cos(l2 + m1) +
                      0.0183 * std::cos(d2 - n1) + 0.0113 * std::cos(d2 + m2) - 0.0093 * std::cos(l2 - m1) -
                      0.0066 * std::cos(l2 - n1);
  NutationLongitude = dpsi / 3600.0;
  NutationObliquity = deps / 3600.0;
}

void TAstronomy::CalcObliquity() {
  const double t = Date / 36525.0 - 1.0;
  Obliquity = 23.43929167 - t * (46.815 + t * (0.0006 - 0.00181 * t)) / 3600.0 + NutationObliquity;
  SinObliquity = std::sin(Obliquity * kDegToRad);
  CosObliquity = std::cos(Obliquity * kDegToRad);
}

void TAstronomy::Transform(int kind, const TCoordinatePair& in, TCoordinatePair& out) const {
  if (kind < 1 || kind > 8) return;
  const double a = in.First * kDegToRad;
  const double b = in.Second * kDegToRad;
  const double v[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  static constexpr double kGalactic[3][3] = {{-0.0669887, -0.8727558, -0.4835389},
                                             {0.4927285, -0.4503470, 0.7445846},
                                             {-0.8676008, -0.1883746, 0.4601998}};
  double m[3][3];
  switch (kind) {
    case 1:
    case 2:
      m[0][0] = -SinLat; m[0][1] = 0; m[0][2] = CosLat;
      m[1][0] = 0; m[1][1] = -1; m[1][2] = 0;
      m[2][0] = CosLat; m[2][1] = 0; m[2][2] = SinLat;
      break;
    case 3:
    case 4:
      m[0][0] = CosLst; m[0][1] = SinLst; m[0][2] = 0;
      m[1][0] = SinLst; m[1][1] = -CosLst; m[1][2] = 0;
      m[2][0] = 0; m[2][1] = 0; m[2][2] = 1;
      break;
    case 5:
      m[0][0] = 1; m[0][1] = 0; m[0][2] = 0;
      m[1][0] = 0; m[1][1] = CosObliquity; m[1][2] = SinObliquity;
      m[2][0] = 0; m[2][1] = -SinObliquity; m[2][2] = CosObliquity;
      break;
    case 6:
      m[0][0] = 1; m[0][1] = 0; m[0][2] = 0;
      m[1][0] = 0; m[1][1] = CosObliquity; m[1][2] = -SinObliquity;
      m[2][0] = 0; m[2][1] = SinObliquity; m[2][2] = CosObliquity;
      break;
    case 7:
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = kGalactic[i][j];
      break;
    default:  // 8
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = kGalactic[j][i];
      break;
  }
  double w[3];
  for (int i = 0; i < 3; ++i) w[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  if (std::fabs(w[0]) < 1e-20) w[0] = 1e-20;
  double first = std::atan(w[1] / w[0]);
  if (w[0] < 0) first += std::numbers::pi;
  if (first < 0) first += kTwoPi;
  if (first > kTwoPi) first -= kTwoPi;
  out.First = first * kRadToDeg;
  out.Second = std::asin(std::fmax(-1.0, std::fmin(1.0, w[2]))) * kRadToDeg;
}

void TAstronomy::ConvertCoordinates(std::uint8_t from, std::uint8_t to, const TCoordinatePair& in,
                                    TCoordinatePair& out) const {
  // Transform kinds applied left to right, [from - 1][to - 1].
  static constexpr int kChains[5][5][3] = {
      {{0, 0, 0}, {1, 3, 5}, {1, 3, 0}, {1, 0, 0}, {1, 3, 7}},
      {{6, 4, 2}, {0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {6, 7, 0}},
      {{4, 2, 0}, {5, 0, 0}, {0, 0, 0}, {4, 0, 0}, {7, 0, 0}},
      {{2, 0, 0}, {3, 5, 0}, {3, 0, 0}, {0, 0, 0}, {3, 7, 0}},
      {{8, 4, 2}, {8, 5, 0}, {8, 0, 0}, {8, 4, 0}, {0, 0, 0}}};
  if (from == to || from == 0 || to == 0 || from > 5 || to > 5) {
    out = in;
    out.System = from;
    return;
  }
  TCoordinatePair work = in;
  for (int kind : kChains[from - 1][to - 1]) {
    if (kind == 0) break;
    TCoordinatePair next = work;
    Transform(kind, work, next);
    work = next;
  }
  out = work;
  out.System = to;
}

void TAstronomy::ConvertTime(int from, int to, double x, bool withDate, double& result, std::string& text) const {
  TAstronomy copy(*this);  // the object itself is never changed
  copy.Assign(*this);
  if (withDate) copy.SetDate(std::trunc(x));
  const double f = Frac(x);
  switch (from) {
    case 0: copy.SetLocalTime(f); break;
    case 1: copy.SetUniversalTime(f); break;
    case 2: copy.SetGreenwichSiderealTime(f); break;
    case 3: copy.SetLocalSiderealTime(f); break;
    default: break;
  }
  double r = copy.LocalTime;
  if (to == 1) r = copy.UT;
  if (to == 2) r = copy.GST;
  if (to == 3) r = copy.LST;
  try {
    if (withDate) {
      result = copy.GetDate() + r;
      text = FormatDateTime("ddddd hh:nn:ss", result);
    } else {
      result = r;
      text = FormatDateTime("hh:nn:ss", r);
    }
  } catch (const EConvertError&) {
    text.clear();
  }
}

void TAstronomy::SolveKepler(double& eccentricAnomaly, double& trueAnomaly, double e, double m) {
  const double mr = astro::ReduceRadians(m);
  double ea = mr;
  // Newton's method converges in a handful of steps for e < 0.3; the bound
  // only guards against a bad argument.
  for (int step = 0; step < 50; ++step) {
    const double d = ea - e * std::sin(ea) - mr;
    if (std::fabs(d) < 1e-6) break;
    ea -= d / (1.0 - e * std::cos(ea));
  }
  eccentricAnomaly = ea;
  trueAnomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(ea / 2.0));
}

namespace {

// The sun's true and apparent longitude (degrees), distance (AU) and mean
// anomaly (radians) at `days` (days since the epoch 1899-12-31 12:00, the
// object's Date + UT), nutationLongitude in degrees. Meeus AFC ch. 18.
void SunOrbit(double days, double nutationLongitude, TSunRec& sun) {
  const double t = days / 36525.0;
  const double t2 = t * t;
  const double l = 279.69668 + 0.0003025 * t2 + 360.0 * Frac(100.0021359 * t);
  const double m1 = 358.47583 - (0.00015 + 0.0000033 * t) * t2 + 360.0 * Frac(99.99736042 * t);
  const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
  double ea = 0, v = 0;
  TAstronomy::SolveKepler(ea, v, e, m1 * kDegToRad);
  const double a = (153.23 + 360.0 * Frac(62.55209472 * t)) * kDegToRad;
  const double b = (216.57 + 360.0 * Frac(125.1041894 * t)) * kDegToRad;
  const double c = (312.69 + 360.0 * Frac(91.56766028 * t)) * kDegToRad;
  const double d1 = (350.74 - 0.00144 * t2 + 360.0 * Frac(1236.853095 * t)) * kDegToRad;
  const double e1 = (231.19 + 20.2 * t) * kDegToRad;
  const double h = (353.4 + 360.0 * Frac(183.1353208 * t)) * kDegToRad;
  const double d2 = 0.00134 * std::cos(a) + 0.00154 * std::cos(b) + 0.002 * std::cos(c) + 0.00179 * std::sin(d1) +
                    0.00178 * std::sin(e1);
  const double d3 = 0.00000543 * std::sin(a) + 0.00001575 * std::sin(b) + 0.00001672 * std::sin(c) +
                    0.00003076 * std::cos(d1) + 0.00000927 * std::sin(h);
  double lambda = v + (l - m1 + d2) * kDegToRad;
  lambda = astro::WrapTwoPi(lambda);
  sun.Distance = 1.0000002 * (1.0 - e * std::cos(ea)) + d3;
  sun.Longitude = lambda * kRadToDeg;
  sun.ApparentLongitude = sun.Longitude + nutationLongitude - 0.00569;
  sun.MeanAnomaly = m1 * kDegToRad;
}

}  // namespace

void TAstronomy::SunPosition(TSunRec& sun) const {
  SunOrbit(Date + UT, NutationLongitude, sun);
  auto fill = [this](double longitude, TCoordinatePair& hourAngle, TCoordinatePair& equatorial,
                     TCoordinatePair& horizontal) {
    const TCoordinatePair ecliptic = SetCoordinatePair(longitude, 0);
    Transform(6, ecliptic, equatorial);
    Transform(4, equatorial, hourAngle);
    Transform(2, hourAngle, horizontal);
    equatorial.First /= 15.0;
    hourAngle.First /= 15.0;
  };
  fill(sun.Longitude, sun.HourAngle, sun.Equatorial, sun.Horizontal);
  fill(sun.ApparentLongitude, sun.ApparentHourAngle, sun.ApparentEquatorial, sun.ApparentHorizontal);
}

namespace {

struct MoonArguments {
  double lprime, m, mprime, d, f, n;  // radians, additive terms applied
  double e;                           // eccentricity factor
  double latitudeFactor;
};

MoonArguments MeanMoon(double days) {
  const double t = days / 36525.0;
  const double t2 = t * t;
  double lp = 270.434164 + 360.0 * Frac(days / 27.32158213) - (0.001133 - 0.0000019 * t) * t2;
  double m = 358.475833 + 360.0 * Frac(days / 365.2596407) - (0.00015 + 0.0000033 * t) * t2;
  double mp = 296.104608 + 360.0 * Frac(days / 27.55455094) + (0.009192 + 0.0000144 * t) * t2;
  double d = 350.737486 + 360.0 * Frac(days / 29.53058868) - (0.001436 - 0.0000019 * t) * t2;
  double f = 11.250889 + 360.0 * Frac(days / 27.21222039) - (0.003211 + 0.0000003 * t) * t2;
  const double n = 259.183275 - 360.0 * Frac(days / 6798.363307) + (0.002078 + 0.0000022 * t) * t2;
  double factor = 1.0;
  for (const afc::AfcMoonAdditiveTerm& term : afc::kMoonAdditiveTerms) {
    const double arg = (term.c0 + term.cT * t + term.cT2 * t2 + term.omega * n) * kDegToRad;
    const double value = term.coef * (term.func == afc::AfcFunction::Cos ? std::cos(arg) : std::sin(arg));
    switch (term.target) {
      case afc::AfcMoonElement::Lprime: lp += value; break;
      case afc::AfcMoonElement::M: m += value; break;
      case afc::AfcMoonElement::Mprime: mp += value; break;
      case afc::AfcMoonElement::D: d += value; break;
      case afc::AfcMoonElement::F: f += value; break;
      case afc::AfcMoonElement::LatitudeFactor: factor += value; break;
    }
  }
  return {lp * kDegToRad, m * kDegToRad, mp * kDegToRad, d * kDegToRad, f * kDegToRad, n * kDegToRad,
          1.0 - (0.002495 + 0.00000752 * t) * t, factor};
}

// e^(i k x) for k = -4..4 of one argument: a term's sine and cosine then
// come from three complex products instead of a call to sin or cos.
struct Multiples {
  std::complex<double> power[9];
  explicit Multiples(double x) {
    power[4] = 1.0;
    power[5] = std::polar(1.0, x);
    for (int k = 2; k <= 4; ++k) power[4 + k] = power[3 + k] * power[5];
    for (int k = 1; k <= 4; ++k) power[4 - k] = std::conj(power[4 + k]);
  }
  const std::complex<double>& operator[](int k) const { return power[4 + k]; }
};

struct MoonMultiples {
  Multiples d, m, mprime, f;
  explicit MoonMultiples(const MoonArguments& a) : d(a.d), m(a.m), mprime(a.mprime), f(a.f) {}
};

// The series' multiples stay within -4..4 (checked by the generator's data).
template <std::size_t N>
double MoonSeries(const afc::AfcMoonTerm (&terms)[N], const MoonArguments& a, const MoonMultiples& x, bool cosine) {
  double sum = 0;
  for (const afc::AfcMoonTerm& term : terms) {
    const std::complex<double> e = x.d[term.D] * x.m[term.M] * x.mprime[term.Mprime] * x.f[term.F];
    double value = term.coef * (cosine ? e.real() : e.imag());
    if (term.EPower == 1) value *= a.e;
    if (term.EPower == 2) value *= a.e * a.e;
    sum += value;
  }
  return sum;
}

}  // namespace

void TAstronomy::MoonPosition(TMoonRec& moon) const {
  const MoonArguments a = MeanMoon(Date + UT);
  const MoonMultiples x(a);
  const double lambda = astro::WrapTwoPi(a.lprime + MoonSeries(afc::kMoonLongitudeTerms, a, x, false) * kDegToRad);
  const double beta = MoonSeries(afc::kMoonLatitudeTerms, a, x, false) * kDegToRad * a.latitudeFactor;
  const double parallax = afc::kMoonParallaxConstant + MoonSeries(afc::kMoonParallaxTerms, a, x, true);

  moon.Ecliptic.First = lambda * kRadToDeg;
  moon.Ecliptic.Second = beta * kRadToDeg;
  TCoordinatePair hourAngle;
  Transform(6, moon.Ecliptic, moon.Equatorial);
  Transform(4, moon.Equatorial, hourAngle);
  Transform(2, hourAngle, moon.Horizontal);
  moon.Equatorial.First /= 15.0;

  moon.HorizontalParallax = parallax;
  const double distance = 6378.14 / std::sin(parallax * kDegToRad);
  moon.Distance = std::nearbyint(distance);
  moon.AngularDiameter = 0.518 / (distance / 384401.0);

  // Only the sun's longitude is needed, not its coordinates.
  TSunRec sun;
  SunOrbit(Date + UT, NutationLongitude, sun);
  const double cosPsi = std::cos(beta) * std::cos(lambda - sun.Longitude * kDegToRad);
  const double elongation = std::numbers::pi / 2.0 - std::asin(cosPsi);
  const double c = (1.0 - 0.0549 * std::sin(a.mprime)) * 0.1468 * std::sin(elongation) /
                   (1.0 - 0.0167 * std::sin(a.m));
  const double i = std::numbers::pi - elongation - c * kDegToRad;
  moon.Phase = std::nearbyint(1000.0 * (1.0 + std::cos(i)) / 2.0) / 1000.0;
}

}  // namespace orbisal
