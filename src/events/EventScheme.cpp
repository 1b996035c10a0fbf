#include "events/EventScheme.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

constexpr std::size_t kHeaderLines = 3;
constexpr std::size_t kLinesPerRecord = 12;

bool ParseCount(std::string_view text, int& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Older files carried the US daylight-saving dates of before 2007.
void CorrectOldUsDaylightSaving(EventRecord& r) {
  if (r.Name == "US DST Begins (02:00, US)") {
    r.Day = "2";
    r.Weekday = "6";
    r.Month = "2";
  } else if (r.Name == "US DST Ends (02:00, US)") {
    r.Day = "1";
    r.Weekday = "6";
    r.Month = "10";
  }
}

const char* SeasonNameOfCode(std::string_view code) {
  if (code == "47") return "Spring Begins";
  if (code == "48") return "Summer Begins";
  if (code == "49") return "Autumn Begins";
  if (code == "50") return "Winter Begins";
  return nullptr;
}

}  // namespace

std::array<std::string*, EventRecord::kFieldCount> EventRecord::Fields() {
  return {&Name, &Day, &Weekday, &Month, &WeekendMove, &WeekendExclusion,
          &Active, &Computed, &Category, &OneOff, &OneOffYear};
}

std::array<const std::string*, EventRecord::kFieldCount> EventRecord::Fields() const {
  return {&Name, &Day, &Weekday, &Month, &WeekendMove, &WeekendExclusion,
          &Active, &Computed, &Category, &OneOff, &OneOffYear};
}

std::string SchemeFileTitle(int scheme) {
  if (scheme < 0 || scheme > 25) return {};
  std::string number = std::to_string(scheme);
  if (number.size() < 2) number.insert(0, "0");
  return "Scheme6" + number + ".TXT";
}

std::filesystem::path SchemeFilePath(const std::filesystem::path& programFolder, int scheme) {
  const std::string title = SchemeFileTitle(scheme);
  if (title.empty()) return programFolder / "Data";
  const PathResolver resolver(programFolder);
  return resolver.Resolve("Data\\" + title).value_or(programFolder / "Data" / title);
}

EventSchemeFile ParseEventScheme(std::string_view content) {
  EventSchemeFile file;
  RecordLines read = ReadRecordLines(content, kHeaderLines, EventRecord::kFieldCount, "event");
  std::vector<std::string>& lines = read.lines;
  if (lines.empty()) {
    file.problems.push_back("it is empty");
    return file;
  }
  file.version = lines[0];
  file.converted = file.version == "3.00" || file.version == "6.00";
  // The records are the data and the count only a hint: every whole record
  // is read. A count above them means records were lost before this read.
  int count = 0;
  if (lines.size() < 2 || !ParseCount(lines[1], count)) {
    file.problems.push_back("its count line (line 2) is no number");
  } else if (static_cast<std::size_t>(count) > read.records) {
    file.problems.push_back("it names " + std::to_string(count) + " events but holds " +
                            std::to_string(read.records));
  }
  if (lines.size() > 2 && !lines[2].empty()) file.problems.push_back("line 3 is not empty");
  file.problems.insert(file.problems.end(), read.problems.begin(), read.problems.end());
  file.records.reserve(read.records);
  for (std::size_t i = 0; i < read.records; ++i) {
    EventRecord r;
    const std::size_t first = kHeaderLines + i * kLinesPerRecord;
    auto fields = r.Fields();
    for (std::size_t f = 0; f < fields.size(); ++f) *fields[f] = std::move(lines[first + f]);
    if (file.converted) CorrectOldUsDaylightSaving(r);
    file.records.push_back(std::move(r));
  }
  return file;
}

std::string FormatEventScheme(const std::vector<EventRecord>& records) {
  std::string out;
  out.reserve(64 + records.size() * 64);
  AppendRecordLine(out, kSchemeVersion);
  AppendRecordLine(out, std::to_string(records.size()));
  AppendRecordLine(out, "");
  for (const EventRecord& r : records) {
    const char* season = SeasonNameOfCode(r.Day);
    AppendRecordLine(out, season ? std::string_view(season) : std::string_view(r.Name));
    const auto fields = r.Fields();
    for (std::size_t f = 1; f < fields.size(); ++f) AppendRecordLine(out, *fields[f]);
    AppendRecordLine(out, "");
  }
  return out;
}

SchemeReadResult ReadEventSchemeFile(const std::filesystem::path& path) {
  SchemeReadResult result;
  std::string content;
  if (!ReadWholeFile(path, content, &result.error, &result.missing)) return result;
  result.ok = true;
  result.scheme = ParseEventScheme(content);
  return result;
}

bool WriteEventSchemeFile(const std::filesystem::path& path, const std::vector<EventRecord>& records,
                          std::string* error) {
  return WriteFileAtomically(path, FormatEventScheme(records), error);
}

SchemeReadResult LoadEventScheme(const std::filesystem::path& path) {
  SchemeReadResult result = ReadEventSchemeFile(path);
  // A damaged older file stays as it is: the rewrite would drop what could
  // not be read.
  if (result.ok && result.scheme.converted && !result.scheme.Damaged()) {
    std::string error;
    if (WriteEventSchemeFile(path, result.scheme.records, &error)) {
      result.scheme.version = kSchemeVersion;
    } else {
      result.rewriteError = "The older event file could not be rewritten: " + error;
    }
  }
  return result;
}

void SortEventsByName(std::vector<EventRecord>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const EventRecord& a, const EventRecord& b) { return a.Name < b.Name; });
}

}  // namespace orbisal
