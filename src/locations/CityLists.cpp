#include "locations/CityLists.h"

#include <algorithm>
#include <climits>

namespace orbisal {

const std::array<CityListInfo, kCityListCount>& CityLists() {
  static const std::array<CityListInfo, kCityListCount> lists = {{
      {"United Kingdom", "UK_4.TXT"},
      {"Europe", "Europe_4.TXT"},
      {"North America", "North America_4.TXT"},
      {"South America", "South America_4.TXT"},
      {"Africa", "Africa_4.TXT"},
      {"Middle East", "Middle East_4.TXT"},
      {"Asia", "Asia_4.TXT"},
      {"Australasia", "Australasia_4.TXT"},
      {"Caribbean", "Caribbean_4.TXT"},
      {"USER-DEFINED", "User Defined_4.TXT"},
      {"MEMORISED", "Memorised Locations_4.TXT"},
      {"CAPITALS", "CAPITALS_4.TXT"},
      {"ALL LOCATIONS", "ALPHA_4.TXT"},
      {"COUNTRIES-ALL", "COUNTRIES_4.TXT"},
      {"COLDEST", "COLDEST_4.TXT"},
      {"HOTTEST", "HOTTEST_4.TXT"},
  }};
  return lists;
}

CityList ReadCityList(const std::filesystem::path& dataFolder, int index, const std::vector<std::string>& timeZones) {
  CityList list;
  if (index < 0 || index >= kCityListCount) {
    list.error = "there is no city list " + std::to_string(index);
    return list;
  }
  std::vector<std::string> lines;
  const std::filesystem::path path = dataFolder / CityLists()[static_cast<std::size_t>(index)].file;
  if (!ReadTextLines(path, lines)) {
    list.error = path.filename().string() + " cannot be read";
    return list;
  }
  const bool withRank = index == 9 || index == 10;
  const bool countryFirst = index == 11 || index == 13;
  const std::size_t recordLines = withRank ? 19 : 18;
  const int count = lines.empty() ? 0 : std::max(0, LeadingInteger(lines[0]));
  // Junk in place of the count would read as an empty list without a word.
  int announced = 0;
  if (lines.empty() || !LeadingIntegerInRange(lines[0], 0, INT_MAX, announced))
    list.error = path.filename().string() + " has no number of cities on its first line";
  std::size_t next = 2;
  for (int k = 0; k < count; ++k) {
    if (next + recordLines > lines.size()) {
      list.error = path.filename().string() + " announces " + std::to_string(count) + " cities but holds " +
                   std::to_string(k);
      break;
    }
    LocationRecord r{};
    for (std::size_t i = 0, line = 0; line < 19; ++line) {
      if (!withRank && line == kLocRank - 1) continue;
      r[line] = lines[next + i++].substr(0, 255);
    }
    next += recordLines + 1;
    const std::string shownName = r[0];
    if (countryFirst) std::swap(r[0], r[1]);
    if (const std::string problem = LocationRecordProblem(r, timeZones); !problem.empty()) {
      list.skipped.push_back(r[0].substr(0, 40) + ": " + problem);
      continue;
    }
    list.records.push_back(r);
    list.shown.push_back(shownName);
  }
  return list;
}

}  // namespace orbisal
