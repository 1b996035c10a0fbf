#pragma once

// Where every setting lives: one row per key, giving the file (relative to
// the program folder, backslashes), the section, the key exactly as the
// program spells it, the value form, the member of Settings it fills, and
// who writes it. The start-up read and TForm1::SaveAllSettings both walk this
// one table, so a key can never be read under one spelling and saved under
// another.
//
// Row order is the order of reading and of writing: a setting kept in two
// files (the home-location indices, the scheme count and choice) is read from
// the later file last, which therefore overrides the earlier one.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/settings/Settings.h"

namespace orbisal {

enum class ValueForm {
  kInt,      // 32-bit signed
  kWord,     // 16-bit unsigned: the integer read is cut to its low 16 bits
  kBool,     // "1" / "0"; any non-zero number reads as true
  kText,     // at most 2047 characters
  kText255,  // cut to 255 characters when read
  kDate,     // "dd/mm/yyyy"
};

// Who writes a key (a key may have several writers).
enum Writer : unsigned {
  kNotWritten = 0,            // read only
  kSaveAll = 1u << 0,         // TForm1::SaveAllSettings
  kStartUp = 1u << 1,         // the start-up itself ("Times Orbisal Used: ", the upgrade stage)
  kFontSchemeActions = 1u << 2,
  kEventSchemeActions = 1u << 3,
  kSaveMargins = 1u << 4,     // the Reports tab's "Save Margins"
  kRssChoosers = 1u << 5,
  kWeatherMenus = 1u << 6,    // weather feed switch, temperature and speed gauges
  kPrinterLanguageMenu = 1u << 7,
  kUpdateCheck = 1u << 8,
  kProgramEntry = 1u << 9,    // the Shift questions at start
  kDisableLabels = 1u << 10,
  kMapMenus = 1u << 11,       // map colour scheme and graticule
  kDeskClock = 1u << 12,
  kLocationActions = 1u << 13,  // the Location tab's memorise and use actions
};

using IntField = std::function<std::int32_t&(Settings&)>;
using BoolField = std::function<bool&(Settings&)>;
using TextField = std::function<std::string&(Settings&)>;
using DateField = std::function<DateTime&(Settings&)>;
using SettingField = std::variant<IntField, BoolField, TextField, DateField>;

struct SettingRow {
  std::string file;
  std::string section;
  std::string key;
  ValueForm form;
  SettingField field;
  unsigned writers = kNotWritten;
  // Read at start-up only when this holds (a font scheme slot once a scheme
  // was saved, a scheme name within the scheme count). Rows with a condition
  // are read after all rows without one, so the condition sees every
  // unconditional value. Empty: always read. `read` false: never read.
  std::function<bool(const Settings&)> readIf;
  bool read = true;
};

// The whole table, in reading and writing order.
const std::vector<SettingRow>& SettingsTable();

// The files of the table that hold at least one key of `writer`, in table order.
std::vector<std::string> FilesWrittenBy(unsigned writer);

// Settings files that must exist before the start-up reads anything.
const std::vector<std::string>& RequiredSettingsFiles();

}  // namespace orbisal
