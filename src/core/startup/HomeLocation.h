#pragma once

// The eight favourite locations and the home location, loaded at start-up
// from the favourites file: the per-slot tables the world clocks and the
// weather read, and the observer values (latitude, longitude, zone,
// daylight-saving period of this year) of every astronomy computation. The
// home is the favourite ranked "8".

#include "locations/LocationFiles.h"
#include "locations/world/PlaceZone.h"
#include "platform/DateTime.h"

#include <array>
#include <string>
#include <vector>

namespace orbisal {

struct FavouriteLocation {
  std::string caption;   // `FavouriteCaption`: city and country within 21 characters
  std::string cityName;  // `FavouriteCityName`
  std::string country;
  std::string key;       // city immediately followed by country
  std::string coordText, coordDegMinText;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, west positive
  std::string zoneOffsetText;
  double utcOffset = 0;  // hours east of UTC
  int dstStartDay = 0, dstEndDay = 0;  // days of this year, 0 = no rule
  double dstStartHour = 0, dstEndHour = 0;
  bool dstActive = false;                // by its rule at its own time, not in Ramadan
  PlaceZone zone;                        // its clock from the true time
  std::string weatherCode, forecastId;  // lines 18 and 19
};

struct HomeLocationState {
  int slot = 0;         // `HomeLocationSlot`, 1..8; 0 when no favourite is ranked "8"
  int replaceSlot = 0;  // the favourite ranked "1"
  LocationRecord fields{};
  double latitude = 0, longitude = 0, timeZone = 0;  // `ObserverLatitude`, `ObserverLongitude`, `ObserverTimeZone`
  std::string timeZoneLine;
  int daylightStartDay = 0, daylightEndDay = 0;
  double dstStartHour = 0, dstEndHour = 0;
  bool dstActive = false;  // by its rule (also in Ramadan)
  PlaceZone zone;          // the program's civil zone while it is home
  std::string countryText;   // `HomeCountryText`: "city, country"
  std::string caption;       // `HomeLocationCaption`
  std::string text5;         // `HomeLocationText5` (also `HomeTimeZoneText`)
  std::string daylightText;  // `HomeDaylightText`
  std::string text6;         // `HomeLocationText6`
};

struct LocationInputs {
  DateTime now = 0;      // the home's civil time (each favourite's is taken from it)
  int daylightRule = 0;  // `DaylightRule`
  bool showDegMin = false;
  bool ramadanMoroccoActive = false;
  DateTime ramadanStart = 0, ramadanEnd = 0;
  ClockModes Modes() const { return {daylightRule, ramadanMoroccoActive, ramadanStart, ramadanEnd}; }
};

struct FavouritesLoad {
  std::array<FavouriteLocation, 8> favourites{};
  int slotCount = 0;
  HomeLocationState home;
  std::vector<std::string> problems;  // what was wrong with the files (the program goes on)
};

// `FitFavouriteCaption`: "city, country" when it fits in 21 characters; else
// the country by its initials (three or more words) or its first three letters.
std::string FitFavouriteCaption(const std::string& city, const std::string& country);

// Loads the favourites and derives the home location from them. Each
// favourite's daylight saving is judged at its own time: the instant the
// home's clock reads `inputs.now`, in the favourite's zone.
// `timeZones` are the lines of the time-zone table. A zone number outside
// the table, a file with more than eight favourites or without a home are
// reported in `problems`; they never read past a table.
FavouritesLoad LoadFavouriteLocations(const FavouritesFile& file, const std::vector<std::string>& timeZones,
                                      const LocationInputs& inputs);

// What the box that tells of a new home says after its first line: the
// home's caption and coordinates in brackets ("London, United Kingdom
// [51.51° N, 0.130° W]", in degrees and minutes with `showDegMin`); for a
// home in "Morocco" while Morocco keeps Ramadan, the Ramadan period in which
// it keeps no daylight saving. Lines end with "\r".
std::string NewHomeDetailsText(const FavouritesLoad& load, bool showDegMin, const ClockModes& modes);

// Makes the home's clock the program's civil time (platform/DateTime.h):
// from here on every Now() reads the home's time under `modes`, whatever the
// system's zone. Without a home the system's own zone is used again.
void FollowHomeClock(const FavouritesLoad& load, const ClockModes& modes);

}  // namespace orbisal
