#pragma once

// Settings files found damaged at start (binary junk, a file cut off while it
// was written). Their keys after the damage read as defaults, and the next
// save would write those defaults for good; so before anything is saved a
// copy of each damaged file is kept beside it, the user is told once which
// files could not be read, and the backup copy is offered where a sound one
// exists.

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

struct DamagedFileCase {
  DamagedSettingsFile file;
  std::filesystem::path copy;    // where the damaged text is kept (empty: it could not be kept)
  std::filesystem::path backup;  // a sound backup copy, or empty
};

// The one message about them. With `ask` (some have a sound backup), it ends
// in the question whether to restore those.
std::string DamagedFilesText(const std::vector<DamagedFileCase>& cases, bool ask);

}  // namespace orbisal
