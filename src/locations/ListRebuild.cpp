#include "locations/ListRebuild.h"

#include <array>
#include <system_error>

#include "locations/CityLists.h"
#include "locations/LocationFiles.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

constexpr int kRecordLines = 18;
constexpr int kContinentCodeField = 19;

// The rebuild's own order of lists: their intermediate and result names.
struct RebuildList {
  const char* intermediate;
  const char* result;  // nullptr: left in the intermediate form
};
constexpr std::array<RebuildList, 14> kRebuildLists = {{
    {"UK_4o", "UK_4"},
    {"Europe_4o", "Europe_4"},
    {"North America_4o", "North America_4"},
    {"South America_4o", "South America_4"},
    {"Africa_4o", "Africa_4"},
    {"Middle East_4o", "Middle East_4"},
    {"Asia_4o", "Asia_4"},
    {"Australasia_4o", "Australasia_4"},
    {"Caribbean_4o", "Caribbean_4"},
    {"CAPITALS_4o", "CAPITALS_4"},
    {"ALPHA_4o", "ALPHA_4"},
    {"COUNTRIES_4o", nullptr},
    {"COLDEST_4o", nullptr},
    {"HOTTEST_4o", nullptr},
}};
constexpr int kCapitalsRebuildList = 9;
constexpr int kAlphaRebuildList = 10;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The master's lines without blank ones (a final line break is no record).
bool ReadMaster(const fs::path& path, std::vector<std::string>& lines) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::vector<std::string> all;
  if (!ReadTextLines(path, all)) return false;
  lines.clear();
  for (std::string& line : all)
    if (!line.empty()) lines.push_back(std::move(line));
  return true;
}

class Output {
 public:
  explicit Output(fs::path folder, RebuildResult& result) : folder_(std::move(folder)), result_(result) {}
  void Write(int list, const std::vector<std::string>& lines) {
    const fs::path path = folder_ / (std::string(kRebuildLists[static_cast<std::size_t>(list)].intermediate) + ".TXT");
    std::string error;
    if (!WriteFileAtomically(path, Joined(lines), &error)) result_.problems.push_back(error);
    written_[static_cast<std::size_t>(list)] = true;
  }
  bool Written(int list) const { return written_[static_cast<std::size_t>(list)]; }

 private:
  fs::path folder_;
  RebuildResult& result_;
  std::array<bool, kRebuildLists.size()> written_{};
};

// A record-per-line master (capitals, alphabetical): a blank line, each
// line's fields followed by a blank line, then the number of records.
std::vector<std::string> PerLineIntermediate(const std::vector<std::string>& master) {
  std::vector<std::string> out{""};
  for (const std::string& line : master) {
    for (std::string& field : MasterFields(line, true)) out.push_back(std::move(field));
    out.push_back("");
  }
  out.push_back(std::to_string(master.size()));
  return out;
}

}  // namespace

std::vector<std::string> MasterFields(std::string_view line, bool withTail) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', start)) {
    if (at > start) fields.emplace_back(line.substr(start, at - start));
    start = at + 1;
  }
  if (withTail && start < line.size()) fields.emplace_back(line.substr(start));
  return fields;
}

std::string ListExportText(const std::vector<std::string>& listLines, int recordLines) {
  if (listLines.empty()) return {};
  std::string text = listLines[0] + "\r\n";
  const int count = LeadingInteger(listLines[0]);
  std::size_t at = 2;  // after the count and the blank line
  for (int n = 0; n < count && at < listLines.size(); ++n) {
    std::string line;
    for (int k = 0; k < kRecordLines && at + static_cast<std::size_t>(k) < listLines.size(); ++k) {
      if (k > 0) line += ',';
      line += listLines[at + static_cast<std::size_t>(k)];
    }
    text += line + "\r\n";
    at += static_cast<std::size_t>(recordLines) + 1;
  }
  return text;
}

fs::path ListExportPath(const fs::path& dataFolder, int index) {
  std::string name = CityLists()[static_cast<std::size_t>(index)].file;
  name = name.substr(0, name.size() - 4);  // without ".TXT"
  return dataFolder / (name + "B.CSV");
}

RebuildResult RebuildCityListFiles(const fs::path& dataFolder, const std::string& stamp) {
  RebuildResult result;
  result.folder = dataFolder / ("LOCATION_FILES_" + stamp);
  std::error_code ec;
  fs::create_directories(result.folder, ec);
  if (ec) {
    result.problems.push_back("Unable to create " + result.folder.string() + ": " + ec.message());
    return result;
  }
  Output out(result.folder, result);

  std::vector<std::string> master;
  if (ReadMaster(dataFolder / "MASTER_CONTINENT.CSV", master)) {
    int current = 0, next = 1, count = 0;
    std::vector<std::string> lines;
    for (const std::string& line : master) {
      std::vector<std::string> fields = MasterFields(line, false);
      const int code = fields.size() >= static_cast<std::size_t>(kContinentCodeField)
                           ? LeadingInteger(fields[kContinentCodeField - 1])
                           : 0;
      // A code past the last list, or out of turn, leaves its record where it is.
      if (code == next && next < static_cast<int>(kRebuildLists.size())) {
        lines.push_back(std::to_string(count));
        out.Write(current, lines);
        lines.clear();
        current = next++;
        count = 1;
      } else {
        ++count;
      }
      fields.resize(kRecordLines);  // a short line keeps the record's shape
      lines.push_back("");
      lines.insert(lines.end(), fields.begin(), fields.end());
    }
    lines.push_back(std::to_string(count));
    out.Write(current, lines);
  }
  if (ReadMaster(dataFolder / "MASTER_CAPITALS.CSV", master)) out.Write(kCapitalsRebuildList, PerLineIntermediate(master));
  if (ReadMaster(dataFolder / "MASTER_ALPHA.CSV", master)) out.Write(kAlphaRebuildList, PerLineIntermediate(master));

  // The intermediate files become list files: the count moves to the top.
  for (int list = 0; list <= kAlphaRebuildList; ++list) {
    if (!out.Written(list)) continue;
    const RebuildList& names = kRebuildLists[static_cast<std::size_t>(list)];
    const fs::path from = result.folder / (std::string(names.intermediate) + ".TXT");
    std::vector<std::string> lines;
    if (!ReadTextLines(from, lines) || lines.empty()) continue;
    std::vector<std::string> converted{lines.back(), ""};
    if (lines.size() >= 2) converted.insert(converted.end(), lines.begin() + 1, lines.end() - 1);
    const std::string file = std::string(names.result) + ".TXT";
    std::string error;
    if (!WriteFileAtomically(result.folder / file, Joined(converted), &error)) {
      result.problems.push_back(error);
      continue;
    }
    fs::remove(from, ec);
    result.written.push_back(file);
  }
  return result;
}

}  // namespace orbisal
