#pragma once

// The work of TForm1::SaveAllSettings apart from the cursor and the sound:
// every settings file it owns, then the start-with-the-session entry.

#include <filesystem>

#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"

namespace orbisal {

struct SaveAllPlaces {
  std::filesystem::path programFolder;
  std::filesystem::path autostartFolder;  // AutostartFolder(...)
  std::filesystem::path program;          // the running program's file
};

// Writes each file atomically (a refused file is reported, the others are
// still written), then writes the autostart entry when RunAtStartup is set
// (the once entry when RunOnceAtStartup) or removes the every-time entry
// when it is not. Every failure is in the report; none stops the save.
SettingsReport SaveAllSettings(const SaveAllPlaces& places, Settings& settings);

}  // namespace orbisal
