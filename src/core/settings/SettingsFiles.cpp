#include "core/settings/SettingsFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

#include "core/settings/NewsFile.h"
#include "core/texts/NameTexts.h"
#include "platform/AsciiCase.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

bool IsTrimmedEqual(std::string_view a, std::string_view b) {
  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  return EqualNoCase(trim(a), trim(b));
}

bool ReadBytes(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::filesystem::path FileIn(const std::filesystem::path& folder, const std::string& relative) {
  auto resolved = PathResolver(folder).Resolve(relative);
  return resolved ? *resolved : folder / relative;
}

// A settings file that holds no section at all was emptied or written over:
// every key it should hold reads as its default.
std::string NoSettingsDamage(const IniFile& ini) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ini.Path(), ec) || !ini.Sections().empty()) return {};
  std::string text;
  if (!ReadBytes(ini.Path(), text)) return {};
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
  return blank ? "it is empty" : "it holds no settings";
}

std::string Where(const SettingRow& row) { return row.file + " [" + row.section + "] \"" + row.key + "\""; }

// Files opened once for a batch of reads or writes.
class OpenFiles {
 public:
  explicit OpenFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  IniFile& Get(const std::string& file) {
    auto it = files_.find(file);
    if (it == files_.end()) {
      it = files_.emplace(file, std::make_unique<IniFile>(FileIn(folder_, file), IniFile::Mode::kBatch)).first;
      order_.push_back(file);
    }
    return *it->second;
  }
  const std::vector<std::string>& Order() const { return order_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<IniFile>> files_;
  std::vector<std::string> order_;
};

// True when the key holds a value that the number (or date) read cannot
// take: the read then falls back to whatever default it is given.
template <typename T, typename Read>
bool Unreadable(const IniFile& ini, const SettingRow& row, T value, Read read) {
  if (ini.ReadString(row.section, row.key, "").empty()) return false;
  // Any second default different from the first (no overflow at the top).
  T other = value > 0 ? static_cast<T>(value - 1) : static_cast<T>(value + 1);
  return read(value) == value && read(other) == other;
}

void ReadRow(const IniFile& ini, const SettingRow& row, Settings& settings, SettingsReport& report) {
  if (!ini.ValueExists(row.section, row.key)) return;
  std::visit(
      [&](const auto& field) {
        auto& target = field(settings);
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, std::string>) {
          std::string text = ini.ReadString(row.section, row.key, target);
          target = row.form == ValueForm::kText255 ? CutToCapacity(std::move(text), kShortTextCapacity) : text;
        } else if constexpr (std::is_same_v<T, bool>) {
          // A boolean is read as an integer: any non-zero number is true.
          auto read = [&](std::int32_t d) { return ini.ReadInteger(row.section, row.key, d); };
          std::int32_t current = target ? 1 : 0;
          if (Unreadable(ini, row, current, read)) {
            report.problems.push_back(Where(row) + ": \"" + ini.ReadString(row.section, row.key, "") +
                                      "\" is not a number; kept " + (target ? "1" : "0"));
            return;
          }
          target = read(current) != 0;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          auto read = [&](DateTime d) { return ini.ReadDate(row.section, row.key, d); };
          if (Unreadable(ini, row, target, read)) {
            report.problems.push_back(Where(row) + ": \"" + ini.ReadString(row.section, row.key, "") +
                                      "\" is not a date (dd/mm/yyyy); the date was kept");
            return;
          }
          target = read(target);
        } else {
          auto read = [&](std::int32_t d) { return ini.ReadInteger(row.section, row.key, d); };
          if (Unreadable(ini, row, target, read)) {
            report.problems.push_back(Where(row) + ": \"" + ini.ReadString(row.section, row.key, "") +
                                      "\" is not a number; kept " + std::to_string(target));
            return;
          }
          std::int32_t value = read(target);
          target = row.form == ValueForm::kWord ? static_cast<std::int32_t>(static_cast<std::uint16_t>(value)) : value;
        }
      },
      row.field);
}

// False when the file refused the value (it cannot be read, so it is never
// overwritten).
bool WriteRow(IniFile& ini, const SettingRow& row, const Settings& settings) {
  // The fields only read through the accessor; the table is shared by the
  // reader, which needs them writable.
  Settings& values = const_cast<Settings&>(settings);
  return std::visit(
      [&](const auto& field) {
        const auto& value = field(values);
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return ini.WriteString(row.section, row.key, value);
        } else if constexpr (std::is_same_v<T, bool>) {
          return ini.WriteBool(row.section, row.key, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return ini.WriteDate(row.section, row.key, value);
        } else {
          return ini.WriteInteger(row.section, row.key, value);
        }
      },
      row.field);
}

template <typename Select>
SettingsReport WriteSelected(const std::filesystem::path& folder, const Settings& settings, Select select) {
  SettingsReport report;
  OpenFiles files(folder);
  std::set<std::string> refused;
  for (const SettingRow& row : SettingsTable()) {
    if (select(row) && !WriteRow(files.Get(row.file), row, settings)) refused.insert(row.file);
  }
  for (const std::string& file : files.Order()) {
    IniFile& ini = files.Get(file);
    if (!ini.Save() || refused.count(file) != 0) {
      report.problems.push_back(ini.LastError().empty() ? "Unable to write to " + ini.Path().string()
                                                        : ini.LastError());
    }
  }
  return report;
}

}  // namespace

SettingsReport ReadSettingsFiles(const std::filesystem::path& programFolder, Settings& settings) {
  SettingsReport report;
  OpenFiles files(programFolder);
  for (int pass = 0; pass < 2; ++pass) {
    for (const SettingRow& row : SettingsTable()) {
      if (!row.read || static_cast<bool>(row.readIf) != (pass == 1)) continue;
      if (row.readIf && !row.readIf(settings)) continue;
      ReadRow(files.Get(row.file), row, settings, report);
    }
  }
  // The files of the table, and the clock synchronisation's own settings,
  // are judged alike.
  std::vector<std::string> judged = files.Order();
  if (std::find(judged.begin(), judged.end(), "TIMEMEMO.INI") == judged.end()) judged.push_back("TIMEMEMO.INI");
  for (const std::string& file : judged) {
    const IniFile& ini = files.Get(file);
    const std::string damage = ini.Damage().empty() ? NoSettingsDamage(ini) : ini.Damage();
    if (damage.empty()) continue;
    report.damaged.push_back({file, ini.Path(), damage});
    report.problems.push_back(ini.Path().string() + ": " + damage);
  }
  // The news file is not the user's: it has its own reader (and its own
  // check of the Ramadan dates), but it is read with the other files.
  SettingsReport news = ReadNewsFile(FileIn(programFolder, kNewsFileName), settings.News);
  report.problems.insert(report.problems.end(), news.problems.begin(), news.problems.end());
  for (DamagedSettingsFile& d : news.damaged) {
    d.name = kNewsFileName;
    report.damaged.push_back(std::move(d));
  }
  return report;
}

bool ApplyStartupRules(Settings& s) {
  if (s.DaylightRule == 1) s.DaylightRule = 0;
  if (s.StartPageIndex == 9) s.StartPageIndex = 0;
  s.DisableSundial = false;
  ++s.StartCount;
  s.ShowCursorPosition = !s.ZoneMapShown;
  if (s.WorldColourScheme < 0 || s.WorldColourScheme > 2) s.WorldColourScheme = 3;
  s.PrinterDpi = s.PrinterDpi == 360 ? 360 : 300;
  s.PrinterLanguageFlag = s.PrinterLanguage < 0;
  s.EventNames[0] = kMasterEventFileName;
  if (s.SchemeCount < 0) s.SchemeCount = 0;
  if (s.SchemeCount > kMaxEventSchemes) s.SchemeCount = kMaxEventSchemes;
  s.SavedLocationMarkerX = s.LocationMarkerX;
  s.SavedLocationMarkerY = s.LocationMarkerY;
  s.NextFontSchemeSlot = s.FontSchemeSlots[12].Size;
  if (s.NextFontSchemeSlot != 0) return false;
  s.NextFontSchemeSlot = 1;
  return true;
}

SettingsReport WriteSettings(const std::filesystem::path& programFolder, const Settings& settings,
                             unsigned writers) {
  return WriteSelected(programFolder, settings, [writers](const SettingRow& row) { return (row.writers & writers) != 0; });
}

SettingsReport WriteSettingKey(const std::filesystem::path& programFolder, const Settings& settings, unsigned writers,
                               std::string_view file, std::string_view section, std::string_view key) {
  return WriteSelected(programFolder, settings, [&](const SettingRow& row) {
    return (row.writers & writers) != 0 && IsTrimmedEqual(row.file, file) && IsTrimmedEqual(row.section, section) &&
           (key.empty() || IsTrimmedEqual(row.key, key));
  });
}

SettingsReport SaveSettingsFiles(const std::filesystem::path& programFolder, Settings& settings) {
  SettingsReport report = WriteSettings(programFolder, settings, kSaveAll);
  settings.SavedLocationMarkerX = settings.LocationMarkerX;
  settings.SavedLocationMarkerY = settings.LocationMarkerY;
  return report;
}

std::vector<std::string> MissingSettingsFiles(const std::filesystem::path& programFolder) {
  std::vector<std::string> missing;
  PathResolver resolver(programFolder);
  for (const std::string& file : RequiredSettingsFiles()) {
    if (!resolver.Exists(file)) missing.push_back(file);
  }
  return missing;
}

}  // namespace orbisal
