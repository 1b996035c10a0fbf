#include "astronomy/formulas/Lunation.h"

#include <cmath>

#include "astronomy/calendar/JulianDay.h"

namespace orbisal {

namespace {
constexpr long double kFirstNewMoonJde = 2451550.09765L;  // mean new moon of k = 0
constexpr long double kSynodicMonth = 29.530588853L;      // days
}  // namespace

LunationElements MeanLunation(TMoonPhase kind, double dateTime) {
  // The mean phase of this kind closest to the date: round the lunations
  // elapsed since k = 0 less the phase's fraction, then add the fraction back.
  // (Rounding before the fraction is added would give a phase up to a
  // lunation after the date.)
  const long double fraction = static_cast<long double>(kind) / 8.0L;
  const long double elapsed = (DateTimeToJulianDay(dateTime) - kFirstNewMoonJde) / kSynodicMonth;
  const long double k = std::nearbyint(elapsed - fraction) + fraction;

  const long double T = k / 1236.85L;
  const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  LunationElements e{};
  e.k = k;
  e.JDE = kFirstNewMoonJde + kSynodicMonth * k + 0.0001337L * T2 - 0.00000015L * T3 +
          0.00000000073L * T4;
  e.M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
  e.Mprime = 201.5643L + 385.81693528L * k + 0.0107438L * T2 + 0.00001239L * T3 -
             0.000000058L * T4;
  e.F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
  e.Omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
  // E of the lunation's own time, so that a phase instant depends on the
  // lunation alone: searched from any date it comes out bit for bit the same.
  e.E = 1.0L - 0.002516L * T - 0.0000074L * T2;
  return e;
}

}  // namespace orbisal
