#include "locations/LocationFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace orbisal {

int LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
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
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

namespace {

// True when `text` starts (after blanks and a sign) with a digit or a point
// and digit: a number is there to read, not a default 0.
bool HasLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

bool OnlyBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text.substr(0, 40)) + "\""; }

}  // namespace

bool LeadingRealInRange(std::string_view text, double lo, double hi, double& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (!HasLeadingNumber(text.substr(i))) return false;
  double v = 0;
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::fixed);
  // Digits beyond what a double holds, or an exponent after them, make no
  // number of a record.
  if (result.ec != std::errc() || !std::isfinite(v) || !OnlyBlanks(text.substr(result.ptr - text.data()))) {
    return false;
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

bool LeadingIntegerInRange(std::string_view text, int lo, int hi, int& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (!HasLeadingNumber(text) || !OnlyBlanks(text.substr(i))) return false;
  const int v = LeadingInteger(text);
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

std::string LocationRecordProblem(const LocationRecord& r, const std::vector<std::string>& timeZones) {
  double real = 0;
  if (!LeadingRealInRange(Line(r, kLocLatitude), -90, 90, real)) {
    return "latitude " + Quoted(Line(r, kLocLatitude)) + " is not a number of degrees up to 90";
  }
  if (!LeadingRealInRange(Line(r, kLocLongitude), -180, 180, real)) {
    return "longitude " + Quoted(Line(r, kLocLongitude)) + " is not a number of degrees up to 180";
  }
  int zone = 0;
  const int zones = timeZones.empty() ? INT_MAX : static_cast<int>(timeZones.size());
  if (!LeadingIntegerInRange(Line(r, kLocZone), 1, zones, zone)) {
    return "time zone " + Quoted(Line(r, kLocZone)) + " is not a line of the time-zone table";
  }
  if (!timeZones.empty()) {
    const std::string offset = ZoneOffsetText(timeZones[static_cast<std::size_t>(zone - 1)]);
    if (!LeadingRealInRange(offset, -12, 14, real)) {
      return "time zone " + std::to_string(zone) + " has the offset " + Quoted(offset) +
             ", not between -12 and +14 hours";
    }
  }
  if (Line(r, kLocDaylight) != "Yes") return {};
  struct Field {
    int line;
    const char* what;
    int lo, hi;
  };
  static const Field fields[] = {{kLocStartOccurrence, "daylight-saving start day", 0, 32},
                                 {kLocStartWeekday, "daylight-saving start weekday", 0, 7},
                                 {kLocStartMonth, "daylight-saving start month", 0, 13},
                                 {kLocEndOccurrence, "daylight-saving end day", 0, 32},
                                 {kLocEndWeekday, "daylight-saving end weekday", 0, 7},
                                 {kLocEndMonth, "daylight-saving end month", 0, 13}};
  for (const Field& f : fields) {
    int v = 0;
    const std::string& text = Line(r, f.line);
    // "N/A" stands for "no rule" in the month and weekday lists.
    if (text.rfind("N/A", 0) == 0) continue;
    if (!LeadingIntegerInRange(text, f.lo, f.hi, v)) return f.what + (" " + Quoted(text)) + " is out of range";
  }
  for (int line : {kLocStartTime, kLocEndTime}) {
    const std::string& text = Line(r, line);
    int hours = 0, minutes = 0;
    const bool ok = text.size() >= 5 && text[2] == ':' && LeadingIntegerInRange(text.substr(0, 2), 0, 23, hours) &&
                    LeadingIntegerInRange(text.substr(3, 2), 0, 59, minutes);
    if (!ok) {
      return std::string(line == kLocStartTime ? "daylight-saving start time " : "daylight-saving end time ") +
             Quoted(text) + " is not a time of day";
    }
  }
  return {};
}

double ClockTextHours(std::string_view text) {
  const int hours = LeadingInteger(text.substr(0, std::min<std::size_t>(2, text.size())));
  const int minutes = text.size() > 3 ? LeadingInteger(text.substr(3, 2)) : 0;
  return hours + minutes / 60.0;
}

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The file read in large blocks, then split as a read line by line
  // splits it: a last line without its end is a line, a closing end adds
  // none.
  lines.clear();
  std::string content;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) content.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return false;
  lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string_view line(content.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return true;
}

std::string RecordFileLayoutProblem(const std::vector<std::string>& lines, std::size_t records,
                                    std::string_view noun) {
  if (lines.empty()) return "is empty";
  int count = 0;
  if (!LeadingIntegerInRange(lines[0], 0, INT_MAX, count))
    return "has no count of " + std::string(noun) + " on its first line";
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > 255) return "has a line " + std::to_string(i + 1) + " longer than 255 characters";
  const std::size_t taken = std::min(lines.size(), 2 + records * 20);
  for (std::size_t i = 1; i < taken; i += 20)
    if (!lines[i].empty()) return "holds text on its line " + std::to_string(i + 1) + ", where an empty line belongs";
  for (std::size_t i = taken; i < lines.size(); ++i)
    if (!OnlyBlanks(lines[i]))
      return "holds text after its " + std::to_string(records) + " " + std::string(noun);
  return {};
}

FavouritesFile ReadFavouritesFile(const std::filesystem::path& path, const std::vector<std::string>& timeZones) {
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
  std::size_t read = 0;  // records taken from the file, kept or skipped
  for (int slot = 0; slot < wanted; ++slot) {
    if (next + 19 > lines.size()) {
      if (file.error.empty()) file.error = "ends after " + std::to_string(slot) + " favourites";
      break;
    }
    LocationRecord record;
    for (std::size_t k = 0; k < 19; ++k) record[k] = lines[next + k].substr(0, 255);
    next += 20;  // the record and its separator line
    ++read;
    if (const std::string problem = LocationRecordProblem(record, timeZones); !problem.empty()) {
      file.skipped.push_back(Line(record, kLocCity).substr(0, 40) + ": " + problem);
      continue;
    }
    file.records.push_back(std::move(record));
  }
  if (file.error.empty()) file.error = RecordFileLayoutProblem(lines, read, "favourites");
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
