// The search for a solar term's instant with the theory of the Sun, in a file
// of its own: the build runs it over the calendar's years to make the table
// that SolarTermDate reads (tablegen/SolarTermTableGen.cpp), so the table
// holds exactly what this search gives at run time.
#include <cmath>

#include "astronomy/formulas/AngleHelpers.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"

namespace orbisal {

namespace {

constexpr long double kTermConvergence = 3e-10L;  // degrees of solar longitude
constexpr long double kDaysPerRadian = 58.0L;     // step of the search, days per radian
// The search converges in a handful of rounds; the cap only bounds the loop.
constexpr int kMaxTermRounds = 50;

}  // namespace

long double AngleDifference(long double a, long double b) {
  long double d = PutIn360(a - b);
  if (d > 180) d -= 360;
  return d;
}

double SearchSolarTermDate(int year, int term) {
  const long double target = 15.0L * term;
  const double offset = term * 15.218424583333332 + 31 + 28 + 21;
  const double base = EncodeDate(offset > 365 ? year - 1 : year, 1, 1);
  double x = base + offset;
  long double lambda = SunCoordinates(x).Longitude;
  for (int round = 0; round < kMaxTermRounds &&
                      std::fabs(AngleDifference(target, lambda)) > kTermConvergence;
       ++round) {
    x += static_cast<double>(kDaysPerRadian * SinDeg(target - lambda));
    lambda = SunCoordinates(x).Longitude;
  }
  return x;
}

}  // namespace orbisal
