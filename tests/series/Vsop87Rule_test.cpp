// The generated straight-line routines against a plain loop over the
// published files that follows the same evaluation rule. The check file
// catches errors above 1e-10; this catches a term lost, doubled or moved,
// however small: the two must agree to the last bit.
#include "series/ExtendedCosine.h"
#include "series/Vsop87.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace orbisal::series {
namespace {

struct FileTerm {
  long double a, b, c;
};

// blocks[coordinate][power], in the file's order.
using FileSeries = std::array<std::array<std::vector<FileTerm>, 6>, 3>;

FileSeries ReadFile(const std::string& name) {
  std::ifstream in(std::string(ORBISAL_VSOP87_DATA "/") + name);
  FileSeries series;
  std::vector<FileTerm>* block = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 15, " VSOP87 VERSION") == 0) {
      block = &series[line[41] - '1'][line[59] - '0'];
    } else if (block && line.size() >= 131) {
      block->push_back({std::strtold(line.substr(79, 18).c_str(), nullptr),
                        std::strtold(line.substr(97, 14).c_str(), nullptr),
                        std::strtold(line.substr(111, 20).c_str(), nullptr)});
    }
  }
  return series;
}

double Evaluate(const FileSeries& series, int coordinate, double t) {
  const long double tl = t;
  long double total = 0.0L;
  for (int k = 0; k < 6; ++k) {
    double s = 0.0;
    for (const FileTerm& term : series[coordinate][k]) {
      if (term.c == 0.0L) {
        s = static_cast<double>(term.b == 0.0L ? s + term.a : s - term.a);
      } else {
        s = static_cast<double>(s + ExtendedCos(term.c * tl + term.b) * term.a);
      }
    }
    long double partial = s;
    for (int i = 0; i < k; ++i) partial *= tl;
    const double p = static_cast<double>(partial);
    total = k == 0 ? static_cast<long double>(p) : total + p;
  }
  return static_cast<double>(total);
}

void SaturnRadius(double& r, double t) {
  Vsop87SaturnR(r, t);
  Vsop87SaturnRHigh(r, t);
}

TEST(Vsop87Rule, GeneratedRoutinesAgreeBitForBitWithTheFiles) {
  using Routine = void (*)(double&, double);
  const struct {
    const char* file;
    Routine routines[3];
  } planets[] = {
      {"VSOP87D.mer", {Vsop87MercuryL, Vsop87MercuryB, Vsop87MercuryR}},
      {"VSOP87D.ven", {Vsop87VenusL, Vsop87VenusB, Vsop87VenusR}},
      {"VSOP87D.ear", {Vsop87EarthL, Vsop87EarthB, Vsop87EarthR}},
      {"VSOP87D.mar", {Vsop87MarsL, Vsop87MarsB, Vsop87MarsR}},
      {"VSOP87D.jup", {Vsop87JupiterL, Vsop87JupiterB, Vsop87JupiterR}},
      {"VSOP87D.ura", {Vsop87UranusL, Vsop87UranusB, Vsop87UranusR}},
      {"VSOP87D.nep", {Vsop87NeptuneL, Vsop87NeptuneB, Vsop87NeptuneR}},
  };
  for (const auto& planet : planets) {
    const FileSeries series = ReadFile(planet.file);
    ASSERT_FALSE(series[0][0].empty()) << planet.file;
    for (int c = 0; c < 3; ++c) {
      for (double t : {0.0269, -0.731, 1.37}) {
        double value = 0.0;
        planet.routines[c](value, t);
        EXPECT_EQ(value, Evaluate(series, c, t)) << planet.file << " coordinate " << c << " t " << t;
      }
    }
  }
}

// Saturn's radius is rounded once more, after its T^2 block; its longitude
// and latitude follow the common rule.
TEST(Vsop87Rule, SaturnAgreesBitForBitWithItsFile) {
  const FileSeries series = ReadFile("VSOP87D.sat");
  ASSERT_FALSE(series[0][0].empty());
  for (double t : {0.0269, -0.731, 1.37}) {
    double l = 0.0, b = 0.0;
    Vsop87SaturnL(l, t);
    Vsop87SaturnB(b, t);
    EXPECT_EQ(l, Evaluate(series, 0, t)) << t;
    EXPECT_EQ(b, Evaluate(series, 1, t)) << t;
    FileSeries low = series;
    FileSeries high = series;
    for (int k = 0; k < 6; ++k) (k < 3 ? high : low)[2][k].clear();
    const double lowPart = Evaluate(low, 2, t);
    // The high blocks' partials added to the low part, as one sum.
    const long double tl = t;
    long double sum = lowPart;
    for (int k = 3; k < 6; ++k) {
      FileSeries one{};
      one[2][0] = series[2][k];
      long double partial = Evaluate(one, 2, t);
      for (int i = 0; i < k; ++i) partial *= tl;
      sum += static_cast<double>(partial);
    }
    double r = 0.0;
    SaturnRadius(r, t);
    EXPECT_EQ(r, static_cast<double>(sum)) << t;
  }
}

}  // namespace
}  // namespace orbisal::series
