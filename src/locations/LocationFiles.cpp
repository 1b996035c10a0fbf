#include "locations/LocationFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>

namespace orbisal {

int LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 1000000000LL) {
    value = value * 10 + (text[i++] - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

double LeadingReal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  const auto* begin = text.data() + i;
  const auto* end = text.data() + text.size();
  const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return 0;
  return negative ? -value : value;
}

double ClockTextHours(std::string_view text) {
  const int hours = LeadingInteger(text.substr(0, std::min<std::size_t>(2, text.size())));
  const int minutes = text.size() > 3 ? LeadingInteger(text.substr(3, 2)) : 0;
  return hours + minutes / 60.0;
}

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  lines.clear();
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return !in.bad();
}

FavouritesFile ReadFavouritesFile(const std::filesystem::path& path) {
  FavouritesFile file;
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    file.error = "cannot be read";
    return file;
  }
  file.count = lines.empty() ? 0 : LeadingInteger(lines[0]);
  if (file.count > kFavouriteSlots) {
    file.error = "holds " + std::to_string(file.count) + " favourites, at most 8 are allowed";
  }
  const int wanted = std::clamp(file.count, 0, kFavouriteSlots);
  std::size_t next = 2;  // after the count line and the empty line
  for (int slot = 0; slot < wanted; ++slot) {
    if (next + 19 > lines.size()) {
      if (file.error.empty()) file.error = "ends after " + std::to_string(slot) + " favourites";
      break;
    }
    LocationRecord record;
    for (std::size_t k = 0; k < 19; ++k) record[k] = lines[next + k].substr(0, 255);
    file.records.push_back(std::move(record));
    next += 20;  // the record and its separator line
  }
  return file;
}

int ListRecordCount(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string first;
  if (!in || !std::getline(in, first)) return 0;
  return LeadingInteger(first);
}

std::string ZoneOffsetText(std::string_view zoneLine) {
  return zoneLine.size() > 1 ? std::string(zoneLine.substr(1, 6)) : std::string();
}

double ZoneOffsetHours(std::string_view zoneLine) { return LeadingReal(ZoneOffsetText(zoneLine)); }

}  // namespace orbisal
