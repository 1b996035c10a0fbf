#pragma once

// The user's special folders by the index the program has always used
// (0 Desktop, 1 Start Menu, 2 Programs, 3 Startup, 4 Personal, 5 AppData,
// 6 Fonts, 7 SendTo, 8 Recent, 9 Favorites, 10 Cache, 11 Cookies,
// 12 History, 13 NetHood, 14 PrintHood, 15 Templates, 16 Local AppData,
// 17 Windows folder, 18 system folder, 19 temporary folder, 20 system
// drive, 21 ProgramFilesDir, 22 CommonFilesDir, 23 ConfigPath,
// 24 DevicePath, 25 MediaPath, 26 WallPaperDir), mapped to their freedesktop
// counterparts. A folder with no counterpart here is empty.

#include <string>

namespace orbisal {

struct ShellEnvironment {
  std::string home;           // HOME
  std::string xdgConfigHome;  // XDG_CONFIG_HOME
  std::string xdgDataHome;    // XDG_DATA_HOME
  std::string xdgCacheHome;   // XDG_CACHE_HOME
  std::string tmpDir;         // TMPDIR
  static ShellEnvironment FromProcess();
};

// Sets `path` to folder `index` and ends it with "/" when it is not empty.
// An index outside 0 to 26 leaves the path as it was (and still adds the
// trailing "/" to a non-empty path).
void GetShellFolderPath(int index, std::string& path, const ShellEnvironment& env = ShellEnvironment::FromProcess());

}  // namespace orbisal
