// The VSOP87D series against the published check file (vsop87.chk of CDS
// catalogue VI/81: l, b, r of each planet at ten dates, JD 2451545.0 back to
// JD 2122820.0, printed to 10 decimals) and against reference values at
// t = 0 and t = +-1 millennium.
#include "series/Vsop87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace orbisal::series {
namespace {

using Routine = void (*)(double&, double);

struct Planet {
  const char* name;  // as the check file spells it
  Routine l, b, r;
};
void PrintTo(const Planet& planet, std::ostream* os) { *os << planet.name; }

void SaturnRadius(double& r, double t) {
  Vsop87SaturnR(r, t);
  Vsop87SaturnRHigh(r, t);
}

const Planet kPlanets[] = {
    {"MERCURY", Vsop87MercuryL, Vsop87MercuryB, Vsop87MercuryR},
    {"VENUS", Vsop87VenusL, Vsop87VenusB, Vsop87VenusR},
    {"EARTH", Vsop87EarthL, Vsop87EarthB, Vsop87EarthR},
    {"MARS", Vsop87MarsL, Vsop87MarsB, Vsop87MarsR},
    {"JUPITER", Vsop87JupiterL, Vsop87JupiterB, Vsop87JupiterR},
    {"SATURN", Vsop87SaturnL, Vsop87SaturnB, SaturnRadius},
    {"URANUS", Vsop87UranusL, Vsop87UranusB, Vsop87UranusR},
    {"NEPTUNE", Vsop87NeptuneL, Vsop87NeptuneB, Vsop87NeptuneR},
};

struct CheckRecord {
  double jd;
  double l, b, r;  // rad, rad, au; l in [0, 2pi)
};

// The VSOP87D records of vsop87.chk, by planet:
//    VSOP87D  MERCURY     JD2451545.0  01/01/2000 12h TDB
//    l   4.4293481036 rad       b   -.0527573409 rad       r    .4664714751  au
std::map<std::string, std::vector<CheckRecord>> ReadCheckFile() {
  std::ifstream in(ORBISAL_VSOP87_DATA "/vsop87.chk");
  std::map<std::string, std::vector<CheckRecord>> records;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream head(line);
    std::string version, planet, jd;
    if (!(head >> version >> planet >> jd) || version != "VSOP87D" || jd.rfind("JD", 0) != 0) continue;
    std::string values;
    std::getline(in, values);
    std::istringstream fields(values);
    std::string l, b, r, unit;
    CheckRecord rec{std::stod(jd.substr(2)), 0, 0, 0};
    fields >> l >> rec.l >> unit >> b >> rec.b >> unit >> r >> rec.r >> unit;
    if (l == "l" && b == "b" && r == "r" && fields) records[planet].push_back(rec);
  }
  return records;
}

// Difference of two longitudes, folded into (-pi, pi].
double AngleDifference(double a, double b) {
  const double d = std::remainder(a - b, 2 * std::numbers::pi);
  return d;
}

class CheckFile : public ::testing::TestWithParam<Planet> {};

TEST_P(CheckFile, AgreesAtEveryDateWithin1e10) {
  static const auto records = ReadCheckFile();
  const Planet& planet = GetParam();
  const auto found = records.find(planet.name);
  ASSERT_NE(found, records.end()) << "no VSOP87D record for " << planet.name << " in vsop87.chk";
  ASSERT_EQ(found->second.size(), 10u);
  for (const CheckRecord& rec : found->second) {
    SCOPED_TRACE(::testing::Message() << planet.name << " JD " << rec.jd);
    const double t = (rec.jd - 2451545.0) / 365250.0;
    double l = -99, b = -99, r = -99;
    planet.l(l, t);
    planet.b(b, t);
    planet.r(r, t);
    EXPECT_NEAR(AngleDifference(l, rec.l), 0.0, 1e-10);  // rad
    EXPECT_NEAR(b, rec.b, 1e-10);                        // rad
    EXPECT_NEAR(r, rec.r, 1e-10);                        // au
  }
}

INSTANTIATE_TEST_SUITE_P(AllPlanets, CheckFile, ::testing::ValuesIn(kPlanets),
                         [](const auto& info) { return std::string(info.param.name); });

// Reference values given to ten significant digits; the tolerance is one
// unit of the last digit.
struct Reference {
  const char* what;
  Routine routine;
  double t;  // Julian millennia from J2000.0
  double expected;
  double tolerance;
};

const Reference kReferences[] = {
    {"Saturn L t=0", Vsop87SaturnL, 0.0, 0.7980038761, 1e-10},
    {"Saturn B t=0", Vsop87SaturnB, 0.0, -0.04019841490, 1e-11},
    {"Saturn R t=0", SaturnRadius, 0.0, 9.183848372, 1e-9},
    {"Saturn L t=-1", Vsop87SaturnL, -1.0, -212.7176806, 1e-7},
    {"Saturn B t=-1", Vsop87SaturnB, -1.0, -0.03508718508, 1e-11},
    {"Saturn R low t=-1", Vsop87SaturnR, -1.0, 9.018741758, 1e-9},
    {"Saturn R t=-1", SaturnRadius, -1.0, 9.019051845, 1e-9},
    {"Saturn L t=0.1", Vsop87SaturnL, 0.1, 22.34032890, 1e-8},
    {"Saturn B t=0.1", Vsop87SaturnB, 0.1, 0.04319075906, 1e-11},
    {"Saturn R low t=0.1", Vsop87SaturnR, 0.1, 9.666275138, 1e-9},
    {"Saturn R t=0.1", SaturnRadius, 0.1, 9.666275484, 1e-9},
    {"Uranus L t=0", Vsop87UranusL, 0.0, 5.522548580, 1e-9},
    {"Uranus B t=0", Vsop87UranusB, 0.0, -0.01195278381, 1e-11},
    {"Uranus R t=0", Vsop87UranusR, 0.0, 19.92404827, 1e-8},
    {"Uranus L t=1", Vsop87UranusL, 1.0, 80.60590433, 1e-8},
    {"Uranus B t=1", Vsop87UranusB, 1.0, -0.008625937587, 1e-12},
    {"Uranus R t=1", Vsop87UranusR, 1.0, 19.45048931, 1e-8},
    {"Uranus L t=-1", Vsop87UranusL, -1.0, -69.54956568, 1e-8},
    {"Uranus B t=-1", Vsop87UranusB, -1.0, -0.01340109747, 1e-11},
    {"Uranus R t=-1", Vsop87UranusR, -1.0, 20.05374041, 1e-8},
    {"Neptune L t=0", Vsop87NeptuneL, 0.0, 5.304562925, 1e-9},
    {"Neptune B t=0", Vsop87NeptuneB, 0.0, 0.004223678950, 1e-12},
    {"Neptune R t=0", Vsop87NeptuneR, 0.0, 30.12053284, 1e-8},
    {"Neptune L t=1", Vsop87NeptuneL, 1.0, 43.66615997, 1e-8},
    {"Neptune B t=1", Vsop87NeptuneB, 1.0, -0.009544842337, 1e-12},
    {"Neptune R t=1", Vsop87NeptuneR, 1.0, 30.01292471, 1e-8},
    {"Neptune L t=-1", Vsop87NeptuneL, -1.0, -33.07188691, 1e-8},
    {"Neptune B t=-1", Vsop87NeptuneB, -1.0, 0.01895489019, 1e-11},
    {"Neptune R t=-1", Vsop87NeptuneR, -1.0, 30.22935392, 1e-8},
};

TEST(Vsop87, MatchesReferenceValuesAtTheEdges) {
  for (const Reference& ref : kReferences) {
    double value = 12345.0;
    ref.routine(value, ref.t);
    EXPECT_NEAR(value, ref.expected, ref.tolerance) << ref.what;
  }
}

// Saturn's radius vector is two routines on one variable; the second adds
// the blocks T^3..T^5 to whatever the variable holds.
TEST(Vsop87, SaturnHighRadiusAddsToTheVariable) {
  double alone = 0.0;
  Vsop87SaturnRHigh(alone, -1.0);
  EXPECT_NEAR(alone, 0.000310087705, 1e-12);  // au
  double twice = 0.0;
  SaturnRadius(twice, -1.0);
  Vsop87SaturnRHigh(twice, -1.0);
  EXPECT_NEAR(twice, 9.019361933, 1e-9);  // au
}

// The longitude is returned as the raw sum: a millennium later (earlier) it
// has grown (fallen) by about the block T^1 constant, the mean motion of
// date, with no multiple of 2 pi removed; before J2000.0 it goes negative.
TEST(Vsop87, LongitudeIsNotReduced) {
  const struct {
    const char* name;
    Routine l;
    double meanMotion;  // rad per millennium
  } cases[] = {
      {"Mercury", Vsop87MercuryL, 26088.147}, {"Venus", Vsop87VenusL, 10213.529},
      {"Earth", Vsop87EarthL, 6283.320},      {"Mars", Vsop87MarsL, 3340.856},
      {"Jupiter", Vsop87JupiterL, 529.935},   {"Saturn", Vsop87SaturnL, 213.543},
      {"Uranus", Vsop87UranusL, 75.025},      {"Neptune", Vsop87NeptuneL, 38.377},
  };
  for (const auto& c : cases) {
    double before = 0, at0 = 0, after = 0;
    c.l(before, -1.0);
    c.l(at0, 0.0);
    c.l(after, 1.0);
    // The periodic terms move the planet by less than a radian.
    EXPECT_NEAR(after - at0, c.meanMotion, 1.0) << c.name;
    EXPECT_NEAR(at0 - before, c.meanMotion, 1.0) << c.name;
    EXPECT_LT(before, 0.0) << c.name;
  }
}

}  // namespace
}  // namespace orbisal::series
