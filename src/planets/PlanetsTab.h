#pragma once

// What the Planets tab shows for a local date and time at home: each
// planet's rise, transit and set, azimuth and altitude, right ascension and
// declination, and the caption of the date. Rises, transits and sets are
// kept per date and place, so a new time of the same date (every minute, or
// every second under "Real Time Astronomy") computes only the positions,
// on the truncated series (within an arcsecond of the full one).

#include <array>
#include <string>

#include "planets/PlanetAstronomy.h"
#include "platform/DateTime.h"

namespace orbisal::planets {

struct PlanetRow {
  std::string name;  // "Mercury"
  std::string rise, transit, set;
  std::string azimuth, altitude;
  std::string rightAscension, declination;
  double altitudeDegrees = 0;
};

// "12h 34m 56s" and "+12° 34´ 56"" of an equatorial place.
std::string RightAscensionText(double degrees);
std::string DeclinationText(double degrees);

// Universal time of a local clock date-time at the place (its zone, and one
// hour less while daylight saving is in force).
double LocalToUniversal(const SkyPlace& place, DateTime local);

class PlanetsTab {
 public:
  explicit PlanetsTab(const SkyPlace& home = {});
  // A new home: the kept rises and sets are dropped.
  void SetHome(const SkyPlace& home);
  const SkyPlace& Home() const { return home_; }

  // The eight rows for the local date-time.
  const std::array<PlanetRow, 8>& Display(DateTime local);
  // "Planets for Tuesday, 29 December 2026 at 06:49" (local).
  static std::string DateCaption(DateTime local);
  // How many times the rises and sets were worked out (for the tests).
  int riseSetComputations() const { return computations_; }

 private:
  SkyPlace home_;
  int keptDay_ = -1000000000;
  int computations_ = 0;
  std::array<RiseTransitSet, 8> events_{};
  std::array<PlanetRow, 8> rows_{};
  std::array<double, 8> lightTimes_{};  // the last ones found, to start from
};

}  // namespace orbisal::planets
