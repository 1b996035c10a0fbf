#include "planets/Phenomena.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "astronomy/calendar/JulianDay.h"
#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"
#include "platform/DateTimeFormat.h"

namespace orbisal::planets {

bool PhenomenaTable::Append(Phenomenon p) {
  if (nextFree > kCapacity) return false;
  entries[nextFree++] = std::move(p);
  return true;
}

void PhenomenaTable::SortByDate() {
  std::stable_sort(entries.begin() + 1, entries.begin() + nextFree,
                   [](const Phenomenon& a, const Phenomenon& b) { return a.julianDay < b.julianDay; });
}

PhenomenaTable& SharedPhenomenaTable() {
  static PhenomenaTable table;
  return table;
}

std::string PhenomenonText(double local, const std::string& secondText) {
  // English names whatever the display's locale: the printed pages match on them.
  static const FormatSettings kEnglish;
  // Shown to the nearest minute.
  const double rounded = std::floor(local * kMinutesPerDay + 0.5) / kMinutesPerDay + 1e-7;
  return FormatDateTime("ddd\tdd mmm yyyy\thh:nn\t", rounded, kEnglish) + secondText;
}

namespace {

constexpr std::array<Planet, 7> kMajorPlanets = {Planet::Mercury, Planet::Venus,  Planet::Mars,   Planet::Jupiter,
                                                 Planet::Saturn,  Planet::Uranus, Planet::Neptune};

double Reduce180(double x) {
  x = std::fmod(x, 360.0);
  if (x > 180) x -= 360;
  if (x <= -180) x += 360;
  return x;
}

double TerrestrialToUniversal(double td) { return td - (UniversalToTerrestrial(td) - td); }

class Collector {
 public:
  Collector(PhenomenaTable& table, int year, const SkyPlace& place) : table_(table), year_(year), place_(place) {}

  // A phenomenon at td (TT); kept when its local date falls in the year.
  void Add(double td, const std::string& name) {
    const double local = UniversalToLocal(place_, TerrestrialToUniversal(td));
    if (DecodeDate(local).year != year_) return;
    table_.Append({DateTimeToJulianDay(local), PhenomenonText(local, name), name});
  }

  // The search span in TT: the local year with two days' margin.
  double from() const { return EncodeDate(year_, 1, 1) - 2; }
  double to() const { return EncodeDate(year_ + 1, 1, 1) + 2; }

 private:
  PhenomenaTable& table_;
  int year_;
  SkyPlace place_;
};

// The cubic through y0..y3 at -1, 0, 1, 2, read at u (0 to 1): piecewise,
// the interpolation is continuous through every sample.
double Cubic(double u, double y0, double y1, double y2, double y3) {
  return -u * (u - 1) * (u - 2) / 6 * y0 + (u + 1) * (u - 1) * (u - 2) / 2 * y1 - (u + 1) * u * (u - 2) / 2 * y2 +
         (u + 1) * u * (u - 1) / 6 * y3;
}

// The same for angles in degrees, made continuous through 0/360 at y1.
double CubicAngle(double u, double y0, double y1, double y2, double y3) {
  return Cubic(u, y1 + Reduce180(y0 - y1), y1, y1 + Reduce180(y2 - y1), y1 + Reduce180(y3 - y1));
}

// The sample interval holding x (samples from 0 to n - 1) and the place in it.
int IntervalOf(double x, std::size_t n, double& u) {
  const int i = std::clamp(static_cast<int>(std::floor(x)), 1, static_cast<int>(n) - 3);
  u = x - i;
  return i;
}

// A planet's place sampled over the search span (TT) at a fixed step on the
// truncated series and read in between by cubic interpolation: the searches
// call it far more often than the series could be summed.
class PlanetTrack {
 public:
  PlanetTrack(Planet p, double from, double to, double step) : from_(from), step_(step) {
    const int n = static_cast<int>((to - from) / step) + 4;
    double lightTime = 0;
    for (int i = 0; i < n; ++i) samples_.push_back(PlanetPlaceTT(p, from + i * step, SeriesSum::Truncated, lightTime));
  }

  ApparentPlace At(double td) const {
    double u = 0;
    const std::size_t i = static_cast<std::size_t>(IntervalOf((td - from_) / step_, samples_.size(), u));
    const ApparentPlace &a = samples_[i - 1], &b = samples_[i], &c = samples_[i + 1], &d = samples_[i + 2];
    ApparentPlace out;
    out.rightAscension = CubicAngle(u, a.rightAscension, b.rightAscension, c.rightAscension, d.rightAscension);
    out.declination = Cubic(u, a.declination, b.declination, c.declination, d.declination);
    out.longitude = CubicAngle(u, a.longitude, b.longitude, c.longitude, d.longitude);
    out.sunLongitude = CubicAngle(u, a.sunLongitude, b.sunLongitude, c.sunLongitude, d.sunLongitude);
    out.elongation = Cubic(u, a.elongation, b.elongation, c.elongation, d.elongation);
    out.distance = Cubic(u, a.distance, b.distance, c.distance, d.distance);
    return out;
  }

  // The places the track was made from, at from + i * step.
  std::size_t size() const { return samples_.size(); }
  double TimeOf(std::size_t i) const { return from_ + static_cast<double>(i) * step_; }
  const ApparentPlace& Sample(std::size_t i) const { return samples_[i]; }

 private:
  double from_, step_;
  std::vector<ApparentPlace> samples_;
};

// Steps at which the cubics follow each planet to a few arcseconds.
double SampleStep(Planet p) { return p == Planet::Mercury ? 1.0 : p == Planet::Venus || p == Planet::Mars ? 2.0 : 10.0; }

// The moon's right ascension over the span, sampled every twelve hours and
// read in between by cubic interpolation (to about an arcsecond, well
// within the error of the moon's series).
class MoonTrack {
 public:
  MoonTrack(double from, double to) : from_(from) {
    const int n = static_cast<int>((to - from) / kStep) + 4;
    for (int i = 0; i < n; ++i) ra_.push_back(static_cast<double>(MoonCoordinates(from + i * kStep).RightAscension));
  }
  double RightAscension(double td) const {
    double u = 0;
    const std::size_t i = static_cast<std::size_t>(IntervalOf((td - from_) / kStep, ra_.size(), u));
    return CubicAngle(u, ra_[i - 1], ra_[i], ra_[i + 1], ra_[i + 2]);
  }

 private:
  static constexpr double kStep = 0.5;
  double from_;
  std::vector<double> ra_;
};

// The tracks one generation shares between its categories, made when first asked for.
class Tracks {
 public:
  Tracks(double from, double to) : from_(from - 1), to_(to + 1) {}
  const PlanetTrack& Of(Planet p) {
    auto& slot = planets_[static_cast<std::size_t>(p)];
    if (!slot) slot = std::make_unique<PlanetTrack>(p, from_, to_, SampleStep(p));
    return *slot;
  }
  const MoonTrack& Moon() {
    if (!moon_) moon_ = std::make_unique<MoonTrack>(from_, to_);
    return *moon_;
  }

 private:
  double from_, to_;
  std::array<std::unique_ptr<PlanetTrack>, 9> planets_;
  std::unique_ptr<MoonTrack> moon_;
};

// Zero crossings of f going up (from negative to positive, not a jump
// through 180 degrees) over [from, to] at the scan step, refined by bisection.
template <class F, class Found>
void RisingZeros(F f, double from, double to, double step, Found found) {
  double a = from, fa = f(a);
  while (a < to) {
    const double b = a + step, fb = f(b);
    if (fa < 0 && fb >= 0 && fb - fa < 180) {
      double lo = a, hi = b;
      for (int i = 0; i < 20; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) < 0 ? lo : hi) = m;
      }
      found(0.5 * (lo + hi));
    }
    a = b;
    fa = fb;
  }
}

// The maximum of e in [a, b] by golden-section search, to ten seconds.
template <class E>
double GoldenMaximum(E e, double a, double b) {
  constexpr double kInverseGolden = 0.6180339887498949;
  double x1 = b - kInverseGolden * (b - a), x2 = a + kInverseGolden * (b - a);
  double e1 = e(x1), e2 = e(x2);
  while (b - a > 1e-4) {
    if (e1 < e2) {
      a = x1;
      x1 = x2;
      e1 = e2;
      x2 = a + kInverseGolden * (b - a);
      e2 = e(x2);
    } else {
      b = x2;
      x2 = x1;
      e2 = e1;
      x1 = b - kInverseGolden * (b - a);
      e1 = e(x1);
    }
  }
  return 0.5 * (a + b);
}

// The planet's longitude from the sun's, -180 up to 180 degrees, summed
// with the series chosen.
double LongitudeFromSun(Planet p, double td, SeriesSum sum) {
  const ApparentPlace a = PlanetPlaceTT(p, td, sum);
  return Reduce180(a.longitude - a.sunLongitude);
}

// A zero t of the track's function f (degrees) moved onto the zero of the
// same function summed on the full series, g: by g's value there over f's
// rate (f follows g to arcseconds, so one step is enough).
template <class F, class G>
double OntoFullSeries(F f, G g, double t) {
  const double rate = (f(t + 0.01) - f(t - 0.01)) / 0.02;
  return rate == 0 ? t : t - Reduce180(g(t)) / rate;
}

void MoonAndPlanets(Collector& out, Tracks& tracks) {
  const double from = out.from(), to = out.to();
  const MoonTrack& moon = tracks.Moon();
  for (Planet p : kMajorPlanets) {
    const PlanetTrack& track = tracks.Of(p);
    auto f = [&](double td) { return Reduce180(moon.RightAscension(td) - track.At(td).rightAscension); };
    RisingZeros(f, from, to, 0.25, [&](double td) { out.Add(td, std::string("Moon - ") + PlanetUpperName(p)); });
  }
}

void SunConjunctions(Collector& out, Tracks& tracks) {
  const double from = out.from(), to = out.to();
  for (Planet p : kMajorPlanets) {
    const PlanetTrack& track = tracks.Of(p);
    const bool inner = p == Planet::Mercury || p == Planet::Venus;
    auto f = [&](double td) {
      const ApparentPlace a = track.At(td);
      return Reduce180(a.longitude - a.sunLongitude);
    };
    auto found = [&](double scanned) {
      const double td = OntoFullSeries(f, [p](double t) { return LongitudeFromSun(p, t, SeriesSum::Full); }, scanned);
      const std::string name = PlanetUpperName(p);
      if (!inner) return out.Add(td, name + " Conjunction");
      // In front of the sun (nearer than it) or behind.
      out.Add(td, name + (track.At(td).distance < 1.0 ? " Inf. Conjunction" : " Sup. Conjunction"));
    };
    // The sun overtakes an outer planet; an inner one overtakes the sun at
    // superior conjunction and passes it going backwards at inferior.
    if (inner) RisingZeros(f, from, to, 1.0, found);
    RisingZeros([&](double td) { return -f(td); }, from, to, 1.0, found);
  }
}

void SunAndPlanets(Collector& out, Tracks& tracks) {
  const double from = out.from(), to = out.to();
  for (Planet p : kMajorPlanets) {
    const PlanetTrack& track = tracks.Of(p);
    const std::string name = PlanetUpperName(p);
    if (p == Planet::Mercury || p == Planet::Venus) {
      // Greatest elongation: each sample farther from the sun than both its
      // neighbours brackets one maximum (the maxima lie weeks apart, the
      // samples a day or two), which is then sought on the elongation itself.
      for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        const double e = track.Sample(i).elongation;
        if (!(e > track.Sample(i - 1).elongation && e >= track.Sample(i + 1).elongation)) continue;
        double lightTime = 0;
        auto elongation = [&](double td, SeriesSum sum) { return PlanetPlaceTT(p, td, sum, lightTime).elongation; };
        double td = GoldenMaximum([&](double t) { return elongation(t, SeriesSum::Truncated); }, track.TimeOf(i - 1),
                                  track.TimeOf(i + 1));
        // The full series' maximum: the vertex of its parabola through three
        // instants around the truncated one's.
        constexpr double h = 0.1;
        const double lo = elongation(td - h, SeriesSum::Full), mid = elongation(td, SeriesSum::Full),
                     hi = elongation(td + h, SeriesSum::Full);
        const double curvature = lo - 2 * mid + hi;
        if (curvature < 0) td += h * (lo - hi) / (2 * curvature);
        const bool east = LongitudeFromSun(p, td, SeriesSum::Truncated) > 0;
        out.Add(td, name + (east ? " Gr. Elong. East" : " Gr. Elong. West"));
      }
    } else {
      auto f = [&](double td) {
        const ApparentPlace a = track.At(td);
        return -Reduce180(a.longitude - a.sunLongitude + 180);
      };
      auto full = [p](double td) { return -Reduce180(LongitudeFromSun(p, td, SeriesSum::Full) + 180); };
      RisingZeros(f, from, to, 1.0, [&](double td) { out.Add(OntoFullSeries(f, full, td), name + " Opposition"); });
    }
  }
}

void Equinoxes(Collector& out, int year) {
  const struct {
    int term;
    const char* name;
  } kTerms[] = {{0, "Spring Equinox"}, {6, "Summer Solstice"}, {12, "Autumn Equinox"}, {18, "Winter Solstice"}};
  for (const auto& t : kTerms) out.Add(SolarTermDate(year, t.term), t.name);
}

template <class Next>
void EachInSpan(const Collector& out, Next next, const char* name, Collector& into) {
  for (double t = next(out.from()); t < out.to(); t = next(t + 1)) into.Add(t, name);
}

void MoonApsides(Collector& out) {
  EachInSpan(out, [](double t) { return NextPerigee(t); }, "Perigee ", out);
  EachInSpan(out, [](double t) { return NextApogee(t); }, "Apogee ", out);
}

void EarthApsides(Collector& out) {
  EachInSpan(out, [](double t) { return NextPerihelion(t); }, "Perihelion ", out);
  EachInSpan(out, [](double t) { return NextAphelion(t); }, "Aphelion ", out);
}

void MoonPhasesOfYear(Collector& out) {
  const struct {
    TMoonPhase kind;
    const char* name;
  } kPhases[] = {{kNewMoon, "NEW MOON"}, {kFirstQuarter, "FIRST QUARTER"}, {kFullMoon, "FULL MOON"},
                 {kLastQuarter, "LAST QUARTER"}};
  for (const auto& p : kPhases) {
    const TMoonPhase kind = p.kind;
    EachInSpan(out, [kind](double t) { return NextMoonPhase(kind, t); }, p.name, out);
  }
}

void Category(Collector& out, Tracks& tracks, int year, int category) {
  switch (category) {
    case 0: return MoonAndPlanets(out, tracks);
    case 1: return SunConjunctions(out, tracks);
    case 2: return SunAndPlanets(out, tracks);
    case 3: return Equinoxes(out, year);
    case 4: return MoonApsides(out);
    case 5: return EarthApsides(out);
    case 6: return MoonPhasesOfYear(out);
    default: return;
  }
}

}  // namespace

void GeneratePhenomena(PhenomenaTable& table, int year, int category, const SkyPlace& place) {
  table.nextFree = 1;
  if (year < 2 || year > 9998) return;
  Collector out(table, year, place);
  static const std::vector<int> kGroups[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6},
                                             {0, 1, 2, 3, 4, 5, 6}, {0, 4, 6}, {1, 2, 3, 5}};
  if (category < 0 || category >= kPhenomenaCategories) return;
  Tracks tracks(out.from(), out.to());
  for (int c : kGroups[category]) Category(out, tracks, year, c);
  table.SortByDate();
}

}  // namespace orbisal::planets
