#include "core/startup/DamagedFiles.h"

#include "core/settings/SettingsTable.h"
#include "events/ContactBook.h"
#include "events/DiaryStore.h"
#include "events/EventScheme.h"
#include "events/QuoteBook.h"
#include "events/TextLines.h"
#include "locations/CityLists.h"
#include "locations/FavouritesStore.h"
#include "locations/LocationFiles.h"
#include "platform/AtomicFileWriter.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string NameOnly(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string Joined(const std::vector<std::string>& clauses) {
  std::string out;
  for (const std::string& c : clauses) out += (out.empty() ? "" : "; ") + c;
  return out;
}

// "UK_4.TXT announces 5 cities but holds 3" as a reason of its own file.
std::string AsReason(const std::string& error, const std::string& fileName) {
  if (error.rfind(fileName + " ", 0) == 0) return "it " + error.substr(fileName.size() + 1);
  return error;
}

// The first of the records a reader left out, and how many there were.
// Each is "Oslo: latitude \"1e20\" is not a number of degrees up to 90".
std::string LeftOut(const std::vector<std::string>& skipped, const char* what) {
  const std::string& first = skipped.front();
  const std::size_t colon = first.find(": ");
  std::string reason = colon == std::string::npos
                           ? std::string(what) + " " + first + " is left out"
                           : std::string(what) + " " + first.substr(0, colon) + " is left out (" +
                                 first.substr(colon + 2) + ")";
  if (skipped.size() > 1) reason += ", and " + std::to_string(skipped.size() - 1) + " more";
  return reason;
}

// A rate the conversions can use: a positive decimal number.
bool HasExchangeRate(const IniFile& ini) {
  for (const std::string& key : ini.Keys("EURORATES")) {
    const std::string value = ini.ReadString("EURORATES", key, "");
    double rate = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), rate);
    if (ec == std::errc() && end == value.data() + value.size() && rate > 0) return true;
  }
  return false;
}

}  // namespace

std::string SettingsBackupName(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  if (slash == std::string_view::npos) return "Backups\\INI\\" + std::string(name);
  return "Backups\\" + std::string(name);
}

fs::path KeepDamagedCopy(const fs::path& file, std::string* error) {
  std::string text;
  if (!ReadAll(file, text)) {
    if (error) *error = "Unable to read " + file.string();
    return {};
  }
  for (int n = 1; n < 100; ++n) {
    const fs::path copy = file.string() + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(copy, ec)) {
      std::string kept;
      if (ReadAll(copy, kept) && kept == text) return copy;
      continue;
    }
    if (!WriteFileAtomically(copy, text, error)) return {};
    return copy;
  }
  if (error) *error = "Unable to write to " + file.string() + ".damaged: too many copies are kept already";
  return {};
}

std::vector<DamagedSettingsFile> CutSettingsFiles(const fs::path& programFolder,
                                                  const std::vector<DamagedSettingsFile>& known) {
  std::vector<DamagedSettingsFile> cut;
  const PathResolver resolver(programFolder);
  std::vector<std::string> files;
  for (const SettingRow& row : SettingsTable())
    if (std::find(files.begin(), files.end(), row.file) == files.end()) files.push_back(row.file);
  for (const std::string& name : files) {
    if (std::any_of(known.begin(), known.end(), [&](const DamagedSettingsFile& d) { return d.name == name; }))
      continue;
    const auto path = resolver.Resolve(name);
    const auto backupPath = resolver.Resolve(SettingsBackupName(name));
    std::error_code ec;
    if (!path || !backupPath || !fs::is_regular_file(*path, ec) || !fs::is_regular_file(*backupPath, ec) ||
        fs::equivalent(*path, *backupPath, ec))
      continue;
    const IniFile backup(*backupPath, IniFile::Mode::kBatch);
    if (!backup.Damage().empty()) continue;
    const IniFile file(*path, IniFile::Mode::kBatch);
    const IniFile::MissingKeys missing = backup.KeysMissingFrom(file);
    const int lost = missing.count;
    if (lost == 0) continue;
    const std::string first = "[" + missing.section + "] \"" + missing.key + "\"";
    cut.push_back({name, *path,
                   "it lacks " + std::to_string(lost) + (lost == 1 ? " setting" : " settings") +
                       " its backup holds (the first: " + first + "); it looks cut off"});
  }
  return cut;
}

std::vector<DamagedFileCase> FindDamagedDataFiles(const fs::path& programFolder, const Settings& settings) {
  std::vector<DamagedFileCase> found;
  const PathResolver resolver(programFolder);
  const auto add = [&found](std::string name, fs::path path, std::string reason, DamagedFileKind kind) {
    found.push_back({{std::move(name), std::move(path), std::move(reason)}, {}, {}, kind});
  };
  const auto existing = [&resolver](std::string_view relative) -> std::optional<fs::path> {
    const auto path = resolver.Resolve(relative);
    std::error_code ec;
    if (!path || !fs::exists(*path, ec)) return std::nullopt;
    return path;
  };
  // What a reader that takes bytes makes of the file; nullopt when it cannot
  // be read at all (named as such).
  const auto bytesOf = [&](const std::string& relative, const fs::path& path) -> std::optional<std::string> {
    std::string content;
    if (ReadWholeFile(path, content)) return content;
    add(relative, path, "it cannot be read", DamagedFileKind::kUserData);
    return std::nullopt;
  };

  for (int n = 0; n <= kMaxEventSchemes; ++n) {
    const std::string relative = "Data\\" + SchemeFileTitle(n);
    const auto path = existing(relative);
    if (!path) continue;
    if (const auto content = bytesOf(relative, *path)) {
      const EventSchemeFile scheme = ParseEventScheme(*content);
      if (scheme.Damaged()) add(relative, *path, Joined(scheme.problems), DamagedFileKind::kUserData);
    }
  }
  if (const auto path = existing("Data\\CONTACTS.TXT")) {
    if (const auto content = bytesOf("Data\\CONTACTS.TXT", *path)) {
      const ContactsFile contacts = ParseContacts(*content);
      if (contacts.Damaged())
        add("Data\\CONTACTS.TXT", *path, Joined(contacts.problems), DamagedFileKind::kUserData);
    }
  }
  for (const DiaryStore::LoadReport::Damaged& d : DiaryStore(programFolder).Load().damaged)
    add(d.path.filename().string(), d.path, d.reason, DamagedFileKind::kUserData);
  if (const auto path = existing("Data\\QUOTES.DAT")) {
    if (const auto content = bytesOf("Data\\QUOTES.DAT", *path)) {
      std::string problem;
      ParseQuoteRecords(*content, &problem);
      if (!problem.empty()) add("Data\\QUOTES.DAT", *path, problem, DamagedFileKind::kUserData);
    }
  }

  std::vector<std::string> zones;
  if (const auto path = existing("Data\\TimeZones.TXT")) ReadTextLines(*path, zones);
  if (const auto path = existing("Data\\Memorised Locations_4.TXT")) {
    const FavouritesFile favourites = ReadFavouritesFile(*path, zones);
    if (!favourites.error.empty()) {
      add("Data\\Memorised Locations_4.TXT", *path, "it " + favourites.error, DamagedFileKind::kUserData);
    } else if (!favourites.skipped.empty()) {
      add("Data\\Memorised Locations_4.TXT", *path, LeftOut(favourites.skipped, "the favourite"),
          DamagedFileKind::kUserData);
    }
  }
  if (const auto path = existing("Data\\User Defined_4.TXT")) {
    const UserDefinedFile user = ReadUserDefinedFile(*path);
    if (!user.error.empty())
      add("Data\\User Defined_4.TXT", *path, "it " + user.error, DamagedFileKind::kUserData);
  }
  // The favourites and the user's cities are checked above as the user's own.
  const int list = std::clamp(settings.LocationListIndex3, 0, kCityListCount - 1);
  if (list != kUserDefinedList && list != kMemorisedList) {
    const std::string file = CityLists()[static_cast<std::size_t>(list)].file;
    const std::string relative = "Data\\" + file;
    if (const auto path = existing(relative)) {
      const CityList cities = ReadCityList(path->parent_path(), list, zones);
      if (!cities.error.empty()) {
        add(relative, *path, AsReason(cities.error, file), DamagedFileKind::kReference);
      } else if (!cities.skipped.empty()) {
        add(relative, *path, LeftOut(cities.skipped, "the city"), DamagedFileKind::kReference);
      }
    }
  }
  if (const auto path = existing("EURORATE2.INI")) {
    const IniFile rates(*path, IniFile::Mode::kBatch);
    if (!rates.Damage().empty()) {
      add("EURORATE2.INI", *path, rates.Damage(), DamagedFileKind::kReference);
    } else if (!HasExchangeRate(rates)) {
      add("EURORATE2.INI", *path, "it holds no exchange rate", DamagedFileKind::kReference);
    }
  }
  return found;
}

std::string DamagedFilesText(const std::vector<DamagedFileCase>& cases, bool ask) {
  const auto namesOf = [&cases](DamagedFileKind kind, bool withBackup) {
    std::vector<std::string> names;
    for (const DamagedFileCase& c : cases)
      if (c.kind == kind && (!withBackup || !c.backup.empty())) names.push_back(NameOnly(c.file.name));
    return names;
  };
  const auto list = [](const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t k = 0; k < names.size(); ++k)
      out += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    return out;
  };
  const std::vector<std::string> settings = namesOf(DamagedFileKind::kSettings, false);
  const std::vector<std::string> data = namesOf(DamagedFileKind::kUserData, false);
  const std::vector<std::string> reference = namesOf(DamagedFileKind::kReference, false);
  const bool one = cases.size() == 1;
  std::string text;
  if (settings.size() == cases.size()) {
    text = one ? "Orbisal could not read one of its settings files; it looks damaged:\r\r"
               : "Orbisal could not read some of its settings files; they look damaged:\r\r";
  } else {
    text = one ? "Orbisal could not read one of its files whole; it looks damaged:\r\r"
               : "Orbisal could not read some of its files whole; they look damaged:\r\r";
  }
  for (const DamagedFileCase& c : cases) text += NameOnly(c.file.name) + ": " + c.file.reason + "\r";
  bool allKept = true;
  for (const DamagedFileCase& c : cases) allKept = allKept && !c.copy.empty();
  if (allKept) {
    text += one ? "\rA copy is kept beside it, with \".damaged\" added to its name.\r\r"
                : "\rA copy of each is kept beside it, with \".damaged\" added to its name.\r\r";
  } else {
    text += "\rCopies of the damaged text could not all be kept; see the error log.\r\r";
  }
  if (!data.empty()) {
    text += data.size() == 1
                ? "What could be read of " + data.front() + " is shown; it is not saved over, so nothing in it is lost."
                : "What could be read of " + list(data) +
                      " is shown; they are not saved over, so nothing in them is lost.";
    text += settings.empty() && reference.empty() ? "" : "\r\r";
  }
  if (!reference.empty()) {
    text += "Orbisal uses what could be read of " + list(reference) + ".";
    text += settings.empty() ? "" : "\r\r";
  }
  if (settings.empty()) return text;
  if (!ask) {
    const bool single = settings.size() == 1;
    const std::string which = settings.size() < cases.size() ? list(settings) : single ? "it" : "them";
    return text + "There is no sound backup of " + which + ", so the settings " + (single ? "it holds" : "they hold") +
           " start from their defaults.";
  }
  return text + "Do you want to restore the backup of " + list(namesOf(DamagedFileKind::kSettings, true)) +
         "? If not, the settings that could not be read start from their defaults.";
}

}  // namespace orbisal
