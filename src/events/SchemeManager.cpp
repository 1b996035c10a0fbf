#include "events/SchemeManager.h"

#include <algorithm>
#include <system_error>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchemeListFile = "Data\\SCHEMES.INI";

fs::path Resolve(const fs::path& folder, const std::string& relative) {
  return PathResolver(folder).Resolve(relative).value_or(folder / relative);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool Move(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) error = "Unable to move " + from.string() + " to " + to.filename().string() + ": " + ec.message();
  return !ec;
}

SchemeChange Refused(const SchemeList& list, std::string message) { return {false, std::move(message), list}; }

SchemeChange Written(const fs::path& folder, const SchemeList& next, const SchemeList& before, bool copyNames) {
  std::string error;
  if (!WriteSchemeList(folder, next, copyNames, &error)) return Refused(before, "The scheme list was not saved. " + error);
  return {true, {}, next};
}

}  // namespace

SchemeList ReadSchemeList(const fs::path& programFolder) {
  SchemeList list;
  const IniFile ini(Resolve(programFolder, kSchemeListFile));
  list.count = std::clamp(ini.ReadInteger("Location", "Scheme Count: ", 0), 0, kMaxUserSchemes);
  for (int n = 1; n <= list.count; ++n) {
    if (!Exists(SchemeFilePath(programFolder, n))) {
      list.count = n - 1;  // a listed scheme without its file cannot be chosen
      break;
    }
  }
  for (int n = 1; n <= list.count; ++n)
    list.names[static_cast<std::size_t>(n)] = ini.ReadString("Events", "Scheme Name: " + std::to_string(n), "");
  list.names[0] = kMasterSchemeName;
  list.chosen = ini.ReadInteger("Location", "Scheme Chosen: ", 0);
  if (list.chosen < 0 || list.chosen > list.count) list.chosen = 0;
  return list;
}

bool WriteSchemeList(const fs::path& programFolder, const SchemeList& list, bool copyNames, std::string* error) {
  IniFile ini(Resolve(programFolder, kSchemeListFile), IniFile::Mode::kBatch);
  ini.WriteInteger("Location", "Scheme Count: ", list.count);
  ini.WriteInteger("Location", "Scheme Chosen: ", list.chosen);
  for (int n = 0; n <= kMaxUserSchemes; ++n)
    ini.WriteString("Events", "Scheme Name: " + std::to_string(n), list.names[static_cast<std::size_t>(n)]);
  if (!ini.Save()) {
    if (error) *error = ini.LastError();
    return false;
  }
  if (!copyNames) return true;
  IniFile copy(Resolve(programFolder, "OR600.INI"), IniFile::Mode::kBatch);
  for (int n = 0; n <= kMaxUserSchemes; ++n)
    copy.WriteString("Events", "Scheme Name: " + std::to_string(n), list.names[static_cast<std::size_t>(n)]);
  if (!copy.Save()) {
    if (error) *error = copy.LastError();
    return false;
  }
  return true;
}

SchemeChange NewScheme(const fs::path& programFolder, const SchemeList& list, const std::string& name) {
  if (list.count >= kMaxUserSchemes)
    return Refused(list, "Maximum of " + std::to_string(kMaxUserSchemes) + " Event Schemes allowed!");
  if (name.empty()) return Refused(list, "You must give your event scheme a name!");
  const SchemeReadResult master = ReadEventSchemeFile(SchemeFilePath(programFolder, 0));
  if (!master.ok) return Refused(list, "The master scheme could not be read: " + master.error);
  SchemeList next = list;
  next.count = list.count + 1;
  next.chosen = next.count;
  next.names[static_cast<std::size_t>(next.count)] = name.substr(0, 255);
  std::string error;
  const fs::path file = SchemeFilePath(programFolder, next.count);
  if (!WriteEventSchemeFile(file, master.scheme.records, &error)) return Refused(list, error);
  SchemeChange change = Written(programFolder, next, list, true);
  if (!change.ok) fs::remove(file);
  return change;
}

SchemeChange RenameScheme(const fs::path& programFolder, const SchemeList& list, int scheme, const std::string& name) {
  if (scheme == 0)
    return Refused(list, "The Master Event scheme cannot be renamed!\n\nPlease choose another event scheme to rename.");
  if (scheme < 0 || scheme > list.count) return Refused(list, "No such event scheme.");
  if (name.empty()) return Refused(list, "You must give your event scheme a name!");
  SchemeList next = list;
  next.names[static_cast<std::size_t>(scheme)] = name.substr(0, 255);
  return Written(programFolder, next, list, true);
}

SchemeChange DeleteScheme(const fs::path& programFolder, const SchemeList& list, int scheme) {
  if (scheme == 0)
    return Refused(list, "The Master Event scheme cannot be deleted!\n\nPlease choose another event scheme to delete.");
  if (scheme < 0 || scheme > list.count) return Refused(list, "No such event scheme.");
  const int last = list.count;
  const fs::path target = SchemeFilePath(programFolder, scheme);
  std::string error;
  std::error_code ec;
  if (scheme < last) {
    // The last scheme takes the freed number; the rename replaces the
    // deleted file in one step, so no number is ever without its file.
    if (!Move(SchemeFilePath(programFolder, last), target, error)) return Refused(list, error);
  } else if (Exists(target) && !fs::remove(target, ec)) {
    return Refused(list, "Unable to delete " + target.string() + ": " + ec.message());
  }
  SchemeList next = list;
  next.names[static_cast<std::size_t>(scheme)] = list.names[static_cast<std::size_t>(last)];
  next.names[static_cast<std::size_t>(last)].clear();
  next.count = last - 1;
  next.chosen = 0;
  return Written(programFolder, next, list, false);
}

MigrationReport MigrateEventSchemes(const fs::path& programFolder) {
  static constexpr const char* kRegions[6] = {"GREAT BRITAIN", "EUROPE", "USA", "CANADA", "AUSTRALASIA", "HONG KONG"};
  MigrationReport report;
  report.list = ReadSchemeList(programFolder);
  SchemeList& list = report.list;
  for (int k = 1; k <= 6 && list.count < kMaxUserSchemes; ++k) {
    const fs::path shipped = Resolve(programFolder, "Data\\Scheme90" + std::to_string(k) + ".TXT");
    if (!Exists(shipped)) continue;
    const int n = list.count + 1;
    const fs::path target = SchemeFilePath(programFolder, n);
    std::string error;
    if (Exists(target)) {
      const fs::path aside = target.parent_path() / ("~" + target.filename().string());
      if (Exists(aside) || !Move(target, aside, error)) {
        report.problems.push_back(error.empty() ? aside.string() + " is in the way; " + target.string() +
                                                      " was left as it is."
                                                : error);
        break;  // the number stays taken by a file no list names
      }
    }
    if (!Move(shipped, target, error)) {
      report.problems.push_back(error);
      continue;
    }
    list.count = n;
    list.names[static_cast<std::size_t>(n)] = kRegions[k - 1];
    ++report.added;
  }
  for (int n = list.count + 1; n <= kMaxUserSchemes; ++n) list.names[static_cast<std::size_t>(n)].clear();
  std::string error;
  if (!WriteSchemeList(programFolder, list, false, &error)) report.problems.push_back(error);
  return report;
}

}  // namespace orbisal

namespace orbisal {
namespace {

std::filesystem::path OldSchemePath(const std::filesystem::path& folder, int n) {
  return PathResolver(folder).Resolve("Data\\Scheme30" + std::to_string(n) + ".txt").value_or(folder / "Data");
}

}  // namespace

std::vector<int> OldSchemesToConvert(const std::filesystem::path& programFolder) {
  std::vector<int> found;
  for (int n = 1; n <= 9; ++n) {
    const SchemeReadResult old = ReadEventSchemeFile(OldSchemePath(programFolder, n));
    if (old.ok && old.scheme.version == "3.00") found.push_back(n);
  }
  return found;
}

bool ConvertOldScheme(const std::filesystem::path& programFolder, int n, std::string& error) {
  error.clear();
  const SchemeReadResult old = ReadEventSchemeFile(OldSchemePath(programFolder, n));
  if (!old.ok || old.scheme.version != "3.00") {
    error = "No old event file of version 3.00 for scheme " + std::to_string(n) + ".";
    return false;
  }
  // The extra events are records without the file's three header lines.
  std::string extra;
  const std::filesystem::path extraFile =
      PathResolver(programFolder).Resolve("Data\\v6 Extra Events.TXT").value_or(programFolder / "Data");
  if (!ReadWholeFile(extraFile, extra, &error)) return false;
  std::vector<EventRecord> records = old.scheme.records;
  const EventSchemeFile extras = ParseEventScheme("6.00\r\n\r\n\r\n" + extra);
  records.insert(records.end(), extras.records.begin(), extras.records.end());
  SortEventsByName(records);
  const std::filesystem::path target = SchemeFilePath(programFolder, n);
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) {
    std::filesystem::path backup = target;
    backup.replace_extension(".BAK");
    if (!CopyFileAtomically(target, backup, &error)) return false;  // without a backup nothing is replaced
  }
  return WriteEventSchemeFile(target, records, &error);
}

}  // namespace orbisal
