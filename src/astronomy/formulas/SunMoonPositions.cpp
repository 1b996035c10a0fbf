#include "astronomy/formulas/SunMoonPositions.h"

#include <cmath>
#include <cstdlib>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/MeeusTables.h"
#include "astronomy/formulas/Nutation.h"
#include "astronomy/formulas/Vsop87Earth.h"
#include "series/ExtendedCosine.h"

namespace orbisal {

namespace {

constexpr long double kMeanLunationDays = 29.530589L;

// E^|m| for a term with m times the sun's mean anomaly.
long double EccentricityFactor(int m, long double E) {
  switch (std::abs(m)) {
    case 0: return 1;
    case 1: return E;
    default: return E * E;
  }
}

}  // namespace

void SunEquatorialCoordinates(TBodyPosition& p, double dateTime) {
  const Nutation n = NutationAndObliquity(dateTime);
  p.Longitude = PutIn360(p.Longitude + n.DeltaPsi);
  const long double lambda = p.Longitude, beta = p.Latitude, eps = n.Epsilon;
  p.RightAscension = ArcTan2Deg(SinDeg(lambda) * CosDeg(eps) - TanDeg(beta) * SinDeg(eps),
                                CosDeg(lambda));
  p.Declination =
      ArcSinDeg(SinDeg(beta) * CosDeg(eps) + CosDeg(beta) * SinDeg(eps) * SinDeg(lambda));
}

// Meeus ch. 25, higher accuracy: geocentric from heliocentric, then the
// aberration of 20.4898" / R.
TBodyPosition SunCoordinates(double dateTime) {
  const HeliocentricPosition earth = EarthHeliocentric(dateTime);
  TBodyPosition p;
  long double theta = earth.L + 180.0L;
  theta -= 0.005691611111111111L / earth.R;
  p.Longitude = PutIn360(theta);
  p.Latitude = -earth.B;
  p.Distance = earth.R * kKilometresPerAU;
  SunEquatorialCoordinates(p, dateTime);
  return p;
}

TBodyPosition MoonCoordinates(double dateTime) {
  const long double T = (DateTimeToJulianDay(dateTime) - 2451545.0L) / 36525.0L;
  const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  const long double Lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T2 + T3 / 538841.0L -
                         T4 / 65194000.0L;
  const long double D = 297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868.0L -
                        T4 / 113065000.0L;
  const long double M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000.0L;
  const long double Mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699.0L -
                         T4 / 14712000.0L;
  const long double F = 93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000.0L +
                        T4 / 863310000.0L;
  const long double A1 = 119.75L + 131.849L * T;
  const long double A2 = 53.09L + 479264.29L * T;
  const long double A3 = 313.45L + 481266.484L * T;
  const long double E = 1.0L - 0.002516L * T - 0.0000074L * T2;

  // The arguments in radians, reduced once; the 120 sines and 60 cosines of
  // the tables go through the series' fast extended-precision cosine.
  const long double d = DegToRad(PutIn360(D)), m = DegToRad(PutIn360(M)),
                    mp = DegToRad(PutIn360(Mp)), f = DegToRad(PutIn360(F));
  long double sumL = 0, sumR = 0, sumB = 0;
  for (const auto& t : meeus::kMoonLongitudeDistanceTerms) {
    const long double a = t.D * d + t.M * m + t.Mprime * mp + t.F * f;
    const long double e = EccentricityFactor(t.M, E);
    sumL += t.Longitude * e * series::ExtendedSin(a);
    sumR += t.Distance * e * series::ExtendedCos(a);
  }
  for (const auto& t : meeus::kMoonLatitudeTerms) {
    const long double a = t.D * d + t.M * m + t.Mprime * mp + t.F * f;
    sumB += t.Latitude * EccentricityFactor(t.M, E) * series::ExtendedSin(a);
  }
  auto additive = [&](const meeus::MoonAdditiveTerm& t) {
    return t.Coefficient *
           SinDeg(t.A1 * A1 + t.A2 * A2 + t.A3 * A3 + t.Lprime * Lp + t.Mprime * Mp + t.F * F);
  };
  for (const auto& t : meeus::kMoonLongitudeAdditiveTerms) sumL += additive(t);
  for (const auto& t : meeus::kMoonLatitudeAdditiveTerms) sumB += additive(t);

  TBodyPosition p;
  p.Longitude = Lp + sumL / 1000000.0L;
  p.Latitude = sumB / 1000000.0L;
  p.Distance = 385000.56L + sumR / 1000.0L;
  SunEquatorialCoordinates(p, dateTime);
  return p;
}

long double MoonAge(double dateTime) {
  const long double elongation =
      PutIn360(MoonCoordinates(dateTime).Longitude - SunCoordinates(dateTime).Longitude);
  return elongation / 360.0L * kMeanLunationDays;
}

long double SunDistanceAU(double dateTime) {
  // The radius vector alone: the searches for the apsides ask for nothing else.
  TVSOPEarth earth;
  earth.SetDate(dateTime);
  return earth.Radius();
}

long double MoonDistanceKm(double dateTime) { return MoonCoordinates(dateTime).Distance; }

}  // namespace orbisal
