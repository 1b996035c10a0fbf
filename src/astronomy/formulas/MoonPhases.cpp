#include "astronomy/formulas/MoonPhases.h"

#include <array>
#include <cmath>
#include <mutex>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "astronomy/formulas/OutOfAlgorithmRange.h"
#include "astronomy/formulas/ProbeSearch.h"

namespace orbisal {

namespace {

constexpr long double kMeanLunationDays = 29.530589L;
// The probes of the previous/next searches step by less than a lunation.
constexpr double kPhaseProbeStep = 28.0;
// Bounds of the iterations; converging cases need far fewer rounds.
constexpr int kMaxAgeRounds = 100;
constexpr int kMaxSecondFullMoonLunations = 200;

// Periodic terms of the phase instant, one row per argument; the columns are
// new moon, full moon and the quarters, with the power of E on each.
struct PhaseTerm {
  long double newMoon, fullMoon, quarter;
  int ePowerMain, ePowerQuarter;
};

long double PeriodicCorrection(TMoonPhase kind, const LunationElements& l) {
  const long double M = l.M, Mp = l.Mprime, F = l.F, Om = l.Omega, E = l.E;
  const long double args[] = {
      Mp,           M,           2 * Mp,          2 * F,           Mp - M,
      Mp + M,       2 * M,       Mp - 2 * F,      Mp + 2 * F,      2 * Mp + M,
      3 * Mp,       M + 2 * F,   M - 2 * F,       2 * Mp - M,      Om,
      Mp + 2 * M,   2 * Mp - 2 * F, 3 * M,        Mp + M - 2 * F,  2 * Mp + 2 * F,
      Mp + M + 2 * F, Mp - M + 2 * F, Mp - M - 2 * F, 3 * Mp + M,  4 * Mp,
      Mp - 2 * M};
  static constexpr PhaseTerm terms[] = {
      {-0.40720L, -0.40614L, -0.62801L, 0, 0}, {0.17241L, 0.17302L, 0.17172L, 1, 1},
      {0.01608L, 0.01614L, 0.00862L, 0, 0},    {0.01039L, 0.01043L, 0.00804L, 0, 0},
      {0.00739L, 0.00734L, 0.00454L, 1, 1},    {-0.00514L, -0.00515L, -0.01183L, 1, 1},
      {0.00208L, 0.00209L, 0.00204L, 2, 2},    {-0.00111L, -0.00111L, -0.00180L, 0, 0},
      {-0.00057L, -0.00057L, -0.00070L, 0, 0}, {0.00056L, 0.00056L, 0.00027L, 1, 1},
      {-0.00042L, -0.00042L, -0.00040L, 0, 0}, {0.00042L, 0.00042L, 0.00032L, 1, 1},
      {0.00038L, 0.00038L, 0.00032L, 1, 1},    {-0.00024L, -0.00024L, -0.00034L, 1, 1},
      {-0.00017L, -0.00017L, -0.00017L, 0, 0}, {-0.00007L, -0.00007L, -0.00028L, 0, 2},
      {0.00004L, 0.00004L, 0.00002L, 0, 0},    {0.00004L, 0.00004L, 0.00003L, 0, 0},
      {0.00003L, 0.00003L, 0.00003L, 0, 0},    {0.00003L, 0.00003L, 0.00004L, 0, 0},
      {-0.00003L, -0.00003L, -0.00004L, 0, 0}, {0.00003L, 0.00003L, 0.00002L, 0, 0},
      {-0.00002L, -0.00002L, -0.00005L, 0, 0}, {-0.00002L, -0.00002L, -0.00002L, 0, 0},
      {0.00002L, 0.00002L, 0.0L, 0, 0},        {0.0L, 0.0L, 0.00004L, 0, 0}};
  const bool quarter = kind == kFirstQuarter || kind == kLastQuarter;
  long double sum = 0;
  for (std::size_t i = 0; i < std::size(terms); ++i) {
    const PhaseTerm& t = terms[i];
    const long double c = quarter ? t.quarter : kind == kNewMoon ? t.newMoon : t.fullMoon;
    if (c == 0) continue;
    const int p = quarter ? t.ePowerQuarter : t.ePowerMain;
    const long double e = p == 0 ? 1.0L : p == 1 ? E : E * E;
    sum += c * e * SinDeg(args[i]);
  }
  if (quarter) {
    const long double W = 0.00306L - 0.00038L * E * CosDeg(M) + 0.00026L * CosDeg(Mp) -
                          0.00002L * CosDeg(Mp - M) + 0.00002L * CosDeg(Mp + M) +
                          0.00002L * CosDeg(2 * F);
    sum += kind == kFirstQuarter ? W : -W;
  }
  return sum;
}

// The corrections for the planetary arguments A1 to A14.
long double PlanetaryCorrection(long double k, long double T) {
  struct Arg { long double base, rate, coefficient; };
  static constexpr Arg args[] = {
      {299.77L, 0.107408L, 0.000325L}, {251.88L, 0.016321L, 0.000165L},
      {251.83L, 26.651886L, 0.000164L}, {349.42L, 36.412478L, 0.000126L},
      {84.66L, 18.206239L, 0.000110L},  {141.74L, 53.303771L, 0.000062L},
      {207.14L, 2.453732L, 0.000060L},  {154.84L, 7.306860L, 0.000056L},
      {34.52L, 27.261239L, 0.000047L},  {207.19L, 0.121824L, 0.000042L},
      {291.34L, 1.844379L, 0.000040L},  {161.72L, 24.198154L, 0.000037L},
      {239.56L, 25.513099L, 0.000035L}, {331.55L, 3.592518L, 0.000023L}};
  long double sum = 0;
  for (std::size_t i = 0; i < std::size(args); ++i) {
    long double a = args[i].base + args[i].rate * k;
    if (i == 0) a -= 0.009173L * T * T;
    sum += args[i].coefficient * SinDeg(a);
  }
  return sum;
}

}  // namespace

namespace {
double LunationPhaseTime(TMoonPhase kind, const LunationElements& l) {
  const long double T = l.k / 1236.85L;
  return JulianDayToDateTime(l.JDE + PeriodicCorrection(kind, l) + PlanetaryCorrection(l.k, T));
}
}  // namespace

double SearchMainPhaseTime(TMoonPhase kind, double dateTime) {
  if (kind != kNewMoon && kind != kFirstQuarter && kind != kFullMoon && kind != kLastQuarter)
    throw E_OutOfAlgorithmRange("Invalid TMoonPhase");
  return LunationPhaseTime(kind, MeanLunation(kind, dateTime));
}

namespace {

// A phase instant depends on its lunation alone, and the calendars ask for
// the same few lunations over and over (every Chinese date looks at the new
// moons of its months and their neighbours); the periodic terms are summed
// once per lunation and kept. The kept value is the computed one.
struct KeptPhase {
  long long quarterLunation = 0;  // 4 k: the lunation and its phase in one number
  bool valid = false;
  double date = 0.0;
};
constexpr std::size_t kKeptPhases = 1024;  // about twenty years of phases

}  // namespace

double MainPhaseTime(TMoonPhase kind, double dateTime) {
  if (kind != kNewMoon && kind != kFirstQuarter && kind != kFullMoon && kind != kLastQuarter)
    throw E_OutOfAlgorithmRange("Invalid TMoonPhase");
  const LunationElements l = MeanLunation(kind, dateTime);
  const long long key = std::llround(l.k * 4);
  const auto slot = static_cast<std::size_t>(((key % static_cast<long long>(kKeptPhases)) + kKeptPhases) %
                                             kKeptPhases);
  static std::mutex guard;
  static std::array<KeptPhase, kKeptPhases> kept;
  {
    const std::lock_guard<std::mutex> lock(guard);
    const KeptPhase& p = kept[slot];
    if (p.valid && p.quarterLunation == key) return p.date;
  }
  const double date = LunationPhaseTime(kind, l);
  const std::lock_guard<std::mutex> lock(guard);
  kept[slot] = {key, true, date};
  return date;
}

double IntermediatePhaseTime(TMoonPhase kind, double dateTime) {
  const long double target = kind * kMeanLunationDays / 8.0L;
  long double x = dateTime;
  for (int round = 0; round < kMaxAgeRounds; ++round) {
    long double d = MoonAge(static_cast<double>(x)) - target;
    if (d > kMeanLunationDays / 2) d -= kMeanLunationDays;
    x -= d;
    if (std::fabs(d) < 1e-7L) break;
  }
  return static_cast<double>(x);
}

double MoonPhaseTime(TMoonPhase kind, double dateTime) {
  if (kind >= 8) return 0.0;
  return kind % 2 == 0 ? MainPhaseTime(kind, dateTime) : IntermediatePhaseTime(kind, dateTime);
}

namespace {
// MoonPhaseTime, refusing the 0.0 of an unknown kind.
double PhaseOrRaise(TMoonPhase kind, double probe) {
  const double result = MoonPhaseTime(kind, probe);
  if (result == 0.0) throw E_OutOfAlgorithmRange("No TDateTime possible");
  return result;
}
}  // namespace

double PreviousMoonPhase(TMoonPhase kind, double dateTime) {
  return LastEventAtOrBefore(dateTime, kPhaseProbeStep,
                             [kind](double probe) { return PhaseOrRaise(kind, probe); });
}

double NextMoonPhase(TMoonPhase kind, double dateTime) {
  return FirstEventAtOrAfter(dateTime, kPhaseProbeStep,
                             [kind](double probe) { return PhaseOrRaise(kind, probe); });
}

double SecondFullMoonInMonth(double dateTime, long double shiftDays) {
  const double shift = static_cast<double>(shiftDays);
  double probe = dateTime - 1 + shift;
  for (int lunation = 0; lunation < kMaxSecondFullMoonLunations; ++lunation) {
    probe = NextMoonPhase(kFullMoon, probe + 1);
    const CivilDate date = DateTimeToCalendarDate(probe - shift);
    if (date.day > 27) {
      const CivilDate before = DateTimeToCalendarDate(PreviousMoonPhase(kFullMoon, probe - 5) - shift);
      if (before.month == date.month) return probe;
    }
  }
  throw E_OutOfAlgorithmRange("No TDateTime possible");
}

double NextSecondFullMoon(double dateTime) { return SecondFullMoonInMonth(dateTime, 0); }

}  // namespace orbisal
