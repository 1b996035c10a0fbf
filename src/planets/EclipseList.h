#pragma once

// The eclipse lists of the Astronomy tab and the printed eclipse pages: the
// eclipses of one kind from a start year on, each with its local date-time
// of greatest eclipse and a text of its type, its visibility from the home
// place and the days from today.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "planets/PlanetAstronomy.h"
#include "platform/DateTime.h"

namespace orbisal::planets {

// The kinds the lists offer.
inline constexpr int kSolarEclipses = 0;
inline constexpr int kLunarEclipses = 1;
inline constexpr int kTotalSolarEclipses = 2;
inline constexpr int kTotalLunarEclipses = 3;

inline constexpr int kEclipseListSize = 150;

using EclipseDates = std::array<DateTime, kEclipseListSize>;
using EclipseTexts = std::array<std::string, kEclipseListSize>;

// Fills dates and texts from the first element on with the eclipses of the
// kind from 1 January of startYear, up to 250 years on (up to 2167 when the
// start year is after 1917); a total-solar list starting after 1943 starts
// in 1943. Stops after 150; the elements after the last keep empty texts
// (and date-time 0). today: the local date the day counts are taken from.
// Returns the number of eclipses listed; a kind outside 0 to 3 lists none.
int PrintAllSolarEclipses(int startYear, int kind, const SkyPlace& home, DateTime today, EclipseDates& dates,
                          EclipseTexts& texts);

// The same eclipses without the day counts, as seen from home: each one's
// local date-time of greatest eclipse and its type and visibility text
// ("Total:  (Visible - 85%), "). They depend on the start year, kind and home
// only.
struct EclipseSightings {
  int count = 0;
  EclipseDates dates{};
  EclipseTexts sights;
};
EclipseSightings ListEclipses(int startYear, int kind, const SkyPlace& home);
// Fills dates and texts as PrintAllSolarEclipses does from the sightings,
// each text counting the days from today. Returns the number listed.
int CountDays(const EclipseSightings& sightings, DateTime today, EclipseDates& dates, EclipseTexts& texts);

// A cache file of the sightings: a title, the inputs they were worked out
// for, the count, and one line for each ("date-time<TAB>text", the date-time
// written so that it reads back exactly). Reading gives false, leaving
// `sightings` alone, for another file, other inputs or a damaged file.
std::string EclipseCacheText(int startYear, int kind, const SkyPlace& home, const EclipseSightings& sightings);
bool ReadEclipseCache(std::string_view text, int startYear, int kind, const SkyPlace& home,
                      EclipseSightings& sightings);

struct EclipseList {
  int count = 0;
  EclipseDates dates{};
  EclipseTexts texts;
};

// The lists as a view shows them again and again: each kind's list is worked
// out once for a start year, home and day and kept, so showing it again
// costs nothing; a change of any of them makes that kind's list anew. With
// a cache folder the sightings of each kind are kept in a file there too,
// so a start that lists the same year and home reads them rather than
// searching 250 years of eclipses again.
class EclipseListKeeper {
 public:
  explicit EclipseListKeeper(std::filesystem::path cacheFolder = {});
  const EclipseList& For(int startYear, int kind, const SkyPlace& home, DateTime today);
  // How many lists were made anew so far.
  int Computed() const { return computed_; }
  // How many of them searched the eclipses (not kept, nor in the cache).
  int Searched() const { return searched_; }
  // The cache file of a kind's sightings.
  std::filesystem::path CacheFile(int kind) const;

 private:
  struct Kept {
    bool valid = false;
    int startYear = 0;
    SkyPlace home;
    int day = 0;
    EclipseSightings sightings;
    EclipseList list;
  };
  std::filesystem::path cacheFolder_;
  std::array<Kept, 4> kept_;
  EclipseList none_;
  int computed_ = 0;
  int searched_ = 0;
};

// How much of the sun's disc area the moon covers at its most while the sun
// is above the home horizon, in per cent (0 when none of it is seen), for
// the solar eclipse whose greatest phase is at tdGreatest (date-time, TT).
double SolarEclipseCoverage(const SkyPlace& home, double tdGreatest);
// Whether the moon is above the home horizon at the instant ut.
bool MoonAboveHorizon(const SkyPlace& home, double ut);

}  // namespace orbisal::planets
