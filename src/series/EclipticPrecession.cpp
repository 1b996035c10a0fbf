#include "series/EclipticPrecession.h"

#include <cmath>
#include <numbers>

#include "platform/Angles.h"

namespace orbisal::series {

void PrecessEclipticFromJ2000(double& longitude, double& latitude, double t) {
  constexpr double kDeg = std::numbers::pi / 180.0;
  constexpr double kArcsec = kDeg / 3600.0;
  // The starting epoch is J2000.0 itself, so the terms in its own centuries
  // drop out of the angles.
  const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kArcsec;
  const double bigPi = 174.876384 * kDeg + (-869.8089 * t + 0.03536 * t * t) * kArcsec;
  const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kArcsec;
  const double l0 = longitude * kDeg, b0 = latitude * kDeg;
  const double a = std::cos(eta) * std::cos(b0) * std::sin(bigPi - l0) - std::sin(eta) * std::sin(b0);
  const double b = std::cos(b0) * std::cos(bigPi - l0);
  const double c = std::cos(eta) * std::sin(b0) + std::sin(eta) * std::cos(b0) * std::sin(bigPi - l0);
  longitude = PutIn360((p + bigPi - std::atan2(a, b)) / kDeg);
  latitude = std::asin(std::fmax(-1.0, std::fmin(1.0, c))) / kDeg;
}

}  // namespace orbisal::series
