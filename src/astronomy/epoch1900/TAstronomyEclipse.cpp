// The eclipse forecast of the astronomy object: the new or full moon of the
// lunation nearest a date (Meeus AFC ch. 32), the eclipse limits on the
// moon's argument of latitude, and the contacts from the relative motion of
// moon and shadow (or sun) around the node, after Duffett-Smith's method.
#include <cmath>
#include <numbers>

#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "platform/Angles.h"

namespace orbisal {

using astro::Frac;
using astro::kDegToRad;
using astro::kRadToDeg;
using astro::kTwoPi;

namespace {

// Calendar year of a date-time.
int YearOfDate(DateTime date) { return CivilFromDayNumber(static_cast<int>(std::floor(date))).year; }

// (year - 1900) in years, with the fraction of the year, of a date-time.
double YearsSince1900(DateTime date) {
  const int year = YearOfDate(date);
  const double dayOfYear = date - EncodeDate(year, 1, 1) + 1.0;
  return year - 1900 + dayOfYear / 365.0;
}

// One parallax step (Duffett-Smith): hour angle h and declination d
// (radians) as seen from the observer at rho sin phi', rho cos phi' (Earth
// radii) for a body at r Earth radii.
void ParallaxStep(double rhoSin, double rhoCos, double r, double h, double d, double& h2, double& d2) {
  const double delta = std::atan(rhoCos * std::sin(h) / (r * std::cos(d) - rhoCos * std::cos(h)));
  h2 = astro::WrapTwoPi(h + delta);
  d2 = std::atan(std::cos(h2) * (r * std::sin(d) - rhoSin) / (r * std::cos(d) * std::cos(h) - rhoCos));
}

}  // namespace

void LunationPhaseTime(const TAstronomy& astronomy, double k, double t, double& time, double& f) {
  const double t2 = t * t;
  const double m = PutIn360(359.2242 + 360.0 * Frac(k / 12.36886) - (0.0000333 + 0.00000347 * t) * t2) * kDegToRad;
  const double mp = PutIn360(306.0253 + 360.0 * Frac(k / 0.9330851) + (0.0107306 + 0.00001236 * t) * t2) * kDegToRad;
  f = PutIn360(21.2964 + 360.0 * Frac(k / 0.9214926) - (0.0016528 + 0.00000239 * t) * t2) * kDegToRad;
  const double a = (166.56 + (132.87 - 0.009173 * t) * t) * kDegToRad;
  const double j = 29.53 * k + 0.00058868 * k + (0.0001178 - 0.000000155 * t) * t2 + 0.00033 * std::sin(a) +
                   0.75933 + (0.1734 - 0.000393 * t) * std::sin(m) + 0.0021 * std::sin(2 * m) -
                   0.4068 * std::sin(mp) + 0.0161 * std::sin(2 * mp) - 0.0004 * std::sin(3 * mp) +
                   0.0104 * std::sin(2 * f) - 0.0051 * std::sin(m + mp) - 0.0074 * std::sin(m - mp) +
                   0.0004 * std::sin(2 * f + m) - 0.0004 * std::sin(2 * f - m) - 0.0006 * std::sin(2 * f + mp) +
                   0.001 * std::sin(2 * f - mp) + 0.0005 * std::sin(2 * mp + m);
  time = j + 1.5 + astronomy.DaylightHours / 24.0;
}

void LunationPhases(const TAstronomy& astronomy, DateTime date, double& newMoon, double& fullMoon, double& fNew,
                    double& fFull) {
  const double lunations = YearsSince1900(date) * 12.3685;
  const double k = std::floor(lunations + 0.5);
  LunationPhaseTime(astronomy, k, k / 1236.85, newMoon, fNew);
  // The full moon nearest the date, not the one after the nearest new moon:
  // from a date at full moon the nearest new moon is often the next one.
  const double kf = std::floor(lunations) + 0.5;
  LunationPhaseTime(astronomy, kf, kf / 1236.85, fullMoon, fFull);
}

double TAstronomy::SiderealHourDifference(double hours) const {
  return astro::Wrap24(astro::Wrap24(LST * 24.0) - hours);
}

void TAstronomy::ParallaxCorrection(bool direct, const TCoordinatePair& in, TCoordinatePair& out,
                                    double parallax) const {
  const double u = std::atan(0.996647 * SinLat / CosLat);
  const double rhoSin = 0.996647 * std::sin(u) + Height * SinLat;
  const double rhoCos = std::cos(u) + Height * CosLat;
  const double r = 1.0 / std::sin(parallax);
  double h2 = 0, d2 = 0;
  ParallaxStep(rhoSin, rhoCos, r, in.First, in.Second, h2, d2);
  if (!direct) {
    // The input seen from the observer: find the geocentric pair whose
    // correction gives it. Converges in a few steps; bounded all the same.
    double h = in.First, d = in.Second;
    for (int i = 0; i < 30; ++i) {
      const double dh = h2 - h, dd = d2 - d;
      const double hNext = in.First - dh, dNext = in.Second - dd;
      if (std::fabs(hNext - h) < 1e-6 && std::fabs(dNext - d) < 1e-6) break;
      h = hNext;
      d = dNext;
      ParallaxStep(rhoSin, rhoCos, r, h, d, h2, d2);
    }
    h2 = h;
    d2 = d;
  }
  out.First = h2;
  out.Second = d2;
}

void TAstronomy::EclipseLocalCircumstances(double& lambda, double& beta, double hour, double parallax) {
  const TCoordinatePair ecliptic = SetCoordinatePair(lambda * kRadToDeg, beta * kRadToDeg);
  const double savedUt = UT;
  SetLocalTime(hour / 24.0);
  CalcNutation();
  CalcObliquity();
  TCoordinatePair equatorial;
  Transform(6, ecliptic, equatorial);
  UT = savedUt;
  const double h = SiderealHourDifference(equatorial.First / 15.0) * std::numbers::pi / 12.0;
  TCoordinatePair corrected;
  ParallaxCorrection(true, SetCoordinatePair(h, equatorial.Second * kDegToRad), corrected, parallax);
  const double ra = SiderealHourDifference(corrected.First * 12.0 / std::numbers::pi) * 15.0;
  TCoordinatePair back;
  Transform(5, SetCoordinatePair(ra, corrected.Second * kRadToDeg), back);
  lambda = back.First * kDegToRad;
  beta = back.Second * kDegToRad;
  SetLocalTime(LocalTime);
}

void TAstronomy::SunMoonAtOffset(double ut, double& sunLongitude, double& moonLongitude, double& moonLatitude,
                                 double& moonParallax) {
  SetUniversalTime(ut);
  TSunRec sun;
  SunPosition(sun);
  TMoonRec moon;
  MoonPosition(moon);
  sunLongitude = sun.Longitude * kDegToRad;
  moonLongitude = moon.Ecliptic.First * kDegToRad;
  moonLatitude = moon.Ecliptic.Second * kDegToRad;
  moonParallax = moon.HorizontalParallax * kDegToRad;
}

void TAstronomy::EclipseForecast(char kind, TEclipseRec& result, DateTime date, TEclipsePhases& phases) {
  const double savedLocal = GetDate() + LocalTime;
  const double savedZone = ZoneHours;
  const int savedDaylight = DaylightHours;
  auto restore = [&] {
    ZoneHours = savedZone;
    DaylightHours = savedDaylight;
    SetDate(std::trunc(savedLocal));
    SetLocalTime(Frac(savedLocal));
  };
  SetDate(date);
  ZoneHours = 0;
  DaylightHours = 0;
  const bool lunar = kind == 'L' || kind == 'l';
  result = TEclipseRec{};
  double newMoon = 0, fullMoon = 0, fNew = 0, fFull = 0;
  LunationPhases(*this, date, newMoon, fullMoon, fNew, fFull);
  const std::string name = lunar ? "Lunar" : "Solar";
  const double phaseTime = lunar ? fullMoon : newMoon;
  const double f = lunar ? fFull : fNew;
  const double n = std::floor(f / std::numbers::pi);
  double d = std::fabs(f - n * std::numbers::pi);
  if (d > 0.37) d = std::numbers::pi - d;
  if (d < 0.242600766) {
    result.Text = name + " eclipse is certain ";
  } else if (d <= 0.37) {
    result.Text = name + " eclipse is possible";
  } else {
    result.Text = " No " + name + " eclipse ";
    result.Status = 1;
  }
  SetDate(std::trunc(phaseTime));
  double t = Frac(phaseTime);
  if (t < 0) {
    t += 1;
    SetDate(std::trunc(phaseTime) - 1);
  }
  result.PhaseDate = GetDate();
  if (result.Status == 1) {
    restore();
    return;
  }
  double ls1 = 0, lm1 = 0, bm1 = 0, p1 = 0, ls2 = 0, lm2 = 0, bm2 = 0, p2 = 0;
  SunMoonAtOffset(t - 1.0 / 24.0, ls1, lm1, bm1, p1);
  SunMoonAtOffset(t + 1.0 / 24.0, ls2, lm2, bm2, p2);
  double ds = ls2 - ls1, dm = lm2 - lm1;
  if (ds < 0) ds += kTwoPi;
  if (dm < 0) dm += kTwoPi;
  const double h = 24.0 * t;
  SetUniversalTime(t);
  if (!lunar) {
    CalcNutation();
    CalcObliquity();
    EclipseLocalCircumstances(lm1, bm1, h - 1, p1);
    EclipseLocalCircumstances(lm2, bm2, h + 1, p2);
    // The moon's motion as seen from here, from the replaced positions.
    dm = lm2 - lm1;
    if (dm < 0) dm += kTwoPi;
  }
  const double tb = h + 1 - 2 * bm2 / (bm2 - bm1);
  const double s = (dm - ds) / 2.0;
  const double lm = lm1 + (tb - h + 1) * dm / 2.0;
  SetUniversalTime((tb - 0.13851852) / 24.0);
  TSunRec sun;
  SunPosition(sun);
  const double bigR = sun.Distance;
  double lambda = (sun.Longitude + (lunar ? 0.0 : NutationLongitude) - 0.00559) * kDegToRad;
  if (lunar) {
    lambda = lambda + std::numbers::pi - kTwoPi * std::floor((lambda + std::numbers::pi) / kTwoPi);
  } else {
    double sunLatitude = 0;
    EclipseLocalCircumstances(lambda, sunLatitude, 24.0 * UT, 4.263452e-05 / bigR);
    bm1 -= sunLatitude;
    bm2 -= sunLatitude;
  }
  const double dt = (lambda - lm) / s;
  const double z = ((bm2 - bm1) * (tb + dt - h - 1) / 2.0 + bm2) / s;
  const double tm = tb + dt * dt * dt / (dt * dt + z * z);
  const double m = (p1 + p2) / (2 * s);
  const double sm = 0.272446 * m;
  const double ss = 0.00465242 / (s * bigR);
  const double sunParallax = 4.263e-05 / (bigR * s);
  const double mp = 0.99834 * m;
  const double umbra = (mp - ss + sunParallax) * 1.02;
  const double penumbra = (mp + ss + sunParallax) * 1.02;
  const double least = std::fabs(z * dt / std::sqrt(z * z + dt * dt));
  const double day = std::trunc(GetDate());
  auto contacts = [&](double q, double& first, double& last) {
    const double dd = (tm - tb) * (tm - tb) - (dt * dt - q * q) * (tm - tb) / dt;
    if (dd < 0) return false;
    first = tm - std::sqrt(dd);
    if (first < 0) first += 24;
    last = tm + std::sqrt(dd);
    last -= 24 * std::floor(last / 24);
    return true;
  };
  auto at = [&](double hours) { return day + hours / 24.0; };
  double first = 0, last = 0;
  if (lunar) {
    if (!contacts(sm + penumbra, first, last)) {
      result.Text += " but does not occur ";
      result.Status = 3;
      restore();
      return;
    }
    result.Start = at(first);
    result.Finish = at(last);
    result.Middle = at(tm);
    result.Magnitude = (sm + penumbra - least) / (2 * sm);
    if (!contacts(sm + umbra, first, last)) {
      result.Status = 2;
      restore();
      return;
    }
    phases.UmbralStart = at(first);
    phases.UmbralFinish = at(last);
    result.Magnitude = (sm + umbra - least) / (2 * sm);
    if (!contacts(umbra - sm, first, last)) {
      result.Status = 1;
      restore();
      return;
    }
    phases.TotalStart = at(first);
    phases.TotalFinish = at(last);
    restore();
    return;
  }
  if (!contacts(sm + ss, first, last)) {
    result.Text += " but is not seen from this location  ";
    result.Status = 2;
    restore();
    return;
  }
  // The contacts of the moon's disc with the sun's as seen from here; the
  // test on the penumbra (larger than the sun's disc) then always passes.
  result.Start = at(first);
  result.Finish = at(last);
  result.Middle = at(tm);
  result.Magnitude = (sm + ss - least) / (2 * ss);
  double pFirst = 0, pLast = 0;
  if (!contacts(sm + penumbra, pFirst, pLast)) {
    result.Text += " but does not occur";
    result.Status = 2;
  }
  restore();
}

}  // namespace orbisal
