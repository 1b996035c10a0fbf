#include "planets/PlanetAstronomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/DateTime.h"

namespace orbisal::planets {
namespace {

struct ReferencePlace {
  double ut;
  Planet planet;
  double rightAscension, declination;
};

// Markers of the reference table's rise and set columns.
constexpr double kAlwaysUp = -1, kNeverUp = -2, kNotToday = -3;

struct ReferenceDay {
  const char* place;
  double latitude, eastLongitude;
  int zone, year, month, day;
  Planet planet;
  double rise, transit, set;
};

// The reference: apparent places and rise, transit and set times from
// python3-ephem (the package and version are in the file's first lines),
// written by scripts/make-planet-reference.py.
#include "PlanetReference.inc"

double ArcDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST(PlanetPlace, MatchesTheReferenceWithinAnArcMinuteFrom1900To2100) {
  SCOPED_TRACE(kReferencePackage);
  for (const ReferencePlace& r : kReferencePlaces) {
    const ApparentPlace p = PlanetPlace(r.planet, r.ut);
    const double cosDec = std::cos(r.declination * 3.14159265358979 / 180);
    SCOPED_TRACE(std::string(PlanetName(r.planet)) + " at " + std::to_string(r.ut));
    EXPECT_LT(std::fabs(ArcDifference(p.rightAscension, r.rightAscension)) * cosDec * 60, 1.0);
    EXPECT_LT(std::fabs(p.declination - r.declination) * 60, 1.0);
  }
}

TEST(PlanetPlace, TheTruncatedSeriesStaysWithinAnArcsecondOfTheFullOne) {
  for (const ReferencePlace& r : kReferencePlaces) {
    const double tt = UniversalToTerrestrial(r.ut);
    const ApparentPlace full = PlanetPlaceTT(r.planet, tt), cut = PlanetPlaceTT(r.planet, tt, SeriesSum::Truncated);
    SCOPED_TRACE(std::string(PlanetName(r.planet)) + " at " + std::to_string(r.ut));
    EXPECT_LT(std::fabs(ArcDifference(full.longitude, cut.longitude)) * 3600, 1.0);
    EXPECT_LT(std::fabs(full.latitude - cut.latitude) * 3600, 1.0);
  }
}

// Over the truncated series' span, 1500 to 2500, every 901.3 days (a step
// that falls on every phase of every planet's synodic period), the apparent
// right ascension and declination of each planet within an arcsecond of the
// full series'; outside it the full series is summed.
TEST(PlanetPlace, TheTruncatedSeriesIsWithinAnArcsecondFrom1500To2500) {
  double worst = 0;
  for (double tt = EncodeDate(1500, 1, 1); tt < EncodeDate(2500, 1, 1); tt += 901.3) {
    for (Planet p : kSkyPlanets) {
      const ApparentPlace full = PlanetPlaceTT(p, tt), cut = PlanetPlaceTT(p, tt, SeriesSum::Truncated);
      const double cosDec = std::cos(full.declination * 3.14159265358979 / 180);
      const double ra = std::fabs(ArcDifference(full.rightAscension, cut.rightAscension)) * cosDec * 3600;
      const double dec = std::fabs(full.declination - cut.declination) * 3600;
      EXPECT_LT(ra, 1.0) << PlanetName(p) << " at " << tt;
      EXPECT_LT(dec, 1.0) << PlanetName(p) << " at " << tt;
      worst = std::fmax(worst, std::fmax(ra, dec));
    }
  }
  EXPECT_GT(worst, 0.01);  // the truncated series is summed
  for (double tt : {EncodeDate(1450, 6, 1), EncodeDate(2550, 6, 1)}) {
    const ApparentPlace full = PlanetPlaceTT(Planet::Mars, tt), cut = PlanetPlaceTT(Planet::Mars, tt, SeriesSum::Truncated);
    EXPECT_EQ(full.rightAscension, cut.rightAscension);
    EXPECT_EQ(full.declination, cut.declination);
  }
}

TEST(PlanetPlace, AStartingGuessOfTheLightTimeGivesTheSamePlace) {
  const double tt = EncodeDateTime(2024, 3, 20, 12, 0, 0);
  double lightTime = 0;
  const ApparentPlace first = PlanetPlaceTT(Planet::Mars, tt, SeriesSum::Full, lightTime);
  EXPECT_NEAR(lightTime * 86400, first.distance * 499.005, 0.1);
  const ApparentPlace again = PlanetPlaceTT(Planet::Mars, tt, SeriesSum::Full, lightTime);
  EXPECT_NEAR(again.rightAscension, first.rightAscension, 1e-6);  // a few thousandths of an arcsecond
  EXPECT_NEAR(again.declination, first.declination, 1e-6);
}

TEST(PlanetPlace, DistanceAndElongationAreThoseOfTheGeometry) {
  // Venus at inferior conjunction on 2020 June 3 (about 17:43 UT): close
  // to the sun in the sky and at its least distance, about 0.29 au.
  const ApparentPlace v = PlanetPlace(Planet::Venus, EncodeDateTime(2020, 6, 3, 17, 43, 0));
  EXPECT_LT(v.elongation, 1.0);
  EXPECT_NEAR(v.distance, 0.289, 0.005);
  EXPECT_NEAR(ArcDifference(v.longitude, v.sunLongitude), 0.0, 0.05);
  // Mars at opposition on 2020 October 13-14: far from the sun in the sky.
  const ApparentPlace m = PlanetPlace(Planet::Mars, EncodeDate(2020, 10, 13) + 0.95);
  EXPECT_GT(m.elongation, 170.0);
}

TEST(SunPlace, AgreesWithTheAstronomyRoutinesSun) {
  // The sun of the astronomy routines (full series, its own reduction) and ours.
  for (double tt : {2.0, 36526.5, 45400.25, 73000.0}) {
    const ApparentPlace full = SunPlaceTT(tt), cut = SunPlaceTT(tt, SeriesSum::Truncated);
    const TBodyPosition sun = SunCoordinates(tt);
    EXPECT_LT(std::fabs(ArcDifference(full.longitude, static_cast<double>(sun.Longitude))) * 3600, 0.5) << tt;
    EXPECT_LT(std::fabs(ArcDifference(full.rightAscension, cut.rightAscension)) * 3600, 1.0) << tt;
    EXPECT_NEAR(full.distance, static_cast<double>(sun.Distance / kKilometresPerAU), 1e-6);
  }
}

TEST(Horizontal, PolarisStandsAtTheLatitudeAndTheNorthPoint) {
  const SkyPlace london{51.5, -0.13, 0};
  // The celestial pole itself: altitude = latitude, azimuth north, at any time.
  const Horizontal h = ToHorizontal(london, EncodeDate(2024, 1, 1) + 0.3, 123.0, 90.0);
  EXPECT_NEAR(h.altitude, 51.5, 1e-9);
  // A body on the meridian south of the zenith has azimuth 180.
  const double ut = EncodeDate(2024, 1, 1) + 0.7;
  const Horizontal s = ToHorizontal(london, ut, LocalSiderealTime(london, ut), 0.0);
  EXPECT_NEAR(s.azimuth, 180.0, 1e-6);
  EXPECT_NEAR(s.altitude, 38.5, 1e-9);
}

int Minutes(double a, double b) { return static_cast<int>(std::lround(std::fabs(a - b) * 1440)); }

TEST(PlanetRiseTransitSet, MatchesTheReferenceWithinTwoMinutes) {
  SCOPED_TRACE(kReferencePackage);
  for (const ReferenceDay& r : kReferenceDays) {
    SkyPlace place{r.latitude, r.eastLongitude, static_cast<double>(r.zone)};
    const RiseTransitSet e = PlanetRiseTransitSet(r.planet, place, r.year, r.month, r.day);
    SCOPED_TRACE(std::string(r.place) + " " + PlanetName(r.planet) + " " + std::to_string(r.year) + "-" +
                 std::to_string(r.month) + "-" + std::to_string(r.day));
    auto check = [](const SkyEvent& got, double want, const char* what) {
      SCOPED_TRACE(what);
      if (want == kAlwaysUp) {
        EXPECT_EQ(got.kind, SkyEvent::NeverSets);
      } else if (want == kNeverUp) {
        EXPECT_EQ(got.kind, SkyEvent::NeverRises);
      } else if (want == kNotToday) {
        EXPECT_EQ(got.kind, SkyEvent::NextDay);
      } else {
        ASSERT_EQ(got.kind, SkyEvent::Happens);
        EXPECT_LE(Minutes(got.ut, want), 2);
      }
    };
    check(e.rise, r.rise, "rise");
    check(e.set, r.set, "set");
    if (r.transit >= 0) {
      ASSERT_EQ(e.transit.kind, SkyEvent::Happens);
      EXPECT_LE(Minutes(e.transit.ut, r.transit), 2);
    }
  }
}

// The times shown are those the full series gives: where the truncated
// series could change the minute on the clock, the event is refined with
// the full one. A day every 73 days of 2020-2031 at three places, every
// planet.
TEST(PlanetRiseTransitSet, ShowsTheMinutesOfTheFullSeries) {
  const SkyPlace places[] = {{51.5074, -0.1278, 0}, {-33.8688, 151.2093, 10}, {69.6492, 18.9553, 1}};
  int compared = 0;
  for (const SkyPlace& place : places) {
    for (double date = EncodeDate(2020, 1, 3); date < EncodeDate(2032, 1, 1); date += 73) {
      const CivilDate d = DecodeDate(date);
      for (Planet p : kSkyPlanets) {
        const RiseTransitSet fast = PlanetRiseTransitSet(p, place, d.year, d.month, d.day);
        const RiseTransitSet full = PlanetRiseTransitSet(p, place, d.year, d.month, d.day, SeriesSum::Full);
        SCOPED_TRACE(std::string(PlanetName(p)) + " " + std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                     std::to_string(d.day) + " at latitude " + std::to_string(place.latitude));
        EXPECT_EQ(RiseText(fast.rise), RiseText(full.rise));
        EXPECT_EQ(TransitText(fast.transit), TransitText(full.transit));
        EXPECT_EQ(SetText(fast.set), SetText(full.set));
        compared += fast.rise.kind == SkyEvent::Happens;
      }
    }
  }
  EXPECT_GT(compared, 800);
}

TEST(PlanetRiseTransitSet, TextsUseTheLocalClockAndTheSystemsWords) {
  SkyEvent e;
  e.kind = SkyEvent::Happens;
  e.local = EncodeDateTime(2024, 3, 20, 7, 5, 40);
  EXPECT_EQ(RiseText(e), "07:06");
  EXPECT_EQ(TransitText(e), "07:06");
  const struct {
    SkyEvent::Kind kind;
    const char *rise, *set, *transit;
  } cases[] = {
      {SkyEvent::NeverRises, "NEVER RISES", "NEVER RISES", "No transit today"},
      {SkyEvent::NeverSets, "NEVER SETS", "NEVER SETS", "No transit today"},
      {SkyEvent::NextDay, "Rises on next day", "Sets on next day", "No transit today"},
  };
  for (const auto& c : cases) {
    SkyEvent k;
    k.kind = c.kind;
    EXPECT_EQ(RiseText(k), c.rise);
    EXPECT_EQ(SetText(k), c.set);
    EXPECT_EQ(TransitText(k), c.transit);
  }
}

TEST(PlanetRiseTransitSet, LocalTimesFollowTheZoneAndDaylightSaving) {
  // London in summer time: daylight saving adds the hour to the clock.
  SkyPlace london{51.5074, -0.1278, 0, 91, 300, 0, 1, 2};
  const RiseTransitSet e = PlanetRiseTransitSet(Planet::Jupiter, london, 2024, 6, 21);
  ASSERT_EQ(e.transit.kind, SkyEvent::Happens);
  EXPECT_NEAR((e.transit.local - e.transit.ut) * 24, 1.0, 1e-6);
  london.daylightRule = 2;
  EXPECT_NEAR((UniversalToLocal(london, e.transit.ut) - e.transit.ut) * 24, 0.0, 1e-9);
}

}  // namespace
}  // namespace orbisal::planets
