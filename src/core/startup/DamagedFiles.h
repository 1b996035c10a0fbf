#pragma once

// Files found damaged at start (binary junk, a file cut off or emptied while
// it was written, records a save would lose). Before anything is saved a
// copy of each is kept beside it, the user is told once, in one box, which
// files could not be read whole, and the backup copy of a settings file is
// offered where a sound one exists:
//  - a settings file's keys after the damage read as defaults, and the next
//    save would write those defaults for good;
//  - the user's own data (event schemes, contacts, diaries, quotations,
//    favourites, user-defined cities) is shown as far as it could be read,
//    and its owner never saves over it, so nothing more of it is lost;
//  - a list the program only reads (the chosen city list, the exchange
//    rates) is used as far as it could be read.

#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

// The backup of a settings file, as the program names both:
// "Backups\INI\NAME" for a file of the program folder, "Backups\Data\NAME"
// for one of its Data folder.
std::string SettingsBackupName(std::string_view name);

// Copies `file` to "NAME.damaged" beside it, or to "NAME.damaged-2", "-3"...
// when that name already holds a different copy; a copy of the same content
// is reused. Returns the copy's path, or an empty path with `error` set.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file, std::string* error);

// The settings files of the table, among those not named in `known`, that
// lack keys their sound backup holds: the program only ever adds keys to
// them, so such a file was cut off at the end of a line.
std::vector<DamagedSettingsFile> CutSettingsFiles(const std::filesystem::path& programFolder,
                                                  const std::vector<DamagedSettingsFile>& known);

enum class DamagedFileKind { kSettings, kUserData, kReference };

struct DamagedFileCase {
  DamagedSettingsFile file;
  std::filesystem::path copy;    // where the damaged text is kept (empty: it could not be kept)
  std::filesystem::path backup;  // a sound backup copy of a settings file, or empty
  DamagedFileKind kind = DamagedFileKind::kSettings;
};

// The user's data files and the lists the start reads, each read by its own
// reader: every event scheme, the contacts, the diaries, the quotations,
// the favourites, the user-defined cities, the city list `settings` choose
// and the exchange rates. A missing file is none of these (the start's
// checks stop for it where the program needs it).
std::vector<DamagedFileCase> FindDamagedDataFiles(const std::filesystem::path& programFolder,
                                                  const Settings& settings);

// The one message about them. With `ask` (some settings file has a sound
// backup), it ends in the question whether to restore those.
std::string DamagedFilesText(const std::vector<DamagedFileCase>& cases, bool ask);

}  // namespace orbisal
