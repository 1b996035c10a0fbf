#include "locations/CityZones.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string_view>

namespace orbisal {

namespace {

// The zone of a line's rest after its city and country code: what is left
// of the line without its end, when that is a field (not empty, no tab).
bool ZoneField(std::string_view rest, std::string_view& zone) {
  zone = rest.substr(0, rest.find('\n'));
  if (!zone.empty() && zone.back() == '\r') zone.remove_suffix(1);
  return !zone.empty() && zone.find('\t') == std::string_view::npos;
}

}  // namespace

bool CityZoneTable::Load(const std::filesystem::path& path) {
  text_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string content(1, '\n');
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) content.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return false;
  text_ = std::move(content);
  return true;
}

bool CityZoneTable::Empty() const {
  const std::string_view text(text_);
  std::string_view zone;
  // A line of three fields: two tabs, then a zone.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;) {
    const std::size_t next = text.find('\n', end + 1);
    const std::string_view line = text.substr(end + 1, next == std::string_view::npos ? next : next - end - 1);
    const std::size_t a = line.find('\t');
    const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    if (b != std::string_view::npos && ZoneField(line.substr(b + 1), zone)) return false;
    end = next;
  }
  return true;
}

std::string CityZoneTable::ZoneOf(const std::string& city, const std::string& countryCode) const {
  // The last line of the city that has a zone counts, as it would in a
  // table filled in order: its city and code whole, between line start and
  // tabs.
  if ((city + countryCode).find_first_of("\t\n") != std::string::npos) return {};  // no field holds one
  const std::string key = "\n" + city + "\t" + countryCode + "\t";
  const std::string_view text(text_);
  // The key skipped along the text by its last letters: a find of its first
  // letter, the line end, would stop at every line of the file.
  const std::boyer_moore_horspool_searcher search(key.begin(), key.end());
  std::string found;
  std::string_view zone;
  for (auto at = std::search(text.begin(), text.end(), search); at != text.end();
       at = std::search(at + 1, text.end(), search)) {
    const std::size_t end = static_cast<std::size_t>(at - text.begin()) + key.size();
    if (ZoneField(text.substr(end), zone)) found = zone;
  }
  return found;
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
