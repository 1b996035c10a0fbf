#include "locations/CityZones.h"

#include <vector>

namespace orbisal {

bool CityZoneTable::Load(const std::filesystem::path& path) {
  zones_.clear();
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return false;
  for (const std::string& line : lines) {
    const std::size_t a = line.find('\t');
    const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos || b + 1 >= line.size()) continue;
    zones_[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  return true;
}

std::string CityZoneTable::ZoneOf(const std::string& city, const std::string& countryCode) const {
  const auto it = zones_.find({city, countryCode});
  return it == zones_.end() ? std::string() : it->second;
}

std::string CityZoneTable::ZoneOf(const LocationRecord& record) const {
  return ZoneOf(Line(record, kLocCity), Line(record, kLocCode).substr(0, 2));
}

std::string CityZoneText(const std::string& zoneLine, const std::string& zone) {
  if (zone.empty()) return zoneLine;
  // "(+04.00) UTC+04:00 " and the names after it.
  const std::size_t first = zoneLine.find(' ');
  const std::size_t second = first == std::string::npos ? first : zoneLine.find(' ', first + 1);
  if (second == std::string::npos) return zoneLine;
  std::string place = zone.substr(zone.rfind('/') == std::string::npos ? 0 : zone.rfind('/') + 1);
  for (char& c : place) {
    if (c == '_') c = ' ';
  }
  return zoneLine.substr(0, second + 1) + place;
}

}  // namespace orbisal
