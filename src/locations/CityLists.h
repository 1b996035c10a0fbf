#pragma once

// The sixteen city lists of the Location tab: their captions and files, and
// reading one into whole 19-line records (an 18-line list record has no
// rank; the CAPITALS and COUNTRIES-ALL lists hold the country first, which
// the reader puts back behind the city).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "locations/LocationFiles.h"

namespace orbisal {

struct CityListInfo {
  const char* caption;
  const char* file;  // under Data
};
inline constexpr int kCityListCount = 16;

// The city lists hold GeoNames' cities (CC BY 4.0), and each city's zone
// was found from time-zone boundaries built from OpenStreetMap data (ODbL):
// both licences ask for this credit wherever the program names its sources.
inline constexpr const char* kCityListsCredit =
    "City lists: GeoNames (geonames.org), CC BY 4.0; the cities' time zones from boundaries "
    "\u00a9 OpenStreetMap contributors (ODbL) and the tz database.";
const std::array<CityListInfo, kCityListCount>& CityLists();

struct CityList {
  std::vector<LocationRecord> records;
  std::vector<std::string> shown;  // the names the list shows (the country first where the file has it so)
  std::vector<std::string> skipped;  // records left out, with the reason
  std::string error;                 // "" when the file is in its format
};

// Reads list `index` (0..15) from the Data folder; a count beyond the
// records or a record with a number out of its range is reported, never
// read past.
CityList ReadCityList(const std::filesystem::path& dataFolder, int index, const std::vector<std::string>& timeZones);

}  // namespace orbisal
