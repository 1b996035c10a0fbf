#include "events/DiaryStore.h"

#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

constexpr int kDecadeYears = 10;

int DayNumber(const CivilDate& d) {
  int n = d.day;
  for (int m = 1; m < d.month; ++m) n += DaysInMonth(d.year, m);
  return n;
}

}  // namespace

std::string DiaryFileOfYear(int year) {
  if (year < 2010) return "DATA\\DIARY.TXT";
  if (year == 2010) return "DATA\\DIARY_2010.TXT";
  return "DATA\\DIARIES\\DIARY_" + std::to_string(year) + ".TXT";
}

std::string StoredDiaryNote(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size() && out.size() < kDiaryNoteCapacity; ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += kStoredLineBreak;
    } else if (c == '\n') {
      out += kStoredLineBreak;
    } else {
      out += c;
    }
  }
  return out;
}

std::string ShownDiaryNote(std::string_view stored) {
  std::string out(stored);
  for (char& c : out)
    if (c == kStoredLineBreak) c = '\n';
  return out;
}

DiaryStore::DiaryStore(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {
  files_.push_back({DiaryFileOfYear(2000), 2000, kDecadeYears});
  files_.push_back({DiaryFileOfYear(2010), 2010, 1});
  for (int y = 2011; y <= kLastDiaryYear; ++y) files_.push_back({DiaryFileOfYear(y), y, 1});
}

DiaryStore::DiaryFile& DiaryStore::FileOf(int year) {
  return files_[year < 2010 ? 0 : static_cast<std::size_t>(year - 2009)];
}
const DiaryStore::DiaryFile& DiaryStore::FileOf(int year) const {
  return files_[year < 2010 ? 0 : static_cast<std::size_t>(year - 2009)];
}

const DiaryYearTable& DiaryStore::Year(int year) const {
  static const DiaryYearTable kEmpty{};
  if (year < kFirstDiaryYear || year > kLastDiaryYear) return kEmpty;
  return years_[static_cast<std::size_t>(year - kFirstDiaryYear)];
}

void DiaryStore::Fill(const DiaryFile& file, std::string_view content) {
  const auto years = static_cast<std::size_t>(file.years);
  DiaryYearTable* first = &years_[static_cast<std::size_t>(file.firstYear - kFirstDiaryYear)];
  // Days past the file's last line are empty.
  for (std::size_t y = 0; y < years; ++y)
    for (std::size_t d = 1; d <= 366; ++d) first[y][d].clear();
  // Line n holds day n / years + 1 of the file's year n % years.
  ForEachRecordLine(content, [&](std::size_t n, std::string_view text) {
    const std::size_t day = n / years + 1;
    if (day <= 366) first[n % years][day].assign(text.substr(0, kDiaryNoteCapacity));
  });
}

std::string DiaryStore::Content(const DiaryFile& file) const {
  std::string out;
  out.reserve(static_cast<std::size_t>(366 * file.years) * 4);
  for (int d = 1; d <= 366; ++d)
    for (int y = 0; y < file.years; ++y)
      AppendRecordLine(out, years_[static_cast<std::size_t>(file.firstYear - kFirstDiaryYear + y)]
                                  [static_cast<std::size_t>(d)]);
  return out;
}

namespace {

// What a diary file holds beyond its days' lines of at most 255 bytes;
// empty when nothing. Fewer lines are fine: the days without one are empty.
std::string ShapeProblem(int years, std::string_view content) {
  std::size_t count = 0;
  std::optional<std::size_t> firstLong;
  ForEachRecordLine(content, [&](std::size_t n, std::string_view text) {
    ++count;
    if (!firstLong && text.size() > kDiaryNoteCapacity) firstLong = n;
  });
  const std::size_t expected = static_cast<std::size_t>(366 * years);
  if (count > expected)
    return "it holds " + std::to_string(count) + " lines where the diary has " + std::to_string(expected);
  if (firstLong)
    return "line " + std::to_string(*firstLong + 1) + " is longer than " + std::to_string(kDiaryNoteCapacity) +
           " characters";
  return {};
}

}  // namespace

DiaryStore::LoadReport DiaryStore::Load() {
  LoadReport report;
  const PathResolver resolver(folder_);
  // The 22 yearly files lie in two folders: each folder is found
  // once (matching each name's letter case lists its parent), and each
  // file then only in its own folder, which gives what resolving the whole
  // path would.
  std::map<std::string, std::filesystem::path> folders;
  const auto resolve = [&](const std::string& relative) {
    const std::size_t slash = relative.find_last_of('\\');
    if (slash == std::string::npos) return resolver.Resolve(relative).value_or(folder_ / relative);
    auto [parent, added] = folders.try_emplace(relative.substr(0, slash));
    if (added) parent->second = resolver.Resolve(parent->first).value_or(folder_ / parent->first);
    const std::string name = relative.substr(slash + 1);
    return FindEntryNoCase(parent->second, name).value_or(parent->second / name);
  };
  for (DiaryFile& file : files_) {
    file.dirty = false;
    std::string content, error;
    bool missing = false;
    const std::filesystem::path path = resolve(file.relative);
    if (ReadWholeFile(path, content, &error, &missing)) {
      file.state = FileState::kRead;
      if (const std::string problem = ShapeProblem(file.years, content); !problem.empty()) {
        // More lines or longer notes than the diary holds: a save would cut
        // them off, so the file is kept as it is.
        file.state = FileState::kFailed;
        report.errors.push_back(path.string() + ": " + problem +
                                "; the notes it holds are shown read-only and it is not saved over.");
        report.damaged.push_back({path, problem});
      }
    } else if (missing) {
      file.state = FileState::kMissing;
      if (file.firstYear == 2010) report.diary2010Missing = true;
    } else {
      file.state = FileState::kFailed;
      report.errors.push_back(error + "; its notes are shown read-only and it is not saved over.");
      report.damaged.push_back({path, "it cannot be read"});
    }
    Fill(file, content);
  }
  return report;
}

bool DiaryStore::InRange(const CivilDate& date) {
  return date.year >= kFirstDiaryYear && date.year <= kLastDiaryYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

bool DiaryStore::Editable(const CivilDate& date) const {
  return InRange(date) && FileOf(date.year).state != FileState::kFailed;
}

std::string DiaryStore::Note(const CivilDate& date) const {
  if (!InRange(date)) return {};
  return ShownDiaryNote(Year(date.year)[static_cast<std::size_t>(DayNumber(date))]);
}

bool DiaryStore::SetNote(const CivilDate& date, std::string_view text) {
  if (!Editable(date)) return false;
  std::string stored = StoredDiaryNote(text);
  std::string& entry = years_[static_cast<std::size_t>(date.year - kFirstDiaryYear)][static_cast<std::size_t>(DayNumber(date))];
  if (entry != stored) {
    entry = std::move(stored);
    FileOf(date.year).dirty = true;
  }
  return true;
}

bool DiaryStore::Dirty() const {
  for (const DiaryFile& f : files_)
    if (f.dirty) return true;
  return false;
}

DiaryStore::SaveReport DiaryStore::Save() {
  SaveReport report;
  const PathResolver resolver(folder_);
  for (DiaryFile& file : files_) {
    if (!file.dirty) continue;
    std::string error;
    const std::optional<std::filesystem::path> path = resolver.ResolveForWrite(file.relative);
    if (!path) {
      error = "Unable to create the folder of " + (folder_ / file.relative).string();
    } else if (WriteFileAtomically(*path, Content(file), &error)) {
      file.dirty = false;
      file.state = FileState::kRead;
      ++report.filesWritten;
      continue;
    }
    report.ok = false;
    report.errors.push_back(error);
  }
  return report;
}

}  // namespace orbisal
