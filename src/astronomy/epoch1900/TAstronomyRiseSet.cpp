// Rise, transit and set of the astronomy object: one rise-and-set step for a
// fixed position (Meeus AFC ch. 12), the sun with its twilights, and the moon,
// whose altitude is followed over the whole local date.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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

namespace {

// A body's apparent place at one local clock time: right ascension and
// declination (degrees) and the displacement x of its rise and set.
struct BodyPlace {
  double alpha = 0, delta = 0, x = 0;
};
using PlaceAt = std::function<BodyPlace(TAstronomy&)>;

// Sidereal hours gained per local day.
constexpr double kSiderealHoursPerDay = 24.0 * 1.002737909;

// A body followed through a stretch of local clock time of the object's
// date (below 0 and from 1 on: the days around it). Its place is computed at
// twelve-hour steps and interpolated between them by cubics, which follow
// even the moon to under an arcsecond (its fourth derivative stays below
// 0.05 degree a day^4, which makes 0.3"); the altitude in between then costs
// no more series. The object's date and time are restored.
class BodyTrack {
 public:
  BodyTrack(TAstronomy& a, double from, double to, const PlaceAt& placeAt)
      : from_(from), sinLat_(a.SinLat), cosLat_(a.CosLat) {
    const double savedDate = a.Date;
    const double savedUt = a.UT;
    a.SetLocalTime(0);
    lst0_ = a.LST * 24.0;
    const int count = std::max(4, static_cast<int>(std::ceil((to - from) / kStep)) + 1);
    for (int i = 0; i < count; ++i) {
      const double local = from + i * kStep;
      const double day = std::floor(local);
      a.Date = savedDate + day;
      a.SetLocalTime(local - day);
      BodyPlace p = placeAt(a);
      a.Date = savedDate;
      // Right ascension kept continuous through 0/360.
      if (!places_.empty()) p.alpha += 360.0 * std::nearbyint((places_.back().alpha - p.alpha) / 360.0);
      places_.push_back(p);
    }
    a.Date = savedDate;
    a.CalcNutation();
    a.SetUniversalTime(savedUt);
  }

  BodyPlace At(double t) const {
    const int n = static_cast<int>(places_.size());
    const int first = std::clamp(static_cast<int>(std::floor((t - from_) / kStep)) - 1, 0, n - 4);
    BodyPlace r{0, 0, 0};
    for (int i = first; i < first + 4; ++i) {
      double w = 1;
      for (int j = first; j < first + 4; ++j)
        if (j != i) w *= (t - from_ - j * kStep) / ((i - j) * kStep);
      r.alpha += w * places_[static_cast<std::size_t>(i)].alpha;
      r.delta += w * places_[static_cast<std::size_t>(i)].delta;
      r.x += w * places_[static_cast<std::size_t>(i)].x;
    }
    return r;
  }

  // Local sidereal time in hours, not reduced.
  double Lst(double t) const { return lst0_ + t * kSiderealHoursPerDay; }

  // Altitude above the body's rise and set altitude -x, degrees.
  double Excess(double t) const {
    const BodyPlace p = At(t);
    const double h = (Lst(t) * 15.0 - p.alpha) * kDegToRad;
    const double d = p.delta * kDegToRad;
    const double s = sinLat_ * std::sin(d) + cosLat_ * std::cos(d) * std::cos(h);
    return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) * kRadToDeg + p.x;
  }

  // The same sign as Excess, cheaper: the sine of the altitude less the
  // sine of the rise and set altitude (about the excess in radians near the
  // horizon).
  double SineExcess(double t) const {
    const BodyPlace p = At(t);
    const double h = (Lst(t) * 15.0 - p.alpha) * kDegToRad;
    const double d = p.delta * kDegToRad;
    return sinLat_ * std::sin(d) + cosLat_ * std::cos(d) * std::cos(h) + std::sin(p.x * kDegToRad);
  }

  // Hour angle in degrees, -180..180.
  double HourAngle(double t) const { return std::remainder(Lst(t) * 15.0 - At(t).alpha, 360.0); }

  // Rise or set azimuth (degrees from north through east) at t.
  double Azimuth(double t, bool rising) const {
    const BodyPlace p = At(t);
    const double xr = p.x * kDegToRad;
    const double cosA = (std::sin(xr) * sinLat_ + std::sin(p.delta * kDegToRad)) / (std::cos(xr) * cosLat_);
    const double a = std::acos(std::fmax(-1.0, std::fmin(1.0, cosA))) * kRadToDeg;
    return rising ? a : astro::WrapToPeriod(360.0 - a, 360.0);
  }

 private:
  static constexpr double kStep = 0.5;
  double from_;
  double sinLat_, cosLat_;
  double lst0_ = 0;
  std::vector<BodyPlace> places_;
};

struct Crossing {
  double t;
  bool rising;
};

// The sign change of f between lo and hi (f(hi) > 0 when risingSide), to
// under a hundredth of a second.
template <class F>
double Bisect(const F& f, double lo, double hi, bool risingSide) {
  while (hi - lo > 1e-7) {
    const double mid = (lo + hi) / 2;
    ((f(mid) > 0) == risingSide ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

// The zeros of f in [a, b), found in steps of `step` days. With `grazing`
// (f the sine excess of an altitude over the rise altitude), a step that
// turns back within a degree of 0 is searched for the turn, so that a body
// just touching its altitude for a few minutes is not missed; the samples
// start a step before a and end a step after b, so that a turn in the first
// or last step is seen too. Farther from 0 the turn cannot reach it: in
// twenty minutes the altitude's curvature moves it by under 0.25 degree.
template <class F>
std::vector<Crossing> Crossings(const F& f, double a, double b, bool grazing, double step = 1.0 / 72.0) {
  const double first = grazing ? a - step : a, last = grazing ? b + step : b;
  const int steps = static_cast<int>(std::ceil((last - first) / step));
  std::vector<Crossing> found;
  std::vector<double> t(static_cast<std::size_t>(steps) + 1), y(t.size());
  for (int i = 0; i <= steps; ++i) {
    t[static_cast<std::size_t>(i)] = std::fmin(last, first + i * step);
    y[static_cast<std::size_t>(i)] = f(t[static_cast<std::size_t>(i)]);
  }
  auto add = [&](double lo, double hi, double yLo, double yHi) {
    const double root = Bisect(f, lo, hi, yHi > 0);
    if (root >= a && root < b) found.push_back({root, yHi > yLo});
  };
  for (std::size_t i = 1; i < t.size(); ++i) {
    if ((y[i - 1] > 0) != (y[i] > 0)) {
      add(t[i - 1], t[i], y[i - 1], y[i]);
    } else if (grazing && i + 1 < t.size() && (y[i] > 0) == (y[i + 1] > 0) && (y[i] > 0) == (y[i - 1] > 0)) {
      // Turning point between t[i-1] and t[i+1] that comes nearer 0 than
      // the samples: a golden-section search for it.
      const bool above = y[i] > 0;
      if (above ? !(y[i] < y[i - 1] && y[i] <= y[i + 1]) : !(y[i] > y[i - 1] && y[i] >= y[i + 1])) continue;
      if (std::fabs(y[i]) > 0.0175) continue;  // sin 1 degree
      double lo = t[i - 1], hi = t[i + 1];
      constexpr double kGolden = 0.6180339887498949;
      while (hi - lo > 1e-7) {
        const double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
        const bool turnIsLeft = above ? f(m1) < f(m2) : f(m1) > f(m2);
        (turnIsLeft ? hi : lo) = turnIsLeft ? m2 : m1;
      }
      const double turn = (lo + hi) / 2, yTurn = f(turn);
      if ((yTurn > 0) != above) {
        add(t[i - 1], turn, y[i - 1], yTurn);
        add(turn, t[i + 1], yTurn, y[i + 1]);
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const Crossing& l, const Crossing& r) { return l.t < r.t; });
  return found;
}

BodyPlace SunPlace(TAstronomy& a, double x) {
  TSunRec sun;
  a.SunPosition(sun);
  return {sun.ApparentEquatorial.First * 15.0, sun.ApparentEquatorial.Second, x};
}

BodyPlace MoonPlace(TAstronomy& a) {
  TMoonRec moon;
  a.MoonPosition(moon);
  a.CalcNutation();
  const double p = moon.HorizontalParallax;
  TCoordinatePair position;
  a.Transform(6, SetCoordinatePair(moon.Ecliptic.First + a.NutationLongitude, moon.Ecliptic.Second), position);
  return {position.First, position.Second, (0.27249 * std::sin(p * kDegToRad) + 0.0098902) * kRadToDeg - p};
}

// The sun's rise before and set after its transit nearest noon, followed
// over the day around that transit; for the days when one step of the
// rise-and-set formula finds the sun above or below all day, as it does by
// its declination of one moment, while it still crosses the altitude.
void SunByAltitude(TAstronomy& a, double x, TCoordinatePair& rise, TCoordinatePair& set, double& riseClock,
                   double& setClock, std::string& text) {
  const BodyTrack track(a, -0.75, 1.75, [x](TAstronomy& o) { return SunPlace(o, x); });
  const auto transits = Crossings([&](double t) { return track.HourAngle(t); }, -0.25, 1.25, false, 1.0 / 24);
  double transit = 0.5, nearest = 2;
  for (const Crossing& c : transits) {
    if (c.rising && std::fabs(c.t - 0.5) < nearest) {
      nearest = std::fabs(c.t - 0.5);
      transit = c.t;
    }
  }
  const auto crossings =
      Crossings([&](double t) { return track.SineExcess(t); }, transit - 0.5, transit + 0.5, true);
  const Crossing* up = nullptr;
  const Crossing* down = nullptr;
  for (const Crossing& c : crossings) {
    if (c.rising && c.t <= transit) up = &c;
    if (!c.rising && c.t >= transit && down == nullptr) down = &c;
  }
  if (up == nullptr && down == nullptr) {
    text = track.Excess(transit) > 0 ? "NEVER SETS" : "NEVER RISES";
    return;
  }
  text.clear();
  if (up != nullptr) {
    rise = SetCoordinatePair(astro::Wrap24(track.Lst(up->t)), track.Azimuth(up->t, true));
    riseClock = up->t - std::floor(up->t);
  } else {
    text = "Rises on next day";
  }
  if (down != nullptr) {
    set = SetCoordinatePair(astro::Wrap24(track.Lst(down->t)), track.Azimuth(down->t, false));
    setClock = down->t - std::floor(down->t);
  } else {
    text = "Sets on next day";
  }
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
  // One step decides "above" or "below" from the declination of a single
  // moment; on the days the sun still crosses the altitude it is followed.
  auto byAltitude = [&] {
    if (CosLat == 0) return;  // the step's text: no latitude
    SunByAltitude(*this, x, rise, set, riseClock, setClock, text);
  };
  if (!first.text.empty()) {
    text = first.text;
    byAltitude();
    SetUniversalTime(savedUt);
    return;
  }
  // Each event is followed at the clock time of the rise before and the
  // set after the date's transit, half the day arc away from it.
  const double transitLocal = LocalTimeNear(*this, first.transitLst, 0.5, true);
  const double halfArc = astro::Wrap24(first.setLst - first.transitLst) / 24.0 * kSiderealDay;
  const double riseLocal = LocalTimeNear(*this, first.riseLst, transitLocal - halfArc, true);
  const StepResult atRise = SunRiseSetPassAt(*this, riseLocal, x);
  const double setLocal = LocalTimeNear(*this, first.setLst, transitLocal + halfArc, true);
  const StepResult atSet = SunRiseSetPassAt(*this, setLocal, x);
  if (!atRise.text.empty() || !atSet.text.empty()) {
    text = !atRise.text.empty() ? atRise.text : atSet.text;
    byAltitude();
    SetUniversalTime(savedUt);
    return;
  }
  rise.First = atRise.riseLst;
  rise.Second = atRise.riseAzimuth;
  const double riseFound = LocalTimeNear(*this, rise.First, riseLocal, true);
  riseClock = riseFound - std::floor(riseFound);
  set.First = atSet.setLst;
  set.Second = atSet.setAzimuth;
  const double setFound = LocalTimeNear(*this, set.First, setLocal, true);
  setClock = setFound - std::floor(setFound);
  SetUniversalTime(savedUt);
}

void TAstronomy::RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                                std::string& text) {
  TMoonEventClock clock;
  RiseTransitSet(rise, set, transitLst, altitude, text, clock);
}

std::string MoonEventStatusText(MoonEventStatus status) {
  switch (status) {
    case MoonEventStatus::kAllThree: return "";
    case MoonEventStatus::kNeverSets: return "NEVER SETS";
    case MoonEventStatus::kNeverRises: return "NEVER RISES";
    case MoonEventStatus::kRisesNextDay: return "Rises on next day";
    case MoonEventStatus::kSetsNextDay: return "Sets on next day";
    case MoonEventStatus::kNoTransit: return "No transit today";
    case MoonEventStatus::kNoLatitude: return "No Latitude entered";
  }
  return "";
}

void TAstronomy::RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                                std::string& text, TMoonEventClock& clock) {
  text = MoonEventStatusText(RiseTransitSet(rise, set, transitLst, altitude, clock));
}

MoonEventStatus TAstronomy::RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst,
                                           double& altitude, TMoonEventClock& clock) {
  const double savedUt = UT;
  SetUniversalTime((12.0 + ZoneHours + DaylightHours) / 24.0);
  double x = 0;
  const StepResult step = MoonRiseSetPass(*this, x);
  rise.First = step.riseLst;
  rise.Second = step.riseAzimuth;
  set.First = step.setLst;
  set.Second = step.setAzimuth;
  transitLst = step.transitLst;
  const double startLocal = LocalTime;
  clock.Rise = LocalTimeNear(*this, rise.First, startLocal);
  clock.Set = LocalTimeNear(*this, set.First, startLocal);
  clock.Transit = LocalTimeNear(*this, transitLst, startLocal);
  altitude = -x;
  if (CosLat == 0) {  // the formula's step has no latitude to work from
    SetUniversalTime(savedUt);
    return MoonEventStatus::kNoLatitude;
  }
  // The moon's altitude followed over the whole local date: its rise, set
  // and transit are the crossings that fall in it. A step of the formula
  // alone decides from one moment's declination (so it misses the rises of
  // a moon that turns back near the horizon at high latitudes) and follows
  // an event into the next or the day before.
  const BodyTrack track(*this, -0.25, 1.25, MoonPlace);
  SetUniversalTime(savedUt);
  const auto crossings = Crossings([&](double t) { return track.SineExcess(t); }, 0.0, 1.0, true);
  const Crossing* up = nullptr;
  const Crossing* down = nullptr;
  for (const Crossing& c : crossings) {
    if (c.rising && up == nullptr) up = &c;
    if (!c.rising && down == nullptr) down = &c;
  }
  if (up == nullptr && down == nullptr)
    return track.Excess(0.5) > 0 ? MoonEventStatus::kNeverSets : MoonEventStatus::kNeverRises;
  if (up != nullptr) {
    rise = SetCoordinatePair(astro::Wrap24(track.Lst(up->t)), track.Azimuth(up->t, true));
    clock.Rise = up->t;
    altitude = -track.At(up->t).x;
  }
  if (down != nullptr) {
    set = SetCoordinatePair(astro::Wrap24(track.Lst(down->t)), track.Azimuth(down->t, false));
    clock.Set = down->t;
    altitude = -track.At(down->t).x;
  }
  const auto transits = Crossings([&](double t) { return track.HourAngle(t); }, 0.0, 1.0, false, 1.0 / 24);
  const Crossing* transit = nullptr;
  for (const Crossing& c : transits)
    if (c.rising && transit == nullptr) transit = &c;
  if (transit != nullptr) {
    transitLst = astro::Wrap24(track.Lst(transit->t));
    clock.Transit = transit->t;
  }
  if (up == nullptr) return MoonEventStatus::kRisesNextDay;
  if (down == nullptr) return MoonEventStatus::kSetsNextDay;
  if (transit == nullptr) return MoonEventStatus::kNoTransit;
  return MoonEventStatus::kAllThree;
}

}  // namespace orbisal
