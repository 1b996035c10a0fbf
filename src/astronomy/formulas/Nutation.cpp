#include "astronomy/formulas/Nutation.h"

#include <cmath>
#include <span>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/MeeusTables.h"
#include "series/ExtendedCosine.h"

namespace orbisal {

namespace {

// The 31 terms of table 22.A whose coefficient in longitude is at least
// 0.0015"; the rest change the nutation by a few thousandths of an arcsecond.
constexpr std::size_t kNutationTermsUsed = 31;

long double CenturiesFromJ2000(double dateTime) {
  return (DateTimeToJulianDay(dateTime) - 2451545.0L) / 36525.0L;
}

}  // namespace

Nutation NutationAndObliquity(double dateTime) {
  const long double T = CenturiesFromJ2000(dateTime);
  const long double T2 = T * T, T3 = T2 * T;
  const long double D = PutIn360(297.85036L + 445267.11148L * T - 0.0019142L * T2 + T3 / 189474.0L);
  const long double M = PutIn360(357.52772L + 35999.05034L * T - 0.0001603L * T2 - T3 / 300000.0L);
  const long double Mp = PutIn360(134.96298L + 477198.867398L * T + 0.0086972L * T2 + T3 / 56250.0L);
  const long double F = PutIn360(93.27191L + 483202.017538L * T - 0.0036825L * T2 + T3 / 327270.0L);
  const long double Om = PutIn360(125.04452L - 1934.136261L * T + 0.0020708L * T2 + T3 / 450000.0L);

  long double dPsi = 0, dEps = 0;
  for (const auto& t : std::span(meeus::kNutationTerms).first<kNutationTermsUsed>()) {
    const long double a = DegToRad(t.D * D + t.M * M + t.Mprime * Mp + t.F * F + t.Omega * Om);
    dPsi += series::ExtendedSin(a) * (t.S + t.SRate * 0.1L * T);
    dEps += series::ExtendedCos(a) * (t.C + t.CRate * 0.1L * T);
  }
  dPsi = dPsi * 0.0001L / 3600.0L;
  dEps = dEps * 0.0001L / 3600.0L;
  const long double eps0 = (84381.448L - 46.815L * T - 0.00059L * T2 + 0.001813L * T3) / 3600.0L;
  return {dPsi, eps0 + dEps};
}

long double GreenwichSiderealTime(double dateTime) {
  const long double d = DateTimeToJulianDay(dateTime) - 2451545.0L;
  const long double T = d / 36525.0L;
  const long double theta0 =
      280.46061837L + 360.98564736629L * d + T * T * (0.000387933L - T / 38710000.0L);
  const Nutation n = NutationAndObliquity(dateTime);
  return PutIn360(theta0 + n.DeltaPsi * CosDeg(n.Epsilon));
}

}  // namespace orbisal
