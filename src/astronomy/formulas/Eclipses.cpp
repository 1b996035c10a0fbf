#include "astronomy/formulas/Eclipses.h"

#include <cmath>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Lunation.h"

namespace orbisal {

namespace {
// Each probe lies 28 days after the previous lunation's instant, so the
// nearest mean phase of the kind is always the next lunation.
constexpr double kLunationProbeStep = 28.0;
constexpr int kMaxProbeSteps = 6;

long double Semiduration(long double radius, long double gamma, long double n) {
  const long double s = radius * radius - gamma * gamma;
  return s <= 0 ? 0.0L : 60.0L / n * std::sqrt(s);
}
}  // namespace

EclipseKind EclipseAtLunation(double& dateTime, bool solar, EclipseCircumstances& c) {
  const LunationElements l = MeanLunation(solar ? kNewMoon : kFullMoon, dateTime);
  const long double k = l.k, T = k / 1236.85L, E = l.E;
  const long double M = l.M, Mp = l.Mprime, F = l.F, Om = l.Omega;
  if (std::fabs(SinDeg(F)) > 0.36L) {
    dateTime = JulianDayToDateTime(l.JDE);
    return kNoEclipse;
  }
  const long double F1 = F - 0.02665L * SinDeg(Om);
  const long double A1 = 299.77L + 0.107408L * k - 0.009173L * T * T;

  const long double jde =
      l.JDE +
      (solar ? -0.4075L * SinDeg(Mp) + 0.1721L * E * SinDeg(M)
             : -0.4065L * SinDeg(Mp) + 0.1727L * E * SinDeg(M)) +
      0.0161L * SinDeg(2 * Mp) - 0.0097L * SinDeg(2 * F1) + 0.0073L * E * SinDeg(Mp - M) -
      0.0050L * E * SinDeg(Mp + M) - 0.0023L * SinDeg(Mp - 2 * F1) + 0.0021L * E * SinDeg(2 * M) +
      0.0012L * SinDeg(Mp + 2 * F1) + 0.0006L * E * SinDeg(2 * Mp + M) - 0.0004L * SinDeg(3 * Mp) -
      0.0003L * E * SinDeg(M + 2 * F1) + 0.0003L * SinDeg(A1) - 0.0002L * E * SinDeg(M - 2 * F1) -
      0.0002L * E * SinDeg(2 * Mp - M) - 0.0002L * SinDeg(Om);

  const long double P1 = 0.2070L * E * SinDeg(M) + 0.0024L * E * SinDeg(2 * M) -
                         0.0392L * SinDeg(Mp) + 0.0116L * SinDeg(2 * Mp) -
                         0.0073L * E * SinDeg(Mp + M) + 0.0067L * E * SinDeg(Mp - M) +
                         0.0118L * SinDeg(2 * F1);
  const long double Q = 5.2207L - 0.0048L * E * CosDeg(M) + 0.0020L * E * CosDeg(2 * M) -
                        0.3299L * CosDeg(Mp) - 0.0060L * E * CosDeg(Mp + M) +
                        0.0041L * E * CosDeg(Mp - M);
  const long double W = std::fabs(CosDeg(F1));
  const long double gamma = (P1 * CosDeg(F1) + Q * SinDeg(F1)) * (1 - 0.0048L * W);
  const long double u = 0.0059L + 0.0046L * E * CosDeg(M) - 0.0182L * CosDeg(Mp) +
                        0.0004L * CosDeg(2 * Mp) - 0.0005L * CosDeg(M + Mp);
  const long double g = std::fabs(gamma);

  EclipseKind kind = kNoEclipse;
  if (solar) {
    if (g < 0.9972L) {
      if (u < 0)
        kind = kTotalEclipse;
      else if (u > 0.0047L)
        kind = kAnnularEclipse;
      else
        kind = u < 0.00464L * std::sqrt(1 - gamma * gamma) ? kAnnularTotalEclipse : kAnnularEclipse;
    } else if (1.5433L + u >= g) {
      kind = g >= 0.9972L + std::fabs(u) ? kPartialEclipse : kNonCentralEclipse;
    }
  } else {
    // Totality needs the whole moon inside the umbra: the moon's distance
    // from the shadow axis below the umbra's radius less the moon's, that
    // is a total phase that lasts. The umbral magnitude's rounding puts a
    // grazing totality (2015 April 4) just below 1, so it does not decide.
    const long double umbral = (1.0128L - u - g) / 0.545L;
    const long double penumbral = (1.5573L + u - g) / 0.545L;
    if (g < 0.4707L - u)
      kind = kTotalEclipse;
    else if (umbral > 0)
      kind = kPartialEclipse;
    else if (penumbral > 0)
      kind = kPenumbralEclipse;
  }

  if (kind == kNoEclipse) {
    c.P = c.Tr = c.n = c.PartialMinutes = c.TotalMinutes = c.PenumbralMinutes = 0;
  } else {
    c.P = 1.0157L - u;
    c.Tr = 0.4707L - u;
    c.n = 0.5458L + 0.04L * CosDeg(Mp);
    c.H = 1.571L + u;
    c.PartialMinutes = Semiduration(c.P, gamma, c.n);
    c.TotalMinutes = Semiduration(c.Tr, gamma, c.n);
    c.PenumbralMinutes = Semiduration(c.H, gamma, c.n);
  }
  dateTime = JulianDayToDateTime(jde);
  return kind;
}

EclipseKind NextEclipse(double& dateTime, bool solar, EclipseCircumstances& c) {
  EclipseKind kind = kNoEclipse;
  double probe = dateTime - 2 * kLunationProbeStep;
  for (int step = 0; probe < dateTime && step < kMaxProbeSteps; ++step) {
    probe += kLunationProbeStep;
    kind = EclipseAtLunation(probe, solar, c);
  }
  dateTime = probe;
  return kind;
}

}  // namespace orbisal
