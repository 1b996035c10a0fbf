// Planets of the astronomy object: mean elements of epoch 1900 with the
// periodic perturbations of Meeus, "Astronomical Formulae for Calculators"
// (ch. 23 and 24), two light-time passes, nutation and aberration.
#include <cmath>
#include <numbers>

#include "astronomy/AfcTables.h"
#include "astronomy/epoch1900/AstronomyMath.h"
#include "astronomy/epoch1900/U_Astronomy.h"

namespace orbisal {

using astro::Frac;
using astro::kDegToRad;
using astro::kRadToDeg;
using astro::kTwoPi;
using astro::ReduceRadians;

const TPlanetRecIn PlanetElementTable[8] = {
    {"MERCURY", {178.179078, 415.2057519, 0.0003011, 0}, {75.899697, 1.5554889, 0.0002947, 0},
     {0.20561421, 2.046e-05, -3e-08, 0}, {7.002881, 0.0018608, -1.83e-05, 0}, {47.145944, 1.1852083, 0.0001739, 0},
     0.3870986, 6.74, -0.42},
    {"VENUS", {342.767053, 162.5533664, 0.0003097, 0}, {130.163833, 1.4080361, -0.0009764, 0},
     {0.00682069, -4.774e-05, 9.1e-08, 0}, {3.393631, 0.0010058, -1e-06, 0}, {75.779647, 0.89985, 0.00041, 0},
     0.7233316, 16.92, -4.4},
    {"MARS", {293.737334, 53.17137642, 0.0003107, 0}, {334.218203, 1.8407584, 0.0001299, -1.19e-06},
     {0.0933129, 9.2064e-05, -7.7e-08, 0}, {1.850333, -0.000675, 1.26e-05, 0},
     {48.786442, 0.7709917, 1.4e-06, -5.33e-06}, 1.5236883, 9.36, -1.52},
    {"JUPITER", {238.049257, 8.434172183, 0.0003347, -1.65e-06}, {12.720972, 1.6099617, 0.00105627, -3.43e-06},
     {0.04833475, 0.00016418, -4.676e-07, -1.7e-09}, {1.308736, -0.0056961, 3.9e-06, 0},
     {99.443414, 1.01053, 0.00035222, -8.51e-06}, 5.202561, 196.74, -9.4},
    {"SATURN", {266.564377, 3.398638567, 0.0003245, -5.8e-06}, {91.098214, 1.9584158, 0.00082636, 4.61e-06},
     {0.05589232, -0.0003455, -7.28e-07, 7.4e-10}, {2.492519, -0.0039189, -1.549e-05, 4e-08},
     {112.790414, 0.8731951, -0.00015218, -5.31e-06}, 9.554747, 165.6, -8.88},
    {"URANUS", {244.19747, 1.194065406, 0.000316, -6e-07}, {171.548692, 1.4844328, 0.0002372, -6.1e-07},
     {0.0463444, -2.658e-05, 7.7e-08, 0}, {0.772464, 0.0006253, 3.95e-05, 0}, {73.477111, 0.4986678, 0.0013117, 0},
     19.21814, 65.8, -7.19},
    {"NEPTUNE", {84.457994, 0.6107942056, 0.0003205, -6e-07}, {46.727364, 1.4245744, 0.00039082, -6.05e-07},
     {0.00899704, 6.33e-06, -2e-09, 0}, {1.779242, -0.0095436, -9.1e-06, 0},
     {130.681389, 1.098935, 0.00024987, -4.718e-06}, 30.10957, 62.2, -6.87},
    {"PLUTO", {95.3113544, 0.3980332167, 0, 0}, {224.017, 0, 0, 0}, {0.25515, 0, 0, 0}, {17.1329, 0, 0, 0},
     {110.191, 0, 0, 0}, 39.8151, 8.2, -1}};

namespace {

double Cubic(const double (&x)[4], double t) { return x[0] + t * (x[1] + t * (x[2] + t * x[3])); }

struct Perturbations {
  double qc = 0, qe = 0, qs = 0, qa = 0, ql = 0, qr = 0, qb = 0;
};

double Apply(afc::AfcFunction f, double x) {
  switch (f) {
    case afc::AfcFunction::Sin: return std::sin(x);
    case afc::AfcFunction::Cos: return std::cos(x);
    case afc::AfcFunction::One: break;
  }
  return 1.0;
}

// Jupiter and Saturn: the published term lists, generated from data/meeus.
template <std::size_t N>
void SeriesPerturbations(const afc::AfcPerturbationTerm (&terms)[N], double nu, const double (&args)[7],
                         double e, Perturbations& q) {
  double longitude = 0, perihelion = 0, eccentricity = 0, axis = 0, latitude = 0;
  for (const afc::AfcPerturbationTerm& term : terms) {
    const double c = term.c0 + nu * (term.cNu + nu * term.cNu2);
    const double value = c * Apply(term.func1, term.mult1 * args[static_cast<int>(term.arg1)]) *
                         Apply(term.func2, term.mult2 * args[static_cast<int>(term.arg2)]);
    switch (term.quantity) {
      case afc::AfcQuantity::MeanLongitude: longitude += value; break;
      case afc::AfcQuantity::Perihelion: perihelion += value; break;
      case afc::AfcQuantity::Eccentricity: eccentricity += value; break;
      case afc::AfcQuantity::SemiMajorAxis: axis += value; break;
      case afc::AfcQuantity::Latitude: latitude += value; break;
    }
  }
  q.qc = longitude * kDegToRad;
  q.qe = q.qc - perihelion * kDegToRad / e;
  q.qs = eccentricity * 1e-7;
  q.qa = axis * 1e-6;
  q.qb = latitude * kDegToRad;
}

Perturbations PlanetPerturbations(int p, const double (&m)[8], double ms, double t, double e) {
  Perturbations q;
  using std::cos;
  using std::sin;
  switch (p) {
    case 0:
      q.ql = 0.00204 * cos(5 * m[1] - 2 * m[0] + 0.21328) + 0.00103 * cos(2 * m[1] - m[0] - 2.8046) +
             0.00091 * cos(2 * m[3] - m[0] - 0.64582) + 0.00078 * cos(5 * m[1] - 3 * m[0] + 0.17692);
      q.qr = 7.525e-06 * cos(2 * m[3] - m[0] + 0.925251) + 6.802e-06 * cos(5 * m[1] - 3 * m[0] - 4.53642) +
             5.457e-06 * cos(2 * m[1] - 2 * m[0] - 1.24246) + 3.569e-06 * cos(5 * m[1] - m[0] - 1.35699);
      return q;
    case 1:
      q.qc = q.qe = 0.00077 * sin(4.1406 + 2.6227 * t) * kDegToRad;
      q.ql = 0.00313 * cos(2 * ms - 2 * m[1] - 2.587) + 0.00198 * cos(3 * ms - 3 * m[1] + 0.044768) +
             0.00136 * cos(ms - m[1] - 2.0788) + 0.00096 * cos(3 * ms - 2 * m[1] - 2.3721) +
             0.00082 * cos(m[3] - m[1] - 3.6318);
      q.qr = 2.2501e-05 * cos(2 * ms - 2 * m[1] - 1.01592) + 1.9045e-05 * cos(3 * ms - 3 * m[1] + 1.61577) +
             6.887e-06 * cos(m[3] - m[1] - 2.06106) + 5.172e-06 * cos(ms - m[1] - 0.508065) +
             3.62e-06 * cos(5 * ms - 4 * m[1] - 1.81877) + 3.283e-06 * cos(4 * ms - 4 * m[1] + 1.10851) +
             3.074e-06 * cos(2 * m[3] - 2 * m[1] - 0.962846);
      return q;
    case 2: {
      const double a = 3 * m[3] - 8 * m[2] + 4 * ms;
      q.qc = q.qe = -(0.01133 * sin(a) + 0.00933 * cos(a)) * kDegToRad;
      q.ql = 0.00705 * cos(m[3] - m[2] - 0.85448) + 0.00607 * cos(2 * m[3] - m[2] - 3.2873) +
             0.00445 * cos(2 * m[3] - 2 * m[2] - 3.3492) + 0.00388 * cos(ms - 2 * m[2] + 0.35771) +
             0.00238 * cos(ms - m[2] + 0.61256) + 0.00204 * cos(2 * ms - 3 * m[2] + 2.7688) +
             0.00177 * cos(3 * m[2] - m[1] - 1.0053) + 0.00136 * cos(2 * ms - 4 * m[2] + 2.6894) +
             0.00104 * cos(m[3] + 0.30749);
      q.qr = 5.3227e-05 * cos(m[3] - m[2] + 0.717864) + 5.0989e-05 * cos(2 * m[3] - 2 * m[2] - 1.77997) +
             3.8278e-05 * cos(2 * m[3] - m[2] - 1.71617) + 1.5996e-05 * cos(ms - m[2] - 0.969618) +
             1.4764e-05 * cos(2 * ms - 3 * m[2] + 1.19768) + 8.966e-06 * cos(m[3] - 2 * m[2] + 0.761225) +
             7.914e-06 * cos(3 * m[3] - 2 * m[2] - 2.43887) + 7.004e-06 * cos(2 * m[3] - 3 * m[2] - 1.79573) +
             6.62e-06 * cos(ms - 2 * m[2] + 1.97575) + 4.93e-06 * cos(3 * m[3] - 3 * m[2] - 1.33069) +
             4.693e-06 * cos(3 * ms - 5 * m[2] + 3.32665) + 4.571e-06 * cos(2 * ms - 4 * m[2] + 4.27086) +
             4.409e-06 * cos(3 * m[3] - m[2] - 2.02158);
      return q;
    }
    case 7:
      return q;
    default:
      break;
  }
  const double j1 = t / 5 + 0.1;
  const double j2 = ReduceRadians(4.14473 + 52.9691 * t);
  const double j3 = ReduceRadians(4.641118 + 21.32991 * t);
  const double j4 = ReduceRadians(4.250177 + 7.478172 * t);
  const double j5 = 5 * j3 - 2 * j2;
  const double j6 = 2 * j2 - 6 * j3 + 3 * j4;
  if (p == 3 || p == 4) {
    // Argument order of AfcArgument: V, W, Zeta, Psi, P, Q, S.
    const double args[7] = {j5, j6, j3 - j2, j4 - j3, j2, j3, j4};
    if (p == 3)
      SeriesPerturbations(afc::kJupiterPerturbations, j1, args, e, q);
    else
      SeriesPerturbations(afc::kSaturnPerturbations, j1, args, e, q);
    return q;
  }
  const double j8 = ReduceRadians(1.46205 + 3.81337 * t);
  const double j9 = 2 * j8 - j4;
  if (p == 5) {
    const double j10 = j4 - j2, j11 = j4 - j3, j12 = j8 - j4;
    q.qc = ((0.864319 - 0.001583 * j1) * sin(j9) + (0.082222 - 0.006833 * j1) * cos(j9) + 0.036017 * sin(2 * j9) -
            0.003019 * cos(2 * j9) + 0.008122 * sin(j6)) *
           kDegToRad;
    q.qe = q.qc - (0.120303 * sin(j9) + 0.006197 * sin(2 * j9) + (0.019472 - 0.000947 * j1) * cos(j9)) * kDegToRad / e;
    q.qs = ((163 * j1 - 3349) * sin(j9) + 20981 * cos(j9) + 1311 * cos(2 * j9)) * 1e-7;
    q.qa = -0.003825 * cos(j9);
    q.ql = (-0.038581 + (0.002031 - 0.00191 * j1) * j1) * cos(j4 + j11) + (0.010122 - 0.000988 * j1) * sin(j4 + j11) +
           (0.034964 - (0.001038 - 0.000868 * j1) * j1) * cos(2 * j4 + j11) + 0.005594 * sin(j4 + 3 * j12) -
           0.014808 * sin(j10) - 0.005794 * sin(j11) + 0.002347 * cos(j11) + 0.009872 * sin(j12) +
           0.008803 * sin(2 * j12) - 0.004308 * sin(3 * j12);
    q.qb = ((0.000458 * sin(j11) - 0.000642 * cos(j11) - 0.000517 * cos(4 * j12)) * sin(j4) -
            (0.000347 * sin(j11) + 0.000853 * cos(j11) + 0.000517 * sin(4 * j11)) * cos(j4) +
            0.000403 * (cos(2 * j12) * sin(2 * j4) + sin(2 * j12) * cos(2 * j4))) *
           kDegToRad;
    q.qr = (-25948 + 4985 * cos(j10) - 1230 * cos(j4) + 3354 * cos(j11) + 904 * cos(2 * j12) +
            894 * (cos(j12) - cos(3 * j12)) + (5795 * cos(j4) - 1165 * sin(j4) + 1388 * cos(2 * j4)) * sin(j11) +
            (1351 * cos(j4) + 5702 * sin(j4) + 1388 * sin(2 * j4)) * cos(j11)) *
           1e-6;
    return q;
  }
  // Neptune.
  const double j10 = j8 - j2, j11 = j8 - j3, j12 = j8 - j4;
  q.qc = ((0.001089 * j1 - 0.589833) * sin(j9) + (0.004658 * j1 - 0.056094) * cos(j9) - 0.024286 * sin(2 * j9)) *
         kDegToRad;
  q.qe = q.qc -
         (0.024039 * sin(j9) - 0.025303 * cos(j9) + 0.006206 * sin(2 * j9) - 0.005992 * cos(2 * j9)) * kDegToRad / e;
  q.qs = (4389 * sin(j9) + 1129 * sin(2 * j9) + 4262 * cos(j9) + 1089 * cos(2 * j9)) * 1e-7;
  q.qa = (8189 * cos(j9) - 817 * sin(j9) + 781 * cos(2 * j9)) * 1e-6;
  q.ql = -0.009556 * sin(j10) - 0.005178 * sin(j11) + 0.002572 * sin(2 * j12) - 0.002972 * cos(2 * j12) * sin(j8) -
         0.002833 * sin(2 * j12) * cos(j8);
  q.qb = (0.000336 * cos(2 * j12) * sin(j8) + 0.000364 * sin(2 * j12) * cos(j8)) * kDegToRad;
  q.qr = (-40596 + 4992 * cos(j10) + 2744 * cos(j11) + 2044 * cos(j12) + 1051 * cos(2 * j12)) * 1e-6;
  return q;
}

}  // namespace

bool PlanetElements(const TAstronomy& astronomy, int planet, TPlanetRec& rec) {
  const TPlanetRecIn& in = PlanetElementTable[planet < 0 || planet > 7 ? 7 : planet];
  const double t = (astronomy.Date + astronomy.UT) / 36525.0;
  rec.T = t;
  rec.Name = in.name;
  rec.MeanLongitude = ReduceTo360(in.l[0] + 360.0 * Frac(in.l[1] * t) + (in.l[2] + in.l[3] * t) * t * t);
  rec.DailyMotion = in.l[1] * 0.009856263 + (in.l[2] + in.l[3]) / 36525.0;
  rec.Perihelion = Cubic(in.w, t);
  rec.Eccentricity = Cubic(in.e, t);
  rec.Inclination = Cubic(in.i, t);
  rec.Node = Cubic(in.node, t);
  rec.SemiMajorAxis = in.a;
  rec.Diameter = in.diameter / 3600.0;
  rec.Magnitude = in.magnitude;
  return true;
}

namespace {

// What every planet of one instant shares: the elements of all eight (the
// perturbations read the others' mean anomalies) and the Earth's place.
struct PlanetInstant {
  TPlanetRec elements[8];
  double t = 0;     // Julian centuries from the epoch
  double le = 0;    // the Earth's heliocentric longitude, radians
  double bigR = 0;  // the Earth's distance from the Sun, AU
  double ms = 0;    // the Sun's mean anomaly, radians
};

PlanetInstant InstantOf(const TAstronomy& astronomy) {
  PlanetInstant in;
  for (int j = 0; j < 8; ++j) PlanetElements(astronomy, j, in.elements[j]);
  in.t = (astronomy.Date + astronomy.UT) / 36525.0;
  TSunRec sun;
  astronomy.SunPosition(sun);
  in.le = sun.Longitude * kDegToRad + std::numbers::pi;
  in.bigR = sun.Distance;
  in.ms = sun.MeanAnomaly;
  return in;
}

// Planet p's heliocentric and geocentric places (two light-time passes);
// lambda and beta := its geocentric ecliptic direction (radians), before
// nutation and aberration.
void GeocentricPlanet(const PlanetInstant& in, int p, TPlanetLocRec& result, double& lambda, double& beta) {
  const TPlanetRec& el = in.elements[p];
  const double inc = el.Inclination * kDegToRad;
  double tau = 0;
  double lp = 0, b = 0, r = 0, delta = 0;
  for (int pass = 0; pass < 2; ++pass) {
    double m[8];
    for (int j = 0; j < 8; ++j)
      m[j] = (in.elements[j].MeanLongitude - in.elements[j].Perihelion - tau * in.elements[j].DailyMotion) * kDegToRad;
    const Perturbations q = PlanetPerturbations(p, m, in.ms, in.t, el.Eccentricity);
    const double e = el.Eccentricity + q.qs;
    double ea = 0, v = 0;
    TAstronomy::SolveKepler(ea, v, e, m[p] + q.qe);
    r = (1 - e * e) * (el.SemiMajorAxis + q.qa) / (1 + e * std::cos(v)) + q.qr;
    const double l = (v * kRadToDeg + el.Perihelion + (q.qc - q.qe) * kRadToDeg) * kDegToRad;
    const double psi = l - el.Node * kDegToRad;
    b = std::asin(std::sin(inc) * std::sin(psi)) + q.qb;
    lp = std::atan(std::cos(inc) * std::sin(psi) / std::cos(psi)) + el.Node * kDegToRad + q.ql * kDegToRad;
    if (std::cos(psi) < 0) lp += std::numbers::pi;
    if (lp > kTwoPi) lp -= kTwoPi;
    const double d = lp - in.le;
    delta = std::sqrt(in.bigR * in.bigR + r * r - 2 * in.bigR * r * std::cos(b) * std::cos(d));
    tau = 0.005775518 * delta;
    if (pass == 0) {
      result.Heliocentric.First = lp * kRadToDeg;
      result.Heliocentric.Second = b * kRadToDeg;
      result.RadiusVector = r;
      result.EarthDistanceGeometric = delta;
    }
  }
  // Geocentric direction from the rectangular coordinates: atan2 is defined
  // at inferior conjunction, where the quotient of the classical formula for
  // the latitude is 0/0.
  const double gx = r * std::cos(b) * std::cos(lp) - in.bigR * std::cos(in.le);
  const double gy = r * std::cos(b) * std::sin(lp) - in.bigR * std::sin(in.le);
  const double gz = r * std::sin(b);
  lambda = astro::WrapTwoPi(std::atan2(gy, gx));
  beta = std::atan2(gz, std::hypot(gx, gy));
  result.Geocentric.First = lambda * kRadToDeg;
  result.Geocentric.Second = beta * kRadToDeg;
  result.EarthDistance = delta;
}

// The apparent equatorial place (right ascension and declination in
// degrees) of a geocentric direction: nutation in longitude (the object's,
// already worked out) and the annual aberration.
TCoordinatePair ApparentEquatorial(const TAstronomy& astronomy, const PlanetInstant& in, double lambda, double beta) {
  lambda += astronomy.NutationLongitude * kDegToRad;
  const double theta = in.le + std::numbers::pi - lambda;
  lambda -= 9.9387e-05 * std::cos(theta) / std::cos(beta);
  beta -= 9.9387e-05 * std::sin(theta) * std::sin(beta);
  TCoordinatePair equatorial;
  astronomy.Transform(6, SetCoordinatePair(lambda * kRadToDeg, beta * kRadToDeg), equatorial);
  return equatorial;
}

}  // namespace

void TAstronomy::PlanetPosition(int planet, TPlanetLocRec& result) {
  const int p = planet < 0 || planet > 7 ? 7 : planet;
  // The elements, the sun and the planet are all taken at one instant,
  // Date + UT. (Cutting Date to whole days would move a date set at 0 h
  // twelve hours back, since the epoch falls at noon.)
  const PlanetInstant in = InstantOf(*this);
  double lambda = 0, beta = 0;
  GeocentricPlanet(in, p, result, lambda, beta);
  CalcNutation();
  result.Equatorial = ApparentEquatorial(*this, in, lambda, beta);

  TPlanetRec& out = result.Planet;
  out = in.elements[p];
  std::string text;
  PlanetRiseSetLst(*this, result.Equatorial, p, 0, out.RiseAzimuth, out.SetAzimuth, out.RiseLst, out.TransitLst,
                   out.SetLst, text);
  out.RiseSetText = text == "NEVER SETS" || text == "NEVER RISES" ? text : "";
  result.Equatorial.First /= 15.0;
  out.RiseLst /= 24.0;
  out.TransitLst /= 24.0;
  out.SetLst /= 24.0;
}

void TAstronomy::PlanetPlaces(std::array<TCoordinatePair, 8>& equatorial) {
  // The nutation depends on the date alone: the sun and every planet see the
  // one PlanetPosition's sun and planet see.
  CalcNutation();
  const PlanetInstant in = InstantOf(*this);
  for (int p = 0; p < 8; ++p) {
    TPlanetLocRec unused;
    double lambda = 0, beta = 0;
    GeocentricPlanet(in, p, unused, lambda, beta);
    equatorial[static_cast<std::size_t>(p)] = ApparentEquatorial(*this, in, lambda, beta);
    equatorial[static_cast<std::size_t>(p)].First /= 15.0;
  }
}

}  // namespace orbisal
