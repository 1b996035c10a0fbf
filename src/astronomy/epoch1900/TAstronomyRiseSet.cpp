// Rise, transit and set of the astronomy object: one rise-and-set step for a
// fixed position (Meeus AFC ch. 12), the sun with its twilights, and the moon
// followed through its motion by three refinement passes.
#include <cmath>

#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/epoch1900/U_Astronomy.h"

namespace orbisal {

using astro::kDegToRad;
using astro::kRadToDeg;

namespace {

struct StepResult {
  double riseAzimuth = 0, setAzimuth = 0, riseLst = 0, transitLst = 0, setLst = 0;
  std::string text;
};

// u (added to the hour angle) and v (added to the right ascension), radians.
void PlanetCorrections(int type, double& u, double& v) {
  static constexpr double kV[8] = {0.005, -0.0035, 0.003, -0.015, 0, 0, 0, 0.0041};
  static constexpr double kU[8] = {0.02585, 0.0235, 0.02, 0.0181, 0.0217, 0.0168, 0.0167, 0.0168};
  if (type < 0 || type > 7) {
    u = v = 0;
    return;
  }
  u = kU[type];
  v = kV[type];
}

StepResult RiseSetStep(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double u, double v,
                       const char* missingLatitudeText) {
  StepResult r;
  const double alpha = position.First * kDegToRad;
  const double delta = position.Second * kDegToRad;
  const double xr = x * kDegToRad;
  if (astronomy.CosLat == 0) {
    r.text = missingLatitudeText;
    return r;
  }
  const double cosH = -(astronomy.SinLat * std::sin(delta) + std::sin(xr)) / (astronomy.CosLat * std::cos(delta));
  if (cosH < -1) {
    r.text = "NEVER SETS";
    return r;
  }
  if (cosH > 1) {
    r.text = "NEVER RISES";
    return r;
  }
  const double cosA = (std::sin(xr) * astronomy.SinLat + std::sin(delta)) / (std::cos(xr) * astronomy.CosLat);
  const double h = std::acos(cosH);
  const double a = std::acos(std::fmax(-1.0, std::fmin(1.0, cosA)));
  const double hh = (h + u) * kRadToDeg / 15.0;
  const double ah = (alpha + v) * kRadToDeg / 15.0;
  r.riseLst = astro::Wrap24(ah + 24.0 - hh);
  r.setLst = astro::Wrap24(ah + hh);
  r.transitLst = astro::Wrap24(ah);
  r.riseAzimuth = astro::WrapTwoPi(a) * kRadToDeg;
  r.setAzimuth = astro::WrapTwoPi(astro::kTwoPi - a) * kRadToDeg;
  return r;
}

}  // namespace

namespace {

void RiseSetOutputs(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double u, double v,
                    const char* missingLatitudeText, double& riseAzimuth, double& setAzimuth, double& riseLst,
                    double& transitLst, double& setLst, std::string& text) {
  const StepResult r = RiseSetStep(astronomy, position, x, u, v, missingLatitudeText);
  riseAzimuth = r.riseAzimuth;
  setAzimuth = r.setAzimuth;
  riseLst = r.riseLst;
  transitLst = r.transitLst;
  setLst = r.setLst;
  text = r.text;
}

}  // namespace

void PlanetRiseSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, int correctionType, double x,
                      double& riseAzimuth, double& setAzimuth, double& riseLst, double& transitLst, double& setLst,
                      std::string& text) {
  double u = 0, v = 0;
  PlanetCorrections(correctionType, u, v);
  RiseSetOutputs(astronomy, position, x, u, v, "No Latitude entered!", riseAzimuth, setAzimuth, riseLst, transitLst,
                 setLst, text);
}

void RiseTransitSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double& riseAzimuth,
                       double& setAzimuth, double& riseLst, double& transitLst, double& setLst, std::string& text) {
  RiseSetOutputs(astronomy, position, x, 0, 0, "No Latitude entered", riseAzimuth, setAzimuth, riseLst, transitLst,
                 setLst, text);
}

void RiseSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double& riseAzimuth,
                double& setAzimuth, double& riseLst, double& setLst, std::string& text) {
  double transitLst = 0;
  RiseTransitSetLst(astronomy, position, x, riseAzimuth, setAzimuth, riseLst, transitLst, setLst, text);
}

namespace {

// One sun step: the apparent sun at the object's time and its rise and set.
StepResult SunRiseSetPass(TAstronomy& astronomy, double x) {
  TSunRec sun;
  astronomy.SunPosition(sun);
  astronomy.CalcNutation();
  const TCoordinatePair position =
      SetCoordinatePair(sun.ApparentEquatorial.First * 15.0, sun.ApparentEquatorial.Second);
  StepResult r;
  RiseTransitSetLst(astronomy, position, x, r.riseAzimuth, r.setAzimuth, r.riseLst, r.transitLst, r.setLst, r.text);
  return r;
}

// One moon step; x := semi-diameter plus 34' of refraction, less the parallax.
StepResult MoonRiseSetPass(TAstronomy& astronomy, double& x) {
  TMoonRec moon;
  astronomy.MoonPosition(moon);
  astronomy.CalcNutation();
  const double p = moon.HorizontalParallax;
  x = (0.27249 * std::sin(p * kDegToRad) + 0.0098902) * kRadToDeg - p;
  TCoordinatePair position;
  astronomy.Transform(
      6, SetCoordinatePair(moon.Ecliptic.First + astronomy.NutationLongitude, moon.Ecliptic.Second), position);
  StepResult r;
  RiseTransitSetLst(astronomy, position, x, r.riseAzimuth, r.setAzimuth, r.riseLst, r.transitLst, r.setLst, r.text);
  return r;
}

}  // namespace

namespace {

// Length of a sidereal day in solar days.
constexpr double kSiderealDay = 0.9972695677;

// The local clock time (fraction of the object's date) of a local sidereal
// time (hours) nearest `nearLocal`: a sidereal time of the first 3 min 56 s
// of the day comes back one sidereal day later, in the day's last minutes.
// With `neighbourDays` the time may also fall on the day before (below 0)
// or after (1 and above), one sidereal day from the date's own.
double LocalTimeNear(const TAstronomy& astronomy, double lstHours, double nearLocal, bool neighbourDays = false) {
  double gst = 0, local = 0, ut = 0;
  astronomy.SiderealToTimes(gst, local, lstHours / 24.0, ut);
  local -= std::floor(local);
  double best = local;
  for (const double candidate : {local - kSiderealDay, local + kSiderealDay}) {
    const bool allowed = neighbourDays || (candidate >= 0.0 && candidate < 1.0);
    if (allowed && std::fabs(candidate - nearLocal) < std::fabs(best - nearLocal)) best = candidate;
  }
  return best;
}

// A sun step at a local time of the object's date, or of the day before
// (below 0) or after (1 and above); the date is restored.
StepResult SunRiseSetPassAt(TAstronomy& astronomy, double local, double x) {
  const double savedDate = astronomy.Date;
  const double day = std::floor(local);
  astronomy.Date += day;
  astronomy.SetLocalTime(local - day);
  const StepResult r = SunRiseSetPass(astronomy, x);
  astronomy.Date = savedDate;
  return r;
}

}  // namespace

void TAstronomy::SunRiseSetTwilight(int kind, TCoordinatePair& rise, std::string& text, TCoordinatePair& set) {
  double riseClock = 0, setClock = 0;
  SunRiseSetTwilight(kind, rise, text, set, riseClock, setClock);
}

void TAstronomy::SunRiseSetTwilight(int kind, TCoordinatePair& rise, std::string& text, TCoordinatePair& set,
                                    double& riseClock, double& setClock) {
  text.clear();
  riseClock = setClock = 0;
  double x = 0.0145441;
  switch (kind) {
    case 0: x = 0.8333333; break;
    case 1: x = 6.0000026; break;
    case 2: x = 11.9999994; break;
    case 3: x = 18.000002; break;
    default: break;
  }
  const double savedUt = UT;
  SetUniversalTime((12.0 + ZoneHours + DaylightHours) / 24.0);
  StepResult first = SunRiseSetPass(*this, x);
  rise.First = first.riseLst;
  rise.Second = first.riseAzimuth;
  set.First = first.setLst;
  set.Second = first.setAzimuth;
  if (!first.text.empty()) {
    text = first.text;
    SetUniversalTime(savedUt);
    return;
  }
  // Each event is followed at the clock time of the rise before and the
  // set after the date's transit, half the day arc away from it.
  const double transitLocal = LocalTimeNear(*this, first.transitLst, 0.5, true);
  const double halfArc = astro::Wrap24(first.setLst - first.transitLst) / 24.0 * kSiderealDay;
  const double riseLocal = LocalTimeNear(*this, first.riseLst, transitLocal - halfArc, true);
  const StepResult atRise = SunRiseSetPassAt(*this, riseLocal, x);
  if (!atRise.text.empty()) {
    text = atRise.text;
    SetUniversalTime(savedUt);
    return;
  }
  rise.First = atRise.riseLst;
  rise.Second = atRise.riseAzimuth;
  const double riseFound = LocalTimeNear(*this, rise.First, riseLocal, true);
  riseClock = riseFound - std::floor(riseFound);
  const double setLocal = LocalTimeNear(*this, first.setLst, transitLocal + halfArc, true);
  const StepResult atSet = SunRiseSetPassAt(*this, setLocal, x);
  if (!atSet.text.empty()) {
    text = atSet.text;
  } else {
    set.First = atSet.setLst;
    set.Second = atSet.setAzimuth;
    const double setFound = LocalTimeNear(*this, set.First, setLocal, true);
    setClock = setFound - std::floor(setFound);
  }
  SetUniversalTime(savedUt);
}

void TAstronomy::RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                                std::string& text) {
  TMoonEventClock clock;
  RiseTransitSet(rise, set, transitLst, altitude, text, clock);
}

void TAstronomy::RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                                std::string& text, TMoonEventClock& clock) {
  text.clear();
  const double savedUt = UT;
  SetUniversalTime((12.0 + ZoneHours + DaylightHours) / 24.0);
  double x = 0;
  StepResult step = MoonRiseSetPass(*this, x);
  rise.First = step.riseLst;
  rise.Second = step.riseAzimuth;
  set.First = step.setLst;
  set.Second = step.setAzimuth;
  transitLst = step.transitLst;
  std::string stepText = step.text;
  // Local clock time of each event: rise, set, transit.
  const double startLocal = LocalTime;
  double local[3] = {LocalTimeNear(*this, rise.First, startLocal), LocalTimeNear(*this, set.First, startLocal),
                     LocalTimeNear(*this, transitLst, startLocal)};
  // Universal times of the last two passes of each event.
  double previousUt[3] = {UT, UT, UT};
  double lastUt[3] = {UT, UT, UT};
  for (int pass = 0; pass < 3 && stepText.empty(); ++pass) {
    for (int event = 0; event < 3 && stepText.empty(); ++event) {
      SetLocalTime(local[event]);
      previousUt[event] = lastUt[event];
      lastUt[event] = UT;
      // The moon is computed for the same local date.
      const double localHours = UT * 24.0 + ZoneHours + DaylightHours;
      const double savedDate = Date;
      if (localHours > 24.0) Date -= 1.0;
      if (localHours < 0.0) Date += 1.0;
      step = MoonRiseSetPass(*this, x);
      Date = savedDate;
      if (!step.text.empty()) {
        stepText = step.text;
        break;
      }
      double lst = 0;
      if (event == 0) {
        rise.First = lst = step.riseLst;
        rise.Second = step.riseAzimuth;
      } else if (event == 1) {
        set.First = lst = step.setLst;
        set.Second = step.setAzimuth;
      } else {
        transitLst = lst = step.transitLst;
      }
      local[event] = LocalTimeNear(*this, lst, local[event]);
    }
  }
  SetUniversalTime(savedUt);
  clock.Rise = local[0];
  clock.Set = local[1];
  clock.Transit = local[2];
  if (!stepText.empty())
    text = stepText;
  else if (std::fabs(lastUt[0] - previousUt[0]) > 0.25)
    text = "Rises on next day";
  else if (std::fabs(lastUt[1] - previousUt[1]) > 0.25)
    text = "Sets on next day";
  else if (std::fabs(lastUt[2] - previousUt[2]) > 0.25)
    text = "No transit today";
  altitude = -x;
}

}  // namespace orbisal
