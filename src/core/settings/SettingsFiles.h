#pragma once

// Reading and writing the settings files, driven by the settings table.
//
// Nothing here ends the program or loses other settings: a value that cannot
// be read leaves its setting as it was, and a file that cannot be saved
// keeps its old content while the other files are still written. Each such
// event comes back as a problem text for the caller to show and log.

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsTable.h"

namespace orbisal {

// A settings file whose text is damaged (see IniTextDamage), or that holds
// no section at all ("it is empty"): its keys after the damage may have read
// as their defaults.
struct DamagedSettingsFile {
  std::string name;             // as the program names it: "OR600.INI", "Data\\SCHEMES.INI"
  std::filesystem::path path;   // where it is
  std::string reason;           // "it ends in the middle of a line"
};

struct SettingsReport {
  std::vector<std::string> problems;  // one line each, naming file and key
  std::vector<DamagedSettingsFile> damaged;  // read: files whose text is damaged (also in problems)
  bool ok() const { return problems.empty(); }
};

// Reads every readable row of the table from the files in `programFolder`
// (names matched without regard to letter case). Each read uses the
// setting's current value as its default, so a missing key or file leaves
// it as it is. A value present but not a number (or not a date, where a
// date is expected) is a problem; the setting keeps its value. The news
// file (ReadNewsFile) is read with them into `settings.News`.
SettingsReport ReadSettingsFiles(const std::filesystem::path& programFolder, Settings& settings);

// What the start-up does with the values once read:
//  - "Daylight Type" 1 becomes 0, "Page Index" 9 (Reports) becomes 0, and a
//    disabled sundial is enabled again;
//  - the start count goes up by one;
//  - the zone-map switch decides the cursor-position switch (shown: off);
//  - a world colour scheme other than 0, 1, 2 becomes 3 (black), a printer
//    resolution other than 360 becomes 300;
//  - the printer-language flag is set for the system default language;
//  - entry 0 of the event names is the master file; the scheme count is
//    kept within 0 to 25;
//  - the next font-scheme slot comes from slot 12; when no scheme was saved
//    yet it is 1 and the result is true: the caller then saves the calendar
//    font as the first scheme;
//  - the last-saved copy of the location marker equals the marker.
// "Auto-Detect News" keeps the stored choice.
bool ApplyStartupRules(Settings& settings);

// Writes every row whose writers include any of `writers`, file by file:
// each file is changed in memory and saved in one atomic step, so a refused
// save leaves that file whole and the other files are still written.
SettingsReport WriteSettings(const std::filesystem::path& programFolder, const Settings& settings,
                             unsigned writers);

// Writes only the rows of `writers` in `file` and `section` (a disable label
// or menu item that writes its own key at once). Empty `key` writes the
// whole section.
SettingsReport WriteSettingKey(const std::filesystem::path& programFolder, const Settings& settings,
                               unsigned writers, std::string_view file, std::string_view section,
                               std::string_view key = {});

// The file part of TForm1::SaveAllSettings: every key it owns, then the
// location marker's last-saved copy follows the marker.
SettingsReport SaveSettingsFiles(const std::filesystem::path& programFolder, Settings& settings);

// The required settings files that are not in `programFolder`, in the order
// they are checked; the start-up stops at the first.
std::vector<std::string> MissingSettingsFiles(const std::filesystem::path& programFolder);

}  // namespace orbisal
