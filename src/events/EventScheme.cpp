#include "events/EventScheme.h"

#include <algorithm>
#include <charconv>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

constexpr int kLinesPerRecord = 12;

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
  const std::vector<std::string> lines = SplitRecordLines(content);
  if (lines.empty()) {
    file.problems.push_back("The event file is empty.");
    return file;
  }
  file.version = lines[0];
  file.converted = file.version == "3.00" || file.version == "6.00";
  const int available = lines.size() > 3 ? static_cast<int>((lines.size() - 3) / kLinesPerRecord) : 0;
  // A last record whose closing empty line is missing is still whole.
  const bool tailRecord = lines.size() > 3 && (lines.size() - 3) % kLinesPerRecord == 11;
  const int readable = available + (tailRecord ? 1 : 0);
  int count = 0;
  if (lines.size() < 2 || !ParseCount(lines[1], count)) {
    file.problems.push_back("The event count (line 2) is not a number; the " + std::to_string(readable) +
                            " complete records are read.");
    count = readable;
  }
  if (count > kMaxStoredEvents) {
    file.problems.push_back("The file names " + std::to_string(count) + " events; only the first " +
                            std::to_string(kMaxStoredEvents) + " are read.");
    count = kMaxStoredEvents;
  }
  if (count > readable) {
    file.problems.push_back("The file names " + std::to_string(count) + " events but holds only " +
                            std::to_string(readable) + " complete records.");
    count = readable;
  }
  file.records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    EventRecord r;
    const std::size_t first = 3 + static_cast<std::size_t>(i) * kLinesPerRecord;
    auto fields = r.Fields();
    for (std::size_t f = 0; f < fields.size(); ++f) *fields[f] = lines[first + f];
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
  if (result.ok && result.scheme.converted) {
    std::string error;
    if (WriteEventSchemeFile(path, result.scheme.records, &error)) {
      result.scheme.version = kSchemeVersion;
    } else {
      result.scheme.problems.push_back("The older event file could not be rewritten: " + error);
    }
  }
  return result;
}

void SortEventsByName(std::vector<EventRecord>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const EventRecord& a, const EventRecord& b) { return a.Name < b.Name; });
}

}  // namespace orbisal
