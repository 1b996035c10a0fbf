// Planet rises and sets at polar places, where a planet can graze the
// horizon for minutes, checked against a plain altitude scan at one-minute
// steps of the same model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astronomy/formulas/Nutation.h"
#include "planets/PlanetAstronomy.h"
#include "platform/DateTime.h"

namespace orbisal::planets {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180;
constexpr double kMinute = 1.0 / 1440;

// The planet's apparent place sampled every three hours and read in
// between by four-point Lagrange interpolation, with the sidereal time
// carried on from each day's start.
class ReferenceTrack {
 public:
  ReferenceTrack(Planet p, double from, double to) : from_(from) {
    double lightTime = 0;
    for (double ut = from - kStep; ut <= to + 2 * kStep; ut += kStep) {
      const ApparentPlace a = PlanetPlaceTT(p, UniversalToTerrestrial(ut), SeriesSum::Truncated, lightTime);
      double ra = a.rightAscension;
      if (!ra_.empty()) ra += 360 * std::nearbyint((ra_.back() - ra) / 360);
      ra_.push_back(ra);
      dec_.push_back(a.declination);
    }
  }

  // Sine of the geometric altitude at the place.
  double SinAltitude(const SkyPlace& place, double ut) {
    const double day = std::floor(ut);
    if (day != gstDay_) {
      gstDay_ = day;
      gst_ = static_cast<double>(GreenwichSiderealTime(day));
    }
    const double x = (ut - from_) / kStep + 1;  // sample index
    const int i = std::clamp(static_cast<int>(std::floor(x)) - 1, 0, static_cast<int>(ra_.size()) - 4);
    double ra = 0, dec = 0;
    for (int j = i; j < i + 4; ++j) {
      double w = 1;
      for (int k = i; k < i + 4; ++k)
        if (k != j) w *= (x - k) / (j - k);
      ra += w * ra_[static_cast<std::size_t>(j)];
      dec += w * dec_[static_cast<std::size_t>(j)];
    }
    const double H = (gst_ + 360.98564736629 * (ut - day) + place.eastLongitude - ra) * kRad;
    const double phi = place.latitude * kRad, d = dec * kRad;
    return std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(H);
  }

 private:
  static constexpr double kStep = 0.125;
  double from_;
  double gstDay_ = -1e9, gst_ = 0;
  std::vector<double> ra_, dec_;
};

struct Crossing {
  double ut;
  bool rising;
};

// The crossings of the rise altitude between one-minute samples (each at
// the middle of its minute), or between steps of `step` from `from` to `to`.
std::vector<Crossing> Scan(ReferenceTrack& track, const SkyPlace& place, double from, double to,
                           double step = kMinute) {
  const double sinRise = std::sin(kPlanetRiseAltitude * kRad);
  std::vector<Crossing> out;
  double prev = track.SinAltitude(place, from) - sinRise;
  const int steps = static_cast<int>(std::lround((to - from) / step));
  for (int i = 1; i <= steps; ++i) {
    const double t = from + i * step, now = track.SinAltitude(place, t) - sinRise;
    if ((prev > 0) != (now > 0)) out.push_back({t - step / 2, now > 0});
    prev = now;
  }
  return out;
}

struct Place {
  const char* name;
  SkyPlace sky;
};

// Every rise and set of the local days of a year at the place: each one the
// one-minute scan finds is found within two minutes, and each one found is
// a crossing of the scan (or, for a dip shorter than a minute, of a scan at
// one-second steps around it).
// Returns how many it found.
int CheckYear(const Place& where, Planet p, int year) {
  SCOPED_TRACE(std::string(where.name) + " " + PlanetName(p));
  const SkyPlace& place = where.sky;
  const double first = EncodeDate(year, 1, 1) - place.zoneHours / 24, last = EncodeDate(year + 1, 1, 1) - place.zoneHours / 24;
  ReferenceTrack track(p, first - 1, last + 1);
  const std::vector<Crossing> all = Scan(track, place, first - 1, last + 1);
  int events = 0;
  for (double start = first; start < last; start += 1) {
    const CivilDate date = DecodeDate(start + place.zoneHours / 24 + 0.5);
    SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day));
    const RiseTransitSet e = PlanetRiseTransitSet(p, place, date.year, date.month, date.day);
    for (const bool rising : {true, false}) {
      SCOPED_TRACE(rising ? "rise" : "set");
      const SkyEvent& got = rising ? e.rise : e.set;
      const Crossing* firstOfDay = nullptr;
      bool near = false;
      for (const Crossing& c : all) {
        if (c.rising != rising) continue;
        if (c.ut >= start && c.ut < start + 1 && firstOfDay == nullptr) firstOfDay = &c;
        if (got.kind == SkyEvent::Happens && std::fabs(c.ut - got.ut) <= 2 * kMinute) near = true;
      }
      if (got.kind == SkyEvent::Happens) {
        ++events;
        if (!near) {
          const auto fine = Scan(track, place, got.ut - 2 * kMinute, got.ut + 2 * kMinute, 1.0 / 86400);
          near = std::any_of(fine.begin(), fine.end(), [&](const Crossing& c) { return c.rising == rising; });
        }
        EXPECT_TRUE(near) << "no crossing near the one found at " << got.ut;
      }
      // The day's first crossing, unless it lies so near the day's start that
      // a minute's difference puts it on the day before.
      if (firstOfDay != nullptr && firstOfDay->ut >= start + 2 * kMinute) {
        EXPECT_EQ(got.kind, SkyEvent::Happens) << "the crossing at " << firstOfDay->ut << " is missed";
        if (got.kind == SkyEvent::Happens) {
          EXPECT_LE(std::fabs(got.ut - firstOfDay->ut), 2 * kMinute) << got.ut << " against " << firstOfDay->ut;
        }
      }
    }
  }
  return events;
}

const Place kTromso{"Tromso", {69.6492, 18.9553, 1}};
const Place kLongyearbyen{"Longyearbyen", {78.2232, 15.6267, 1}};

// Mercury sets at 00:02 UT and rises again at 00:17 on 2030 July 12 at
// Tromso, 36" below the rise altitude at the lowest.
TEST(PlanetRiseTransitSet, FindsAShortDipBelowThePolarHorizon) {
  const RiseTransitSet e = PlanetRiseTransitSet(Planet::Mercury, kTromso.sky, 2030, 7, 12);
  ASSERT_EQ(e.set.kind, SkyEvent::Happens);
  ASSERT_EQ(e.rise.kind, SkyEvent::Happens);
  EXPECT_NEAR(e.set.ut, EncodeDateTime(2030, 7, 12, 0, 2, 0), 2 * kMinute);
  EXPECT_NEAR(e.rise.ut, EncodeDateTime(2030, 7, 12, 0, 17, 0), 2 * kMinute);
}

// Some planets stay up or down all year there; the others rise and set
// most days.
TEST(PlanetRiseTransitSet, AYearAtTromsoAgreesWithAMinuteScan) {
  int events = 0;
  for (Planet p : kSkyPlanets) events += CheckYear(kTromso, p, 2030);
  EXPECT_GT(events, 1500);
}

TEST(PlanetRiseTransitSet, AYearAtLongyearbyenAgreesWithAMinuteScan) {
  int events = 0;
  for (Planet p : kSkyPlanets) events += CheckYear(kLongyearbyen, p, 2030);
  EXPECT_GT(events, 500);
}

}  // namespace
}  // namespace orbisal::planets
