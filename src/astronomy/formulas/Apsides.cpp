#include "astronomy/formulas/Apsides.h"

#include <cmath>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Lunation.h"
#include "astronomy/MeeusTables.h"
#include "astronomy/formulas/ProbeSearch.h"

namespace orbisal {

namespace {

// Steps shorter than the anomalistic month (27.55 days) and the year, so that
// no event is skipped.
constexpr double kApsisProbeStep = 21.0;
constexpr double kYearProbeStep = 365.25;

// The event number nearest the running count of periods: a whole number
// (perigee, perihelion) or a whole number and a half (apogee, aphelion),
// halves to even. (Rounding before the half is added would give an apogee
// or aphelion up to a whole period after the date.)
long double NearestHalfOrWhole(long double periods, bool half) {
  return half ? std::nearbyint(periods - 0.5L) + 0.5L : std::nearbyint(periods);
}

ApsesAround LunarApsesAround(bool apogee, double dateTime) {
  // The first probe must give an event before the date: the event found from
  // a probe lies within about half a month and its periodic terms of it.
  double probe = dateTime - 35.0;
  ApsesAround r{probe, probe};
  for (int step = 0; step < kMaxEventProbes; ++step) {
    r.before = r.after;
    r.after = PerigeeApogee(apogee, probe);
    probe += kApsisProbeStep;
    if (r.after > dateTime) break;
  }
  return r;
}


}  // namespace

double PerigeeApogee(bool apogee, double dateTime) {
  const long double k = NearestHalfOrWhole(((dateTime - Epoch1999) / 365.25L - 0.97L) * 13.2555L, apogee);
  const long double T = k / 1325.55L;
  const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  const long double D = 171.9179L + 335.9106046L * k - 0.0100250L * T2 - 0.00001156L * T3 +
                        0.000000055L * T4;
  const long double M = 347.3477L + 27.1577721L * k - 0.0008323L * T2 - 0.0000010L * T3;
  const long double F = 316.6109L + 364.5287911L * k - 0.0125131L * T2 - 0.0000148L * T3;
  long double sum = 0;
  auto add = [&](const auto& terms) {
    for (const meeus::ApsisTerm& t : terms)
      sum += SinDeg(t.D * D + t.F * F + t.M * M) * (t.Coefficient * 0.0001L + t.Rate * 0.00001L * T);
  };
  if (apogee)
    add(meeus::kApogeeTerms);
  else
    add(meeus::kPerigeeTerms);
  const long double jde = 2451534.6698L + 27.55454988L * k - 0.0006886L * T2 -
                          0.000001098L * T3 + 0.0000000052L * T4 + sum;
  return JulianDayToDateTime(jde);
}

double NextPerigee(double dateTime) {
  return FirstEventAtOrAfter(dateTime, kApsisProbeStep,
                             [](double probe) { return PerigeeApogee(false, probe); });
}
double NextApogee(double dateTime) {
  return FirstEventAtOrAfter(dateTime, kApsisProbeStep,
                             [](double probe) { return PerigeeApogee(true, probe); });
}
ApsesAround PerigeesAround(double dateTime) { return LunarApsesAround(false, dateTime); }
ApsesAround ApogeesAround(double dateTime) { return LunarApsesAround(true, dateTime); }

double EarthPerihelionAphelion(bool aphelion, double dateTime) {
  const long double k = NearestHalfOrWhole(((dateTime - Epoch2000) / 365.25L - 0.01L) * 0.99997L, aphelion);
  const long double mean = 2451547.507L + 365.2596358L * k + 0.0000000158L * k * k;
  // The mean orbit is that of the Earth-moon barycentre; the Earth's own
  // passage differs from it by up to a day and a half (Meeus ch. 38, the
  // corrections for the Earth), enough to change the date in most years.
  long double correction = 0;
  for (std::size_t i = 0; i < meeus::kEarthApsisTerms.size(); ++i) {
    const meeus::EarthApsisTerm& term = meeus::kEarthApsisTerms[i];
    const long double a = term.A0 + term.A1 * k;
    const long double value = (aphelion ? term.Aphelion : term.Perihelion) * SinDeg(a);
    correction = i == 0 ? value : correction + value;
  }
  return JulianDayToDateTime(mean + correction);
}

double NextPerihelion(double dateTime) {
  return FirstEventAtOrAfter(dateTime, kYearProbeStep,
                             [](double probe) { return EarthPerihelionAphelion(false, probe); });
}
double NextAphelion(double dateTime) {
  return FirstEventAtOrAfter(dateTime, kYearProbeStep,
                             [](double probe) { return EarthPerihelionAphelion(true, probe); });
}

}  // namespace orbisal
