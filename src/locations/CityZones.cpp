#include "locations/CityZones.h"

#include <string_view>
#include <vector>

namespace orbisal {

namespace {

// A line's three fields (city, country code, zone), or false when it has
// not exactly three with a zone.
bool Fields(std::string_view line, std::string_view& city, std::string_view& code, std::string_view& zone) {
  const std::size_t a = line.find('\t');
  const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
  if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos || b + 1 >= line.size())
    return false;
  city = line.substr(0, a);
  code = line.substr(a + 1, b - a - 1);
  zone = line.substr(b + 1);
  return true;
}

}  // namespace

bool CityZoneTable::Load(const std::filesystem::path& path) {
  lines_.clear();
  zones_ = 0;
  if (!ReadTextLines(path, lines_)) return false;
  std::string_view city, code, zone;
  for (const std::string& line : lines_) zones_ += Fields(line, city, code, zone) ? 1 : 0;
  return true;
}

std::string CityZoneTable::ZoneOf(const std::string& city, const std::string& countryCode) const {
  // The last line of a city counts, as it would in a table filled in order.
  std::string_view c, k, zone;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
    if (line->starts_with(city) && Fields(*line, c, k, zone) && c == city && k == countryCode) return std::string(zone);
  return {};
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
