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

// A planet's place sampled over the search span (TT) at a fixed step and
// read in between by quadratic interpolation: the searches call it far more
// often than the full series could be summed.
class PlanetTrack {
 public:
  PlanetTrack(Planet p, double from, double to, double step) : from_(from), step_(step) {
    const int n = static_cast<int>((to - from) / step) + 3;
    for (int i = 0; i < n; ++i) {
      const ApparentPlace a = PlanetPlaceTT(p, from + i * step, SeriesSum::Truncated);
      samples_.push_back(a);
    }
  }

  ApparentPlace At(double td) const {
    const double x = (td - from_) / step_;
    int i = std::clamp(static_cast<int>(std::lround(x)), 1, static_cast<int>(samples_.size()) - 2);
    const double u = x - i;
    const ApparentPlace &a = samples_[i - 1], &b = samples_[i], &c = samples_[i + 1];
    auto q = [u](double va, double vb, double vc) {
      return vb + u * (vc - va) / 2 + u * u * (vc + va - 2 * vb) / 2;
    };
    auto qa = [&](double va, double vb, double vc) {
      return q(vb + Reduce180(va - vb), vb, vb + Reduce180(vc - vb));
    };
    ApparentPlace out;
    out.rightAscension = qa(a.rightAscension, b.rightAscension, c.rightAscension);
    out.declination = q(a.declination, b.declination, c.declination);
    out.longitude = qa(a.longitude, b.longitude, c.longitude);
    out.sunLongitude = qa(a.sunLongitude, b.sunLongitude, c.sunLongitude);
    out.elongation = q(a.elongation, b.elongation, c.elongation);
    out.distance = q(a.distance, b.distance, c.distance);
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

double SampleStep(Planet p) { return p == Planet::Mercury ? 1.0 : p == Planet::Venus || p == Planet::Mars ? 2.0 : 6.0; }

// The moon's right ascension over the span, sampled every twelve hours (its
// motion is smooth enough there for a quadratic to be exact to well under an
// arcsecond).
class MoonTrack {
 public:
  MoonTrack(double from, double to) : from_(from) {
    const int n = static_cast<int>((to - from) / kStep) + 3;
    for (int i = 0; i < n; ++i) ra_.push_back(static_cast<double>(MoonCoordinates(from + i * kStep).RightAscension));
  }
  double RightAscension(double td) const {
    const double x = (td - from_) / kStep;
    const int i = std::clamp(static_cast<int>(std::lround(x)), 1, static_cast<int>(ra_.size()) - 2);
    const double u = x - i, b = ra_[i], a = b + Reduce180(ra_[i - 1] - b), c = b + Reduce180(ra_[i + 1] - b);
    return b + u * (c - a) / 2 + u * u * (c + a - 2 * b) / 2;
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

// A zero of g near t0 by the secant method on g itself, to a few
// milliseconds. The scans find their zeros on the interpolated tracks, whose
// quadratics change their samples every step; g here is summed directly, so
// the instant does not depend on where those changes fall.
template <class G>
double SecantZero(G g, double t0) {
  double a = t0 - 0.01, b = t0 + 0.01, ga = g(a), gb = g(b);
  for (int i = 0; i < 6 && gb != ga; ++i) {
    const double c = b - gb * (b - a) / (gb - ga);
    a = b;
    ga = gb;
    b = c;
    gb = g(b);
    if (std::fabs(b - a) < 1e-7) break;
  }
  return b;
}

// The maximum of e in [a, b] by golden-section search, to under a second.
template <class E>
double GoldenMaximum(E e, double a, double b) {
  constexpr double kInverseGolden = 0.6180339887498949;
  double x1 = b - kInverseGolden * (b - a), x2 = a + kInverseGolden * (b - a);
  double e1 = e(x1), e2 = e(x2);
  while (b - a > 1e-5) {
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

// A zero of g (degrees, summed with the truncated series or the full one as
// its argument says) near t0: found on the truncated series, then moved by
// the full series' difference over the truncated one's rate.
template <class G>
double RefinedZero(G g, double t0) {
  const double t = SecantZero([&](double td) { return g(td, SeriesSum::Truncated); }, t0);
  const double rate = (g(t + 0.01, SeriesSum::Truncated) - g(t - 0.01, SeriesSum::Truncated)) / 0.02;
  if (rate == 0) return t;
  return t - Reduce180(g(t, SeriesSum::Full) - g(t, SeriesSum::Truncated)) / rate;
}

void MoonAndPlanets(Collector& out, Tracks& tracks) {
  const double from = out.from(), to = out.to();
  const MoonTrack& moon = tracks.Moon();
  for (Planet p : kMajorPlanets) {
    const PlanetTrack& track = tracks.Of(p);
    auto f = [&](double td) { return Reduce180(moon.RightAscension(td) - track.At(td).rightAscension); };
    // The moon's own series sets the precision here: the truncated planet suffices.
    auto direct = [p](double td) {
      return Reduce180(static_cast<double>(MoonCoordinates(td).RightAscension) -
                       PlanetPlaceTT(p, td, SeriesSum::Truncated).rightAscension);
    };
    RisingZeros(f, from, to, 0.25, [&](double td) {
      out.Add(SecantZero(direct, td), std::string("Moon - ") + PlanetUpperName(p));
    });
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
      const double td = RefinedZero([p](double t, SeriesSum sum) { return LongitudeFromSun(p, t, sum); }, scanned);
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
        auto elongation = [p](double td, SeriesSum sum) { return PlanetPlaceTT(p, td, sum).elongation; };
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
      auto direct = [p](double td, SeriesSum sum) { return -Reduce180(LongitudeFromSun(p, td, sum) + 180); };
      RisingZeros(f, from, to, 1.0, [&](double td) { out.Add(RefinedZero(direct, td), name + " Opposition"); });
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
